/*
 * Replays the first-character page for a fixed set of births. favoured() turns the birth time into
 * a chart and its element; page() groups the dictionary characters of that element by strokes,
 * matches them with the combos for the surname's strokes, and sorts the resulting keys by rank.
 */
#include "ReferenceFamilies.h"

#include "CharTables.h"

#include "ChartStrength.h"
#include "PillarCalendar.h"

#include <QMap>

#include <algorithm>
#include <array>

namespace {
// Static storage keeps the span returned by all() valid for the whole run.
constexpr auto families = std::to_array<ReferenceFamilies::Family>({
    {u'王', 1, 1990, 5, 10, 8},
    {u'李', 0, 2010, 5, 3, 8},
    {u'张', 0, 1985, 11, 20, 23},
    {u'刘', 1, 2000, 1, 1, 0},
    {u'陈', 0, 1972, 2, 4, 14},
    {u'欧', 1, 2012, 8, 8, 12},
    {u'葛', 0, 1999, 12, 31, 18},
    {u'龚', 1, 1961, 7, 15, 6},
});

// The rank of the page's order; a character without one comes after every ranked one.
constexpr int unranked = 100000;
constexpr int starRank = 200;
} // namespace

std::span<const ReferenceFamilies::Family> ReferenceFamilies::all()
{
    return families;
}

FiveElement ReferenceFamilies::favoured(const Family &family)
{
    QDate date(family.year, family.month, family.day);
    if (family.hour == 23)
        date = date.addDays(1);
    // Hour 23 gives 24 / 2 % 12 = 0, the first double hour of the date moved on above; hour 14
    // gives 15 / 2 = 7, read at 14:00.
    const int doubleHour = (family.hour + 1) / 2 % 12;
    Datagen::PillarCalendar calendar;
    // Read at the middle of the double hour, as the table is written.
    const auto chart = calendar.pillarsAt(date, 2 * doubleHour, 0);
    return chart ? Datagen::ChartStrength::read(*chart).favoured : FiveElement::Gold;
}

ReferenceFamilies::Page ReferenceFamilies::page(const CharTables &tables, const Family &family)
{
    Page page;
    page.element = favoured(family);
    // Stays 0 when no row holds the surname. The loop does not stop at a match, so the last
    // matching row decides.
    int surnameStrokes = 0;
    for (auto it = tables.surnameTable().cbegin(); it != tables.surnameTable().cend(); ++it) {
        if (it.value().contains(QChar(family.surname)))
            surnameStrokes = it.key();
    }
    QMap<int, int> perStrokes; // dictionary characters of the element by stroke count
    QMap<int, QList<QChar>> chars;
    for (const CharTables::DictEntry &e : tables.dictionary(family.sex)) {
        const CharFacts &f = tables.facts(e.character);
        if (f.element.element == page.element)
            chars[f.strokes.strokes].append(e.character);
    }
    struct Key {
        int rank;
        char16_t character;
        int strokes;
    };
    QList<Key> keys;
    bool single = false;
    // Columns 0 boys first, 2 girls first.
    const int column = family.sex == 1 ? 0 : 2;
    for (const FiveGrid::Combo &c : tables.combos(family.sex)) {
        if (c.s != surnameStrokes)
            continue;
        // Set before the characters are looked up, so a page can be known and still have no
        // candidates.
        page.known = true;
        const QList<QChar> first = chars.value(c.f);
        const QList<QChar> second = c.l ? chars.value(c.l) : QList<QChar>();
        if (first.isEmpty() || (c.l && second.isEmpty()))
            continue;
        // An l of 0 stands for a one-character given name, so there is no second character to
        // multiply by.
        if (!c.l) {
            page.candidates += first.size();
            single = true;
            continue;
        }
        // Widened before multiplying, so the product is not computed in a narrower type. 12 first
        // and 30 second characters add 360 candidates.
        page.candidates += qint64(first.size()) * second.size();
        for (const QChar ch : first) {
            // The same first character returns with each combo that shares its f. It becomes a key
            // once, while the candidates above go on adding up.
            const bool seen = std::any_of(keys.cbegin(), keys.cend(), [&](const Key &k) {
                return k.character == ch.unicode() && k.strokes == c.f;
            });
            if (!seen) {
                const int rank = tables.ranks(ch)[size_t(column)];
                keys.append({rank ? rank : unranked, ch.unicode(), c.f});
            }
        }
    }
    // One star covers all one-character combos. Rank 200 puts it behind ranks 1 to 199 and ahead
    // of the unranked characters.
    if (single)
        keys.append({starRank, u'★', 0});
    // Character and strokes break ties, since std::sort does not keep equal ranks in their order
    // and the unranked keys all share one.
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.character != b.character ? a.character < b.character : a.strokes < b.strokes;
    });
    for (const Key &k : keys)
        page.keys.append(QString(QChar(k.character)));
    return page;
}
