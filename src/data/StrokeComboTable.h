#pragma once

#include <QString>

#include <array>
#include <vector>

// The allowed given-name stroke pairs per surname stroke count, from "a.db3" (girls) or
// "b.db3" (boys). A pair is (F << 8) | L as a signed 16-bit value: F the strokes of the first
// (or only) character, L those of the second, 0 for a one-character name.
class StrokeComboTable {
public:
    static constexpr int ROW_COUNT = 31;

    // Lines "S_F_L"; the lines of one S follow one another and a later run of the same S
    // replaces the row. A malformed line or a read failure ends the loading with a trace; the
    // rows stored before it stay, the run being collected is lost.
    static StrokeComboTable load(const QString &path);

    // The ascending pairs of surname stroke count s; empty when the row is absent.
    const std::vector<qint16> &row(int s) const;

    static int firstStrokes(qint16 pair) { return pair >> 8; }
    static int lastStrokes(qint16 pair) { return pair & 0xFF; }

private:
    void store(int s, std::vector<qint16> &pairs);

    std::array<std::vector<qint16>, ROW_COUNT> m_rows;
};
