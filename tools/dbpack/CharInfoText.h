#pragma once

#include "data/CharInfo.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

// One line of the reviewed text form of the character information: the character, its
// explanation and its four ranks, tab separated.
struct CharInfoRow {
    int line = 0;
    QChar character;
    QString explanation;
    CharRanks ranks{};
};

// Reads the text form and refuses, with the line number, whatever the program would refuse or
// quietly change when it loads the packed file: so a packed file always loads as reviewed.
class CharInfoText {
public:
    // False with the reason (and no rows) when the text holds anything the program would not
    // load as written.
    static bool parse(const QByteArray &text, QList<CharInfoRow> &rows, QString *error);
};
