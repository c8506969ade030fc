/*
 * Loads surnames from the first column of a file and sorts them by length into single and double
 * ones, counting the rest. Loading fails if no single surname is held at the end.
 */
#include "SurnameList.h"

#include <QFile>

bool SurnameList::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) { // line 0 is the header
        const QString name = lines[i].section(QLatin1Char('\t'), 0, 0).trimmed();
        if (name.isEmpty())
            continue;
        if (name.size() == 1 && name[0].script() == QChar::Script_Han) {
            // The set guards the list against duplicates, so a repeated surname keeps its first,
            // most frequent position.
            if (!m_singleSet.contains(name[0])) {
                m_singleSet.insert(name[0]);
                m_single.append(name[0]);
            }
        } else if (name.size() == 2 && name[0].script() == QChar::Script_Han &&
                   name[1].script() == QChar::Script_Han) {
            m_double.insert(name);
        } else {
            ++m_other;
        }
    }
    if (m_single.isEmpty()) {
        m_error = QStringLiteral("%1 holds no one-character surname").arg(path);
        return false;
    }
    return true;
}
