#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The reading of each word in context, one toned syllable per character (word, tab, syllables
// separated by blanks per line): which of its readings a character has inside a word.
class WordReadings {
public:
    // Everything the file holds; nothing, with the reason, when it cannot be read.
    static std::optional<WordReadings> read(const QString &path, QString *error = nullptr);

    // For fixtures, and for each line read: false, storing nothing, when the syllables do not
    // match the word's characters one for one.
    bool add(const QString &word, const QString &syllables);

    qsizetype size() const { return m_readings.size(); }
    // Lines without a tab, or whose syllables do not match the word's length.
    int malformed() const { return m_malformed; }
    // The word's syllables; nothing when the file lacks the word.
    std::optional<QStringList> syllables(const QString &word) const;

    // Whether every place the character holds in the word reads as `reading`.
    bool readsAs(const QString &word, QChar c, const QString &reading) const;
    // A syllable without a tone mark is the neutral tone of the same syllable; for 一 and 不
    // the tone changes with the next syllable, so only the letters count.
    static bool sameSyllable(QChar c, const QString &syllable, const QString &reading);

private:
    QHash<QString, QString> m_readings;
    int m_malformed = 0;
};
