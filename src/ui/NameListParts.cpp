/*
 * Stateless helpers for building and updating name lists; the caller owns the boxes and panes and
 * passes them in with each call. A page would show the hint with resetNotes, then call showNotes
 * as boxes are hovered, and route link clicks to openTestPage.
 */
#include "NameListParts.h"

#include "engine/NamingEngine.h"
#include "ui/ExternalBrowser.h"
#include "ui/MainWindow.h"
#include "ui/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>

QPlainTextEdit *NameListParts::infoPane(const QFont &font, QWidget *parent)
{
    auto *pane = new QPlainTextEdit(parent);
    pane->setReadOnly(true);
    pane->setFont(font);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return pane;
}

// The label does nothing on a click by itself: the caller has to connect its linkActivated signal.
QLabel *NameListParts::testLink(const QString &address, QWidget *parent)
{
    auto *link = new QLabel(parent);
    link->setTextFormat(Qt::RichText);
    // The address is escaped so that a quote or & in it cannot break the href.
    link->setText(QStringLiteral("<a href=\"") + address.toHtmlEscaped() +
                  QStringLiteral("\">测一下</a>"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return link;
}

QString NameListParts::testPageNotOpenedText(const QString &address)
{
    return QStringLiteral("无法打开测试页面。您可以复制下面的地址，在浏览器中打开：\n") + address;
}

void NameListParts::openTestPage(MainWindow &window, const QString &address)
{
    // The message box is only the fallback for a failed opening.
    if (ExternalBrowser::open(address))
        return;
    Prompts::Message box{QMessageBox::Warning, QString(), testPageNotOpenedText(address),
                         QMessageBox::Ok};
    box.selectable = true;
    window.prompts().message(window.shell(), box);
}

void NameListParts::setTextColour(QWidget *widget, const QColor &colour)
{
    // Changes a copy of the widget's own palette, so its other colour roles stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void NameListParts::showNotes(const NamingEngine &engine, const QString &label,
                              QPlainTextEdit *first, QPlainTextEdit *second)
{
    // A label of fewer than two characters keeps the notes already shown.
    if (label.size() < 2)
        return;
    first->setPlainText(engine.charNote(label.at(1)));
    // Only a label of exactly three characters fills the second pane; any other length empties it.
    second->setPlainText(label.size() == 3 ? engine.charNote(label.at(2)) : QString());
}

void NameListParts::resetNotes(QPlainTextEdit *first, QPlainTextEdit *second)
{
    first->setPlainText(QStringLiteral("移动鼠标至相应的字上看释义"));
    second->setPlainText(QString());
}

void NameListParts::tickAll(const std::vector<NameBox> &boxes, bool ticked)
{
    // Each box must still exist: the pointers are used unchecked.
    for (const NameBox &b : boxes)
        b.box->setChecked(ticked);
}
