// "results" is plain text in the working folder and may be edited by hand or by other tools.
#include "engine/ResultsFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList lines = ResultsFile::readLines(buffer);
    // Every line end yields one entry; no line holds a line end.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r')
            continue;
        if (bytes[i] == '\n' || bytes[i] == '\r')
            ++ends;
    }
    const bool unended = !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
    if (lines.size() != ends + (unended ? 1 : 0))
        __builtin_trap();
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            __builtin_trap();
    }
    return 0;
}
