/*
 * Loads the source data, checks that it is plausible and complete, and derives the dictionaries,
 * surname rows, ranks and character records that files() turns into text. build() runs these steps
 * in a fixed order, because later ones read what earlier ones stored, and stops at the first
 * failure with m_error set. Nearly every step goes through facts(), which works out a character's
 * strokes, reading and element once and caches them. The result lists are appended to without
 * being cleared, so build() is meant to run once per object, and the results are to be read after
 * it has succeeded.
 */
#include "CharTables.h"

#include "HandLists.h"
#include "Plausibility.h"
#include "ToolFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

CharTablesInputs CharTablesInputs::defaults(const QString &sharedData, const QString &sourceFolder)
{
    CharTablesInputs in;
    in.unihanFolder = QStringLiteral("/usr/share/unicode");
    in.jiebaDictionary = QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt");
    in.corpusFolder = sharedData + QStringLiteral("/names-cyy");
    in.surnameFile = sharedData + QStringLiteral("/surnames-wainshine/family_names_1k.tsv");
    in.thuoclFolder = sharedData + QStringLiteral("/thuocl");
    in.wordReadings = sharedData + QStringLiteral("/word-readings/word_pinyin.tsv");
    in.openccConfig = QStringLiteral("s2t.json");
    // QStringLiteral needs CX_CHARS_SOURCE_DIR to be a string literal, so the fallback folder is
    // fixed when the tool is compiled.
    in.meaningsFile =
        (sourceFolder.isEmpty() ? QStringLiteral(CX_CHARS_SOURCE_DIR) : sourceFolder) +
        QStringLiteral("/resources/tables/meanings.tsv");
    return in;
}

// Tests presence only and returns at the first gap, so a second missing input shows up after the
// first is supplied. Whether the contents are usable is left to build().
QString CharTablesInputs::missing() const
{
    // Either the packed or the plain form will do, and this one file stands for the whole Unihan
    // set.
    if (!QFileInfo::exists(unihanFolder + QStringLiteral("/Unihan_RadicalStrokeCounts.txt.bz2")) &&
        !QFileInfo::exists(unihanFolder + QStringLiteral("/Unihan_RadicalStrokeCounts.txt")))
        return QStringLiteral("Unihan files in %1 (package unicode-data)").arg(unihanFolder);
    if (!QFileInfo::exists(jiebaDictionary))
        return QStringLiteral("%1 (package python3-jieba)").arg(jiebaDictionary);
    // The corpus has no fixed file names, so a single CSV file in the folder is enough to pass.
    if (QDir(corpusFolder).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty())
        return QStringLiteral("the name corpus %1/*.csv").arg(corpusFolder);
    if (!QFileInfo::exists(surnameFile))
        return QStringLiteral("the surname list %1").arg(surnameFile);
    // One list stands for the whole THUOCL folder here.
    if (!QFileInfo::exists(thuoclFolder + QStringLiteral("/THUOCL_diming.txt")))
        return QStringLiteral("the THUOCL lists in %1").arg(thuoclFolder);
    if (!QFileInfo::exists(wordReadings))
        return QStringLiteral("the word readings %1").arg(wordReadings);
    if (!QFileInfo::exists(meaningsFile))
        return QStringLiteral("the meanings %1").arg(meaningsFile);
    // A bare configuration name is looked up in OpenCC's data folder.
    if (!QFileInfo::exists(openccConfig) &&
        !QFileInfo::exists(QStringLiteral("/usr/share/opencc/") + openccConfig))
        return QStringLiteral("the OpenCC configuration %1 (package libopencc-data)")
            .arg(openccConfig);
    return {};
}

CharTables::CharTables(CharTablesInputs inputs)
    : m_inputs(std::move(inputs))
{
}

bool CharTables::build()
{
    if (!m_unihan.load(m_inputs.unihanFolder)) {
        m_error = m_unihan.error();
        return false;
    }
    if (!m_forms.open(m_inputs.openccConfig)) {
        m_error = m_forms.error();
        return false;
    }
    if (!m_surnames.load(m_inputs.surnameFile)) {
        m_error = m_surnames.error();
        return false;
    }
    // The corpus loader takes the surname list, so the surnames have to be loaded before it.
    if (!m_corpus.load(m_inputs.corpusFolder, m_surnames)) {
        m_error = m_corpus.error();
        return false;
    }
    for (auto it = m_unihan.entries().cbegin(); it != m_unihan.entries().cend(); ++it) {
        // A QChar holds 16 bits. Without the range test U+20164 would be cut to U+0164 and put an
        // unrelated character into the standard set.
        if (it.value().tgh && it.key() <= 0xFFFF)
            m_standard.insert(QChar(char16_t(it.key())));
    }
    // Has to exist before the word list gets its callback below: the callback calls facts(), which
    // dereferences m_strokes.
    m_strokes = std::make_unique<KangxiStrokes>(m_unihan);
    std::optional<WordReadings> readings = WordReadings::read(m_inputs.wordReadings, &m_error);
    if (!readings)
        return false;
    // Both figures are taken now because the readings are moved into the word list next.
    m_wordReadings = readings->size();
    m_wordReadingsMalformed = readings->malformed();
    // The callback captures this, so the word list is tied to this object's address. It hands over
    // the reading the tables themselves use, overrides included.
    m_words = WordList(m_standard, std::move(*readings),
                       [this](QChar c) { return facts(c).nameReading.reading; });
    if (!m_words.loadLists(m_inputs.thuoclFolder) || !m_words.load(m_inputs.jiebaDictionary)) {
        m_error = m_words.error();
        return false;
    }
    // Far below what the real inputs hold (7909 kTGH characters of 16 bits, some 17000 girls'
    // and 25000 boys' names, 1018 one-character surnames, 349046 words, 337394 word readings).
    m_error = Plausibility::firstShortfall({
        {QStringLiteral("the Unihan files in %1").arg(m_inputs.unihanFolder),
         QStringLiteral("kTGH characters of 16 bits"), m_standard.size(), 7500},
        {QStringLiteral("the name corpus %1").arg(m_inputs.corpusFolder),
         QStringLiteral("girls' names"), m_corpus.counts(0).names, 1000},
        {QStringLiteral("the name corpus %1").arg(m_inputs.corpusFolder),
         QStringLiteral("boys' names"), m_corpus.counts(1).names, 1000},
        {QStringLiteral("the surname list %1").arg(m_inputs.surnameFile),
         QStringLiteral("one-character surnames"), m_surnames.single().size(), 500},
        {QStringLiteral("the word list %1").arg(m_inputs.jiebaDictionary), QStringLiteral("words"),
         m_words.wordsRead(), 100000},
        {QStringLiteral("the word readings %1").arg(m_inputs.wordReadings),
         QStringLiteral("word readings"), m_wordReadings, 100000},
    });
    // An empty text means that every count reached its floor; otherwise it already is the message
    // to report.
    if (!m_error.isEmpty())
        return false;
    if (!loadMeanings())
        return false;
    buildDictionaries();
    // Gathers the characters of both dictionaries before failing, so one run names all the
    // meanings still to be written. A character in both is listed once.
    QStringList unexplained;
    for (int sex = 0; sex < 2; ++sex) {
        for (const DictEntry &e : m_dictionary[sex]) {
            if (!m_meanings.contains(e.character) && !unexplained.contains(e.character))
                unexplained.append(e.character);
        }
    }
    if (!unexplained.isEmpty()) {
        m_error = QStringLiteral("%1 dictionary characters have no meaning in %2: %3")
                      .arg(unexplained.size())
                      .arg(m_inputs.meaningsFile, unexplained.join(QLatin1Char(' ')));
        return false;
    }
    // Reads the finished dictionaries, so it cannot move above buildDictionaries(). Like the
    // meanings check, it reports all offenders together.
    const QStringList undecided = undecidedReadings();
    if (!undecided.isEmpty()) {
        m_error = QStringLiteral("%1 dictionary characters have several readings and no reading "
                                 "decision in HandLists.cpp: %2")
                      .arg(undecided.size())
                      .arg(undecided.join(QLatin1Char(' ')));
        return false;
    }
    // The highest stroke count in each dictionary, set by buildDictionaries(), is what the
    // combination table for that sex is computed with.
    for (int sex = 0; sex < 2; ++sex)
        m_combos[sex] = FiveGrid::table(sex == 0, m_maxStrokes[sex]);
    // buildInfo() comes last because it draws on the surname rows and compares its records with
    // the ranks.
    buildSurnames();
    buildRanks();
    buildInfo();
    return true;
}

// Const, but it fills the mutable cache, so two threads must not call it at once. It needs
// m_unihan, m_forms and m_strokes ready. The returned reference points into a QHash and can be
// invalidated when another character is inserted: use it, or copy what is needed, before asking
// for a different one.
const CharFacts &CharTables::facts(QChar c) const
{
    const auto it = m_facts.constFind(c);
    if (it != m_facts.constEnd())
        return it.value();
    CharFacts f;
    const char32_t code = c.unicode();
    // Null when Unihan has no entry for the character; the fields taken from it then keep their
    // empty defaults.
    const UnihanEntry *own = m_unihan.find(code);
    if (own) {
        f.mandarin = own->mandarin;
        f.tgh = own->tgh;
    }
    f.nameReading = NameReading::choose(code, own);
    f.countedForm = m_forms.countedForm(code, &f.formSource);
    // The counted form only fills gaps: a reading the character has itself is kept, and a missing
    // one is borrowed from the entry of the form whose strokes are counted.
    if (const UnihanEntry *counted = m_unihan.find(f.countedForm)) {
        if (f.mandarin.isEmpty())
            f.mandarin = counted->mandarin;
        if (f.nameReading.reading.isEmpty())
            f.nameReading = NameReading::fromUnihan(*counted);
    }
    // Strokes come before the element, because the element rule takes the radical found here.
    f.strokes = m_strokes->count(code, f.countedForm);
    // Only a character with none but neutral readings shows none; kMandarin's still decides.
    f.element = ElementRule::choose(
        f.strokes.radical, f.nameReading.reading.isEmpty() ? f.mandarin : f.nameReading.reading);
    return m_facts.insert(c, f).value();
}

// Stops at the first bad line instead of skipping it, so a typing error in the hand-written file
// cannot quietly drop a meaning.
bool CharTables::loadMeanings()
{
    QFile f(m_inputs.meaningsFile);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1").arg(m_inputs.meaningsFile);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Comments and blank lines advance i as well, so the i + 1 in the message matches the line an
    // editor shows.
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // value(1) gives an empty string when there is no tab, so this is harmless before the
        // field count is tested. Trimming also removes the carriage return of a CRLF line end.
        const QString meaning = fields.value(1).trimmed();
        QString problem;
        // The order matters: the duplicate test reads fields[0][0], which exists only once the
        // first test has passed. A character beyond 16 bits takes two units and fails the size
        // test; the surrogate test catches a lone half.
        if (fields.size() != 2 || fields[0].size() != 1 || fields[0][0].isSurrogate())
            problem = QStringLiteral("not one character, a tab and its meaning");
        else if (meaning.isEmpty() || meaning.contains(QStringLiteral("。")))
            problem = QStringLiteral("an empty meaning or one with a 。 (the table adds it)");
        else if (m_meanings.contains(fields[0][0]))
            problem = QStringLiteral("a second meaning for %1").arg(fields[0]);
        if (!problem.isEmpty()) {
            m_error =
                QStringLiteral("%1 line %2: %3").arg(m_inputs.meaningsFile).arg(i + 1).arg(problem);
            return false;
        }
        m_meanings.insert(fields[0][0], meaning);
    }
    return true;
}

// Sorts each character of a sex's given names into one outcome: counted as rejected, listed as
// left out, or entered. The rules are asked first; strokes and element matter only for a character
// that they let in.
void CharTables::buildDictionaries()
{
    const DictionaryRules rules(m_corpus, m_surnames, m_standard);
    for (int sex = 0; sex < 2; ++sex) {
        DictionaryFigures &fig = m_dictFigures[sex];
        QList<DictEntry> &dict = m_dictionary[sex];
        const QHash<QChar, int> &all = m_corpus.counts(sex).all;
        fig.candidates = int(all.size());
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QChar c = it.key();
            DictionaryRules::Verdict keptFrom;
            const DictionaryRules::Verdict verdict = rules.judge(c, sex, &keptFrom);
            const CharFacts &f = facts(c);
            // Every rare character is counted, but only those with at least formerMinUses uses are
            // also listed: one with 3 uses appears in the report list, one with 2 only in the
            // figure.
            if (verdict == DictionaryRules::Verdict::FewUses) {
                ++fig.belowThreshold;
                if (it.value() >= formerMinUses)
                    m_leftOut[sex].append({c, verdict, it.value()});
            } else if (verdict == DictionaryRules::Verdict::NotStandard) {
                ++fig.notTgh;
            } else if (verdict != DictionaryRules::Verdict::In) {
                // The remaining rules have no counter of their own; their characters are traceable
                // through this list alone.
                m_leftOut[sex].append({c, verdict, it.value()});
            } else if (f.strokes.strokes <= 0) {
                // A character without strokes has no row to stand in, and one without an element
                // nothing to show in its brackets, so both stay out even though the rules accept
                // them.
                ++fig.noStrokes;
            } else if (f.element.decided == ElementRule::Decided::Nothing) {
                ++fig.noElement;
            } else {
                dict.append({c, it.value()});
                if (keptFrom != DictionaryRules::Verdict::In)
                    m_keptIn[sex].append({c, keptFrom, it.value()});
            }
        }
        // files() walks the entries once and relies on this rising stroke order. The last key, the
        // code, makes the order total; without it, ties would follow the QHash iteration order,
        // which can differ between runs. The loop above has already cached every character
        // compared here.
        std::sort(dict.begin(), dict.end(), [this](const DictEntry &a, const DictEntry &b) {
            const int sa = facts(a.character).strokes.strokes;
            const int sb = facts(b.character).strokes.strokes;
            if (sa != sb)
                return sa < sb;
            if (a.count != b.count)
                return a.count > b.count;
            return a.character < b.character;
        });
        // After the sort the last entry has the most strokes. An empty dictionary gives 0, so
        // files() writes no rows for it.
        m_maxStrokes[sex] = dict.isEmpty() ? 0 : facts(dict.last().character).strokes.strokes;
        const auto byRule = [](const LeftOut &a, const LeftOut &b) {
            if (a.verdict != b.verdict)
                return a.verdict < b.verdict;
            return a.count != b.count ? a.count > b.count : a.character < b.character;
        };
        std::sort(m_leftOut[sex].begin(), m_leftOut[sex].end(), byRule);
        std::sort(m_keptIn[sex].begin(), m_keptIn[sex].end(), byRule);
    }
}

// Puts each one-character surname into exactly one list, the first test that matches deciding.
// Being on the kept list lifts only the kTGH test: such a surname can still end up among the slips
// or those without strokes or a row.
void CharTables::buildSurnames()
{
    QSet<QChar> slips;
    for (const SurnameSlip &s : HandLists::surnameSlips())
        slips.insert(QChar(char16_t(s.character)));
    QSet<QChar> kept;
    for (const KeptSurname &k : HandLists::keptSurnames())
        kept.insert(QChar(char16_t(k.character)));
    for (const QChar c : m_surnames.single()) {
        // The limit is inclusive: 30 strokes still get a row, while 31 go to m_surnamesWithoutRow.
        const int strokes = facts(c).strokes.strokes;
        if (!facts(c).tgh && !kept.contains(c))
            m_surnamesNotStandard.append(c);
        else if (slips.contains(c))
            m_surnameSlips.append(c);
        else if (strokes <= 0)
            m_surnamesWithoutStrokes.append(c);
        else if (strokes > maxSurnameStrokes)
            m_surnamesWithoutRow.append(c);
        else
            m_surnameTable[strokes].append(c);
    }
}

void CharTables::buildRanks()
{
    // The position here is the rank column throughout, in ranks() and in h.tsv, and boys come
    // first although sex 0 is girls elsewhere.
    const QHash<QChar, int> *columns[4] = {&m_corpus.counts(1).first, &m_corpus.counts(1).last,
                                           &m_corpus.counts(0).first, &m_corpus.counts(0).last};
    for (int column = 0; column < 4; ++column) {
        QList<RankedChar> &list = m_rankLists[column];
        for (auto it = columns[column]->cbegin(); it != columns[column]->cend(); ++it) {
            if (it.value() >= minRankCount)
                list.append({it.key(), it.value()});
        }
        std::sort(list.begin(), list.end(), [](const RankedChar &a, const RankedChar &b) {
            return a.count != b.count ? a.count > b.count : a.character < b.character;
        });
        // Ranks start at 1, leaving 0 to mean unranked. Ties get separate ranks in code order:
        // counts 9, 5 and 5 become 1, 2 and 3. A character new to m_ranks starts with four zeros,
        // so columns it is missing from stay 0.
        for (int i = 0; i < list.size(); ++i)
            m_ranks[list[i].character][column] = i + 1;
    }
}

void CharTables::buildInfo()
{
    // A set, because the three sources overlap: a character can be standard, in a dictionary and a
    // surname, yet must get one record.
    QSet<QChar> chars;
    for (auto it = m_unihan.entries().cbegin(); it != m_unihan.entries().cend(); ++it) {
        if (!it.value().tgh)
            continue;
        // The character information is keyed by one 16-bit unit.
        if (it.key() > 0xFFFF)
            ++m_infoSkippedWide;
        else
            chars.insert(QChar(char16_t(it.key())));
    }
    // Dictionary characters and surnames are added on their own account, since the kept lists can
    // let in characters outside kTGH.
    for (int sex = 0; sex < 2; ++sex) {
        for (const DictEntry &e : m_dictionary[sex])
            chars.insert(e.character);
    }
    for (const QList<QChar> &line : m_surnameTable)
        for (const QChar c : line)
            chars.insert(c);
    for (const QChar c : chars) {
        // The explanation always states a stroke count, so a character without one gets no record
        // and is only counted.
        if (facts(c).strokes.strokes > 0)
            m_infoChars.append(c);
        else
            ++m_infoSkippedNoStrokes;
    }
    // The set has no dependable order; sorting by code keeps h.tsv the same from run to run.
    std::sort(m_infoChars.begin(), m_infoChars.end());
    const QSet<QChar> recorded(m_infoChars.cbegin(), m_infoChars.cend());
    // Ranks reach the output only through a character's record, so this counts the ranked
    // characters whose ranks are not written.
    for (auto it = m_ranks.cbegin(); it != m_ranks.cend(); ++it) {
        if (!recorded.contains(it.key()))
            ++m_rankedWithoutRecord;
    }
}

// Only the stroke count is unconditional; reading, element, meaning and words each drop out with
// their punctuation when absent. With none of them, a character of 8 strokes gives its own sign
// followed by "：康熙笔画8。".
QString CharTables::explanation(QChar c) const
{
    const CharFacts &f = facts(c);
    QString text = QString(c) + QStringLiteral("：");
    if (!f.nameReading.reading.isEmpty())
        text += f.nameReading.reading + QStringLiteral("，");
    text += QStringLiteral("康熙笔画%1").arg(f.strokes.strokes);
    if (f.element.decided != ElementRule::Decided::Nothing)
        text += QStringLiteral("，五行属") + Elements::chinese(f.element.element);
    text += QStringLiteral("。");
    const auto meaning = m_meanings.constFind(c);
    // The full stop is added here because loadMeanings() refuses a meaning that contains one.
    if (meaning != m_meanings.constEnd())
        text += meaning.value() + QStringLiteral("。");
    const QStringList words = m_words.words(c);
    if (!words.isEmpty())
        text +=
            QStringLiteral("常见词：") + words.join(QStringLiteral("、")) + QStringLiteral("。");
    return text;
}

QStringList CharTables::undecidedReadings() const
{
    QStringList out;
    for (int sex = 0; sex < 2; ++sex) {
        for (const DictEntry &e : m_dictionary[sex]) {
            // An override settles the matter, and a single toned reading leaves nothing to decide.
            // The last test keeps a character found in both dictionaries from being listed twice.
            if (facts(e.character).nameReading.source != NameReading::Source::Override &&
                tonedReadings(e.character).size() > 1 && !out.contains(e.character))
                out.append(e.character);
        }
    }
    return out;
}

QString CharTables::ruleReading(QChar c) const
{
    const UnihanEntry *e = m_unihan.find(c.unicode());
    // Goes straight to the Unihan entry, past NameReading::choose() and the counted form, so it
    // can differ from the reading in facts(). Empty without an entry.
    return e ? NameReading::fromUnihan(*e).reading : QString();
}

QStringList CharTables::tonedReadings(QChar c) const
{
    const UnihanEntry *e = m_unihan.find(c.unicode());
    return e ? NameReading::tonedReadings(*e) : QStringList();
}

std::array<int, 4> CharTables::ranks(QChar c) const
{
    // Four zeros for a character that no column lists.
    return m_ranks.value(c, {0, 0, 0, 0});
}

// Builds all six files in memory from the stored results; nothing is written here, so the contents
// can also be compared or inspected.
QMap<QString, QByteArray> CharTables::files() const
{
    QMap<QString, QByteArray> out;
    for (int sex = 0; sex < 2; ++sex) {
        QByteArray combos;
        for (const FiveGrid::Combo &c : m_combos[sex])
            combos += QByteArray::number(c.s) + '_' + QByteArray::number(c.f) + '_' +
                      QByteArray::number(c.l) + '\n';
        out.insert(sex == 0 ? QStringLiteral("a.txt") : QStringLiteral("b.txt"), combos);

        QString dict;
        // Runs on across all rows of one dictionary and is never reset, which works because the
        // entries are sorted by strokes.
        qsizetype next = 0;
        const QList<DictEntry> &entries = m_dictionary[sex];
        // Each number up to the maximum gets a heading, even with no characters: entries of 1 and
        // 3 strokes give headings 1, 2 and 3, the second with nothing below it.
        for (int strokes = 1; strokes <= m_maxStrokes[sex]; ++strokes) {
            dict += QStringLiteral("%1画：\n").arg(strokes);
            QStringList line;
            for (;
                 next < entries.size() && facts(entries[next].character).strokes.strokes == strokes;
                 ++next) {
                const QChar c = entries[next].character;
                line.append(QString(c) + QLatin1Char('(') +
                            Elements::chinese(facts(c).element.element) + QLatin1Char(')'));
                // Lines break after 16 entries, so 20 characters make a line of 16 and one of 4.
                // Clearing the list here means that exactly 16 leave no empty line behind.
                if (line.size() == 16) {
                    dict += line.join(QLatin1Char(' ')) + QLatin1Char('\n');
                    line.clear();
                }
            }
            if (!line.isEmpty())
                dict += line.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        out.insert(sex == 0 ? QStringLiteral("d.txt") : QStringLiteral("e.txt"), dict.toUtf8());
    }

    QString surnames;
    // QMap iterates by key, so the rows rise by strokes. Unlike in the dictionaries, a stroke
    // count without surnames has no row.
    for (auto it = m_surnameTable.cbegin(); it != m_surnameTable.cend(); ++it) {
        QStringList names;
        for (const QChar c : it.value())
            names.append(QString(c));
        surnames += QStringLiteral("%1画 ").arg(it.key()) + names.join(QStringLiteral("、")) +
                    QLatin1Char('\n');
    }
    out.insert(QStringLiteral("f.txt"), surnames.toUtf8());

    QString info;
    // Each line has six tab-separated fields: the character, its explanation and the four ranks in
    // column order.
    for (const QChar c : m_infoChars) {
        const std::array<int, 4> r = ranks(c);
        info += QString(c) + QLatin1Char('\t') + explanation(c);
        for (const int rank : r)
            info += QLatin1Char('\t') + QString::number(rank);
        info += QLatin1Char('\n');
    }
    out.insert(QStringLiteral("h.tsv"), info.toUtf8());
    return out;
}

// All contents are ready before the first file is touched. The files are then written one by one
// in name order, so after a failure the earlier ones are already new and the later ones unchanged.
bool CharTables::write(const QString &folder, QString *error) const
{
    // The result is not looked at: a folder that could not be made shows up as the failure of the
    // first file in it.
    QDir().mkpath(folder);
    const QMap<QString, QByteArray> all = files();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!ToolFiles::writeFile(QDir(folder).filePath(it.key()), it.value(), error))
            return false;
    }
    return true;
}
