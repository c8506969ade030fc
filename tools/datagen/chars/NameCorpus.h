#pragma once

#include <QHash>
#include <QString>

class SurnameList;

// Character counts of the given names of the corpus, per sex (0 girls, 1 boys). Only these counts
// leave this class: never a name.
class NameCorpus {
public:
    struct Counts {
        QHash<QChar, int> all;   // every character of one- and two-character given names
        QHash<QChar, int> first; // first characters of two-character given names
        QHash<QChar, int> last;  // last characters of two-character given names
        int names = 0;
        int oneCharacter = 0;
        int twoCharacter = 0;
    };

    struct Skipped {
        int sex = 0;     // gender neither 男 nor 女
        int nonHan = 0;  // a character that is not a Han character of 16 bits
        int surname = 0; // no surname of the list in front
        int shape = 0;   // a given name of other than one or two characters
    };

    bool load(const QString &folder, const SurnameList &surnames);
    QString error() const { return m_error; }

    const Counts &counts(int sex) const { return m_counts[sex]; }
    const Skipped &skipped() const { return m_skipped; }
    int rows() const { return m_rows; }
    int files() const { return m_files; }
    int doubleSurnames() const { return m_doubleSurnames; } // used names split after one
    // Used names (both sexes) that begin with this one-character surname.
    int surnameUses(QChar surname) const { return m_surnameUses.value(surname); }
    // Adds one full name; false when it is skipped. Public for small fixtures.
    bool addName(const QString &name, const QString &gender, const SurnameList &surnames);

private:
    Counts m_counts[2];
    Skipped m_skipped;
    int m_rows = 0;
    int m_files = 0;
    int m_doubleSurnames = 0;
    QHash<QChar, int> m_surnameUses;
    QString m_error;
};
