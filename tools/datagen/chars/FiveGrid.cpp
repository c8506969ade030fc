/*
 * Rates a surname and given name by their stroke counts and lists the combinations that pass. Five
 * sums are formed first; each is then looked up for luck, and three of them are also compared in
 * neighbouring pairs by element. A weighted score and several vetoes then decide together. Results
 * depend on the arguments alone, and the stroke counts are expected to be positive, apart from 0
 * for a missing second character.
 */
#include "FiveGrid.h"

#include <algorithm>
#include <array>

namespace {
// Wood, fire, earth, gold, water: each generates the next and controls the one after that.
int gridElement(int grid)
{
    // Digits 1 and 2 are wood, 3 and 4 fire, 5 and 6 earth, 7 and 8 gold, 9 and 0 water.
    // Subtracting 80 in reduce leaves the last digit as it was.
    static constexpr std::array<int, 10> byLastDigit = {4, 0, 0, 1, 1, 2, 2, 3, 3, 4};
    return byLastDigit[FiveGrid::reduce(grid) % 10];
}

int linkScore(int from, int to)
{
    const int a = gridElement(from);
    const int b = gridElement(to);
    if (a == b)
        return 1;
    if ((a + 1) % 5 == b || (b + 1) % 5 == a)
        return 2;
    return -2;
}

bool isLeaderNumber(int grid)
{
    const int n = FiveGrid::reduce(grid);
    return n == 21 || n == 23 || n == 29 || n == 33 || n == 39;
}
} // namespace

FiveGrid::Grids FiveGrid::grids(int s, int f, int l)
{
    Grids g;
    g.heaven = s + 1;
    g.person = s + f;
    g.earth = l == 0 ? f + 1 : f + l;
    g.total = s + f + l;
    // Strokes 7, 8, 9 give heaven 8, person 15, earth 17, total 24 and outer 8 + 17 - 15 = 10.
    // With l = 0 outer is 2 whatever s and f are.
    g.outer = g.heaven + g.earth - g.person;
    return g;
}

int FiveGrid::reduce(int grid)
{
    // 81 stays, 82 becomes 2, and 162 passes through 82 to 2.
    while (grid > 81)
        grid -= 80;
    return grid;
}

FiveGrid::Luck FiveGrid::luck(int grid)
{
    static constexpr std::array<int, 32> good = {1,  3,  5,  7,  8,  11, 13, 15, 16, 18, 21,
                                                 23, 24, 25, 31, 32, 33, 35, 37, 39, 41, 45,
                                                 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
    static constexpr std::array<int, 14> half = {6,  17, 26, 27, 29, 30, 38,
                                                 49, 51, 55, 58, 71, 73, 75};
    const int n = reduce(grid);
    if (std::find(good.begin(), good.end(), n) != good.end())
        return Luck::Good;
    if (std::find(half.begin(), half.end(), n) != half.end())
        return Luck::Half;
    return Luck::Bad;
}

FiveGrid::SanCai FiveGrid::sanCai(const Grids &g)
{
    switch (linkScore(g.heaven, g.person) + linkScore(g.person, g.earth)) {
    case 4:
        return SanCai::GreatGood;
    case 3:
    case 2:
        return SanCai::Good;
    case 0:
        return SanCai::Half;
    case -1:
        return SanCai::Bad;
    default: // -4, the only other sum of two links
        return SanCai::GreatBad;
    }
}

int FiveGrid::doubleScore(const Grids &g)
{
    const auto points = [](int grid, int weight) {
        switch (luck(grid)) {
        case Luck::Good:
            return 2 * weight;
        case Luck::Half:
            return weight;
        case Luck::Bad:
            return 0;
        }
        return 0;
    };
    // Indexed by the SanCai enumerators, so both orders must match. Strokes 7, 8, 9 score 60 + 20
    // + 40 + 0 + 40 = 160, just enough for allowed.
    static constexpr std::array<int, 5> sanCaiPoints = {20, 15, 10, 5, 0};
    return points(g.person, 30) + points(g.earth, 20) + points(g.total, 20) + points(g.outer, 10) +
           2 * sanCaiPoints[static_cast<int>(sanCai(g))];
}

bool FiveGrid::allowed(int s, int f, int l, bool girl)
{
    const Grids g = grids(s, f, l);
    if (doubleScore(g) < 160)
        return false;
    // The score alone does not rule this out: a bad earth grid with everything else at its best
    // still reaches 60 + 40 + 20 + 40 = 160.
    if (luck(g.person) == Luck::Bad || luck(g.earth) == Luck::Bad || luck(g.total) == Luck::Bad)
        return false;
    const SanCai sc = sanCai(g);
    // Needed beside the score as well: four good grids with a Bad SanCai make 170.
    if (sc == SanCai::Bad || sc == SanCai::GreatBad)
        return false;
    if (girl && (isLeaderNumber(g.person) || isLeaderNumber(g.total)))
        return false;
    return true;
}

std::vector<FiveGrid::Combo> FiveGrid::table(bool girl, int maxStrokes)
{
    std::vector<Combo> combos;
    for (int s = 1; s <= 30; ++s) {
        // A maxStrokes below 1 skips this loop and gives an empty table.
        for (int f = 1; f <= maxStrokes; ++f) {
            for (int l = 0; l <= maxStrokes; ++l) {
                if (allowed(s, f, l, girl))
                    combos.push_back({s, f, l});
            }
        }
    }
    return combos;
}
