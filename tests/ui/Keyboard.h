#pragma once

#include <QTest>
#include <QWidget>

// Types the text one key press per character. QTest::keyClicks knows Latin-1 only; a Chinese
// character arrives as a key event that carries its text, as from an input method.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 && c.isLetterOrNumber()
                                ? Qt::Key(c.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}
