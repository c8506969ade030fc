#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class MainWindow;
class NamingEngine;
class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QPlainTextEdit;
class QWidget;

// A name's tick box on the recommendation and name-by-name pages, with its name's index into
// the given names: the tick and the index are all the page reads back.
struct NameBox {
    QCheckBox *box;
    qsizetype index;
};

// What the recommendation and name-by-name pages build alike: the explanation panes beside
// their lists, the "测一下" links, and the explanations of a hovered name.
struct NameListParts {
    // Bordered, multi-line, read-only, wrapping at words, with a vertical scroll bar.
    static QPlainTextEdit *infoPane(const QFont &font, QWidget *parent);
    // A link whose visible text is "测一下" and whose target is the address.
    static QLabel *testLink(const QString &address, QWidget *parent);
    // What a "测一下" link does: opens its test page in the user's web browser, or, when the
    // system has none to open it with, says so and shows the address to copy.
    static void openTestPage(MainWindow &window, const QString &address);
    static QString testPageNotOpenedText(const QString &address);
    // Text in the colour, for a label or a tick box.
    static void setTextColour(QWidget *widget, const QColor &colour);
    // The first given-name character's explanation in the upper pane, the second one's, or
    // nothing for a one-character name, in the lower. label is the full name, surname first.
    static void showNotes(const NamingEngine &engine, const QString &label, QPlainTextEdit *first,
                          QPlainTextEdit *second);
    // "全选" and "全不选": the name boxes only, never the links.
    static void tickAll(const std::vector<NameBox> &boxes, bool ticked);
    // What both panes show before any name is hovered.
    static void resetNotes(QPlainTextEdit *first, QPlainTextEdit *second);
};
