#pragma once

#include "DataReader.h"
#include "Descrambler.h"
#include "InflaterStream.h"
#include "LineReader.h"

#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// Where the data files are opened from. Built-in files are Qt resources (":/data/a.db3");
// "h.db3" and "set.db" are bare names in the working folder.
namespace DataFiles {

inline constexpr int READ_AHEAD = 4096;
inline constexpr int WORKING_FOLDER_READ_AHEAD = 10240;

QString builtIn(const QString &fileName);

// The seam through which every data file is opened, so tests can serve fixtures and watch the
// order of the opens. Returns nullptr when the file cannot be opened for reading.
using Opener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
Opener setOpener(Opener opener); // returns the previous one; an empty opener restores the default
std::unique_ptr<QIODevice> open(const QString &path);

// Whether the working folder has an entry of that name: a file, a folder, or a link, even one
// whose target is gone.
bool hasWorkingFolderEntry(const QString &name);

} // namespace DataFiles

// file -> read-ahead -> Descrambler -> inflater; the stages own each other.
class ScrambledStream {
public:
    ScrambledStream(std::unique_ptr<QIODevice> device, int readAhead);
    explicit ScrambledStream(std::unique_ptr<InputStream> source, int readAhead);

    InputStream &plain() { return *m_inflater; }
    void close() { m_inflater->close(); }

private:
    std::unique_ptr<InflaterStream> m_inflater;
};

// The text chain: ScrambledStream, then UTF-8 lines.
class TextChain {
public:
    explicit TextChain(std::unique_ptr<ScrambledStream> stream);

    std::optional<QString> readLine() { return m_lines.readLine(); }
    void close() { m_stream->close(); }

private:
    std::unique_ptr<ScrambledStream> m_stream;
    LineReader m_lines;
};

// The data chain: ScrambledStream, then big-endian values.
class DataChain {
public:
    explicit DataChain(std::unique_ptr<ScrambledStream> stream);

    DataReader &reader() { return m_reader; }
    void close() { m_stream->close(); }

private:
    std::unique_ptr<ScrambledStream> m_stream;
    DataReader m_reader;
};

// nullptr when the file cannot be opened; read failures surface as DataError from the chain.
std::unique_ptr<TextChain> openTextChain(const QString &path,
                                         int readAhead = DataFiles::READ_AHEAD);
std::unique_ptr<DataChain> openDataChain(const QString &path,
                                         int readAhead = DataFiles::READ_AHEAD);

// "h.db3" of the working folder when an entry of that name exists (an entry that cannot be
// opened, a dangling link among them, is the fatal data error, never a fall-back), else the
// built-in copy; nullptr when the built-in copy is missing.
std::unique_ptr<DataChain> openCharInfoChain();
