#include "EngineFixture.h"

#include "engine/CandidateList.h"
#include "engine/CharRankComparator.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Fixture;
using E = FiveElement;
using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;

namespace {

CandidateList expand(const std::vector<NameGroup> &groups)
{
    static const CharInfo noRanks;
    return CandidateList::expand(groups, CharRankComparator(noRanks, Sex::Boy, Position::First),
                                 CharRankComparator(noRanks, Sex::Boy, Position::Last));
}

// The maximal runs of names with that first key, by looking at every name.
Ranges scannedRanges(const CandidateList &names, quint32 key)
{
    Ranges ranges;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.firstKeyIndex(i) != key)
            continue;
        if (!ranges.empty() && ranges.back().second == i)
            ++ranges.back().second;
        else
            ranges.emplace_back(i, i + 1);
    }
    return ranges;
}

// Groups with repeated characters, empty groups, one-character groups between two-character
// ones and neighbours that share a first key.
std::vector<NameGroup> randomGroups(quint32 seed)
{
    QRandomGenerator rng(seed);
    const QString pool = QStringLiteral("文方明华安宇羽泉");
    auto chars = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += pool.at(rng.bounded(int(pool.size())));
        return s;
    };
    std::vector<NameGroup> groups;
    for (int g = 0; g < 30; ++g) {
        const auto element = FiveElement(rng.bounded(5));
        const qint32 strokes = 1 + rng.bounded(3);
        if (rng.bounded(3) == 0)
            groups.push_back(singleGroup(strokes, element, chars(rng.bounded(4))));
        else
            groups.push_back(twoCharGroup(strokes, element, chars(rng.bounded(4)),
                                          1 + rng.bounded(3), FiveElement(rng.bounded(5)),
                                          chars(rng.bounded(4))));
    }
    return groups;
}

} // namespace

class tst_CandidateList : public QObject {
    Q_OBJECT
private slots:
    void firstKeyRangesMatchAScan_data();
    void firstKeyRangesMatchAScan();
    void starRangesHoldTheOneCharacterNames();
    void keyPlacesMatchAScan();
    void runsJoinGroupsOfEqualElements();
};

void tst_CandidateList::firstKeyRangesMatchAScan_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_CandidateList::firstKeyRangesMatchAScan()
{
    QFETCH(quint32, seed);
    const CandidateList names = expand(randomGroups(seed));
    QVERIFY(names.size() > 20);
    for (quint32 k = 0; k < quint32(names.firstKeys().size()); ++k)
        QCOMPARE(names.firstKeyRanges(k), scannedRanges(names, k));
    QVERIFY(names.firstKeyRanges(quint32(names.firstKeys().size())).empty());
}

void tst_CandidateList::starRangesHoldTheOneCharacterNames()
{
    // 安宇 alone, 文方 x 华, then 羽 alone: the star's names are split by the group between.
    const CandidateList names =
        expand({singleGroup(6, E::Gold, QStringLiteral("安宇")),
                twoCharGroup(4, E::Gold, QStringLiteral("文方"), 6, E::Gold, QStringLiteral("华")),
                singleGroup(6, E::Gold, QStringLiteral("羽"))});
    const auto &keys = names.firstKeys();
    const auto star = std::find(keys.begin(), keys.end(), SINGLE_NAME_KEY);
    QVERIFY(star != keys.end());
    QCOMPARE(names.firstKeyRanges(quint32(star - keys.begin())), (Ranges{{0, 2}, {4, 5}}));
}

void tst_CandidateList::keyPlacesMatchAScan()
{
    const CandidateList names = expand(randomGroups(11));
    for (quint32 k = 0; k < quint32(names.firstKeys().size()); ++k) {
        QList<qsizetype> fromRows, scanned;
        for (const auto &place : names.rowsOfFirstKey(k)) {
            const CandidateList::Group &g = names.groups()[place.group];
            QCOMPARE(names.rowKeys()[g.rowKeys + place.row], k);
            for (quint32 c = 0; c < g.columns; ++c)
                fromRows.append(g.rowBegin(place.row) + c);
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.firstKeyIndex(i) == k)
                scanned.append(i);
        }
        QCOMPARE(fromRows, scanned);
        const auto sameChar = names.firstKeysOf(names.firstKeys()[k].character);
        QVERIFY(std::find(sameChar.begin(), sameChar.end(), k) != sameChar.end());
    }
    for (quint32 k = 0; k < quint32(names.lastKeys().size()); ++k) {
        QList<qsizetype> fromColumns, scanned;
        for (const auto &place : names.columnsOfLastKey(k)) {
            const CandidateList::Group &g = names.groups()[place.group];
            for (quint32 r = 0; r < g.rows; ++r)
                fromColumns.append(g.rowBegin(r) + place.column);
        }
        std::sort(fromColumns.begin(), fromColumns.end());
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.lastKeyIndex(i) == k)
                scanned.append(i);
        }
        QCOMPARE(fromColumns, scanned);
        for (quint32 other : names.lastKeysOf(names.lastKeys()[k].character))
            QCOMPARE(names.lastKeys()[other].character, names.lastKeys()[k].character);
    }
    QVERIFY(names.firstKeysOf(QChar(u'无')).empty());
}

void tst_CandidateList::runsJoinGroupsOfEqualElements()
{
    const CandidateList names =
        expand({twoCharGroup(4, E::Gold, QStringLiteral("文"), 6, E::Gold, QStringLiteral("华安")),
                twoCharGroup(5, E::Gold, QStringLiteral("方"), 6, E::Gold, QStringLiteral("华")),
                singleGroup(6, E::Gold, QStringLiteral("安")),
                twoCharGroup(8, E::Water, QStringLiteral("明"), 6, E::Gold, QStringLiteral("华"))});
    QCOMPARE(names.runs().size(), size_t(3));
    QCOMPARE(names.runs()[0].begin, 0);
    QCOMPARE(names.runs()[0].end, 3);
    QCOMPARE(names.runs()[0].endGroup, 2u);
    for (const CandidateList::Run &run : names.runs()) {
        for (qsizetype i = run.begin; i < run.end; ++i)
            QCOMPARE(CandidateList::elementByte(names.firstElementOrdinal(i),
                                                names.lastElementOrdinal(i), !names.isSingle(i)),
                     run.elements);
    }
}

QTEST_GUILESS_MAIN(tst_CandidateList)
#include "tst_CandidateList.moc"
