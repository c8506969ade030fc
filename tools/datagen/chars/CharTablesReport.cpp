/*
 * Turns a built CharTables into one plain-text report made of titled sections. Each section is a
 * const method that reads m_tables and the hand-kept lists and returns its own string, so the
 * sections share no changing state, and text() only joins them. Where figures are split by sex,
 * index 0 is girls and 1 is boys, and 1 - sex reaches the other one. Groupings go through QMap,
 * which iterates in key order, and lists gathered from a QHash or QSet are sorted before printing,
 * so two reports on the same data can be compared as text.
 */
#include "CharTablesReport.h"

#include "CharTables.h"
#include "HandLists.h"
#include "ReferenceFamilies.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {
// Maps 0 to girls and any other value to boys, so callers must pass the same 0/1 index that the
// corpus and the tables use.
const char *sexName(int sex)
{
    return sex == 0 ? "girls" : "boys";
}

// Returns a QString rather than a QChar because a code point above U+FFFF takes two UTF-16 units;
// U+20000, for instance, becomes a surrogate pair.
QString form(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}
} // namespace

// Keeps only a reference, so the tables must outlive the report and must have been built before
// text() is called.
CharTablesReport::CharTablesReport(const CharTables &tables)
    : m_tables(tables)
{
}

// The order of the operands is the order of the sections in the output. Each section up to
// surnames() ends with a blank line; info() ends with a single line break and families() starts
// with one, so moving either of these two changes the spacing.
QString CharTablesReport::text() const
{
    return inputs() + forms() + dictionaries() + kept() + fallbacks() + ranks() + combos() +
           surnames() + info() + families();
}

QString CharTablesReport::inputs() const
{
    const NameCorpus &c = m_tables.corpus();
    const NameCorpus::Skipped &s = c.skipped();
    QString out = QStringLiteral("== name corpus\n");
    out += QStringLiteral("files %1, rows %2\n").arg(c.files()).arg(c.rows());
    for (int sex = 0; sex < 2; ++sex) {
        // The reference points into the corpus, so nothing is copied; n.all holds one entry per
        // distinct character, which is why its size is the distinct count.
        const NameCorpus::Counts &n = c.counts(sex);
        out += QStringLiteral("%1: %2 names used (%3 one-character, %4 two-character given "
                              "names), %5 distinct characters\n")
                   .arg(QLatin1String(sexName(sex)))
                   .arg(n.names)
                   .arg(n.oneCharacter)
                   .arg(n.twoCharacter)
                   .arg(n.all.size());
    }
    out += QStringLiteral("split after a two-character surname: %1\n").arg(c.doubleSurnames());
    // The four reasons are printed from separate counters, and the arg() calls must stay in the
    // order of the markers, since each call fills the lowest-numbered marker left.
    out += QStringLiteral("skipped: %1 with no surname of the list, %2 with a non-Han or wide "
                          "character, %3 with a given name of another length, %4 with another "
                          "gender\n")
               .arg(s.surname)
               .arg(s.nonHan)
               .arg(s.shape)
               .arg(s.sex);
    const SurnameList &sl = m_tables.surnames();
    out += QStringLiteral("surname list: %1 one-character, %2 two-character, %3 other entries\n\n")
               .arg(sl.single().size())
               .arg(sl.doubleCount())
               .arg(sl.otherEntries());
    return out;
}

QString CharTablesReport::forms() const
{
    QString out = QStringLiteral("== counted forms (hand-kept overrides)\n");
    for (const FormOverride &o : HandLists::formOverrides()) {
        // The OpenCC form is printed beside the override so that an entry marked "same", which
        // gives what OpenCC gives anyway, can be spotted.
        const char32_t opencc = m_tables.forms().openccForm(o.character);
        out += QStringLiteral("%1 -> %2 (OpenCC: %3%4)\n")
                   .arg(form(o.character), form(o.form), form(opencc),
                        opencc == o.form ? QStringLiteral(", same") : QString());
    }
    out += QStringLiteral("\n== exclusion list (%1 entries)\n").arg(HandLists::exclusions().size());
    // Categories come out sorted by name, while the characters within one category keep the order
    // of the exclusion list.
    QMap<QString, QStringList> byCategory;
    for (const Exclusion &e : HandLists::exclusions()) {
        QString item = form(e.character);
        // Only an entry limited in scope gets a suffix; a character without one is excluded for
        // both.
        if (e.scope != ExclusionScope::Both)
            item += QStringLiteral("(%1)").arg(QLatin1String(HandLists::scopeName(e.scope)));
        byCategory[QLatin1String(HandLists::categoryName(e.category))].append(item);
    }
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it)
        out += QStringLiteral("%1 (%2): %3\n")
                   .arg(it.key())
                   .arg(it.value().size())
                   .arg(it.value().join(QLatin1Char(' ')));
    out += QStringLiteral("\n== reading overrides (%1 entries)\n")
               .arg(HandLists::readingOverrides().size());
    for (const ReadingOverride &o : HandLists::readingOverrides()) {
        // The reading lookups take a QChar, so the code is cut to its low 16 bits. Entries
        // therefore have to lie within U+FFFF: U+20001 would look up U+0001.
        const QChar c(char16_t(o.character));
        // Sets the override against the reading the rule gives and against the toned readings, so
        // an entry that has become needless shows up as equal to the rule.
        out +=
            QStringLiteral("%1 %2 (rule: %3; readings: %4): %5\n")
                .arg(form(o.character), QString::fromUtf8(o.reading), m_tables.ruleReading(c),
                     m_tables.tonedReadings(c).join(QLatin1Char(' ')), QString::fromUtf8(o.reason));
    }
    return out + QLatin1Char('\n');
}

QString CharTablesReport::dictionaries() const
{
    QString out = QStringLiteral("== dictionaries\n");
    for (int sex = 0; sex < 2; ++sex) {
        // Both references are for the current sex; the summary line below mixes the size of the
        // finished dictionary with the figures collected on the way to it.
        const QList<CharTables::DictEntry> &dict = m_tables.dictionary(sex);
        const CharTables::DictionaryFigures &f = m_tables.dictionaryFigures(sex);
        int byRules = 0;
        // Adds 1 for each left-out character whose verdict is not FewUses. Those are kept out of
        // this figure because the summary line has a separate one for characters counted too
        // rarely.
        for (const CharTables::LeftOut &l : m_tables.leftOut(sex))
            byRules += l.verdict != DictionaryRules::Verdict::FewUses;
        // Markers may have two digits, so %10 and %11 are read as markers of their own and not as
        // %1 followed by a digit. The arg() calls must follow the numbering: a new figure in the
        // middle means renumbering the rest.
        out += QStringLiteral("%1: %2 characters, strokes 1 to %3 (of %4 distinct: %5 counted "
                              "fewer than %6 times, %7 not in kTGH, %8 left out by the rules "
                              "below, %9 without strokes, %10 without an element; %11 in by the "
                              "kept list)\n")
                   .arg(QLatin1String(sexName(sex)))
                   .arg(dict.size())
                   .arg(m_tables.maxStrokes(sex))
                   .arg(f.candidates)
                   .arg(f.belowThreshold)
                   .arg(CharTables::minDictionaryCount)
                   .arg(f.notTgh)
                   .arg(byRules)
                   .arg(f.noStrokes)
                   .arg(f.noElement)
                   .arg(m_tables.keptIn(sex).size());
        // Goes through the corpus counts again to name the characters that reach the threshold but
        // are not in kTGH; the summary line gives only their number.
        QStringList notTgh;
        const QHash<QChar, int> &all = m_tables.corpus().counts(sex).all;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.value() >= CharTables::minDictionaryCount && !m_tables.facts(it.key()).tgh)
                notTgh.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        }
        // QHash has no fixed order, so the list is sorted. The sort is on the whole text, hence by
        // character first and not by count.
        std::sort(notTgh.begin(), notTgh.end());
        out += QStringLiteral("  not in kTGH: ") + notTgh.join(QStringLiteral(", ")) + '\n';
        const NameCorpus &corpus = m_tables.corpus();
        // Formats one character with the counts behind its verdict. With 12 uses here and 40 by
        // the other sex, LeansOther gives "12/40"; with 12 here, 5 by the other sex and 300 as a
        // surname, MainlySurname gives "12+5/300". Other verdicts show only the 12. A character
        // the other sex lacks counts as 0 through value().
        const auto item = [&](const CharTables::LeftOut &l) {
            QString text = QStringLiteral("%1 %2").arg(l.character).arg(l.count);
            if (l.verdict == DictionaryRules::Verdict::LeansOther)
                text += QStringLiteral("/%1").arg(corpus.counts(1 - sex).all.value(l.character));
            else if (l.verdict == DictionaryRules::Verdict::MainlySurname)
                text += QStringLiteral("+%1/%2")
                            .arg(corpus.counts(1 - sex).all.value(l.character))
                            .arg(corpus.surnameUses(l.character));
            return text;
        };
        // Supplies the legend for the number formats of item(), so a change to one needs the same
        // change in the other. The 3 and 4 in the FewUses text are literal and do not follow
        // minDictionaryCount.
        const auto how = [](DictionaryRules::Verdict verdict) {
            switch (verdict) {
            case DictionaryRules::Verdict::LeansOther:
                return " (uses / uses by the other sex)";
            case DictionaryRules::Verdict::MainlySurname:
                return " (uses + uses by the other sex / as a surname)";
            case DictionaryRules::Verdict::FewUses:
                return " (uses; those with 3 or 4, which the former floor of 3 admitted)";
            default:
                return " (uses)";
            }
        };
        // Handles both lists with the same code. The pairs carry the addresses of the lists, so
        // the characters are not copied, and the second element is the wording that starts each
        // line.
        for (const auto &[list, what] :
             {std::pair{&m_tables.leftOut(sex), "left out"},
              std::pair{&m_tables.keptIn(sex), "in by the kept list against"}}) {
            // Keyed by the number of the verdict, so groups appear in the order of the enum's
            // values, and a verdict without characters gets no line.
            QMap<int, QStringList> byVerdict;
            for (const CharTables::LeftOut &l : *list)
                byVerdict[int(l.verdict)].append(item(l));
            for (auto it = byVerdict.cbegin(); it != byVerdict.cend(); ++it) {
                const auto verdict = DictionaryRules::Verdict(it.key());
                out += QStringLiteral("  %1, %2%3, %4: %5\n")
                           .arg(QLatin1String(what),
                                QLatin1String(DictionaryRules::verdictName(verdict)),
                                QLatin1String(how(verdict)))
                           .arg(it.value().size())
                           .arg(it.value().join(QStringLiteral(", ")));
            }
        }
        // One pass over the dictionary fills three tallies, which are printed separately further
        // down.
        QMap<int, int> byElement, byStrokes;
        QMap<QString, int> byRule;
        for (const CharTables::DictEntry &e : dict) {
            const CharFacts &cf = m_tables.facts(e.character);
            ++byElement[Elements::ordinal(cf.element.element)];
            ++byStrokes[cf.strokes.strokes];
            ++byRule[QLatin1String(ElementRule::decidedName(cf.element.decided))];
        }
        QStringList parts;
        // Walks the fixed list of elements instead of the tally's keys, so an element that no
        // character has still appears, with 0.
        for (const FiveElement e : Elements::all)
            parts.append(Elements::chinese(e) + QLatin1Char(' ') +
                         QString::number(byElement.value(Elements::ordinal(e))));
        out += QStringLiteral("  by element: ") + parts.join(QStringLiteral(", ")) + '\n';
        QStringList moved;
        for (const CharTables::DictEntry &e : dict) {
            const CharFacts &cf = m_tables.facts(e.character);
            // Applies the element rule again to the same radical, but with the mandarin field as
            // the reading. A character is listed only if this gives another element than the
            // stored one, which shows where the choice of reading decided the result.
            const auto before = ElementRule::choose(cf.strokes.radical, cf.mandarin);
            if (before.element != cf.element.element)
                moved.append(QStringLiteral("%1 %2 (kMandarin %3: %4)")
                                 .arg(e.character)
                                 .arg(Elements::chinese(cf.element.element), cf.mandarin,
                                      Elements::chinese(before.element)));
        }
        out += QStringLiteral("  element by the shown reading, not kMandarin's first (%1): %2\n")
                   .arg(moved.size())
                   .arg(moved.join(QStringLiteral(", ")));
        // The same list is reused for the next two lines, so it has to be emptied before each of
        // them or the earlier figures would be printed again.
        parts.clear();
        for (auto it = byRule.cbegin(); it != byRule.cend(); ++it)
            parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        out += QStringLiteral("  element decided by: ") + parts.join(QStringLiteral(", ")) + '\n';
        parts.clear();
        // Prints each stroke count up to the maximum, zeros included, so a gap shows as "7:0"
        // instead of vanishing.
        for (int s = 1; s <= m_tables.maxStrokes(sex); ++s)
            parts.append(QStringLiteral("%1:%2").arg(s).arg(byStrokes.value(s)));
        out += QStringLiteral("  by strokes: ") + parts.join(QLatin1Char(' ')) + '\n';
    }
    return out + '\n';
}

// Shows for each hand-kept character what its entry achieves per sex, so entries that have no
// effect can be found.
QString CharTablesReport::kept() const
{
    QString out = QStringLiteral("== kept name characters (%1 entries)\n")
                      .arg(HandLists::keptCharacters().size());
    for (const KeptCharacter &k : HandLists::keptCharacters()) {
        const QChar c(char16_t(k.character));
        QStringList effect;
        for (int sex = 0; sex < 2; ++sex) {
            // A sex outside the entry's scope is passed over, so an entry for one sex shows a
            // single effect and one for both shows two, joined by a semicolon.
            if (!HandLists::inScope(k.scope, sex))
                continue;
            // The iterator is compared below with cend() from another keptIn() call, which is
            // valid only because keptIn() returns a reference to the same list each time.
            const auto in =
                std::find_if(m_tables.keptIn(sex).cbegin(), m_tables.keptIn(sex).cend(),
                             [c](const CharTables::LeftOut &l) { return l.character == c; });
            const QList<CharTables::DictEntry> &dict = m_tables.dictionary(sex);
            const bool listed =
                std::any_of(dict.cbegin(), dict.cend(),
                            [c](const CharTables::DictEntry &e) { return e.character == c; });
            QString what;
            // The kept list is tested before the dictionary: a character found in both was
            // admitted against a verdict and must not be reported as "in without it". If it is in
            // neither, the entry did not get it in, and "out all the same" says so.
            if (in != m_tables.keptIn(sex).cend())
                what = QStringLiteral("in against %1")
                           .arg(QLatin1String(DictionaryRules::verdictName(in->verdict)));
            else if (listed)
                what = QStringLiteral("in without it");
            else
                what = QStringLiteral("out all the same");
            effect.append(QStringLiteral("%1 %2 uses, %3")
                              .arg(QLatin1String(sexName(sex)))
                              .arg(m_tables.corpus().counts(sex).all.value(c))
                              .arg(what));
        }
        // The three-argument arg() fills its markers in a single pass, so a percent sign in the
        // hand-written reason is not taken for a marker.
        out += QStringLiteral("%1 (%2): %3 [%4]\n")
                   .arg(c)
                   .arg(QLatin1String(HandLists::scopeName(k.scope)), QString::fromUtf8(k.reason),
                        effect.join(QStringLiteral("; ")));
    }
    return out + QLatin1Char('\n');
}

// Lists the characters whose stroke count came from another source than kRSKangXi, first for the
// whole information table and then for the smaller set used in the dictionaries and the surname
// table.
QString CharTablesReport::fallbacks() const
{
    QString out = QStringLiteral("== strokes not from kRSKangXi (characters of the tables)\n");
    QMap<QString, QStringList> bySource;
    for (const QChar c : m_tables.infoCharacters()) {
        const CharFacts &f = m_tables.facts(c);
        if (f.strokes.source == KangxiStrokes::Source::RsKangXi)
            continue;
        QString item = QString(c);
        // The counted form is added only when it differs from the character, because the strokes
        // are those of that form. An entry thus reads as character and number, or as character,
        // "=", form and number.
        if (f.countedForm != c.unicode())
            item += QLatin1Char('=') + form(f.countedForm);
        item += QString::number(f.strokes.strokes);
        bySource[QLatin1String(KangxiStrokes::sourceName(f.strokes.source))].append(item);
    }
    for (auto it = bySource.cbegin(); it != bySource.cend(); ++it)
        out += QStringLiteral("%1 (%2): %3\n")
                   .arg(it.key())
                   .arg(it.value().size())
                   .arg(it.value().join(QLatin1Char(' ')));
    // A set, because a character may stand in both dictionaries and among the surnames and is to
    // be listed once.
    QSet<QChar> inTables;
    for (int sex = 0; sex < 2; ++sex)
        for (const CharTables::DictEntry &e : m_tables.dictionary(sex))
            inTables.insert(e.character);
    for (const QList<QChar> &line : m_tables.surnameTable())
        for (const QChar c : line)
            inTables.insert(c);
    QStringList used;
    for (const QChar c : inTables) {
        const CharFacts &f = m_tables.facts(c);
        if (f.strokes.source != KangxiStrokes::Source::RsKangXi)
            used.append(QString(c) + QString::number(f.strokes.strokes) + QLatin1Char('(') +
                        QLatin1String(KangxiStrokes::sourceName(f.strokes.source)) +
                        QLatin1Char(')'));
    }
    // The set's order is not fixed, so the entries are sorted to keep the line the same between
    // runs.
    std::sort(used.begin(), used.end());
    out += QStringLiteral("of these in the dictionaries or the surname table (%1): %2\n\n")
               .arg(used.size())
               .arg(used.join(QLatin1Char(' ')));
    return out;
}

QString CharTablesReport::ranks() const
{
    // The order must match the column numbers of rankList(). Boys come first here, unlike the sex
    // index elsewhere, where 0 is girls.
    static const char *names[4] = {"boys first", "boys last", "girls first", "girls last"};
    QString out = QStringLiteral("== ranks (two-character given names; count >= %1)\n")
                      .arg(CharTables::minRankCount);
    for (int column = 0; column < 4; ++column) {
        const QList<CharTables::RankedChar> &list = m_tables.rankList(column);
        QStringList top;
        // Shows at most 20 entries, in the order rankList() gives, while the figure in the heading
        // counts the full list. The explicit qsizetype is needed because 20 is an int and qMin()
        // wants both arguments of one type.
        for (int i = 0; i < qMin<qsizetype>(20, list.size()); ++i)
            top.append(QStringLiteral("%1 %2").arg(list[i].character).arg(list[i].count));
        out += QStringLiteral("%1 (%2 ranked): %3\n")
                   .arg(QLatin1String(names[column]))
                   .arg(list.size())
                   .arg(top.join(QStringLiteral(", ")));
    }
    return out + '\n';
}

QString CharTablesReport::combos() const
{
    QString out = QStringLiteral("== stroke combinations\n");
    for (int sex = 0; sex < 2; ++sex) {
        // Counts the pairs by their s value, so the figures show how many combinations each
        // surname stroke count has.
        QMap<int, int> perS;
        for (const FiveGrid::Combo &c : m_tables.combos(sex))
            ++perS[c.s];
        QStringList parts;
        // Values without a pair are printed as 0. The bound of 30 is fixed here: a pair with a
        // larger s would still be part of the total but not of this list.
        for (int s = 1; s <= 30; ++s)
            parts.append(QStringLiteral("%1:%2").arg(s).arg(perS.value(s)));
        out += QStringLiteral("%1 (F, L up to %2): %3 pairs; per surname strokes %4\n")
                   .arg(QLatin1String(sexName(sex)))
                   .arg(m_tables.maxStrokes(sex))
                   .arg(m_tables.combos(sex).size())
                   .arg(parts.join(QLatin1Char(' ')));
    }
    return out + '\n';
}

QString CharTablesReport::surnames() const
{
    // The surname table is a list of lines, so the number of surnames is the sum of the line
    // lengths.
    int count = 0;
    for (const QList<QChar> &line : m_tables.surnameTable())
        count += int(line.size());
    QString out = QStringLiteral("== surnames\n%1 surnames on %2 lines\n")
                      .arg(count)
                      .arg(m_tables.surnameTable().size());
    QStringList moved;
    for (const QList<QChar> &line : m_tables.surnameTable()) {
        for (const QChar c : line) {
            const CharFacts &f = m_tables.facts(c);
            // The same comparison as in dictionaries(), made for the surnames; here the shown
            // reading is printed as well, so both readings stand beside the elements they lead to.
            const auto before = ElementRule::choose(f.strokes.radical, f.mandarin);
            if (before.element != f.element.element)
                moved.append(QStringLiteral("%1 %2 %3 (kMandarin %4: %5)")
                                 .arg(c)
                                 .arg(f.nameReading.reading, Elements::chinese(f.element.element),
                                      f.mandarin, Elements::chinese(before.element)));
        }
    }
    out += QStringLiteral("element by the shown reading, not kMandarin's first (%1): %2\n")
               .arg(moved.size())
               .arg(moved.join(QStringLiteral(", ")));
    QStringList beyond;
    // The stroke count is attached to each surname so that it can be held against the limit named
    // in the line.
    for (const QChar c : m_tables.surnamesWithoutRow())
        beyond.append(QString(c) + QString::number(m_tables.facts(c).strokes.strokes));
    out += QStringLiteral("left out, more than %1 strokes (no stroke-combination row): %2\n")
               .arg(CharTables::maxSurnameStrokes)
               .arg(beyond.isEmpty() ? QStringLiteral("none") : beyond.join(QLatin1Char(' ')));
    QStringList none;
    for (const QChar c : m_tables.surnamesWithoutStrokes())
        none.append(QString(c));
    out += QStringLiteral("left out, no stroke data: %1\n")
               .arg(none.isEmpty() ? QStringLiteral("none") : none.join(QLatin1Char(' ')));
    QStringList notStandard;
    for (const QChar c : m_tables.surnamesNotStandard())
        notStandard.append(QString(c));
    out += QStringLiteral("left out, not in kTGH: %1\n")
               .arg(notStandard.isEmpty() ? QStringLiteral("none")
                                          : notStandard.join(QLatin1Char(' ')));
    // This list and the slips after it are printed straight from the hand-kept lists with their
    // reasons; they say what was entered by hand, not whether an entry changed the table.
    out += QStringLiteral("kept though not in kTGH:");
    for (const KeptSurname &k : HandLists::keptSurnames())
        out += QStringLiteral(" %1 (%2)").arg(form(k.character), QString::fromUtf8(k.reason));
    out += QStringLiteral("\n");
    out += QStringLiteral("left out, slips of the list:");
    for (const SurnameSlip &slip : HandLists::surnameSlips())
        out += QStringLiteral(" %1 (%2)").arg(form(slip.character), QString::fromUtf8(slip.reason));
    out += QStringLiteral("\n\n");
    return out;
}

QString CharTablesReport::info() const
{
    int noReading = 0, noWords = 0, noElement = 0, ranked = 0, explained = 0;
    QMap<QString, int> byRule, byReading;
    QStringList noReadingChars, dictNoWords, longMeanings;
    // Collected first because the loop over the records needs to know whether a character is in
    // either dictionary; the set also counts a character used by both sexes once.
    QSet<QChar> inDictionaries;
    for (int sex = 0; sex < 2; ++sex)
        for (const CharTables::DictEntry &e : m_tables.dictionary(sex))
            inDictionaries.insert(e.character);
    for (const QChar c : m_tables.infoCharacters()) {
        const CharFacts &f = m_tables.facts(c);
        if (f.nameReading.reading.isEmpty()) {
            ++noReading;
            noReadingChars.append(QString(c));
        }
        // Counted for each record, including those without a reading, so these figures add up to
        // the number of records.
        ++byReading[QLatin1String(NameReading::sourceName(f.nameReading.source))];
        const auto meaning = m_tables.meanings().constFind(c);
        if (meaning != m_tables.meanings().constEnd()) {
            ++explained;
            // Only meanings longer than 30 are named, with their length; the limit is repeated in
            // the text of the output line.
            if (meaning->size() > 30)
                longMeanings.append(QStringLiteral("%1 %2").arg(c).arg(meaning->size()));
        }
        // Characters outside the dictionaries are not named here, though they still enter the
        // noWords figure below.
        if (inDictionaries.contains(c) && m_tables.words().words(c).isEmpty())
            dictNoWords.append(QString(c));
        if (f.element.decided == ElementRule::Decided::Nothing)
            ++noElement;
        ++byRule[QLatin1String(ElementRule::decidedName(f.element.decided))];
        // Looks for the label 常见词 ("common words") in the finished explanation. The figure depends
        // on that exact wording: if the explanation changed its label, each record would count as
        // having no common word.
        if (!m_tables.explanation(c).contains(QStringLiteral("常见词")))
            ++noWords;
        const std::array<int, 4> r = m_tables.ranks(c);
        // A rank of 0 means no rank in that column; one non-zero column out of the four is enough
        // to count the character.
        if (r[0] || r[1] || r[2] || r[3])
            ++ranked;
    }
    QStringList rules;
    for (auto it = byRule.cbegin(); it != byRule.cend(); ++it)
        rules.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    QString out = QStringLiteral("== character information\n");
    out += QStringLiteral("%1 records, %2 with a rank; element decided by: %3\n")
               .arg(m_tables.infoCharacters().size())
               .arg(ranked)
               .arg(rules.join(QStringLiteral(", ")));
    out += QStringLiteral("without a reading: %1 %2; without an element: %3; without a common "
                          "word: %4\n")
               .arg(noReading)
               .arg(noReadingChars.join(QLatin1Char(' ')))
               .arg(noElement)
               .arg(noWords);
    out += QStringLiteral("left out: %1 kTGH characters beyond 16 bits, %2 without strokes; "
                          "%3 ranked characters have no record\n")
               .arg(m_tables.infoSkippedWide())
               .arg(m_tables.infoSkippedNoStrokes())
               .arg(m_tables.rankedWithoutRecord());
    // Reuses the list that held the element rules, whose text has already been joined into the
    // output.
    rules.clear();
    for (auto it = byReading.cbegin(); it != byReading.cend(); ++it)
        rules.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    out += QStringLiteral("reading from: %1\n").arg(rules.join(QStringLiteral(", ")));
    out += QStringLiteral("meanings: %1 in the file, %2 records carry one; longer than 30: %3\n")
               .arg(m_tables.meanings().size())
               .arg(explained)
               .arg(longMeanings.isEmpty() ? QStringLiteral("none")
                                           : longMeanings.join(QStringLiteral(", ")));
    int shownAll = 0, shownDict = 0;
    for (const QChar c : m_tables.infoCharacters()) {
        // Counts showings, not distinct words: a word that appears in the records of two
        // characters adds 2 to the total.
        const int n = int(m_tables.words().words(c).size());
        shownAll += n;
        if (inDictionaries.contains(c))
            shownDict += n;
    }
    out += QStringLiteral("common words shown: %1 in all records, %2 beside the %3 dictionary "
                          "characters\n")
               .arg(shownAll)
               .arg(shownDict)
               .arg(inDictionaries.size());
    out += QStringLiteral("dictionary characters without a common word (%1): %2\n")
               .arg(dictNoWords.size())
               .arg(dictNoWords.join(QLatin1Char(' ')));
    const WordList &w = m_tables.words();
    QStringList verdicts;
    // The output line promises this order, so a reordering here changes what the line says.
    // OtherReading is absent on purpose of the count: it is reported below in pairs of a word and
    // a character, not in word list lines.
    for (const WordList::Verdict v :
         {WordList::Verdict::NotStandard, WordList::Verdict::Blocked, WordList::Verdict::Place,
          WordList::Verdict::Figure, WordList::Verdict::ProperName, WordList::Verdict::Rare,
          WordList::Verdict::Unread})
        verdicts.append(
            QStringLiteral("%1 %2").arg(QLatin1String(WordList::verdictName(v))).arg(w.leftOut(v)));
    out += QStringLiteral("word list lines left out, in this order: %1; shown despite a "
                          "person-name tag: %2\n")
               .arg(verdicts.join(QStringLiteral(", ")))
               .arg(w.keptDespiteTag());
    out += QStringLiteral("words not shown beside a character they read otherwise: %1 (pairs of "
                          "a word and a character); word readings: %2 words, %3 malformed lines\n")
               .arg(w.leftOut(WordList::Verdict::OtherReading))
               .arg(m_tables.wordReadings())
               .arg(m_tables.wordReadingsMalformed());
    QMap<int, int> byCategory;
    // The category is stored as an int, which sorts the groups by enum value, and is cast back
    // when its name is needed.
    for (const BlockedWord &b : HandLists::blockedWords())
        ++byCategory[int(b.category)];
    QStringList categories;
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it)
        categories.append(QStringLiteral("%1 %2")
                              .arg(QLatin1String(HandLists::categoryName(WordCategory(it.key()))))
                              .arg(it.value()));
    out += QStringLiteral("blocked words (%1) by category: %2; kept list: %3 words\n")
               .arg(HandLists::blockedWords().size())
               .arg(categories.join(QStringLiteral(", ")))
               .arg(HandLists::keptWords().size());
    return out;
}

// Runs sample families through the finished tables, so a change in the tables can be seen in the
// first characters a user would be offered.
QString CharTablesReport::families() const
{
    QString out = QStringLiteral("\n== reference families (candidates; the first-character page "
                                 "in page order, first 30 keys)\n");
    for (const ReferenceFamilies::Family &f : ReferenceFamilies::all()) {
        const ReferenceFamilies::Page page = ReferenceFamilies::page(m_tables, f);
        // Month and day are padded to two digits, so month 3 and day 7 appear as 03-07. The line
        // is left open after the colon, to be finished by one of the two branches below.
        out += QStringLiteral("%1 %2 %3-%4-%5 %6h, 喜%7: ")
                   .arg(QChar(f.surname))
                   .arg(QLatin1String(f.sex == 0 ? "girl" : "boy"))
                   .arg(f.year)
                   .arg(f.month, 2, 10, QLatin1Char('0'))
                   .arg(f.day, 2, 10, QLatin1Char('0'))
                   .arg(f.hour)
                   .arg(Elements::chinese(page.element));
        // Without a stroke-combination row there are no candidates to show; this text ends the
        // open line before the next family starts.
        if (!page.known) {
            out += QStringLiteral("the surname has no stroke-combination row\n");
            continue;
        }
        // The second figure counts all the keys although at most 30 are printed; mid() simply
        // returns fewer when the page is shorter.
        out += QStringLiteral("%1 candidates, %2 first keys: %3\n")
                   .arg(page.candidates)
                   .arg(page.keys.size())
                   .arg(page.keys.mid(0, 30).join(QString()));
    }
    return out;
}
