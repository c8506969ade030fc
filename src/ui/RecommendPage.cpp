#include "RecommendPage.h"

#include "ui/ElementsPage.h"
#include "ui/MainWindow.h"

#include "data/ProgramWords.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>

RecommendPage::RecommendPage(QWidget *parent, int style, MainWindow &window, int index)
    : NameListPage(parent, style, window, index,
                   {QStringLiteral("系统智能推荐的部分候选名："),
                    QStringLiteral("推荐名中有喜欢的名字，可以直接加入\"专家点评\"候选。\n"
                                   "筛选全部候选名，请点\"下一步\"进入正式筛选流程。"),
                    ProgramWords::addToReview(), AttachLayout::parentAt(0, 60), true})
{
    m_button->setObjectName(QStringLiteral("addToReviewButton"));
    m_bottomLabel->setObjectName(QStringLiteral("hintLabel"));
    m_topLabel->setObjectName(QStringLiteral("titleLabel"));
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_list->setObjectName(QStringLiteral("listArea"));
    connect(m_button, &QPushButton::clicked, this, &RecommendPage::addRecommendedToReviewHandler);
    buildList();
}

void RecommendPage::buildList()
{
    qDeleteAll(m_list->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    delete m_list->layout();
    m_nameBoxes.clear();
    m_footerLink = nullptr;
    m_noRecommendationsNote = nullptr;

    resetNotes();

    auto *grid = new QGridLayout(m_list);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    for (const auto &[name, index] : mainWindow().engine().recommended()) {
        // Not among the candidate names: nothing to show or test.
        if (index < 0)
            continue;
        const int row = int(m_nameBoxes.size());
        const NameRow added =
            addName(index, false, isBlue(mainWindow().engine().givenNames().at(index)));
        grid->addWidget(added.box, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(added.link, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    int row = int(m_nameBoxes.size());

    if (m_nameBoxes.empty()) {
        // A project generated from the birth data carries no recommendations: say why, so the
        // step does not look broken.
        m_noRecommendationsNote =
            new QLabel(QStringLiteral("这里的推荐名来自起名服务为您专门准备的起名方案。\n"
                                      "当前方案是按您输入的出生信息在本机生成的，\n"
                                      "所以暂时没有推荐名。"),
                       m_list);
        m_noRecommendationsNote->setObjectName(QStringLiteral("noRecommendationsNote"));
        m_noRecommendationsNote->setAlignment(Qt::AlignCenter);
        m_noRecommendationsNote->setContentsMargins(0, 20, 0, 10);
        grid->addWidget(m_noRecommendationsNote, row++, 0, 1, 2, Qt::AlignHCenter);
        // Nothing to tick: the list's buttons would only look as if they did something.
        m_selectAll->setEnabled(false);
        m_selectNone->setEnabled(false);
        m_button->setEnabled(false);
    }

    m_footerLink = new QLabel(m_list);
    m_footerLink->setObjectName(QStringLiteral("footerLink"));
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
    m_list->setMinimumSize(grid->sizeHint());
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

void RecommendPage::addRecommendedToReviewHandler()
{
    mainWindow().openExpertReview(tickedNames());
}

void RecommendPage::startFilteringLinkHandler()
{
    mainWindow().goToPage(pageIndex(), mainWindow().elementsPage()->pageIndex());
}
