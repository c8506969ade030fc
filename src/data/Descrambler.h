#pragma once

#include "InputStream.h"

#include <cstdint>

// Undoes the XOR scrambling of a data file. The key byte depends only on the byte's offset in
// the file, however the reads are cut.
class Descrambler : public InputStream {
public:
    explicit Descrambler(std::unique_ptr<InputStream> source);

    qint64 read(char *buffer, qint64 count) override;
    int readByte() override;
    void close() override;

    std::uint32_t streamPosition() const { return m_streamPosition; }

private:
    std::unique_ptr<InputStream> m_source;
    std::uint32_t m_streamPosition = 0;
};
