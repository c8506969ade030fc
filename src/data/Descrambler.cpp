/*
 * Passes bytes through from its source, XORing each with the key byte for its offset. Block and
 * single-byte reads advance the same position, so they can be mixed freely.
 */
#include "Descrambler.h"

#include "ScrambleKey.h"

Descrambler::Descrambler(std::unique_ptr<InputStream> source)
    : m_source(std::move(source))
{
}

qint64 Descrambler::read(char *buffer, qint64 count)
{
    const qint64 n = m_source->read(buffer, count);
    if (n <= 0)
        return n;
    scrambleInPlace(buffer, n, m_streamPosition);
    // Advances by the bytes delivered, which may be fewer than were asked for.
    m_streamPosition += std::uint32_t(n);
    return n;
}

int Descrambler::readByte()
{
    const int b = m_source->readByte();
    if (b == END_OF_DATA)
        return END_OF_DATA;
    const auto &key = scrambleKey();
    const int plain = b ^ key[m_streamPosition % ScrambleKeyConstants::LENGTH];
    ++m_streamPosition;
    return plain;
}

void Descrambler::close()
{
    m_source->close();
}
