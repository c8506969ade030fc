#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The surname list, most frequent first (first column of a tab-separated file with a header).
class SurnameList {
public:
    bool load(const QString &path);
    QString error() const { return m_error; }

    const QList<QChar> &single() const { return m_single; } // in list order
    bool isSingle(QChar c) const { return m_singleSet.contains(c); }
    bool isDouble(const QString &twoCharacters) const { return m_double.contains(twoCharacters); }
    int doubleCount() const { return int(m_double.size()); }
    int otherEntries() const { return m_other; } // entries of neither shape

private:
    QList<QChar> m_single;
    QSet<QChar> m_singleSet;
    QSet<QString> m_double;
    int m_other = 0;
    QString m_error;
};
