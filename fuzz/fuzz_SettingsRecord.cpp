// Reads arbitrary bytes as a settings record. Every outcome must be a valid record or the
// fatal data error; a record that is read must survive encoding and reading again unchanged.
#include "data/FatalDataError.h"
#include "data/InputStream.h"
#include "data/SettingsRecord.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {
struct FatalRaised {};

std::optional<SettingsRecord> read(const QByteArray &bytes)
{
    MemoryInputStream in(bytes);
    try {
        return readSettings(in);
    } catch (const FatalRaised &) {
        return std::nullopt;
    }
}

bool setUp()
{
    setFatalDataErrorHandler([] { throw FatalRaised{}; });
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    const auto record =
        read(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!record)
        return 0;
    if (!parseBaziSummary(record->baziSummary) || !isCompatibleVersion(record->recordVersion))
        __builtin_trap();
    const QByteArray encoded = encodeSettings(*record);
    const auto again = read(encoded);
    if (!again || encodeSettings(*again) != encoded)
        __builtin_trap();
    return 0;
}
