#pragma once

#include <QString>

class CharTables;

// The figures a reviewer of the character tables needs, as plain text.
class CharTablesReport {
public:
    explicit CharTablesReport(const CharTables &tables);
    QString text() const;

private:
    QString inputs() const;
    QString forms() const;
    QString dictionaries() const;
    QString kept() const;
    QString fallbacks() const;
    QString ranks() const;
    QString combos() const;
    QString surnames() const;
    QString info() const;
    QString families() const;

    const CharTables &m_tables;
};
