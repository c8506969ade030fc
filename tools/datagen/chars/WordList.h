#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include "WordReadings.h"

#include <array>
#include <functional>

// Common words of two to four characters of the 通用规范汉字表 per character, from a jieba
// dictionary (word, frequency, part of speech per line): proper names, place names, historical
// figures, rare words and words a parent should not meet beside a name left out, and a word
// shown only beside the characters that it reads as they are shown.
class WordList {
public:
    // The THUOCL lists that decide about a word.
    enum class List { Places, Figures, Idioms, Poetry };
    enum class Verdict {
        Shown,
        Shape,
        NotStandard,
        Blocked,
        Place,
        Figure,
        ProperName,
        Rare,        // below minFrequency
        Unread,      // the word readings lack it
        OtherReading // counted per character: the word reads the character otherwise
    };
    // Words rarer than this are unknown to most parents.
    static constexpr qint64 minFrequency = 20;

    // The reading a character is shown with; empty when it has none.
    using ReadingOf = std::function<QString(QChar)>;

    // standard: the characters of the 通用规范汉字表. Without readings no word is shown.
    explicit WordList(QSet<QChar> standard = {}, WordReadings readings = {},
                      ReadingOf readingOf = {});

    // Reads THUOCL_diming, _lishimingren, _chengyu and _poem of the folder; before load().
    bool loadLists(const QString &folder);
    bool load(const QString &path);
    QString error() const { return m_error; }

    // Up to `limit` words containing the character, by descending frequency, then by the word.
    QStringList words(QChar c, int limit = 5) const;
    // The verdict on the word as a whole; OtherReading is decided per character when it is added.
    Verdict judge(const QString &word, const QString &tag, qint64 frequency) const;
    // Dictionary lines left out, by verdict (OtherReading: pairs of a word and a character it
    // was not shown beside); the person-name tags a word kept despite them.
    int leftOut(Verdict verdict) const { return m_leftOut[size_t(verdict)]; }
    int keptDespiteTag() const { return m_keptDespiteTag; }
    // Dictionary lines read that hold a word and more, whatever their verdict.
    int wordsRead() const { return m_wordsRead; }
    static const char *verdictName(Verdict verdict);

    // For small fixtures.
    void addListWord(List list, const QString &word);
    void addLine(const QString &line);
    void finish();

private:
    struct Word {
        qint64 frequency;
        QString text;
    };
    QSet<QChar> m_standard;
    WordReadings m_readings;
    ReadingOf m_readingOf;
    std::array<QSet<QString>, 4> m_lists;
    QSet<QString> m_blocked;
    QSet<QString> m_kept;
    QHash<QChar, QList<Word>> m_byChar;
    std::array<int, 10> m_leftOut{};
    int m_keptDespiteTag = 0;
    int m_wordsRead = 0;
    QString m_error;
};
