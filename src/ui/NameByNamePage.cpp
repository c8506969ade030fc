/*
 * Shows the engine's current candidates as ticked boxes and takes the unticked ones out when the
 * user confirms. Each rebuild clears the grid, creates the rows through buildAllAtOnce or
 * buildGroups, and has arrange lay them out. Ticks live in the boxes alone until
 * applyNameTicksHandler passes the unticked indices to the engine, so a rebuild forgets them. The
 * group cursor outlives a rebuild, which is how a confirmed page leads on to the next groups.
 */
#include "NameByNamePage.h"

#include "ui/MainWindow.h"
#include "ui/PageStepScrollBar.h"
#include "ui/Prompts.h"

#include "data/ProgramWords.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>

#include <algorithm>

// The texts follow the field order of Frame: top label, bottom label, button. The closing false
// puts the small font on the page's own button. The body already calls rebuild, so the window's
// engine and fonts must exist before the page is created.
NameByNamePage::NameByNamePage(QWidget *parent, int style, MainWindow &window, int index)
    : NameListPage(parent, style, window, index,
                   {QStringLiteral("提示：候选名按首字成组循环出现，供您逐个筛选，"
                                   "当候选总数小于50个后，会全体一起展示。"),
                    QStringLiteral("说明：勾选满意的名字后点“勾选生效(进入下一组)”"
                                   "按钮使本组选择生效同时进入下一组选择。"),
                    QStringLiteral("勾选生效(进入下一组)"), AttachLayout::parentAt(25, -32), false})
{
    m_button->setObjectName(QStringLiteral("applyButton"));
    m_bottomLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_topLabel->setObjectName(QStringLiteral("hintLabel"));
    m_scroller->setObjectName(QStringLiteral("nameScroller"));
    m_list->setObjectName(QStringLiteral("nameGrid"));
    connect(m_button, &QPushButton::clicked, this, &NameByNamePage::applyNameTicksHandler);
    rebuild(false);
}

int NameByNamePage::columnsForWidth(int width)
{
    // A width of 430 gives 7, made even as 6: three names a row. A width of 100 gives 1, then 0,
    // and is raised to 2.
    int columns = width / 60;
    if (columns % 2 != 0)
        --columns;
    return std::max(columns, 2);
}

void NameByNamePage::rebuild(bool continuing)
{
    // Built out of sight and shown once complete: one show for the whole grid instead of one
    // per new child, which on a shown grid would also not count in its size until shown.
    const bool visible = m_list->isVisible();
    if (visible)
        m_list->hide();
    clearGrid();
    resetNotes();
    // 50 candidates still go on one page, 51 start the groups. The choice is made anew each time,
    // so a confirmation that brings 51 down to 49 ends the group mode.
    if (mainWindow().engine().selectedCount() <= PAGE_NAMES)
        buildAllAtOnce();
    else
        buildGroups(continuing);
    arrange();
    // A new page starts at its top.
    m_scroller->horizontalScrollBar()->setValue(0);
    m_scrollBar->setValue(0);
    if (visible)
        m_list->show();
}

void NameByNamePage::clearGrid()
{
    // Deleting a widget also takes it out of its layout, so the old grid layout can stay until
    // arrange replaces it. The pointers in both lists dangle from here on, hence the clearing
    // right after.
    for (QWidget *item : m_gridItems)
        delete item;
    m_gridItems.clear();
    m_nameBoxes.clear();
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
    // What the expert button hands over: the page's names as built, whatever their ticks.
    QStringList shown;
    // The index of a set bit is also the index into the given names, and it is what the box keeps
    // for the later removal.
    engine.selection().forEachSetBit([&](qsizetype i) {
        const QString name = engine.givenNames().at(i);
        shown.append(name);
        addName(i, firsts.contains(name.at(0)) || (name.size() == 2 && lasts.contains(name.at(1))));
    });

    if (engine.selectedCount() <= REVIEW_NAMES) {
        m_expertButton = new QPushButton(ProgramWords::addToReview(), m_list);
        m_expertButton->setObjectName(QStringLiteral("expertButton"));
        m_expertButton->setFont(mainWindow().smallFont());
        // The lambda owns its list, filled by the loop above, so the connection must come after
        // that loop. With no candidates left the button still appears, with an empty list.
        connect(m_expertButton, &QPushButton::clicked, this,
                [this, names = std::move(shown)] { addToExpertReviewHandler(names); });
        m_expertShown = true;
    }
}

void NameByNamePage::buildGroups(bool continuing)
{
    const CharCounts &counts = mainWindow().engine().firstCharCounts();
    // Starting over also happens when the number of keys differs from the remembered one, since
    // the cursor would then count through another key range.
    if (!continuing || m_groupKeyCount != counts.size()) {
        m_groupKeyCount = counts.size();
        m_groupCursor = 0;
    }
    // The cursor stands one past the last key after a page that reached the end; here the cycle
    // begins again.
    if (m_groupCursor >= m_groupKeyCount)
        m_groupCursor = 0;

    int shown = 0;
    // Groups are never split: with groups of 30, 15 and 20 names the count goes 30, 45, 65, and
    // the page ends with 65 names. Reaching the last key also ends the page, so the last one of a
    // cycle can hold fewer than 50.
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
    // The size of this group is what buildGroups adds to its count, so each index returned here
    // must get exactly one row.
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
    const NameRow added = NameListPage::addName(index, true, blue);
    // The box must go in before its link: arrange fills cells in this order, and with an even
    // column count the pair then always shares a row.
    m_gridItems.push_back(added.box);
    m_gridItems.push_back(added.link);
}

void NameByNamePage::arrange()
{
    // A widget takes a new layout only once the old one is gone. Deleting the layout leaves the
    // boxes and links alive, so their ticks survive a change of columns.
    delete m_list->layout();
    auto *grid = new QGridLayout(m_list);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    const int columns = m_columns;
    int cell = 0;
    for (QWidget *item : m_gridItems) {
        grid->addWidget(item, cell / columns, cell % columns, Qt::AlignLeft | Qt::AlignVCenter);
        ++cell;
    }
    // Rounds up to whole rows: 7 names make 14 cells, and with 6 columns (14 + 5) / 6 gives 3. The
    // expert button then takes row 3 and the spacer below it row 4.
    int rows = (cell + columns - 1) / columns;
    if (m_expertShown)
        grid->addWidget(m_expertButton, rows++, 0, 1, columns);
    // Columns as wide as their widest cell, rows as high as theirs, all at the top left of a
    // larger pane.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, columns);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), rows, 0);
    grid->activate();
    // The scroll area resizes the list to its viewport but not below this minimum, so the minimum
    // is what makes the scroll bars appear when the grid is larger than the pane.
    m_list->setMinimumSize(grid->sizeHint());
}

bool NameByNamePage::canLeave()
{
    // One unticked box is enough to ask. A page without boxes, or with every box ticked, has
    // nothing to lose and is left without a question.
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

void NameByNamePage::listResized()
{
    // The outer width does not change when the vertical scroll bar comes or goes, so laying out
    // the grid cannot alter its own column count. The result is at least 2 and m_columns starts at
    // 1, so the first sizing always arranges the grid.
    const int columns = columnsForWidth(m_scroller->width());
    if (columns != m_columns) {
        m_columns = columns;
        arrange();
    }
}

void NameByNamePage::addToExpertReviewHandler(const QStringList &names)
{
    // The names are those captured when the page was built; a box unticked since then does not
    // take its name out.
    mainWindow().openExpertReview(names);
}
