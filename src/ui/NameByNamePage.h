#pragma once

#include "ui/NameListPage.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// Step 5, "逐个选": the current candidates themselves, every one a ticked box with a "测一下"
// link. Unticked names leave the candidate set when the user confirms. Up to 50 candidates are
// shown at once (with 10 or fewer they can go to the expert review); more are shown a few whole
// first-character groups at a time, the groups coming round in a cycle.
class NameByNamePage : public NameListPage {
    Q_OBJECT
public:
    // Up to this many candidates are shown at once; a group page is filled to at least as many.
    static constexpr int PAGE_NAMES = 50;
    // Up to this many candidates can go to the expert review together.
    static constexpr int REVIEW_NAMES = 10;

    NameByNamePage(QWidget *parent, int style, MainWindow &window, int index);

    bool canLeave() override;
    void onShow() override { rebuild(false); }

    // Builds the shown names anew from the candidate set, every box ticked. continuing: go on
    // with the groups after the last one shown; otherwise start again at the first group.
    void rebuild(bool continuing);

    // The grid's columns for the pane's outer width: one per 60 pixels, made even so that every
    // box sits beside its link, and at least 2 so that a narrow pane still shows one name a row.
    static int columnsForWidth(int width);

protected:
    // Sets the column count for the pane's width.
    void listResized() override;

private:
    void clearGrid();
    void buildAllAtOnce();
    void buildGroups(bool continuing);
    // Adds the current candidates of one first-position key; returns how many.
    int addGroup(quint32 key);
    void addName(qsizetype index, bool blue);
    // Puts the grid's children into the current column count.
    void arrange();

    void applyNameTicksHandler();
    void addToExpertReviewHandler(const QStringList &names);

    // The grid's children in creation order: each name's box, then its link.
    std::vector<QWidget *> m_gridItems;
    QPointer<QPushButton> m_expertButton;
    bool m_expertShown = false;
    int m_columns = 1; // until the pane's first sizing

    // The group keys are the first-position keys 0 to m_groupKeyCount - 1 of firstCharCounts (its
    // key set never changes), as they stood when the group mode last started over; 0 until then.
    qsizetype m_groupKeyCount = 0;
    qsizetype m_groupCursor = 0; // the next group to show
};
