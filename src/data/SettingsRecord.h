#pragma once

#include "FiveElement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class InputStream;
class QIODevice;

// One group of candidate characters: every first character with every second character, or
// one-character names when there are no second characters.
struct NameGroup {
    qint32 firstStrokes = 0;
    qint32 firstElement = 0; // FiveElement ordinal
    QString firstChars;      // one code unit per character, in stored order
    qint32 secondStrokes = 0;
    qint32 secondElement = 0;
    QString secondChars; // empty for a one-character group

    bool isSingle() const { return secondChars.isEmpty(); }

    friend bool operator==(const NameGroup &, const NameGroup &) = default;
};

// The whole description of one naming project, as stored in "set.db" or generated in memory.
struct SettingsRecord {
    QString recordVersion;
    qint32 channelNumber = 0;
    QString channelCode;
    QChar surname;
    qint32 birthYear = 0, birthMonth = 0, birthDay = 0, birthHour = 0, birthMinute = 0;
    QString birthPlace;
    qint32 solarYear = 0, solarMonth = 0, solarDay = 0, solarHour = 0, solarMinute = 0;
    QString baziSummary;
    bool male = false;
    std::vector<NameGroup> groups;
    QString baziFallbackText;
    QString quickFallbackText;
    QString requiredFirstChars;
    QString requiredLastChars;
    qint32 mainstreamCount = 0;
    QStringList mainstreamNames;

    friend bool operator==(const SettingsRecord &, const SettingsRecord &) = default;
};

// The best element and the usable ones named by a BaZi summary ("八字喜金水").
struct BaziElements {
    FiveElement best = FiveElement::Gold;
    std::array<bool, 5> usable{};
};

// "3.3", "3.9.1", "3." are compatible; "3", "30.1", "4.0", ".3" and "" are not.
bool isCompatibleVersion(const QString &version);

// Nothing when the summary is empty, its last character is no element name, or a character
// after its last "喜" is no element name.
std::optional<BaziElements> parseBaziSummary(const QString &summary);

// The stored byte form of a record, fields in order (no validation). writeSettings uses it.
// The stored counts are those of the containers: groups, each group's characters and
// mainstreamNames (mainstreamCount is what a reader found, not written).
QByteArray encodeSettings(const SettingsRecord &record);

// Reads one record and validates it. Every failure is the fatal data error (a read failure or
// short record after a trace on standard error); it returns only a complete, valid record.
SettingsRecord readSettings(InputStream &source);

// The same for "set.db" of the working folder, read directly (no descrambling, no inflation).
SettingsRecord readSettingsFile();
