// Loads arbitrary character information. The first byte chooses the form of the rest: even,
// plain records that are packed here (so the record reader sees structured data); odd, the
// stored bytes themselves (descrambler and inflater). Every outcome must be a table with the
// star entry or the fatal data error.
#include "data/CharInfo.h"
#include "data/DataChains.h"
#include "data/FatalDataError.h"
#include "data/Packer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
struct FatalRaised {};

QByteArray current;

bool setUp()
{
    setFatalDataErrorHandler([] { throw FatalRaised{}; });
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The built-in copy is the one fed here; the corpus paths are relative, so the working
    // folder stays where it is and must not hold a copy of its own.
    if (QFileInfo::exists(QStringLiteral("h.db3"))) {
        std::fputs("fuzz_CharInfo: run it where there is no h.db3\n", stderr);
        std::abort();
    }
    DataFiles::setOpener([](const QString &) -> std::unique_ptr<QIODevice> {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(current);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    });
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    current = (data[0] & 1) ? rest : packData(rest);
    try {
        const CharInfo info = loadCharInfo();
        if (info.charRanks.value(SINGLE_NAME_CHAR) != CharRanks{200, 200, 200, 200} ||
            info.charNotes.size() != info.charRanks.size() || info.charNotes.isEmpty())
            __builtin_trap();
        for (auto it = info.charNotes.cbegin(); it != info.charNotes.cend(); ++it) {
            if (!info.charRanks.contains(it.key()))
                __builtin_trap();
            (void)info.strokeSuffix(it.key(), 12);
        }
    } catch (const FatalRaised &) {
    }
    return 0;
}
