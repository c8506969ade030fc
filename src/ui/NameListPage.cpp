/*
 * Builds the frame, list and explanation panes for pages that list names, and handles what their
 * rows have in common. A subclass fills the list through addName, which records each box in
 * m_nameBoxes and hooks it to this object's event filter. The filter turns mouse movement over a
 * box into character notes, and a resize of the scroller into listResized followed by a new page
 * step. The select buttons work on m_nameBoxes, so a subclass that deletes its boxes must empty
 * that vector too.
 */
#include "NameListPage.h"

#include "ui/ExternalBrowser.h"
#include "ui/MainWindow.h"
#include "ui/PageStepScrollBar.h"
#include "ui/Prompts.h"

#include "engine/NamingEngine.h"

#include "data/ProgramWords.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

using A = AttachLayout;

namespace {

// Bordered, multi-line, read-only, wrapping at words, with a vertical scroll bar.
QPlainTextEdit *infoPane(const QFont &font, QWidget *parent)
{
    auto *pane = new QPlainTextEdit(parent);
    pane->setReadOnly(true);
    pane->setFont(font);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Breaks inside a word when it is wider than the pane; with the horizontal scroll bar off, the
    // rest would otherwise be out of reach.
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return pane;
}

} // namespace

// Members are initialised in the order of their declaration, and many take an earlier one as
// parent: the frame comes before its buttons, the splitter before the scroller, the scroller
// before its scroll bar. Keep that order when adding fields. The list starts without a parent and
// is handed to the scroller below.
NameListPage::NameListPage(QWidget *parent, int style, MainWindow &window, int index,
                           const Frame &frame)
    : StepPage(parent, style, window, index)
    , m_frame(new QGroupBox(this))
    , m_selectAll(new QPushButton(ProgramWords::selectAll(), m_frame))
    , m_selectNone(new QPushButton(ProgramWords::selectNone(), m_frame))
    , m_button(new QPushButton(frame.buttonText, m_frame))
    , m_bottomLabel(new QLabel(frame.bottomText, m_frame))
    , m_topLabel(new QLabel(frame.topText, m_frame))
    , m_split(new QSplitter(Qt::Horizontal, m_frame))
    , m_scroller(new QScrollArea(m_split))
    , m_scrollBar(new PageStepScrollBar(Qt::Vertical, m_scroller))
    , m_list(new QWidget)
    , m_infoSplit(new QSplitter(Qt::Vertical, m_split))
    , m_firstCharInfo(infoPane(window.largeFont(), m_infoSplit))
    , m_secondCharInfo(infoPane(window.largeFont(), m_infoSplit))
{
    m_frame->setObjectName(QStringLiteral("frame"));
    m_selectAll->setObjectName(QStringLiteral("selectAllButton"));
    m_selectNone->setObjectName(QStringLiteral("selectNoneButton"));
    m_split->setObjectName(QStringLiteral("splitter"));
    m_firstCharInfo->setObjectName(QStringLiteral("firstCharInfo"));
    m_secondCharInfo->setObjectName(QStringLiteral("secondCharInfo"));
    // Attachments are given as left, top, right, bottom; an empty one leaves that edge free.
    attachLayout()->attach(m_frame, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                     A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
    auto *layout = new AttachLayout(m_frame);

    if (frame.smallSelectButtons) {
        m_selectAll->setFont(window.smallFont());
        m_selectNone->setFont(window.smallFont());
    } else {
        m_button->setFont(window.smallFont());
    }
    layout->attach(m_selectAll, {frame.selectAllLeft, {}, {}, A::parentAt(100, -6)});
    connect(m_selectAll, &QPushButton::clicked, this, &NameListPage::selectAllNamesHandler);
    // Hangs on the edges of the select-all button, so it follows wherever the page's Frame puts
    // that one.
    layout->attach(
        m_selectNone,
        {A::edgeOf(m_selectAll, Qt::RightEdge, 10), A::edgeOf(m_selectAll, Qt::TopEdge), {}, {}});
    connect(m_selectNone, &QPushButton::clicked, this, &NameListPage::selectNoNamesHandler);
    layout->attach(m_button, {A::parentAt(50, -60), {}, {}, A::parentAt(100, -6)});

    // Lines of their natural width: a wrapping label would be given a narrower one.
    setTextColour(m_bottomLabel, window.blueColor());
    layout->attach(m_bottomLabel, {A::parentAt(0), {}, {}, A::edgeOf(m_button, Qt::TopEdge, -6)});
    setTextColour(m_topLabel, window.blueColor());
    layout->attach(m_topLabel, {A::parentAt(0), A::parentAt(0, 6), {}, {}});

    // The splitter takes the height left between the two labels. The lower label hangs on the
    // page's button and the button on the frame's bottom, so a taller button or label shrinks the
    // list and nothing overlaps.
    layout->attach(m_split, {A::parentAt(0), A::edgeOf(m_topLabel, Qt::BottomEdge, 6),
                             A::parentAt(100), A::edgeOf(m_bottomLabel, Qt::TopEdge, -6)});
    // The order of adding decides the places: the list on the left, the panes on the right, and
    // below, the first character's pane above the second's.
    m_split->addWidget(m_scroller);
    m_split->addWidget(m_infoSplit);
    m_infoSplit->addWidget(m_firstCharInfo);
    m_infoSplit->addWidget(m_secondCharInfo);
    m_split->setChildrenCollapsible(false);
    m_infoSplit->setChildrenCollapsible(false);

    m_scroller->setFrameShape(QFrame::StyledPanel);
    // The scroller takes over the custom bar in place of its default one. Subclasses reach it
    // through m_scrollBar.
    m_scroller->setVerticalScrollBar(m_scrollBar);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroller->setWidgetResizable(true);
    // Ownership of the list passes to the scroller here.
    m_scroller->setWidget(m_list);
    // One step is the point size of the list's font. This needs a font sized in points, as
    // pointSize returns -1 for one sized in pixels.
    m_scrollBar->setSingleStep(window.largeFont().pointSize());
    // Watches the scroller itself and not its viewport, whose size also changes when a scroll bar
    // appears.
    m_scroller->installEventFilter(this);

    // Equal parts: the sizes only give the proportion.
    for (QSplitter *split : {m_split, m_infoSplit}) {
        // Equal stretch factors keep sharing out later size changes evenly, where setSizes only
        // sets the start.
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        split->setSizes({1000, 1000});
    }
}

QString NameListPage::testPageNotOpenedText(const QString &address)
{
    // The address stands unchanged on a line of its own, so it can be copied whole.
    return QStringLiteral("无法打开测试页面。您可以复制下面的地址，在浏览器中打开：\n") + address;
}

NameListPage::NameRow NameListPage::addName(qsizetype index, bool ticked, bool blue)
{
    const NamingEngine &engine = mainWindow().engine();
    auto *box = new QCheckBox(engine.fullName(index), m_list);
    box->setChecked(ticked);
    box->setFont(mainWindow().largeFont());
    if (blue)
        setTextColour(box, mainWindow().blueColor());
    // Without tracking, move events arrive only while a mouse button is held, and eventFilter
    // would miss plain hovering.
    box->setMouseTracking(true);
    box->installEventFilter(this);
    // The index ties the box to its candidate; the label is never turned back into a name for
    // that.
    m_nameBoxes.push_back({box, index});

    auto *link = new QLabel(m_list);
    link->setObjectName(QStringLiteral("testLink"));
    link->setTextFormat(Qt::RichText);
    // Escaping keeps the address whole inside the attribute: a & becomes &amp;amp; and a quote
    // cannot end the href early. The label decodes it again before linkActivated delivers it.
    link->setText(QStringLiteral("<a href=\"") + engine.testUrl(index).toHtmlEscaped() +
                  QStringLiteral("\">测一下</a>"));
    // Opening external links is left off in the label, so a click emits linkActivated and reaches
    // testLinkHandler.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(link, &QLabel::linkActivated, this, &NameListPage::testLinkHandler);
    return {box, link};
}

void NameListPage::resetNotes()
{
    m_firstCharInfo->setPlainText(ProgramWords::hoverHint());
    m_secondCharInfo->setPlainText(QString());
}

void NameListPage::setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText, push buttons with ButtonText; setting both lets one
    // helper serve either kind of widget.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

bool NameListPage::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes count only for the scroller, hovering only for tick boxes. Enter is handled besides
    // MouseMove so that the notes appear as soon as the pointer is over a box.
    if (watched == m_scroller) {
        if (event->type() == QEvent::Resize)
            listResizeHandler();
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto *box = qobject_cast<QCheckBox *>(watched))
            nameHoverHandler(box);
    }
    // Handled events are passed on as well, so the boxes and the scroller still react to them in
    // their usual way.
    return StepPage::eventFilter(watched, event);
}

void NameListPage::selectAllNamesHandler()
{
    // Changes the ticks on screen only; the candidate set is not touched here.
    for (const NameBox &b : m_nameBoxes)
        b.box->setChecked(true);
}

void NameListPage::selectNoNamesHandler()
{
    for (const NameBox &b : m_nameBoxes)
        b.box->setChecked(false);
}

void NameListPage::nameHoverHandler(const QCheckBox *box)
{
    // The label is the full name, surname first.
    const QString label = box->text();
    // A label without a given-name character leaves the panes as they were.
    if (label.size() < 2)
        return;
    const NamingEngine &engine = mainWindow().engine();
    // Position 0 is taken as the surname. For a label ABC the panes explain B and C; for AB the
    // upper one explains B and the lower one is emptied, so no note of the previously hovered name
    // remains.
    m_firstCharInfo->setPlainText(engine.charNote(label.at(1)));
    m_secondCharInfo->setPlainText(label.size() == 3 ? engine.charNote(label.at(2)) : QString());
}

void NameListPage::testLinkHandler(const QString &address)
{
    if (ExternalBrowser::open(address))
        return;
    Prompts::Message box{QMessageBox::Warning, QString(), testPageNotOpenedText(address),
                         QMessageBox::Ok};
    // Lets the user select the address in the message and copy it, as its text suggests.
    box.selectable = true;
    mainWindow().prompts().message(mainWindow().shell(), box);
}

void NameListPage::listResizeHandler()
{
    // The subclass goes first because it may lay out the list anew, which changes the scroll
    // range; the page step is set after that. A scroller 500 pixels high asks for 490, so paging
    // keeps 10 pixels of the previous view.
    listResized();
    m_scrollBar->holdPageStep(m_scroller->height() - 10);
}
