#pragma once

// What a web pane shows without a browser: its read-only text.

#include <QString>
#include <QTextEdit>
#include <QWidget>

// The text of a pane in text mode; none when the pane has a browser.
inline QTextEdit *fallbackText(const QWidget *pane)
{
    return pane->findChild<QTextEdit *>(QStringLiteral("fallbackText"));
}

inline bool hasBrowser(const QWidget *pane)
{
    return !fallbackText(pane);
}

// Text mode only: the text shown.
inline QString fallbackShown(const QWidget *pane)
{
    const QTextEdit *text = fallbackText(pane);
    return text ? text->toPlainText() : QString();
}
