#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>

// Common words of two to four characters of the 通用规范汉字表 per character, from a jieba
// dictionary (word, frequency, part of speech per line): proper names, place names, historical
// figures and words a parent should not meet beside a name left out.
class WordList {
public:
    // The THUOCL lists that decide about a word.
    enum class List { Places, Figures, Idioms, Poetry };
    enum class Verdict { Shown, Shape, NotStandard, Blocked, Place, Figure, ProperName };

    // standard: the characters of the 通用规范汉字表.
    explicit WordList(QSet<QChar> standard = {});

    // Reads THUOCL_diming, _lishimingren, _chengyu and _poem of the folder; before load().
    bool loadLists(const QString &folder);
    bool load(const QString &path);
    QString error() const { return m_error; }

    // Up to `limit` words containing the character, by descending frequency, then by the word.
    QStringList words(QChar c, int limit = 5) const;
    Verdict judge(const QString &word, const QString &tag) const;
    // Dictionary lines left out, by verdict; the person-name tags a word kept despite them.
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
    std::array<QSet<QString>, 4> m_lists;
    QSet<QString> m_blocked;
    QSet<QString> m_kept;
    QHash<QChar, QList<Word>> m_byChar;
    std::array<int, 7> m_leftOut{};
    int m_keptDespiteTag = 0;
    int m_wordsRead = 0;
    QString m_error;
};
