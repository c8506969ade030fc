#pragma once

#include "data/SettingsRecord.h"

// The frame of every benchmark's synthetic project: channel pqd, a boy 王 born 2010-05-03 at
// 8 o'clock, the given BaZi summary; the name groups are the benchmark's own.
inline SettingsRecord benchRecord(const QString &baziSummary)
{
    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = 362;
    r.channelCode = QStringLiteral("pqd");
    r.surname = QChar(u'王');
    r.birthYear = r.solarYear = 2010;
    r.birthMonth = r.solarMonth = 5;
    r.birthDay = r.solarDay = 3;
    r.birthHour = r.solarHour = 8;
    r.baziSummary = baziSummary;
    r.male = true;
    return r;
}
