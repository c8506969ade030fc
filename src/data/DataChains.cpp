/*
 * Opens data files and joins each to a chain of stages that ends in a line reader or a value
 * reader. Every open goes through one replaceable opener, and bytes are then pulled through
 * read-ahead, unscrambling and inflating as the reader asks for them. A file that cannot be opened
 * gives a null pointer, except for a working-folder entry of the character information, where it
 * is fatal.
 */
#include "DataChains.h"

#include "FatalDataError.h"
#include "ProgramWords.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace DataFiles {
namespace {
std::unique_ptr<QIODevice> openFile(const QString &path)
{
    // Unbuffered: the chain's read-ahead is the only buffer. Anything but a regular file in the
    // working folder counts as a file that cannot be opened.
    return openRegularFile(path, QIODevice::ReadOnly | QIODevice::Unbuffered);
}

Opener &currentOpener()
{
    static Opener opener = openFile;
    return opener;
}
} // namespace

QString builtIn(const QString &fileName)
{
    return QStringLiteral(":/data/") + fileName;
}

Opener setOpener(Opener opener)
{
    Opener previous = currentOpener();
    // Calling an empty std::function would throw, so an empty opener is replaced by the default
    // before it is stored.
    currentOpener() = opener ? std::move(opener) : Opener(openFile);
    return previous;
}

std::unique_ptr<QIODevice> open(const QString &path)
{
    return currentOpener()(path);
}

bool hasWorkingFolderEntry(const QString &name)
{
    const QFileInfo entry(name);
    // exists() follows links and is false when the target is gone; isSymLink() still finds such an
    // entry.
    return entry.exists() || entry.isSymLink();
}

} // namespace DataFiles

ScrambledStream::ScrambledStream(std::unique_ptr<QIODevice> device, int readAhead)
    : ScrambledStream(std::make_unique<DeviceInputStream>(std::move(device)), readAhead)
{
}

// The nesting fixes the order: the scrambling lies over the compressed bytes, so it must be undone
// before the inflater sees them.
ScrambledStream::ScrambledStream(std::unique_ptr<InputStream> source, int readAhead)
    : m_inflater(std::make_unique<InflaterStream>(std::make_unique<Descrambler>(
          std::make_unique<ReadAheadStream>(std::move(source), readAhead))))
{
}

// The line reader is built on the inflater that m_stream owns, so m_stream must stay declared
// before m_lines: members are initialised in declaration order. DataChain depends on the same
// order for its reader.
TextChain::TextChain(std::unique_ptr<ScrambledStream> stream)
    : m_stream(std::move(stream))
    , m_lines(m_stream->plain())
{
}

DataChain::DataChain(std::unique_ptr<ScrambledStream> stream)
    : m_stream(std::move(stream))
    , m_reader(m_stream->plain())
{
}

std::unique_ptr<TextChain> openTextChain(const QString &path, int readAhead)
{
    auto device = DataFiles::open(path);
    if (!device)
        return nullptr;
    return std::make_unique<TextChain>(
        std::make_unique<ScrambledStream>(std::move(device), readAhead));
}

std::unique_ptr<DataChain> openDataChain(const QString &path, int readAhead)
{
    auto device = DataFiles::open(path);
    if (!device)
        return nullptr;
    return std::make_unique<DataChain>(
        std::make_unique<ScrambledStream>(std::move(device), readAhead));
}

std::unique_ptr<DataChain> openCharInfoChain()
{
    const QString local = ProgramWords::charInfoFile();
    if (DataFiles::hasWorkingFolderEntry(local)) {
        auto chain = openDataChain(local, DataFiles::WORKING_FOLDER_READ_AHEAD);
        if (!chain)
            fatalDataError();
        return chain;
    }
    return openDataChain(DataFiles::builtIn(local), DataFiles::READ_AHEAD);
}
