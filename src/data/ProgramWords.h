#pragma once

#include <QString>

// The program's own words that more than one file spells, each spelled once. They live in the
// lowest library because every library that spells them (data, engine, ui, app) includes it;
// the browser layer includes nothing of ours and is handed what it needs by the pane's owner.
struct ProgramWords {
    // The window's title, the application's name, and what every page of the online service
    // carries in its title.
    static QString productName() { return QStringLiteral("澄心阁"); }
    // The label a save proposes when no version has been loaded; the first of the presets.
    static QString defaultLabel() { return QStringLiteral("全家"); }

    // The working folder's project and its own character information.
    static QString settingsFile() { return QStringLiteral("set.db"); }
    static QString charInfoFile() { return QStringLiteral("h.db3"); }

    // The buttons and the hint that the pages and dialogs share.
    static QString ok() { return QStringLiteral("确定"); }
    static QString cancel() { return QStringLiteral("取消"); }
    static QString selectAll() { return QStringLiteral("全选"); }
    static QString selectNone() { return QStringLiteral("全不选"); }
    static QString addToReview() { return QStringLiteral("加入\"专家点评\"候选"); }
    // What an explanation pane shows before a character is hovered.
    static QString hoverHint() { return QStringLiteral("移动鼠标至相应的字上看释义"); }
};
