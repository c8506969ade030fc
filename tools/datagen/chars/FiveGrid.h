#pragma once

#include <vector>

// The five-grid test of a surname stroke count S with given-name strokes F and L (L = 0 for a
// one-character given name).
class FiveGrid {
public:
    enum class Luck { Bad, Half, Good }; // 凶, 半吉, 吉
    enum class SanCai { GreatGood, Good, Half, Bad, GreatBad };

    struct Grids {
        int heaven = 0; // 天格
        int person = 0; // 人格
        int earth = 0;  // 地格
        int total = 0;  // 总格
        int outer = 0;  // 外格
    };

    struct Combo {
        int s = 0;
        int f = 0;
        int l = 0;
    };

    static Grids grids(int s, int f, int l);
    // A grid above 81 counts as its value reduced by 80 until at most 81.
    static int reduce(int grid);
    static Luck luck(int grid);
    static SanCai sanCai(const Grids &g);
    // Twice the score, so that half points stay integers: 0 to 200.
    static int doubleScore(const Grids &g);
    static bool allowed(int s, int f, int l, bool girl);
    // Every allowed (S, F, L) for S 1 to 30, F 1 to maxStrokes, L 0 to maxStrokes, in line order.
    static std::vector<Combo> table(bool girl, int maxStrokes);
};
