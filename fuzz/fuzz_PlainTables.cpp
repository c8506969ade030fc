// The plain text tables that `dbpack pack` stores (stroke combinations, dictionaries, surnames),
// packed as it packs them and read back by the program's loaders. The first byte chooses the
// table, the rest is its text. The stored form must unpack to the text, and the loaded table
// must not depend on how the lines end: the same text with every line ended by CR LF loads the
// same, although every line end then sits elsewhere in the read-ahead.
#include "data/CharDictionary.h"
#include "data/DataChains.h"
#include "data/Packer.h"
#include "data/StrokeComboTable.h"
#include "data/SurnameTable.h"

#include <QBuffer>
#include <QMap>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString PATH = QStringLiteral(":/data/x.db3");
QByteArray stored;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "property broken: %s\n", why);
    std::abort();
}

bool setUp()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    DataFiles::setOpener([](const QString &path) -> std::unique_ptr<QIODevice> {
        if (path != PATH)
            return nullptr;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(stored);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    });
    return true;
}

// The same lines, each ended by CR LF (a line ends at LF, CR, or CR LF).
QByteArray withCrLf(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

void pack(const QByteArray &text)
{
    stored = packData(text);
    if (unpackData(stored) != text)
        fail("the stored form does not unpack to the text");
}

// A table as comparable values.
QMap<QString, QString> loaded(int table, const QByteArray &text)
{
    pack(text);
    const QString decoded = QString::fromUtf8(text);
    QMap<QString, QString> out;
    if (table == 0) {
        const StrokeComboTable combos = StrokeComboTable::load(PATH);
        for (int s = 0; s < StrokeComboTable::ROW_COUNT; ++s) {
            const std::vector<qint16> &row = combos.row(s);
            if (!std::is_sorted(row.begin(), row.end()))
                fail("a stroke-combination row out of order");
            QString pairs;
            for (const qint16 pair : row)
                pairs += QString::number(pair) + QLatin1Char(' ');
            if (!row.empty())
                out.insert(QString::number(s), pairs);
        }
    } else if (table == 1) {
        const CharDictionary dictionary = CharDictionary::load(PATH);
        for (const auto &[strokes, byElement] : dictionary.byStrokes()) {
            if (strokes < 0)
                fail("a dictionary section of fewer than 0 strokes");
            for (const auto &[element, chars] : byElement) {
                chars.forEach([&](QChar c) {
                    if (!decoded.contains(c))
                        fail("a dictionary character that the text does not hold");
                });
                out.insert(QStringLiteral("%1/%2").arg(strokes).arg(Elements::ordinal(element)),
                           chars.toString());
            }
        }
    } else {
        const SurnameTable surnames = SurnameTable::load(PATH);
        for (auto it = surnames.surnameStrokes.cbegin(); it != surnames.surnameStrokes.cend();
             ++it) {
            if (!decoded.contains(it.key()))
                fail("a surname that the text does not hold");
            out.insert(QString(it.key()), QString::number(it.value()));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    if (size == 0)
        return 0;
    const int table = data[0] % 3;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (loaded(table, text) != loaded(table, withCrLf(text)))
        fail("the table depends on how its lines end");
    return 0;
}
