#pragma once

#include <QChar>
#include <QHash>
#include <QString>

#include <optional>

// The stroke count of every known one-character surname, from "f.db3".
class SurnameTable {
public:
    // Lines "5画 石、申、白": a decimal count, "画", then surnames separated by "、". Only
    // one-character pieces are surnames; a later line replaces an earlier count; a line whose
    // count is not a decimal number is skipped. A read failure ends the loading with a trace.
    static SurnameTable load(const QString &path);

    std::optional<qint32> strokes(QChar surname) const;

    QHash<QChar, qint32> surnameStrokes;

private:
    void addLine(const QString &line);
};
