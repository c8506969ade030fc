#pragma once

// Shared helpers of the engine tests: a working folder with a small "h.db3" and settings records
// built in code.

#include "TestSupport.h"

#include "engine/NamingEngine.h"

#include "data/CharInfo.h"
#include "data/Packer.h"
#include "data/SettingsRecord.h"

#include <QMap>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

namespace Fixture {

// Writes a working-folder "h.db3" holding the records.
inline void writeCharInfo(const QList<CharInfoRecord> &records)
{
    writeFile(QStringLiteral("h.db3"), packData(encodeCharInfo(records)));
}

// The characters of the standard record. 文 and 明 explain themselves first, so they carry a
// stroke suffix; the boys' first-position ranks put 明 before 文 before 方.
inline QList<CharInfoRecord> standardCharRecords()
{
    return {
        {QStringLiteral("文"), QStringLiteral("文：文采"), {20, 30, 40, 50}},
        {QStringLiteral("方"), QStringLiteral("方正"), {30, 0, 10, 0}},
        {QStringLiteral("明"), QStringLiteral("明：光明"), {10, 20, 30, 40}},
        {QStringLiteral("华"), QStringLiteral("华美"), {0, 5, 0, 6}},
        {QStringLiteral("安"), QStringLiteral("平安"), {0, 9, 0, 3}},
        {QStringLiteral("宇"), QStringLiteral("宇宙"), {0, 7, 0, 8}},
    };
}

inline NameGroup twoCharGroup(qint32 fs, FiveElement fe, const QString &firsts, qint32 ls,
                              FiveElement le, const QString &seconds)
{
    NameGroup g;
    g.firstStrokes = fs;
    g.firstElement = Elements::ordinal(fe);
    g.firstChars = firsts;
    g.secondStrokes = ls;
    g.secondElement = Elements::ordinal(le);
    g.secondChars = seconds;
    return g;
}

inline NameGroup singleGroup(qint32 strokes, FiveElement e, const QString &chars)
{
    NameGroup g;
    g.firstStrokes = strokes;
    g.firstElement = Elements::ordinal(e);
    g.firstChars = chars;
    return g;
}

// Surname 王, a boy born 2010-05-03 08:05 with the same true solar time, channel pqd; the BaZi
// summary 八字喜金水 (best Water, Gold and Water usable). Names, by index:
//  0 文华  1 文安  2 方华  3 方安   (Gold 4 strokes + Gold 6 strokes)
//  4 明华  5 明宇               (Water 8 + Gold 6)
//  6 安  7 宇  8 羽             (one character, Gold 6)
//  9 明                          (one character, Water 8)
// 10 文泉                        (Gold 4 + Wood 9)
// 11 火华                        (Fire 4 + Gold 6)
inline SettingsRecord standardRecord()
{
    using E = FiveElement;
    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = 362;
    r.channelCode = QStringLiteral("pqd");
    r.surname = QChar(u'王');
    r.birthYear = r.solarYear = 2010;
    r.birthMonth = r.solarMonth = 5;
    r.birthDay = r.solarDay = 3;
    r.birthHour = r.solarHour = 8;
    r.birthMinute = r.solarMinute = 5;
    r.baziSummary = QStringLiteral("八字喜金水");
    r.male = true;
    r.groups = {
        twoCharGroup(4, E::Gold, QStringLiteral("文方"), 6, E::Gold, QStringLiteral("华安")),
        twoCharGroup(8, E::Water, QStringLiteral("明"), 6, E::Gold, QStringLiteral("华宇")),
        singleGroup(6, E::Gold, QStringLiteral("安宇羽")),
        singleGroup(8, E::Water, QStringLiteral("明")),
        twoCharGroup(4, E::Gold, QStringLiteral("文"), 9, E::Wood, QStringLiteral("泉")),
        twoCharGroup(4, E::Fire, QStringLiteral("火"), 6, E::Gold, QStringLiteral("华")),
    };
    r.baziFallbackText = QStringLiteral("bazi");
    r.quickFallbackText = QStringLiteral("quick");
    return r;
}

// Working folder with the standard "h.db3".
class EngineFolder : public WorkFolder {
public:
    EngineFolder() { writeCharInfo(standardCharRecords()); }
};

inline std::unique_ptr<NamingEngine> generated(const SettingsRecord &record)
{
    return std::make_unique<NamingEngine>(encodeSettings(record));
}

// The indices of the selected names.
inline QList<qsizetype> selectedIndices(const NamingEngine &e)
{
    QList<qsizetype> out;
    e.selection().forEachSetBit([&](qsizetype i) { out.append(i); });
    return out;
}

inline QStringList selectedNames(const NamingEngine &e)
{
    QStringList out;
    e.selection().forEachSetBit([&](qsizetype i) { out.append(e.givenNames().at(i)); });
    return out;
}

// Recounts from the names' texts and infos alone and compares with the engine's maps: same key
// sets, keys in strictly increasing comparator order, counts equal, selectedCount = set bits.
inline bool countsMatchRecount(const NamingEngine &e, QString *why)
{
    using Key = std::pair<char16_t, qint32>;
    QMap<Key, qint32> first, last;
    const CandidateList &names = e.givenNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString text = names.at(i);
        const CandidateInfo info = e.candidateInfo(i);
        const Key fk = text.size() == 1 ? Key{SINGLE_NAME_KEY.character.unicode(), 0}
                                        : Key{text.at(0).unicode(), info.firstStrokes};
        const Key lk{text.back().unicode(), info.lastStrokes};
        const int add = e.selection().test(i) ? 1 : 0;
        first[fk] += add;
        last[lk] += add;
    }
    auto check = [&](const CharCounts &counts, const QMap<Key, qint32> &expected,
                     const char *which) {
        if (counts.size() != expected.size()) {
            *why = QStringLiteral("%1: %2 keys, expected %3")
                       .arg(which)
                       .arg(counts.size())
                       .arg(expected.size());
            return false;
        }
        for (qsizetype k = 0; k < counts.size(); ++k) {
            const CharKey &key = counts.key(k);
            const Key plain{key.character.unicode(), key.strokes};
            if (!expected.contains(plain) || expected.value(plain) != counts.count(k)) {
                *why = QStringLiteral("%1: key %2/%3 counts %4, expected %5")
                           .arg(which)
                           .arg(QString(key.character))
                           .arg(key.strokes)
                           .arg(counts.count(k))
                           .arg(expected.value(plain));
                return false;
            }
            if (k > 0 && counts.order().compare(counts.key(k - 1), key) >= 0) {
                *why = QStringLiteral("%1: keys out of order at %2").arg(which).arg(k);
                return false;
            }
        }
        return true;
    };
    if (!check(e.firstCharCounts(), first, "first") || !check(e.lastCharCounts(), last, "last"))
        return false;
    if (e.selectedCount() != e.selection().count()) {
        *why = QStringLiteral("selectedCount %1, set bits %2")
                   .arg(e.selectedCount())
                   .arg(e.selection().count());
        return false;
    }
    return true;
}

} // namespace Fixture

#define CX_VERIFY_COUNTS(engine)                                                                   \
    do {                                                                                           \
        QString why_;                                                                              \
        QVERIFY2(Fixture::countsMatchRecount(engine, &why_), qPrintable(why_));                    \
    } while (false)
