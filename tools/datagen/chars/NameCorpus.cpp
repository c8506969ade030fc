/*
 * Reads the CSV files of a folder in name order and tallies the characters of the given names by
 * sex. load() hands the first two columns of each row to addName(), which splits off the surname
 * with the given list, so that list must be loaded first. Tallies add up over calls and are not
 * reset.
 */
#include "NameCorpus.h"

#include "SurnameList.h"

#include <QDir>
#include <QFile>

bool NameCorpus::load(const QString &folder, const SurnameList &surnames)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        m_error = QStringLiteral("no *.csv in %1").arg(folder);
        return false;
    }
    for (const QString &file : files) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot open %1").arg(f.fileName());
            return false;
        }
        ++m_files;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size(); ++i) { // line 0 is the header
            const QString line = lines[i].trimmed();
            if (line.isEmpty())
                continue;
            ++m_rows;
            const QStringList fields = line.split(QLatin1Char(','));
            // value() yields an empty string for a missing column, so a short row is skipped by
            // addName() instead of reading out of range.
            addName(fields.value(0).trimmed(), fields.value(1).trimmed(), surnames);
        }
    }
    return true;
}

bool NameCorpus::addName(const QString &name, const QString &gender, const SurnameList &surnames)
{
    int sex = -1;
    if (gender == QStringLiteral("女"))
        sex = 0;
    else if (gender == QStringLiteral("男"))
        sex = 1;
    if (sex < 0) {
        ++m_skipped.sex;
        return false;
    }
    for (const QChar c : name) {
        // Without surrogates one QChar is one character, which the size tests below rely on.
        if (c.isSurrogate() || c.script() != QChar::Script_Han) {
            ++m_skipped.nonHan;
            return false;
        }
    }
    QString given;
    // Only a four-character name is tried with a double surname. If its first two characters are
    // not one, the single split leaves three characters, which the shape test rejects.
    if (name.size() == 4 && surnames.isDouble(name.left(2))) {
        given = name.mid(2);
    } else if (!name.isEmpty() && surnames.isSingle(name[0])) {
        given = name.mid(1);
    } else {
        ++m_skipped.surname;
        return false;
    }
    if (given.size() != 1 && given.size() != 2) {
        ++m_skipped.shape;
        return false;
    }
    if (name.size() - given.size() == 2)
        ++m_doubleSurnames;
    else
        ++m_surnameUses[name[0]];
    // Reached only after all checks, so a skipped name touches one skip counter and no tally.
    Counts &c = m_counts[sex];
    ++c.names;
    for (const QChar ch : given)
        ++c.all[ch];
    if (given.size() == 2) {
        ++c.twoCharacter;
        ++c.first[given[0]];
        ++c.last[given[1]];
    } else {
        ++c.oneCharacter;
    }
    return true;
}
