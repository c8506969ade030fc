#pragma once

#include <QString>

// The program's own words that more than one file spells, each spelled once. They live in the
// lowest library because every library that spells them (data, engine, ui, app) includes it;
// the browser layer includes nothing of ours and is handed what it needs by the pane's owner.
namespace ProgramWords {

// The window's title, the application's name, and what every page of the online service
// carries in its title.
inline QString productName()
{
    return QStringLiteral("澄心阁");
}
// The label a save proposes when no version has been loaded; the first of the presets.
inline QString defaultLabel()
{
    return QStringLiteral("全家");
}

// The working folder's project and its own character information.
inline QString settingsFile()
{
    return QStringLiteral("set.db");
}
inline QString charInfoFile()
{
    return QStringLiteral("h.db3");
}

// The buttons and the hint that the pages and dialogs share.
inline QString ok()
{
    return QStringLiteral("确定");
}
inline QString cancel()
{
    return QStringLiteral("取消");
}
inline QString selectAll()
{
    return QStringLiteral("全选");
}
inline QString selectNone()
{
    return QStringLiteral("全不选");
}
inline QString addToReview()
{
    return QStringLiteral("加入\"专家点评\"候选");
}
// What an explanation pane shows before a character is hovered.
inline QString hoverHint()
{
    return QStringLiteral("移动鼠标至相应的字上看释义");
}

} // namespace ProgramWords
