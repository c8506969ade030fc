#pragma once

#include "ui/NameListPage.h"

#include <QStringList>

// Step 1, "智能推荐": the names the project recommends, each a tick box with a "测一下" link,
// which can go to the expert review at once. Built once; filtering never changes the list.
class RecommendPage : public NameListPage {
    Q_OBJECT
public:
    RecommendPage(QWidget *parent, int style, MainWindow &window, int index);

    bool canLeave() override { return true; }
    void onShow() override {}

    // The given names of the ticked boxes, in list order: what goes to the expert review.
    QStringList tickedNames() const;

private:
    void buildList();
    bool isBlue(const QString &givenName) const;

    void addRecommendedToReviewHandler();
    void startFilteringLinkHandler();

    QLabel *m_footerLink = nullptr;
    QLabel *m_noRecommendationsNote = nullptr;
};
