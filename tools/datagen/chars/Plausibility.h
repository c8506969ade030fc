#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// What a generator input must hold, and a generated table must come to, before anything is
// written. A wrong path, a cut download or an empty placeholder reads without an error and
// would replace the committed tables with empty ones.
namespace Plausibility {

// What was read from one input, and the least that any real copy of it holds.
struct Amount {
    QString input; // "the word list /usr/lib/python3/dist-packages/jieba/dict.txt"
    QString what;  // "words"
    qsizetype read = 0;
    qsizetype minimum = 0;
};

// The first amount below its minimum, described; empty when every input holds enough.
QString firstShortfall(const QList<Amount> &amounts);

// The first table (file name to content) that is empty or holds fewer than half the lines of
// the table of that name in committedFolder, described; empty when none. A table with no
// committed counterpart is only checked for being empty.
QString firstShrunkTable(const QMap<QString, QByteArray> &tables, const QString &committedFolder);

// resources/tables of the source tree the tool was built from.
QString committedFolder();

} // namespace Plausibility
