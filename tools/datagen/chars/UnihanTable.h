#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The few Unihan fields the character tables are computed from.
struct UnihanEntry {
    QByteArray rsKangXi;     // kRSKangXi, e.g. "96.-1" (several values separated by blanks)
    QByteArray rsUnicode;    // kRSUnicode, e.g. "120'.3"
    int totalStrokes = 0;    // first value of kTotalStrokes, 0 when absent
    QString mandarin;        // first kMandarin reading, with tone marks
    QStringList mandarinAll; // every kMandarin reading, customary first
    QStringList tghz;        // kTGHZ2013 readings in dictionary order, each once
    QStringList xhc;         // kXHC1983 (现代汉语词典) readings, likewise
    QList<std::pair<QString, int>> pinlu; // kHanyuPinlu readings with their frequency
    bool tgh = false;                     // listed in the 通用规范汉字表 (kTGH)
};

class UnihanTable {
public:
    // Reads every Unihan_*.txt.bz2 (or .txt) of the folder, wherever a field happens to live.
    bool load(const QString &folder);
    QString error() const { return m_error; }

    const UnihanEntry *find(char32_t code) const;
    const QHash<char32_t, UnihanEntry> &entries() const { return m_entries; }
    // Parses the lines of one Unihan file; public for small hand-written fixtures.
    void addLines(const QByteArray &text);

private:
    QHash<char32_t, UnihanEntry> m_entries;
    QString m_error;
};
