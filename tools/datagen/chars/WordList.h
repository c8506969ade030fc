#pragma once

#include <QHash>
#include <QStringList>

// Common words of two to four Han characters per character, from a jieba dictionary (word,
// frequency, part of speech per line), person names left out.
class WordList {
public:
    bool load(const QString &path);
    QString error() const { return m_error; }

    // Up to `limit` words containing the character, by descending frequency, then by the word.
    QStringList words(QChar c, int limit = 5) const;
    // Adds one dictionary line; public for small fixtures.
    void addLine(const QString &line);
    void finish();

private:
    struct Word {
        qint64 frequency;
        QString text;
    };
    QHash<QChar, QList<Word>> m_byChar;
    QString m_error;
};
