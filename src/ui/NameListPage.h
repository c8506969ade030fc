#pragma once

#include "ui/StepPage.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class PageStepScrollBar;
class QCheckBox;
class QColor;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;

// The frame the recommendation and name-by-name pages share: a group box over the page's
// content with "全选", "全不选" and the page's own button along its bottom, a label at its top
// and another above the page's button, and between the two labels a scrolled list of name boxes
// beside two panes that explain the characters of the name under the mouse. The page fills the
// list; every name is a tick box followed by its "测一下" link.
class NameListPage : public StepPage {
    Q_OBJECT
public:
    static QString testPageNotOpenedText(const QString &address);

protected:
    // A name's tick box with its name's index into the given names: the tick and the index are
    // all the page reads back.
    struct NameBox {
        QCheckBox *box;
        qsizetype index;
    };

    // What the two frames differ in.
    struct Frame {
        QString topText;
        QString bottomText;
        QString buttonText; // the page's own button
        // The left edge of "全选".
        AttachLayout::Attach selectAllLeft;
        // "全选" and "全不选" in the small font; otherwise the page's own button.
        bool smallSelectButtons = false;
    };
    struct NameRow {
        QCheckBox *box;
        QLabel *link;
    };

    NameListPage(QWidget *parent, int style, MainWindow &window, int index, const Frame &frame);

    // A name's tick box, labelled with the full name, and its link, both children of the list
    // and not yet in its layout; the box is added to the name boxes.
    NameRow addName(qsizetype index, bool ticked, bool blue);
    // What both panes show before any name is hovered.
    void resetNotes();
    // The scroller was resized, its first sizing included; its page step follows afterwards.
    virtual void listResized() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

    static void setTextColour(QWidget *widget, const QColor &colour);

    QGroupBox *const m_frame;
    QPushButton *const m_selectAll;
    QPushButton *const m_selectNone;
    QPushButton *const m_button;
    QLabel *const m_bottomLabel;
    QLabel *const m_topLabel;
    QSplitter *const m_split;
    QScrollArea *const m_scroller;
    PageStepScrollBar *const m_scrollBar;
    QWidget *const m_list;
    QSplitter *const m_infoSplit;
    QPlainTextEdit *const m_firstCharInfo;
    QPlainTextEdit *const m_secondCharInfo;

    // The shown names' boxes in list order.
    std::vector<NameBox> m_nameBoxes;

private:
    // "全选" and "全不选": the name boxes only, never the links.
    void selectAllNamesHandler();
    void selectNoNamesHandler();
    // The first given-name character's explanation in the upper pane, the second one's, or
    // nothing for a one-character name, in the lower.
    void nameHoverHandler(const QCheckBox *box);
    // Opens the name's test page in the user's web browser, or, when the system has none to
    // open it with, says so and shows the address to copy.
    void testLinkHandler(const QString &address);
    void listResizeHandler();
};
