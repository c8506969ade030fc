#pragma once

// What the page tests do as the user: move the mouse over a widget, click a link; and a browser
// that only records the addresses it is asked to open.

#include "ui/ExternalBrowser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <vector>

// Installed while alive: addresses go to `opened`, no browser starts. With `answer` false the
// system has no browser to open them with.
class RecordedBrowser {
public:
    RecordedBrowser()
    {
        m_previous = ExternalBrowser::setOpener([this](const QUrl &address) {
            opened.append(address.toString(QUrl::FullyEncoded));
            return answer;
        });
    }
    ~RecordedBrowser() { ExternalBrowser::setOpener(m_previous); }
    RecordedBrowser(const RecordedBrowser &) = delete;
    RecordedBrowser &operator=(const RecordedBrowser &) = delete;

    QStringList opened;
    bool answer = true;

private:
    ExternalBrowser::Opener m_previous;
};

// A mouse movement inside the widget, without a button.
inline void hover(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The label's text without its markup.
inline QString plainText(const QLabel *label)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(label->text()).remove(tag);
}

// A click on the middle of the anchor of a link label (a label of its natural size, its text
// left-aligned, on one line); without an anchor text, on the middle of the label.
inline void clickLink(QLabel *link, const QString &anchor = {})
{
    QPoint at = link->rect().center();
    if (!anchor.isEmpty()) {
        const QString plain = plainText(link);
        const QFontMetrics metrics(link->font());
        const qsizetype start = plain.indexOf(anchor);
        at.setX(link->contentsRect().x() +
                metrics.horizontalAdvance(plain.left(start) + anchor.left(anchor.size() / 2)));
    }
    QTest::mouseClick(link, Qt::LeftButton, {}, at);
}

// The target of the one anchor of a link label's text.
inline QString linkTarget(const QLabel *link)
{
    static const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">"));
    const QRegularExpressionMatch m = anchor.match(link->text());
    return m.hasMatch() ? m.captured(1) : QString();
}

// The name box with the label, or nothing.
inline QCheckBox *boxLabelled(const std::vector<QCheckBox *> &boxes, const QString &label)
{
    for (QCheckBox *box : boxes) {
        if (box->text() == label)
            return box;
    }
    return nullptr;
}

inline bool isBlue(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
}
