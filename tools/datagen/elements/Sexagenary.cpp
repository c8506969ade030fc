/*
 * Converts between pair indices, stem and branch numbers and their characters; parse looks both
 * characters up in the tables and lets index decide whether they form a pair.
 */
#include "Sexagenary.h"

namespace Datagen {

namespace {
const char16_t stems[] = u"甲乙丙丁戊己庚辛壬癸";
const char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
} // namespace

std::optional<int> Sexagenary::index(int stem, int branch)
{
    // Stem 0 with branch 10 gives -50, which the double remainder turns into 10.
    if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || (stem - branch) % 2 != 0)
        return std::nullopt;
    // n ≡ stem (mod 10) and n ≡ branch (mod 12) by the Chinese remainder theorem.
    return ((6 * stem - 5 * branch) % 60 + 60) % 60;
}

QChar Sexagenary::stemChar(int stem)
{
    return QChar(stems[stem]);
}

QChar Sexagenary::branchChar(int branch)
{
    return QChar(branches[branch]);
}

QString Sexagenary::text(int index)
{
    // A negative index would give negative table positions.
    return QString(stemChar(stem(index))) + branchChar(branch(index));
}

std::optional<int> Sexagenary::parse(QStringView pair)
{
    if (pair.size() != 2)
        return std::nullopt;
    const int s = QStringView(stems).indexOf(pair[0]);
    const int b = QStringView(branches).indexOf(pair[1]);
    if (s < 0 || b < 0)
        return std::nullopt;
    return index(s, b);
}

} // namespace Datagen
