#include "HandLists.h"

#include <array>

namespace {
// Forms OpenCC's first candidate gets wrong for names and surnames. A surname keeps its own form
// where the traditional candidate is another word that the simplification merged into it.
constexpr std::array<FormOverride, 28> overrides = {{
    {U'于', U'于', "surname 于 is its own character; 於 is the preposition"},
    {U'余', U'余', "surname 余 is its own character; 餘 means surplus"},
    {U'范', U'范', "surname 范 is its own character; 範 means model"},
    {U'后', U'后', "surname 后 (empress) is its own character; 後 means behind"},
    {U'干', U'干', "surname 干 is its own character; 幹/乾 are other words"},
    {U'谷', U'谷', "surname 谷 (valley) is its own character; 穀 means grain"},
    {U'郁', U'郁', "surname 郁 (fragrant) is its own character; 鬱 means gloomy"},
    {U'岳', U'岳', "surname 岳 is written 岳; 嶽 is the mountain word"},
    {U'党', U'党', "surname 党 is its own character; 黨 means party"},
    {U'朴', U'朴', "surname 朴 (Piao) is its own character; 樸 means plain"},
    {U'丑', U'丑', "surname and earthly branch 丑; 醜 means ugly"},
    {U'种', U'种', "surname 种 (Chong) is its own character; 種 means seed"},
    {U'咸', U'咸', "surname 咸 (all) is its own character; 鹹 means salty"},
    {U'台', U'台', "surname 台 is its own character; 臺/檯/颱 are other words"},
    {U'曲', U'曲', "surname 曲 is its own character; 麴 means yeast"},
    {U'吁', U'吁', "surname 吁 is its own character; 籲 (appeal, 32 strokes) is another word"},
    {U'占', U'占', "surname 占 is its own character; 佔 means occupy"},
    {U'栗', U'栗', "surname 栗 (chestnut) is its own character; 慄 means shiver"},
    {U'涂', U'涂', "surname 涂 is its own character; 塗 means smear"},
    {U'游', U'游', "surname and name 游 (swim) is its own character; 遊 means travel"},
    {U'采', U'采', "in names 采 (风采, 神采) is its own character; 採 means pick"},
    {U'斗', U'斗', "in names 斗 is the dipper (北斗); 鬥 means fight"},
    {U'里', U'里', "in names 里 (village, home) is its own character; 裏 means inside"},
    {U'云', U'雲', "in names 云 stands for 雲 (cloud), not 云 (to say)"},
    {U'丰', U'豐', "in names 丰 is counted as 豐 (abundant)"},
    {U'杰', U'傑', "in names 杰 is counted as 傑 (outstanding), 12 strokes"},
    {U'艳', U'艷', "in names 艳 is counted as 艷, the form naming books use, not 豔"},
    {U'发', U'發', "in names 发 stands for 發 (to prosper), not 髮 (hair)"},
}};

// Characters of plainly bad meaning that still occur in the corpus often enough to qualify.
constexpr std::array<Exclusion, 1> excluded = {{
    {U'愚', "foolish (愚蠢, 愚昧)"},
}};
} // namespace

namespace HandLists {
std::span<const FormOverride> formOverrides()
{
    return overrides;
}
std::span<const Exclusion> exclusions()
{
    return excluded;
}
} // namespace HandLists
