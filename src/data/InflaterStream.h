#pragma once

#include "InputStream.h"

#include <zlib.h>

#include <array>

// Inflates a zlib stream (header, deflate data, Adler-32 trailer). Reports EndOfData once the
// stream has ended and never asks its source for more after that.
class InflaterStream : public InputStream {
public:
    static constexpr int pieceSize = 4096;

    explicit InflaterStream(std::unique_ptr<InputStream> source);
    ~InflaterStream() override;

    qint64 read(char *buffer, qint64 count) override;
    void close() override;

private:
    std::unique_ptr<InputStream> m_source;
    z_stream m_zs{};
    std::array<unsigned char, pieceSize> m_input{};
    bool m_finished = false;
};
