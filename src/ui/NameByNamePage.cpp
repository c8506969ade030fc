#include "NameByNamePage.h"

#include "ui/ExternalBrowser.h"
#include "ui/MainWindow.h"
#include "ui/NameListParts.h"
#include "ui/PageStepScrollBar.h"
#include "ui/Prompts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>

#include <algorithm>

using A = AttachLayout;

NameByNamePage::NameByNamePage(QWidget *parent, int style, MainWindow &window, int index)
    : StepPage(parent, style, window, index)
    , m_frame(new QGroupBox(this))
    , m_selectAll(new QPushButton(QStringLiteral("全选"), m_frame))
    , m_selectNone(new QPushButton(QStringLiteral("全不选"), m_frame))
    , m_apply(new QPushButton(QStringLiteral("勾选生效(进入下一组)"), m_frame))
    , m_instruction(new QLabel(QStringLiteral("说明：勾选满意的名字后点“勾选生效(进入下一组)”"
                                              "按钮使本组选择生效同时进入下一组选择。"),
                               m_frame))
    , m_hint(new QLabel(QStringLiteral("提示：候选名按首字成组循环出现，供您逐个筛选，"
                                       "当候选总数小于50个后，会全体一起展示。"),
                        m_frame))
    , m_split(new QSplitter(Qt::Horizontal, m_frame))
    , m_nameScroller(new QScrollArea(m_split))
    , m_scrollBar(new PageStepScrollBar(Qt::Vertical, m_nameScroller))
    , m_nameGrid(new QWidget)
    , m_infoSplit(new QSplitter(Qt::Vertical, m_split))
    , m_firstCharInfo(NameListParts::infoPane(window.largeFont(), m_infoSplit))
    , m_secondCharInfo(NameListParts::infoPane(window.largeFont(), m_infoSplit))
{
    attachLayout()->attach(m_frame, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                     A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
    auto *layout = new AttachLayout(m_frame);

    layout->attach(m_selectAll, {A::parentAt(25, -32), {}, {}, A::parentAt(100, -6)});
    connect(m_selectAll, &QPushButton::clicked, this, &NameByNamePage::selectAllNamesHandler);

    layout->attach(
        m_selectNone,
        {A::edgeOf(m_selectAll, Qt::RightEdge, 10), A::edgeOf(m_selectAll, Qt::TopEdge), {}, {}});
    connect(m_selectNone, &QPushButton::clicked, this, &NameByNamePage::selectNoNamesHandler);

    m_apply->setFont(window.smallFont());
    layout->attach(m_apply, {A::parentAt(50, -60), {}, {}, A::parentAt(100, -6)});
    connect(m_apply, &QPushButton::clicked, this, &NameByNamePage::applyNameTicksHandler);

    NameListParts::setTextColour(m_instruction, window.blueColor());
    layout->attach(m_instruction, {A::parentAt(0), {}, {}, A::edgeOf(m_apply, Qt::TopEdge, -6)});

    NameListParts::setTextColour(m_hint, window.blueColor());
    layout->attach(m_hint, {A::parentAt(0), A::parentAt(0, 6), {}, {}});

    layout->attach(m_split, {A::parentAt(0), A::edgeOf(m_hint, Qt::BottomEdge, 6), A::parentAt(100),
                             A::edgeOf(m_instruction, Qt::TopEdge, -6)});
    m_split->addWidget(m_nameScroller);
    m_split->addWidget(m_infoSplit);
    m_infoSplit->addWidget(m_firstCharInfo);
    m_infoSplit->addWidget(m_secondCharInfo);
    m_split->setChildrenCollapsible(false);
    m_infoSplit->setChildrenCollapsible(false);

    m_nameScroller->setFrameShape(QFrame::StyledPanel);
    m_nameScroller->setVerticalScrollBar(m_scrollBar);
    m_nameScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_nameScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_nameScroller->setWidgetResizable(true);
    m_nameScroller->setWidget(m_nameGrid);
    m_nameScroller->installEventFilter(this);

    // Equal parts: the sizes only give the proportion.
    for (QSplitter *split : {m_split, m_infoSplit}) {
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        split->setSizes({1000, 1000});
    }

    rebuild(false);
}

int NameByNamePage::columnsForWidth(int width)
{
    int columns = width / 60;
    if (columns % 2 != 0)
        --columns;
    return std::max(columns, 2);
}

void NameByNamePage::rebuild(bool continuing)
{
    // Built out of sight and shown once complete: one show for the whole grid instead of one
    // per new child, which on a shown grid would also not count in its size until shown.
    const bool visible = m_nameGrid->isVisible();
    if (visible)
        m_nameGrid->hide();
    clearGrid();
    NameListParts::resetNotes(m_firstCharInfo, m_secondCharInfo);
    if (mainWindow().engine().selectedCount() <= PAGE_NAMES)
        buildAllAtOnce();
    else
        buildGroups(continuing);
    arrange();
    // A new page starts at its top.
    m_nameScroller->horizontalScrollBar()->setValue(0);
    m_scrollBar->setValue(0);
    if (visible)
        m_nameGrid->show();
}

void NameByNamePage::clearGrid()
{
    for (QWidget *item : m_gridItems)
        delete item;
    m_gridItems.clear();
    m_nameBoxes.clear();
    m_testLinks.clear();
    m_shownNames.clear();
    if (m_expertButton) {
        // Its own press may be what is being handled: out of the grid now, gone later (or with
        // the page).
        m_expertButton->hide();
        m_expertButton->setParent(this);
        m_expertButton->deleteLater();
    }
    m_expertButton = nullptr;
    m_expertShown = false;
}

void NameByNamePage::buildAllAtOnce()
{
    const NamingEngine &engine = mainWindow().engine();
    const QString &firsts = engine.requiredFirstChars();
    const QString &lasts = engine.requiredLastChars();
    engine.selection().forEachSetBit([&](qsizetype i) {
        const QString name = engine.givenNames().at(i);
        m_shownNames.append(name);
        addName(i, firsts.contains(name.at(0)) || (name.size() == 2 && lasts.contains(name.at(1))));
    });

    if (engine.selectedCount() <= REVIEW_NAMES) {
        m_expertButton = new QPushButton(QStringLiteral("加入\"专家点评\"候选"), m_nameGrid);
        m_expertButton->setFont(mainWindow().smallFont());
        connect(m_expertButton, &QPushButton::clicked, this,
                [this, names = m_shownNames] { addToExpertReviewHandler(names); });
        m_expertShown = true;
    }
}

void NameByNamePage::buildGroups(bool continuing)
{
    const CharCounts &counts = mainWindow().engine().firstCharCounts();
    if (!continuing || m_groupKeyCount != counts.size()) {
        m_groupKeyCount = counts.size();
        m_groupCursor = 0;
    }
    if (m_groupCursor >= m_groupKeyCount)
        m_groupCursor = 0;

    int shown = 0;
    while (shown < PAGE_NAMES) {
        while (m_groupCursor < m_groupKeyCount && counts.count(m_groupCursor) == 0)
            ++m_groupCursor;
        if (m_groupCursor == m_groupKeyCount)
            break;
        shown += addGroup(quint32(m_groupCursor));
        ++m_groupCursor;
        if (m_groupCursor == m_groupKeyCount)
            break;
    }
}

int NameByNamePage::addGroup(quint32 key)
{
    const NamingEngine &engine = mainWindow().engine();
    const QString &firsts = engine.requiredFirstChars();
    const QString &lasts = engine.requiredLastChars();
    const std::vector<qsizetype> group = engine.candidatesOfFirstKey(key);
    for (qsizetype i : group) {
        const QString name = engine.givenNames().at(i);
        addName(i,
                (name.size() == 2 && firsts.contains(name.at(0))) || lasts.contains(name.back()));
    }
    return int(group.size());
}

void NameByNamePage::addName(qsizetype index, bool blue)
{
    const NamingEngine &engine = mainWindow().engine();
    auto *box = new QCheckBox(engine.fullName(index), m_nameGrid);
    box->setChecked(true);
    box->setFont(mainWindow().largeFont());
    if (blue)
        NameListParts::setTextColour(box, mainWindow().blueColor());
    box->setMouseTracking(true);
    box->installEventFilter(this);
    m_gridItems.push_back(box);
    m_nameBoxes.push_back({box, index});

    QLabel *link = NameListParts::testLink(engine.testUrl(index), m_nameGrid);
    connect(link, &QLabel::linkActivated, this, &NameByNamePage::testLinkHandler);
    m_gridItems.push_back(link);
    m_testLinks.push_back(link);
}

void NameByNamePage::arrange()
{
    delete m_nameGrid->layout();
    auto *grid = new QGridLayout(m_nameGrid);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    const int columns = m_columns;
    int cell = 0;
    for (QWidget *item : m_gridItems) {
        grid->addWidget(item, cell / columns, cell % columns, Qt::AlignLeft | Qt::AlignVCenter);
        ++cell;
    }
    int rows = (cell + columns - 1) / columns;
    if (m_expertShown)
        grid->addWidget(m_expertButton, rows++, 0, 1, columns);
    // Columns as wide as their widest cell, rows as high as theirs, all at the top left of a
    // larger pane.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, columns);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), rows, 0);
    grid->activate();
    m_nameGrid->setMinimumSize(grid->sizeHint());
}

bool NameByNamePage::canLeave()
{
    bool unticked = false;
    for (const NameBox &b : m_nameBoxes)
        unticked = unticked || !b.box->isChecked();
    if (!unticked)
        return true;
    const Prompts::Message question{
        QMessageBox::Warning, QString(),
        QStringLiteral("您在本页做的勾选还没有生效，确定离开本步骤吗(这会放弃本页的勾选)？"),
        QMessageBox::Ok | QMessageBox::Cancel};
    return mainWindow().prompts().message(mainWindow().shell(), question) == QMessageBox::Ok;
}

bool NameByNamePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nameScroller) {
        if (event->type() == QEvent::Resize)
            nameGridResizeHandler();
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto *box = qobject_cast<QCheckBox *>(watched))
            nameHoverHandler(box);
    }
    return StepPage::eventFilter(watched, event);
}

QPushButton *NameByNamePage::expertButton() const
{
    return m_expertShown ? m_expertButton.data() : nullptr;
}

void NameByNamePage::selectAllNamesHandler()
{
    NameListParts::tickAll(m_nameBoxes, true);
}

void NameByNamePage::selectNoNamesHandler()
{
    NameListParts::tickAll(m_nameBoxes, false);
}

void NameByNamePage::applyNameTicksHandler()
{
    NamingEngine &engine = mainWindow().engine();
    std::vector<qsizetype> unticked;
    for (const NameBox &b : m_nameBoxes) {
        if (!b.box->isChecked())
            unticked.push_back(b.index);
    }
    // The whole confirmation is one undo step.
    if (engine.removeNames(unticked) > 0)
        engine.commitStep();
    mainWindow().refreshStatus();
    rebuild(true);
}

void NameByNamePage::nameGridResizeHandler()
{
    const int columns = columnsForWidth(m_nameScroller->width());
    if (columns != m_columns) {
        m_columns = columns;
        arrange();
    }
    m_scrollBar->setSingleStep(mainWindow().largeFont().pointSize());
    m_scrollBar->holdPageStep(m_nameScroller->height() - 10);
}

void NameByNamePage::nameHoverHandler(const QCheckBox *box)
{
    NameListParts::showNotes(mainWindow().engine(), box->text(), m_firstCharInfo, m_secondCharInfo);
}

void NameByNamePage::testLinkHandler(const QString &address)
{
    ExternalBrowser::open(address);
}

void NameByNamePage::addToExpertReviewHandler(const QStringList &names)
{
    mainWindow().openExpertReview(names);
}
