#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class QIODevice;

// A pull stream of bytes, the shape every stage of the reading chains shares.
class InputStream {
public:
    static constexpr qint64 END_OF_DATA = -1;

    virtual ~InputStream() = default;

    // Up to count bytes into buffer: the number placed (at least 1), 0 when the source delivered
    // nothing this time, or END_OF_DATA. Throws DataError on a failure.
    virtual qint64 read(char *buffer, qint64 count) = 0;
    // 0 to 255, or END_OF_DATA.
    virtual int readByte();
    virtual void close() {}
};

// Reads a QIODevice that it owns, without buffering of its own.
class DeviceInputStream : public InputStream {
public:
    explicit DeviceInputStream(std::unique_ptr<QIODevice> device);
    ~DeviceInputStream() override;

    qint64 read(char *buffer, qint64 count) override;
    void close() override;

private:
    std::unique_ptr<QIODevice> m_device;
};

// Reads a byte array held in memory.
class MemoryInputStream : public InputStream {
public:
    explicit MemoryInputStream(QByteArray bytes);

    qint64 read(char *buffer, qint64 count) override;

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
};

// Read-ahead: fills a fixed buffer from the source and serves reads from it.
class ReadAheadStream : public InputStream {
public:
    ReadAheadStream(std::unique_ptr<InputStream> source, int size);

    qint64 read(char *buffer, qint64 count) override;
    void close() override;

private:
    std::unique_ptr<InputStream> m_source;
    std::vector<char> m_buffer;
    qint64 m_pos = 0;
    qint64 m_end = 0;
};
