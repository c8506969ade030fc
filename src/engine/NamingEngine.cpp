#include "NamingEngine.h"

#include "engine/LibraryToggleTask.h"
#include "engine/ResultsFile.h"
#include "engine/SavedVersionFile.h"
#include "engine/ServiceLinks.h"

#include "data/FatalDataError.h"
#include "data/InputStream.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <memory>

namespace {

const QString factoryEntry = QStringLiteral("出厂版本");
const QString defaultLabel = QStringLiteral("全家");
constexpr int recommendedEntries = 20;

int sexIndexOf(const SettingsRecord &record)
{
    return record.male ? 0 : 1;
}

// The file-name part of a "results" entry names a file in "saved" only; a hand-edited line must
// not reach any other file.
bool isVersionFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

bool isTrimmedAway(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

} // namespace

NamingEngine::NamingEngine(InputStream *record)
    : m_charInfo(loadCharInfo())
    , m_record(record ? readSettings(*record) : readSettingsFile())
    , m_names(CandidateList::expand(m_record.groups,
                                    CharRankComparator(m_charInfo, sexIndexOf(m_record), 0),
                                    CharRankComparator(m_charInfo, sexIndexOf(m_record), 1)))
    , m_firstCounts(m_names.firstKeys(), CharRankComparator(m_charInfo, sexIndexOf(m_record), 0))
    , m_lastCounts(m_names.lastKeys(), CharRankComparator(m_charInfo, sexIndexOf(m_record), 1))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // The reader validated the summary already; this only turns it into elements.
    const std::optional<BaziElements> bazi = parseBaziSummary(m_record.baziSummary);
    if (!bazi)
        fatalDataError();
    m_bestElement = bazi->best;
    for (int e = 0; e < 5; ++e)
        m_usableElements[size_t(e)] = bazi->usable[size_t(e)] ? 1 : 0;

    // Mainstream library and recommendations.
    QSet<quint64> mainstreamCodes;
    QHash<QString, qsizetype> recommendedAt;
    for (qsizetype i = 0; i < m_record.mainstreamNames.size(); ++i) {
        const QString &name = m_record.mainstreamNames.at(i);
        m_mainstreamNames.insert(name);
        if (const quint64 code = CandidateList::textCode(name))
            mainstreamCodes.insert(code);
        if (i < recommendedEntries && !recommendedAt.contains(name)) {
            recommendedAt.insert(name, m_recommended.size());
            m_recommended.append({name, -1});
        }
    }
    QHash<quint64, qsizetype> pending; // text code -> place in m_recommended
    for (qsizetype r = 0; r < m_recommended.size(); ++r) {
        if (const quint64 code = CandidateList::textCode(m_recommended.at(r).first))
            pending.insert(code, r);
    }
    const qsizetype n = m_names.size();
    m_inMainstream = BitSet::forBits(n);
    if (!mainstreamCodes.isEmpty()) {
        for (qsizetype i = 0; i < n; ++i) {
            const quint64 code = m_names.textCode(i);
            if (!mainstreamCodes.contains(code))
                continue;
            m_inMainstream.set(i);
            if (!pending.isEmpty()) {
                const auto it = pending.constFind(code);
                if (it != pending.constEnd()) {
                    m_recommended[*it].second = qint32(i);
                    pending.erase(it);
                }
            }
        }
    }

    // Required characters, per key: a name's key decides its exemption.
    for (const CharKey &key : m_names.firstKeys())
        m_requiredFirst.push_back(m_record.requiredFirstChars.contains(key.character) ? 1 : 0);
    for (const CharKey &key : m_names.lastKeys())
        m_requiredLast.push_back(m_record.requiredLastChars.contains(key.character) ? 1 : 0);

    // The expanded lists replace these.
    m_record.groups = {};
    m_record.mainstreamNames = {};

    m_fullCombination = record != nullptr;
    loadSavedVersions();
}

NamingEngine::NamingEngine(const QByteArray &record)
    : NamingEngine(std::make_unique<MemoryInputStream>(record).get())
{
}

NamingEngine::~NamingEngine() = default;

void NamingEngine::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

// --- the candidate set ---

void NamingEngine::resetFilters()
{
    m_selection = BitSet::forBits(m_names.size());
    m_elementMask = BitSet::forBits(10);
    for (int e = 0; e < 5; ++e) {
        if (m_usableElements[size_t(e)] == 1) {
            m_elementMask.set(e);
            m_elementMask.set(5 + e);
        }
    }
    applyFilters();
}

void NamingEngine::applyFilters()
{
    bool firstAllowed[5], lastAllowed[5];
    for (int e = 0; e < 5; ++e) {
        firstAllowed[e] = m_elementMask.test(e);
        lastAllowed[e] = m_elementMask.test(5 + e);
    }
    const qsizetype n = m_names.size();
    const quint8 *elements = m_names.elementData();
    const quint32 *firstKey = m_names.firstKeyData();
    const quint32 *lastKey = m_names.lastKeyData();
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 el = elements[i];
        const bool firstPasses =
            !(el & CandidateList::TWO_CHARS) || firstAllowed[el & 7] || m_requiredFirst[firstKey[i]];
        const bool lastPasses = lastAllowed[(el >> 3) & 7] || m_requiredLast[lastKey[i]];
        if (firstPasses && lastPasses && (m_fullCombination || m_inMainstream.test(i)))
            m_selection.set(i);
    }
}

void NamingEngine::recountChars()
{
    m_firstCounts.clearCounts();
    m_lastCounts.clearCounts();
    const quint32 *firstKey = m_names.firstKeyData();
    const quint32 *lastKey = m_names.lastKeyData();
    const qsizetype n = m_names.size();
    m_selection.forEachSetBit([&](qsizetype i) {
        if (i < n) {
            m_firstCounts.increment(firstKey[i]);
            m_lastCounts.increment(lastKey[i]);
        }
    });
}

void NamingEngine::adjustCounts(qsizetype index, int delta)
{
    if (delta > 0) {
        m_firstCounts.increment(m_names.firstKeyIndex(index));
        m_lastCounts.increment(m_names.lastKeyIndex(index));
    } else {
        m_firstCounts.decrement(m_names.firstKeyIndex(index));
        m_lastCounts.decrement(m_names.lastKeyIndex(index));
    }
}

void NamingEngine::select(qsizetype index)
{
    if (index < 0 || index >= m_names.size() || m_selection.test(index))
        return;
    m_selection.set(index);
    adjustCounts(index, +1);
}

void NamingEngine::deselect(qsizetype index)
{
    if (!m_selection.test(index) || index >= m_names.size())
        return;
    m_selection.reset(index);
    adjustCounts(index, -1);
}

// --- filter operations and undo ---

void NamingEngine::setElementAllowed(bool firstPosition, FiveElement element, bool allowed)
{
    const int e = Elements::ordinal(element);
    m_elementMask.assign(firstPosition ? e : 5 + e, allowed);
    bool firstAllowed[5], lastAllowed[5];
    for (int o = 0; o < 5; ++o) {
        firstAllowed[o] = m_elementMask.test(o);
        lastAllowed[o] = m_elementMask.test(5 + o);
    }
    const qsizetype n = m_names.size();
    const quint8 *elements = m_names.elementData();
    const quint32 *firstKey = m_names.firstKeyData();
    const quint32 *lastKey = m_names.lastKeyData();
    if (firstPosition) {
        for (qsizetype i = 0; i < n; ++i) {
            const quint8 el = elements[i];
            if (!(el & CandidateList::TWO_CHARS) || (el & 7) != e)
                continue;
            if (allowed) {
                if (lastAllowed[(el >> 3) & 7] && (m_fullCombination || m_inMainstream.test(i)))
                    select(i);
            } else if (!m_requiredFirst[firstKey[i]]) {
                deselect(i);
            }
        }
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const quint8 el = elements[i];
            if (((el >> 3) & 7) != e)
                continue;
            if (allowed) {
                const bool firstPasses = !(el & CandidateList::TWO_CHARS) || firstAllowed[el & 7];
                if (firstPasses && (m_fullCombination || m_inMainstream.test(i)))
                    select(i);
            } else if (!m_requiredLast[lastKey[i]]) {
                deselect(i);
            }
        }
    }
    m_selectedCount = qint32(m_selection.count());
    commitStep();
}

void NamingEngine::removeMatching(const std::vector<CharKey> &keys, const quint32 *keyOfName,
                                  const std::vector<CharKey> &removed)
{
    if (m_selectedCount == 0 || removed.empty())
        return;
    // A name matches through its key at the position, so decide per key once; removing several
    // keys one after another removes the names of any of them, so one pass serves them all. At
    // the first position the star's key (★, 0) is that of every one-character name.
    std::vector<quint8> matches(keys.size());
    bool any = false;
    for (size_t k = 0; k < keys.size(); ++k) {
        for (const CharKey &r : removed) {
            if (keys[k].character == r.character &&
                (r.strokes == 0 || keys[k].strokes == r.strokes)) {
                matches[k] = 1;
                any = true;
                break;
            }
        }
    }
    if (!any)
        return;
    const qsizetype n = m_names.size();
    std::vector<quint64> &words = m_selection.words();
    for (size_t w = 0; w < words.size(); ++w) {
        quint64 word = words[w];
        while (word) {
            const auto i = qsizetype(w * 64 + size_t(std::countr_zero(word)));
            word &= word - 1;
            if (i < n && matches[keyOfName[i]]) {
                deselect(i);
                --m_selectedCount;
            }
        }
    }
}

void NamingEngine::removeByFirstChar(QChar character, qint32 strokes)
{
    removeByFirstChars({CharKey{character, strokes}});
}

void NamingEngine::removeByLastChar(QChar character, qint32 strokes)
{
    removeByLastChars({CharKey{character, strokes}});
}

void NamingEngine::removeByFirstChars(const std::vector<CharKey> &removed)
{
    removeMatching(m_names.firstKeys(), m_names.firstKeyData(), removed);
}

void NamingEngine::removeByLastChars(const std::vector<CharKey> &removed)
{
    removeMatching(m_names.lastKeys(), m_names.lastKeyData(), removed);
}

void NamingEngine::commitStep()
{
    m_selectionHistory.push_back(m_selection);
    if (qsizetype(m_selectionHistory.size()) > maxHistory)
        m_selectionHistory.pop_front();
    m_elementHistory.push_back(m_elementMask);
    if (qsizetype(m_elementHistory.size()) > maxHistory)
        m_elementHistory.pop_front();
    m_dirty = true;
}

void NamingEngine::undo()
{
    if (m_selectionHistory.size() < 2)
        return;
    m_selectionHistory.pop_back();
    m_selection = m_selectionHistory.back();
    m_elementHistory.pop_back();
    m_elementMask = m_elementHistory.back();
    recountChars();
    m_selectedCount = qint32(m_selection.count());
}

bool NamingEngine::switchLibrary(const BusyRunner &runBusy)
{
    const LibraryToggleTask task(*this);
    if (runBusy)
        runBusy(task);
    else
        task();
    return true;
}

// --- saved versions ---

void NamingEngine::loadSavedVersions()
{
    m_savedVersions = {factoryEntry};
    QFile results(QStringLiteral("results"));
    if (results.open(QIODevice::ReadOnly))
        m_savedVersions += ResultsFile::readLines(results);
    loadVersion(m_savedVersions.constLast());
}

void NamingEngine::loadVersion(const QString &entry)
{
    std::optional<SavedMasks> masks;
    if (entry == factoryEntry) {
        m_currentLabel = defaultLabel;
    } else {
        // An entry without a blank names no file: like a missing one.
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        const QString name = blank < 0 ? QString() : entry.left(blank);
        if (isVersionFileName(name)) {
            QFile file(QStringLiteral("saved/") + name);
            if (file.open(QIODevice::ReadOnly)) {
                m_currentLabel = entry.mid(blank + 1);
                masks = SavedVersionFile::read(file);
            }
        }
    }
    if (masks) {
        m_selection = std::move(masks->selection);
        // A file made for a longer candidate list: bits without a name mean nothing here.
        m_selection.clearFrom(m_names.size());
        m_elementMask = std::move(masks->elementMask);
    } else {
        resetFilters();
    }
    recountChars();
    m_selectionHistory.clear();
    m_elementHistory.clear();
    commitStep();
    m_dirty = false;
    m_selectedCount = qint32(m_selection.count());
}

QString NamingEngine::versionStamp() const
{
    const QDateTime now = m_clock();
    const QDate d = now.date();
    const QTime t = now.time();
    return twoDigits(d.month()) + twoDigits(d.day()) + QLatin1Char('-') + twoDigits(t.hour()) +
           twoDigits(t.minute()) + twoDigits(t.second());
}

std::optional<QString> NamingEngine::failSave(const QString &why)
{
    m_lastSaveError = why;
    qWarning().noquote() << "saving a version failed:" << why;
    return std::nullopt;
}

std::optional<QString> NamingEngine::saveVersion(const LabelPrompt &askLabel)
{
    m_lastSaveError.clear();
    const std::optional<QString> answer =
        askLabel ? askLabel(m_currentLabel.value_or(defaultLabel)) : std::nullopt;
    if (!answer)
        return std::nullopt;
    // "results" holds one entry per line: a line break inside a label would split it.
    QString label = *answer;
    label.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const QString stamp = versionStamp();
    QString error;
    if (!ResultsFile::writeFileAtomically(QStringLiteral("saved/") + stamp,
                                          SavedVersionFile::encode(m_selection, m_elementMask),
                                          &error))
        return failSave(error);
    const QString entry = stamp + QLatin1Char(' ') + label;
    if (!ResultsFile::appendLine(QStringLiteral("results"), entry, &error))
        return failSave(error);
    m_savedVersions.append(entry);
    m_dirty = false;
    return label + stamp;
}

// --- texts ---

QString NamingEngine::fullName(qsizetype index) const
{
    return QString(surname()) + m_names.at(index);
}

QString NamingEngine::profileText() const
{
    const SettingsRecord &r = m_record;
    auto n = [](qint32 v) { return QString::number(v); };
    return QString(r.surname) + (r.male ? QStringLiteral("公子") : QStringLiteral("千金")) +
           QLatin1Char('(') + ellipsize(r.birthPlace, 16) + QLatin1Char(' ') + n(r.birthYear) +
           QLatin1Char('-') + n(r.birthMonth) + QLatin1Char('-') + n(r.birthDay) +
           QLatin1Char(' ') + n(r.birthHour) + QLatin1Char(':') + n(r.birthMinute) +
           QStringLiteral(" 真太阳时:") + n(r.solarYear) + QLatin1Char('-') + n(r.solarMonth) +
           QLatin1Char('-') + n(r.solarDay) + QLatin1Char(' ') + n(r.solarHour) + QLatin1Char(':') +
           n(r.solarMinute) + QLatin1Char(')');
}

QString NamingEngine::ellipsize(const QString &text, int limit)
{
    if (text.isEmpty())
        return QString();
    qsizetype begin = 0, end = text.size();
    while (begin < end && isTrimmedAway(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedAway(text.at(end - 1)))
        --end;
    const QString trimmed = text.mid(begin, end - begin);
    if (trimmed.size() <= limit)
        return trimmed;
    return trimmed.left(qMax(0, limit - 2)) + QStringLiteral("...");
}

QString NamingEngine::twoDigits(int value)
{
    return ServiceLinks::twoDigits(value);
}

QString NamingEngine::hex4(QChar c)
{
    return ServiceLinks::hex4(c);
}

// --- service addresses ---

QString NamingEngine::gateUrl() const
{
    return ServiceLinks::gateUrl(false, channelCode());
}

QString NamingEngine::testUrl(qsizetype index) const
{
    const CandidateInfo info = m_names.info(index);
    QString url = gateUrl() + QStringLiteral("/test/$") + hex4(surname());
    if (!m_names.isSingle(index)) {
        const QChar first = m_names.firstChar(index);
        url += QLatin1Char('$') + hex4(first) + strokeSuffix(first, info.firstStrokes);
    }
    const QChar last = m_names.lastChar(index);
    url += QLatin1Char('$') + hex4(last) + strokeSuffix(last, info.lastStrokes);
    url += male() ? QLatin1Char('1') : QLatin1Char('0');
    url += QLatin1Char('/') + QString::number(solarYear()) + twoDigits(solarMonth()) +
           twoDigits(solarDay()) + twoDigits(solarHour()) + twoDigits(solarMinute());
    if (!channelCode().isEmpty())
        url += QStringLiteral("?serial=") + ServiceLinks::percentEncode(channelCode());
    return url;
}

QString NamingEngine::expertReviewUrl(const QStringList &names) const
{
    return ServiceLinks::expertReviewUrl(channelCode(), names, ServiceLinks::nextRandom());
}

QString NamingEngine::quickStartUrl() const
{
    return ServiceLinks::quickStartUrl(channelCode());
}

QString NamingEngine::baziUrl() const
{
    return ServiceLinks::baziUrl(channelCode(), Elements::chineseChar(m_bestElement));
}

QString NamingEngine::baziPrefix() const
{
    return ServiceLinks::baziPrefix();
}

QString NamingEngine::reviewPrefix() const
{
    return ServiceLinks::reviewPrefix(channelCode());
}

QString NamingEngine::reviewHomeUrl() const
{
    return ServiceLinks::reviewHomeUrl(channelCode(), ServiceLinks::nextRandom());
}

qsizetype NamingEngine::nameMemoryBytes() const
{
    qsizetype words = m_selection.wordCount() + m_inMainstream.wordCount();
    for (const BitSet &s : m_selectionHistory)
        words += s.wordCount();
    return m_names.memoryBytes() + words * qsizetype(sizeof(quint64)) +
           qsizetype(m_requiredFirst.size() + m_requiredLast.size()) +
           qsizetype(m_firstCounts.keys().size() + m_lastCounts.keys().size()) *
               qsizetype(sizeof(CharKey) + sizeof(qint32));
}
