/*
 * Checks what a NamingEngine holds once it is built and how it answers queries: the names its
 * groups expand to, the starting candidate set in either library, the character counts with their
 * order, and the profile and full name texts. Engines come into being in two ways: through
 * generated, which starts with the full combination, or through the default constructor after a
 * set.db was written, which starts with the mainstream library. Expected indices follow the order
 * in which the groups expand, so a changed fixture record shifts them. CharRankComparator is also
 * tested alone, with ranks made up in the test.
 */
#include "EngineFixture.h"

#include "engine/CharRankComparator.h"
#include "engine/NamingEngine.h"

#include <QTest>

#include <algorithm>

using namespace Fixture;
using E = FiveElement;

// FiveElement is a column type of bestAndUsableElements_data, which requires it to be known to the
// meta-type system.
Q_DECLARE_METATYPE(FiveElement)

class tst_NamingEngine : public QObject {
    Q_OBJECT
private slots:
    void generatedProjectUsesFullCombination();
    void resumedProjectReadsSetDb();
    void missingSetDbIsFatal();
    void bestAndUsableElements_data();
    void bestAndUsableElements();
    void groupExpansionOrderAndInfo();
    void singleNamesCountUnderTheStar();
    void countKeysInRankOrder_data();
    void countKeysInRankOrder();
    void mainstreamLibraryAndRecommendations();
    void requiredCharactersPassTheElementFilter();
    void selectAndDeselectUpdateBothCounts();
    void candidatesOfAFirstKey();
    void comparatorOrder();
    void comparatorColumns_data();
    void comparatorColumns();
    void tooManyNamesIsFatal();
    void profileText_data();
    void profileText();
    void ellipsize_data();
    void ellipsize();
    void twoDigits();
    void fullName();
};

void tst_NamingEngine::generatedProjectUsesFullCombination()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QVERIFY(e->fullCombination());
    QCOMPARE(e->givenNames().size(), 12);
    // Gold and Water allowed at both positions: 文泉 (Wood last) and 火华 (Fire first) fail.
    QCOMPARE(selectedIndices(*e), (QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(e->selectedCount(), 10);
    // Construction itself makes the first entry of both histories, yet the engine does not count
    // as dirty.
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QCOMPARE(e->elementHistory().size(), size_t(1));
    QCOMPARE(e->selectionHistory().back(), e->selection());
    QCOMPARE(e->elementHistory().back(), e->elementMask());
    QVERIFY(!e->dirty());
    QCOMPARE(e->savedVersions(), QStringList{QStringLiteral("出厂版本")});
    QCOMPARE(e->currentLabel(), std::optional<QString>(QStringLiteral("全家")));
    QCOMPARE(e->channelNumber(), 362);
    QCOMPARE(e->channelCode(), QStringLiteral("pqd"));
    CX_VERIFY_COUNTS(*e);
}

void tst_NamingEngine::resumedProjectReadsSetDb()
{
    EngineFolder folder;
    // The file has to exist before the next line, since the constructor reads it.
    writeFile(QStringLiteral("set.db"), encodeSettings(standardRecord()));
    NamingEngine e;
    QVERIFY(!e.fullCombination());
    QCOMPARE(e.givenNames().size(), 12);
    // The mainstream library of a record without mainstream names is empty.
    QCOMPARE(e.selectedCount(), 0);
    QCOMPARE(e.selection().count(), 0);
    // The keys are those of 文, 方, 明, 火 and the star. They come from the names and not from the
    // candidate set, so they are present though the set is empty.
    QCOMPARE(e.firstCharCounts().size(), 5);
    CX_VERIFY_COUNTS(e);
}

void tst_NamingEngine::missingSetDbIsFatal()
{
    EngineFolder folder;
    // Has to be in place before the constructor runs: with it a fatal data error arrives as an
    // exception the test can catch.
    ThrowingFatalError fatal;
    QVERIFY_THROWS_EXCEPTION(FatalDataErrorThrown, NamingEngine());
}

// The elements after the last 喜 are the usable ones, and the last of them is the best. In the mask
// an element has its own index as bit for the first position and 5 plus that index for the last:
// Gold is 0 and 5, Water 2 and 7.
void tst_NamingEngine::bestAndUsableElements_data()
{
    QTest::addColumn<QString>("summary");
    QTest::addColumn<FiveElement>("best");
    QTest::addColumn<QList<int>>("usable");
    QTest::addColumn<QList<qsizetype>>("maskBits");
    QTest::newRow("one element") << QStringLiteral("八字喜金") << E::Gold
                                 << QList<int>{1, 0, 0, 0, 0} << QList<qsizetype>{0, 5};
    QTest::newRow("two elements, last is best")
        << QStringLiteral("八字喜金水") << E::Water << QList<int>{1, 0, 1, 0, 0}
        << QList<qsizetype>{0, 2, 5, 7};
    // 水 stands before the last 喜, so it counts neither as usable nor in the mask.
    QTest::newRow("only after the last 喜") << QStringLiteral("喜水喜金") << E::Gold
                                            << QList<int>{1, 0, 0, 0, 0} << QList<qsizetype>{0, 5};
}

void tst_NamingEngine::bestAndUsableElements()
{
    QFETCH(QString, summary);
    QFETCH(FiveElement, best);
    QFETCH(QList<int>, usable);
    QFETCH(QList<qsizetype>, maskBits);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.baziSummary = summary;
    const auto e = generated(r);
    QCOMPARE(e->bestElement(), best);
    const QList<int> flags(e->usableElements().begin(), e->usableElements().end());
    QCOMPARE(flags, usable);
    // Sets the mask back to the usable elements at both positions, so the bits can be read off
    // directly.
    e->resetFilters();
    QList<qsizetype> bits;
    e->elementMask().forEachSetBit([&](qsizetype b) { bits.append(b); });
    QCOMPARE(bits, maskBits);
    // The mask is two words long although its ten bits would fit into one.
    QCOMPARE(e->elementMask().wordCount(), 2);
}

void tst_NamingEngine::groupExpansionOrderAndInfo()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    QStringList texts;
    for (qsizetype i = 0; i < e->givenNames().size(); ++i)
        texts.append(e->givenNames().at(i));
    // Within a group each first character runs through all the last ones before the next first
    // character begins: 文华 文安, then 方华 方安. A name's index is its place in this sequence.
    QCOMPARE(texts, QString("文华 文安 方华 方安 明华 明宇 安 宇 羽 明 文泉 火华").split(' '));
    QCOMPARE(e->candidateInfo(0), (CandidateInfo{4, E::Gold, 6, E::Gold}));
    QCOMPARE(e->candidateInfo(4), (CandidateInfo{8, E::Water, 6, E::Gold}));
    QCOMPARE(e->candidateInfo(10), (CandidateInfo{4, E::Gold, 9, E::Wood}));
    // One-character names: first strokes 0, the group's data in the last-position fields.
    QCOMPARE(e->candidateInfo(6), (CandidateInfo{0, E::Gold, 6, E::Gold}));
    // 明 is Water, yet its first element reads Gold as for 安. With one-character names that field
    // says nothing about the name; the element to go by is the last one.
    QCOMPARE(e->candidateInfo(9), (CandidateInfo{0, E::Gold, 8, E::Water}));
    QVERIFY(e->givenNames().isSingle(9));
    QVERIFY(e->givenNames().firstChar(9).isNull());
    QCOMPARE(e->givenNames().lastChar(9), QChar(u'明'));
}

void tst_NamingEngine::singleNamesCountUnderTheStar()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    // 安, 宇, 羽 and 明 share this one key at the first position.
    QCOMPARE(e->firstCharCounts().value(SINGLE_NAME_KEY), 4);
    QCOMPARE(SINGLE_NAME_KEY.character.unicode(), char16_t(9733));
    QCOMPARE(SINGLE_NAME_KEY.strokes, 0);
    // The last position counts a one-character name under its own character: 文安, 方安, 安.
    QCOMPARE(e->lastCharCounts().value({QChar(u'安'), 6}), 3);
    // 安 stands alone or at the end of a name in this record, so it must not have become a first
    // character.
    QVERIFY(!e->firstCharCounts().contains({QChar(u'安'), 6}));
    // 明 as a one-character name (8 strokes) and 明 as a first character are separate keys.
    QCOMPARE(e->lastCharCounts().value({QChar(u'明'), 8}), 1);
    // 明华 and 明宇.
    QCOMPARE(e->firstCharCounts().value({QChar(u'明'), 8}), 2);
    // Names out of the candidate set still have their keys, with 0.
    QVERIFY(e->firstCharCounts().contains({QChar(u'火'), 4}));
    QCOMPARE(e->firstCharCounts().value({QChar(u'火'), 4}), 0);
}

// The rows differ in the sex, which picks the rank columns. 火 has no rank and goes last, even
// behind the star, which has one.
void tst_NamingEngine::countKeysInRankOrder_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("firstOrder");
    QTest::addColumn<QString>("lastOrder");
    // Boys: first column 0 (明 10, 文 20, 方 30, ★ 200, 火 none); last column 1 (华 5, 宇 7,
    // 安 9, 明 20, then 泉 and 羽 UNRANKED, by code).
    QTest::newRow("boy") << true << QStringLiteral("明文方★火") << QStringLiteral("华宇安明泉羽");
    // Girls: first column 2 (方 10, 明 30, 文 40); last column 3 (安 3, 华 6, 宇 8, 明 40).
    QTest::newRow("girl") << false << QStringLiteral("方明文★火") << QStringLiteral("安华宇明泉羽");
}

void tst_NamingEngine::countKeysInRankOrder()
{
    QFETCH(bool, male);
    QFETCH(QString, firstOrder);
    QFETCH(QString, lastOrder);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.male = male;
    const auto e = generated(r);
    // Joins the characters in the order in which the counts hold their keys. Strokes can be left
    // out because no character has two stroke counts at the same position here.
    auto chars = [](const CharCounts &counts) {
        QString s;
        for (const CharKey &k : counts.keys())
            s += k.character;
        return s;
    };
    QCOMPARE(chars(e->firstCharCounts()), firstOrder);
    QCOMPARE(chars(e->lastCharCounts()), lastOrder);
}

void tst_NamingEngine::mainstreamLibraryAndRecommendations()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    // 文华 a second time, at index 12.
    r.groups.push_back(
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 6, E::Gold, QStringLiteral("华")));
    // The first entries bring one case each: 明华 repeated, 文华 occurring twice among the names, 不在
    // not among them, 安 with one character, and 文泉 failing the element filter.
    QStringList mainstream = {QStringLiteral("明华"), QStringLiteral("文华"),
                              QStringLiteral("明华"), QStringLiteral("不在"),
                              QStringLiteral("安"),   QStringLiteral("文泉")};
    // Fillers are named after their own position: the list has 6 entries when 名6 is added, and
    // this loop ends with 名21. None of them is among the given names.
    while (mainstream.size() < 22)
        mainstream.append(QStringLiteral("名%1").arg(mainstream.size()));
    mainstream.append(QStringLiteral("宇")); // entry 22: mainstream, not recommended
    while (mainstream.size() < 25)
        mainstream.append(QStringLiteral("名%1").arg(mainstream.size()));
    r.mainstreamNames = mainstream;
    r.mainstreamCount = qint32(mainstream.size());
    writeFile(QStringLiteral("set.db"), encodeSettings(r));
    NamingEngine e;

    // The count includes the repeated 明华; the collection of names has it once, hence 24.
    QCOMPARE(e.mainstreamCount(), 25);
    QCOMPARE(e.mainstreamNames().size(), 24);
    // Entries 0 to 19, the repeated 明华 once, in first-occurrence order.
    const auto &rec = e.recommended();
    // Twenty entries less the one repetition. The number beside a name is the index of its first
    // occurrence among the given names, or -1 if there is none, so 文华 gets 0 and not 12.
    QCOMPARE(rec.size(), 19);
    QCOMPARE(rec.at(0), (std::pair<QString, qint32>{QStringLiteral("明华"), 4}));
    QCOMPARE(rec.at(1), (std::pair<QString, qint32>{QStringLiteral("文华"), 0}));
    QCOMPARE(rec.at(2), (std::pair<QString, qint32>{QStringLiteral("不在"), -1}));
    QCOMPARE(rec.at(3), (std::pair<QString, qint32>{QStringLiteral("安"), 6}));
    // 文泉 is recommended although the element filter keeps it out of the candidate set.
    QCOMPARE(rec.at(4), (std::pair<QString, qint32>{QStringLiteral("文泉"), 10}));
    // Entry 19 of the list moves up one place because the second 明华 was skipped.
    QCOMPARE(rec.at(18).first, QStringLiteral("名19"));
    QVERIFY(std::none_of(rec.begin(), rec.end(),
                         [](const auto &p) { return p.first == QStringLiteral("宇"); }));

    // The mainstream library: mainstream names that pass the element filter (文泉 fails).
    QCOMPARE(selectedNames(e), (QStringList{"文华", "明华", "安", "宇", "文华"}));
    // The set follows the order of the given names and not that of the mainstream list, and both
    // occurrences of 文华 are in it.
    QCOMPARE(selectedIndices(e), (QList<qsizetype>{0, 4, 6, 7, 12}));
    CX_VERIFY_COUNTS(e);
}

void tst_NamingEngine::requiredCharactersPassTheElementFilter()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.requiredLastChars = QStringLiteral("泉");  // 文泉: Wood last, not allowed
    r.requiredFirstChars = QStringLiteral("火"); // 火华: Fire first, not allowed
    const auto e = generated(r);
    QVERIFY(e->selection().test(10));
    QVERIFY(e->selection().test(11));
    // The ten names that pass by their elements and the two that pass by a required character.
    QCOMPARE(e->selectedCount(), 12);
    // A required character lets its names through without widening the mask: bit 5 + 1, Wood at
    // the last position, stays off.
    QVERIFY(!e->elementMask().test(5 + 1));
    CX_VERIFY_COUNTS(*e);
}

void tst_NamingEngine::selectAndDeselectUpdateBothCounts()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    const CharKey fire{QChar(u'火'), 4}, hua{QChar(u'华'), 6};
    QCOMPARE(e->lastCharCounts().value(hua), 3); // 文华 方华 明华
    e->select(11);
    // Selecting a name that is already in the set must not count it again; the same holds for the
    // second deselect below.
    e->select(11);
    QCOMPARE(e->firstCharCounts().value(fire), 1);
    QCOMPARE(e->lastCharCounts().value(hua), 4);
    QCOMPARE(e->selectedCount(), 10); // left to the callers
    e->deselect(11);
    e->deselect(11);
    QCOMPARE(e->firstCharCounts().value(fire), 0);
    QCOMPARE(e->lastCharCounts().value(hua), 3);
    QVERIFY(!e->selection().test(11));
    QCOMPARE(e->selectionHistory().size(), size_t(1));
    QVERIFY(!e->dirty());
}

void tst_NamingEngine::candidatesOfAFirstKey()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    auto of = [&](const CharKey &key) {
        const qsizetype k = e->firstCharCounts().indexOf(key);
        // A key that is not found gives the marker 99, as an empty result would look the same as a
        // key without candidates.
        return k < 0 ? std::vector<qsizetype>{99} : e->candidatesOfFirstKey(quint32(k));
    };
    using Indices = std::vector<qsizetype>;
    // 文泉 (10) has the key too but is no candidate; 火华 (11) is the only name of its key.
    QCOMPARE(of({QChar(u'文'), 4}), (Indices{0, 1}));
    QCOMPARE(of({QChar(u'明'), 8}), (Indices{4, 5}));
    QCOMPARE(of(SINGLE_NAME_KEY), (Indices{6, 7, 8, 9}));
    QCOMPARE(of({QChar(u'火'), 4}), Indices{});
    // One past the last valid index: the answer is an empty list.
    QCOMPARE(e->candidatesOfFirstKey(quint32(e->firstCharCounts().size())), Indices{});
    // One name is taken from each of two keys. The lists below follow at once, without a commit or
    // a recount in between.
    e->removeNames({1, 7});
    QCOMPARE(of({QChar(u'文'), 4}), (Indices{0}));
    QCOMPARE(of(SINGLE_NAME_KEY), (Indices{6, 8, 9}));
}

void tst_NamingEngine::comparatorOrder()
{
    CharInfo info;
    // Boys' first position is column 0.
    info.charRanks.insert(QChar(u'甲'), CharRanks{5, 1, 1, 1});
    info.charRanks.insert(QChar(u'乙'), CharRanks{3, 1, 1, 1});
    info.charRanks.insert(QChar(u'丁'), CharRanks{0, 1, 1, 1}); // 0 = no rank
    const CharRankComparator boyFirst(info, Sex::Boy, Position::First);
    const CharKey jia{QChar(u'甲'), 5}, yi{QChar(u'乙'), 1}, none{QChar(u'丙'), 5},
        zero{QChar(u'丁'), 2};
    std::vector<CharKey> keys{none, jia, zero, yi};
    // std::sort needs a strict order, so the comparator may not put either of two equal keys
    // before the other.
    std::sort(keys.begin(), keys.end(), boyFirst);
    // Rank 3, rank 5, then the UNRANKED ones by code: 丁 (4E01) before 丙 (4E19).
    QCOMPARE(keys, (std::vector<CharKey>{yi, jia, zero, none}));
    QVERIFY(QChar(u'丁').unicode() < QChar(u'丙').unicode());

    // Character and rank are equal here, so the stroke count decides and the smaller one comes
    // first.
    const CharKey seven{QChar(u'甲'), 7}, nine{QChar(u'甲'), 9};
    QVERIFY(boyFirst.compare(seven, nine) < 0);
    QVERIFY(boyFirst.compare(nine, seven) > 0);
    QCOMPARE(boyFirst.compare(seven, CharKey{QChar(u'甲'), 7}), 0);
}

// The expected value follows the position alone, because each character has the same pair of ranks
// for boys and girls. That the sexes read different columns shows in countKeysInRankOrder.
void tst_NamingEngine::comparatorColumns_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<Position>("position");
    QTest::addColumn<bool>("aFirst");
    // a has ranks {1, 9, 1, 9}, b {9, 1, 9, 1}: b leads at the last position only.
    QTest::newRow("boy first") << Sex::Boy << Position::First << true;
    QTest::newRow("boy last") << Sex::Boy << Position::Last << false;
    QTest::newRow("girl first") << Sex::Girl << Position::First << true;
    QTest::newRow("girl last") << Sex::Girl << Position::Last << false;
}

void tst_NamingEngine::comparatorColumns()
{
    QFETCH(Sex, sex);
    QFETCH(Position, position);
    QFETCH(bool, aFirst);
    CharInfo info;
    // 乙 has the smaller code and the better rank at the first position. The rows for the last
    // position expect false, so they would fail if the code were compared before the rank.
    info.charRanks.insert(QChar(u'乙'), CharRanks{1, 9, 1, 9});
    info.charRanks.insert(QChar(u'甲'), CharRanks{9, 1, 9, 1});
    const CharRankComparator order(info, sex, position);
    QCOMPARE(order({QChar(u'乙'), 1}, {QChar(u'甲'), 1}), aFirst);
}

void tst_NamingEngine::tooManyNamesIsFatal()
{
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    QString firsts, seconds;
    // The characters only need to be distinct within their position; the two ranges may overlap.
    for (int i = 0; i < 5000; ++i)
        firsts.append(QChar(char16_t(0x4E00 + i)));
    for (int i = 0; i < 4001; ++i)
        seconds.append(QChar(char16_t(0x6000 + i)));
    r.groups = {twoCharGroup(4, E::Gold, firsts, 5, E::Gold, seconds)}; // 20,005,000 names
    // Comes before the engine is generated, so the fatal error raised for the number of names can
    // be caught.
    ThrowingFatalError fatal;
    QVERIFY_THROWS_EXCEPTION(FatalDataErrorThrown, generated(r));
}

void tst_NamingEngine::profileText_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("solarMinute");
    QTest::addColumn<QString>("expected");
    // An empty place still leaves its blank after the bracket, and the numbers have no leading
    // zeros: 8:5, not 08:05.
    QTest::newRow("boy, no place")
        << true << QString() << 5 << QStringLiteral("王公子( 2010-5-3 8:5 真太阳时:2010-5-3 8:5)");
    // The blank and the tab around the place are dropped. Another solar minute changes just the
    // second time, 8:47.
    QTest::newRow("girl, place, other solar time")
        << false << QStringLiteral(" 北京\t") << 47
        << QStringLiteral("王千金(北京 2010-5-3 8:5 真太阳时:2010-5-3 8:47)");
    // The place has 17 characters, one above the limit of 16, so its first 14 are kept and
    // followed by three dots.
    QTest::newRow("long place") << true << QStringLiteral("一二三四五六七八九十一二三四五六七") << 5
                                << QStringLiteral("王公子(一二三四五六七八九十一二三四... 2010-5-3 "
                                                  "8:5 真太阳时:2010-5-3 8:5)");
}

void tst_NamingEngine::profileText()
{
    QFETCH(bool, male);
    QFETCH(QString, place);
    QFETCH(int, solarMinute);
    QFETCH(QString, expected);
    EngineFolder folder;
    SettingsRecord r = standardRecord();
    r.male = male;
    r.birthPlace = place;
    r.solarMinute = solarMinute;
    const auto e = generated(r);
    QCOMPARE(e->profileText(), expected);
}

void tst_NamingEngine::ellipsize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    const QString twenty = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸");
    QTest::newRow("no text") << QString() << 16 << QString();
    // A text above the limit keeps limit - 2 characters and gets three dots: for 16 that is 14 + 3
    // = 17 characters, where a text of exactly 16 stays whole.
    QTest::newRow("20 characters") << twenty << 16 << twenty.left(14) + QStringLiteral("...");
    QTest::newRow("exactly the limit") << twenty.left(16) << 16 << twenty.left(16);
    // Blanks go before the length is measured; with them the text would be above 16 and lose
    // characters.
    QTest::newRow("blanks around")
        << QStringLiteral(" \t\r\n") + twenty.left(16) + QStringLiteral("\n ") << 16
        << twenty.left(16);
    QTest::newRow("only blanks") << QStringLiteral("  \t") << 16 << QString();
    // QString::trimmed() would strip U+3000 as well, so it cannot replace the rule used here,
    // which drops space, tab, carriage return and line feed.
    QTest::newRow("ideographic space stays")
        << QStringLiteral("\u3000北京") << 16 << QStringLiteral("\u3000北京");
}

void tst_NamingEngine::ellipsize()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(NamingEngine::ellipsize(text, limit), expected);
}

// The rule itself is tested with the service links; this is the engine's way to it.
void tst_NamingEngine::twoDigits()
{
    QCOMPARE(NamingEngine::twoDigits(7), QStringLiteral("07"));
}

void tst_NamingEngine::fullName()
{
    EngineFolder folder;
    const auto e = generated(standardRecord());
    // The family name of the record comes first, then the given name at that index, whether it has
    // two characters or one.
    QCOMPARE(e->fullName(0), QStringLiteral("王文华"));
    QCOMPARE(e->fullName(9), QStringLiteral("王明"));
}

// Runs the slots under a QCoreApplication, so the test needs no window system.
QTEST_GUILESS_MAIN(tst_NamingEngine)
#include "tst_NamingEngine.moc"
