#include "RecommendPage.h"

#include "ui/ElementsPage.h"
#include "ui/MainWindow.h"
#include "ui/NameListParts.h"
#include "ui/PageStepScrollBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>

using A = AttachLayout;

RecommendPage::RecommendPage(QWidget *parent, int style, MainWindow &window, int index)
    : StepPage(parent, style, window, index)
    , m_frame(new QGroupBox(this))
    , m_selectAll(new QPushButton(QStringLiteral("全选"), m_frame))
    , m_selectNone(new QPushButton(QStringLiteral("全不选"), m_frame))
    , m_addToReview(new QPushButton(QStringLiteral("加入\"专家点评\"候选"), m_frame))
    , m_hint(new QLabel(QStringLiteral("推荐名中有喜欢的名字，可以直接加入\"专家点评\"候选。\n"
                                       "筛选全部候选名，请点\"下一步\"进入正式筛选流程。"),
                        m_frame))
    , m_title(new QLabel(QStringLiteral("系统智能推荐的部分候选名："), m_frame))
    , m_split(new QSplitter(Qt::Horizontal, m_frame))
    , m_scroller(new QScrollArea(m_split))
    , m_scrollBar(new PageStepScrollBar(Qt::Vertical, m_scroller))
    , m_listArea(new QWidget)
    , m_infoSplit(new QSplitter(Qt::Vertical, m_split))
    , m_firstCharInfo(NameListParts::infoPane(window.largeFont(), m_infoSplit))
    , m_secondCharInfo(NameListParts::infoPane(window.largeFont(), m_infoSplit))
{
    attachLayout()->attach(m_frame, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                     A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
    auto *layout = new AttachLayout(m_frame);

    m_selectAll->setFont(window.smallFont());
    layout->attach(m_selectAll, {A::parentAt(0, 60), {}, {}, A::parentAt(100, -6)});
    connect(m_selectAll, &QPushButton::clicked, this, &RecommendPage::selectAllRecommendedHandler);

    m_selectNone->setFont(window.smallFont());
    layout->attach(
        m_selectNone,
        {A::edgeOf(m_selectAll, Qt::RightEdge, 10), A::edgeOf(m_selectAll, Qt::TopEdge), {}, {}});
    connect(m_selectNone, &QPushButton::clicked, this, &RecommendPage::selectNoRecommendedHandler);

    layout->attach(m_addToReview, {A::parentAt(50, -60), {}, {}, A::parentAt(100, -6)});
    connect(m_addToReview, &QPushButton::clicked, this,
            &RecommendPage::addRecommendedToReviewHandler);

    // Two lines of their natural width: a wrapping label would be given a narrower one.
    NameListParts::setTextColour(m_hint, window.blueColor());
    layout->attach(m_hint, {A::parentAt(0), {}, {}, A::edgeOf(m_addToReview, Qt::TopEdge, -6)});

    NameListParts::setTextColour(m_title, window.blueColor());
    layout->attach(m_title, {A::parentAt(0), A::parentAt(0, 6), {}, {}});

    layout->attach(m_split, {A::parentAt(0), A::edgeOf(m_title, Qt::BottomEdge, 6),
                             A::parentAt(100), A::edgeOf(m_hint, Qt::TopEdge, -6)});
    m_split->addWidget(m_scroller);
    m_split->addWidget(m_infoSplit);
    m_infoSplit->addWidget(m_firstCharInfo);
    m_infoSplit->addWidget(m_secondCharInfo);
    m_split->setChildrenCollapsible(false);
    m_infoSplit->setChildrenCollapsible(false);

    m_scroller->setFrameShape(QFrame::StyledPanel);
    m_scroller->setVerticalScrollBar(m_scrollBar);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(m_listArea);
    m_scrollBar->setSingleStep(window.largeFont().pointSize());
    m_scroller->installEventFilter(this);

    // Equal parts: the sizes only give the proportion.
    for (QSplitter *split : {m_split, m_infoSplit}) {
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        split->setSizes({1000, 1000});
    }

    buildList();
}

void RecommendPage::buildList()
{
    qDeleteAll(m_listArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    delete m_listArea->layout();
    m_nameBoxes.clear();
    m_testLinks.clear();
    m_footerLink = nullptr;
    m_noRecommendationsNote = nullptr;

    NameListParts::resetNotes(m_firstCharInfo, m_secondCharInfo);

    auto *grid = new QGridLayout(m_listArea);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    for (const auto &[name, index] : mainWindow().engine().recommended()) {
        // Not among the candidate names: nothing to show or test.
        if (index < 0)
            continue;
        addRow(index);
    }
    int row = int(m_nameBoxes.size());

    if (m_nameBoxes.empty()) {
        // A project generated from the birth data carries no recommendations: say why, so the
        // step does not look broken.
        m_noRecommendationsNote =
            new QLabel(QStringLiteral("这里的推荐名来自起名服务为您专门准备的起名方案。\n"
                                      "当前方案是按您输入的出生信息在本机生成的，\n"
                                      "所以暂时没有推荐名。"),
                       m_listArea);
        m_noRecommendationsNote->setAlignment(Qt::AlignCenter);
        m_noRecommendationsNote->setContentsMargins(0, 20, 0, 10);
        grid->addWidget(m_noRecommendationsNote, row++, 0, 1, 2, Qt::AlignHCenter);
        // Nothing to tick: the list's buttons would only look as if they did something.
        m_selectAll->setEnabled(false);
        m_selectNone->setEnabled(false);
        m_addToReview->setEnabled(false);
    }

    m_footerLink = new QLabel(m_listArea);
    m_footerLink->setTextFormat(Qt::RichText);
    m_footerLink->setText(QStringLiteral("软件中还有大量好名等您甄选，即刻开始"
                                         "<a href=\"#\">用心筛选</a>！"));
    m_footerLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_footerLink->setFont(mainWindow().smallFont());
    grid->addWidget(m_footerLink, row, 0, 1, 2, Qt::AlignHCenter | Qt::AlignVCenter);
    connect(m_footerLink, &QLabel::linkActivated, this, &RecommendPage::startFilteringLinkHandler);
    // The rows keep their natural height at the top of a taller pane.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row + 1, 0);

    grid->activate();
    m_listArea->setMinimumSize(grid->sizeHint());
}

void RecommendPage::addRow(qsizetype index)
{
    const NamingEngine &engine = mainWindow().engine();
    auto *grid = static_cast<QGridLayout *>(m_listArea->layout());
    const int row = int(m_nameBoxes.size());

    auto *box = new QCheckBox(engine.fullName(index), m_listArea);
    box->setFont(mainWindow().largeFont());
    if (isBlue(engine.givenNames().at(index)))
        NameListParts::setTextColour(box, mainWindow().blueColor());
    box->setMouseTracking(true);
    box->installEventFilter(this);
    grid->addWidget(box, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_nameBoxes.push_back({box, index});

    QLabel *link = NameListParts::testLink(engine.testUrl(index), m_listArea);
    grid->addWidget(link, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    connect(link, &QLabel::linkActivated, this, &RecommendPage::recommendTestLinkHandler);
    m_testLinks.push_back(link);
}

bool RecommendPage::isBlue(const QString &givenName) const
{
    const NamingEngine &engine = mainWindow().engine();
    return engine.requiredFirstChars().contains(givenName.at(0)) ||
           (givenName.size() > 1 && engine.requiredLastChars().contains(givenName.at(1)));
}

QStringList RecommendPage::tickedNames() const
{
    QStringList names;
    for (const NameBox &b : m_nameBoxes) {
        if (b.box->isChecked())
            names.append(mainWindow().engine().givenNames().at(b.index));
    }
    return names;
}

bool RecommendPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroller) {
        if (event->type() == QEvent::Resize)
            recommendListResizeHandler();
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto *box = qobject_cast<QCheckBox *>(watched))
            recommendHoverHandler(box);
    }
    return StepPage::eventFilter(watched, event);
}

void RecommendPage::selectAllRecommendedHandler()
{
    NameListParts::tickAll(m_nameBoxes, true);
}

void RecommendPage::selectNoRecommendedHandler()
{
    NameListParts::tickAll(m_nameBoxes, false);
}

void RecommendPage::addRecommendedToReviewHandler()
{
    mainWindow().openExpertReview(tickedNames());
}

void RecommendPage::recommendListResizeHandler()
{
    m_scrollBar->holdPageStep(m_scroller->height() - 10);
}

void RecommendPage::recommendHoverHandler(const QCheckBox *box)
{
    NameListParts::showNotes(mainWindow().engine(), box->text(), m_firstCharInfo, m_secondCharInfo);
}

void RecommendPage::recommendTestLinkHandler(const QString &address)
{
    NameListParts::openTestPage(mainWindow(), address);
}

void RecommendPage::startFilteringLinkHandler()
{
    mainWindow().goToPage(pageIndex(), mainWindow().elementsPage()->pageIndex());
}
