#include "WordList.h"

#include <QFile>

#include <algorithm>

bool WordList::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        addLine(line);
    finish();
    return true;
}

void WordList::addLine(const QString &line)
{
    const QStringList fields = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return;
    const QString &word = fields[0];
    const QString tag = fields.value(2);
    if (tag == QLatin1String("nr") || tag == QLatin1String("nrfg") || tag == QLatin1String("nrt"))
        return;
    if (word.size() < 2 || word.size() > 4)
        return;
    for (const QChar c : word) {
        if (c.isSurrogate() || c.script() != QChar::Script_Han)
            return;
    }
    bool ok = false;
    const qint64 frequency = fields[1].toLongLong(&ok);
    if (!ok)
        return;
    for (int i = 0; i < word.size(); ++i) {
        if (word.indexOf(word[i]) == i) // a character repeated in the word counts once
            m_byChar[word[i]].append({frequency, word});
    }
}

void WordList::finish()
{
    for (auto it = m_byChar.begin(); it != m_byChar.end(); ++it) {
        QList<Word> &list = it.value();
        const auto before = [](const Word &a, const Word &b) {
            return a.frequency != b.frequency ? a.frequency > b.frequency : a.text < b.text;
        };
        std::sort(list.begin(), list.end(), before);
        // The same word listed twice in the dictionary shows once.
        list.erase(std::unique(list.begin(), list.end(),
                               [](const Word &a, const Word &b) { return a.text == b.text; }),
                   list.end());
        list.resize(std::min<qsizetype>(list.size(), 5));
    }
}

QStringList WordList::words(QChar c, int limit) const
{
    QStringList result;
    for (const Word &w : m_byChar.value(c)) {
        if (result.size() == limit)
            break;
        result.append(w.text);
    }
    return result;
}
