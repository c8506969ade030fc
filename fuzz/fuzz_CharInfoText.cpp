// The text form of the character information that `dbpack pack-charinfo` reads. What the reader
// accepts, packed as the tool packs it, must load as written: every row's explanation and ranks
// under its character, the star entry beside them, nothing else. What it refuses names the line
// or says there are no records. Ending the lines with CR LF changes neither.
#include "CharInfoText.h"

#include "data/CharInfo.h"
#include "data/DataChains.h"
#include "data/FatalDataError.h"
#include "data/Packer.h"

#include <QBuffer>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
struct FatalRaised {};

QByteArray stored;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "property broken: %s\n", why);
    std::abort();
}

bool setUp()
{
    setFatalDataErrorHandler([] { throw FatalRaised{}; });
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Whatever path the loader asks for (the working folder holds no h.db3), it gets the packed
    // rows.
    DataFiles::setOpener([](const QString &) -> std::unique_ptr<QIODevice> {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(stored);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    });
    return true;
}

bool sameRows(const QList<CharInfoRow> &a, const QList<CharInfoRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].line != b[i].line || a[i].character != b[i].character ||
            a[i].explanation != b[i].explanation || a[i].ranks != b[i].ranks)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<CharInfoRow> rows;
    QString error;
    const bool accepted = CharInfoText::parse(text, rows, &error);

    QByteArray crlf = text;
    crlf.replace("\r\n", "\n").replace('\n', "\r\n");
    QList<CharInfoRow> again;
    QString againError;
    if (CharInfoText::parse(crlf, again, &againError) != accepted || !sameRows(rows, again) ||
        againError != error)
        fail("CR LF line ends read differently");

    if (!accepted) {
        if (!rows.isEmpty() || !(error.startsWith(QStringLiteral("line ")) ||
                                 error.startsWith(QStringLiteral("no records"))))
            fail("a refusal without its line");
        return 0;
    }
    QList<CharInfoRecord> records;
    for (const CharInfoRow &row : std::as_const(rows))
        records.append({QString(row.character), row.explanation, row.ranks});
    stored = packData(encodeCharInfo(records));
    CharInfo info;
    try {
        info = loadCharInfo();
    } catch (const FatalRaised &) {
        fail("accepted rows that the program refuses");
    }
    if (info.charNotes.size() != rows.size() + 1 || info.charRanks.size() != rows.size() + 1)
        fail("records lost or added on loading");
    for (const CharInfoRow &row : std::as_const(rows)) {
        if (info.charNotes.value(row.character) != row.explanation ||
            info.charRanks.value(row.character) != row.ranks)
            fail("a row that loads otherwise than written");
    }
    if (info.charRanks.value(SINGLE_NAME_CHAR) != CharRanks{200, 200, 200, 200})
        fail("no star entry");
    return 0;
}
