#pragma once

#include "InputStream.h"

#include <zlib.h>

#include <array>

// Inflates a zlib stream (header, deflate data, Adler-32 trailer). Reports END_OF_DATA once the
// stream has ended and never asks its source for more after that.
class InflaterStream : public InputStream {
public:
    static constexpr int PIECE_SIZE = 4096;
    static constexpr int OUTPUT_SIZE = 65536;

    explicit InflaterStream(std::unique_ptr<InputStream> source);
    ~InflaterStream() override;

    qint64 read(char *buffer, qint64 count) override;
    void close() override;

private:
    // Inflates into m_output; nothing when the stream has ended.
    bool refill();

    std::unique_ptr<InputStream> m_source;
    z_stream m_zs{};
    std::array<unsigned char, PIECE_SIZE> m_input{};
    // Small reads (a 4-byte key, a text length) are served from here: one inflate call per
    // record would cost more than the inflation itself.
    std::array<char, OUTPUT_SIZE> m_output{};
    qint64 m_outPos = 0;
    qint64 m_outEnd = 0;
    bool m_finished = false;
};
