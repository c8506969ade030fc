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

    // --- for tests ---
    QGroupBox *frame() const { return m_frame; }
    QPushButton *selectAllButton() const { return m_selectAll; }
    QPushButton *selectNoneButton() const { return m_selectNone; }
    QPushButton *addToReviewButton() const { return m_button; }
    QLabel *hintLabel() const { return m_bottomLabel; }
    QLabel *titleLabel() const { return m_topLabel; }
    QSplitter *splitter() const { return m_split; }
    QScrollArea *scroller() const { return m_scroller; }
    QWidget *listArea() const { return m_list; }
    QPlainTextEdit *firstCharInfo() const { return m_firstCharInfo; }
    QPlainTextEdit *secondCharInfo() const { return m_secondCharInfo; }
    const std::vector<NameBox> &nameBoxes() const { return m_nameBoxes; }
    const std::vector<QLabel *> &testLinks() const { return m_testLinks; }
    QLabel *footerLink() const { return m_footerLink; }
    // The explanation shown in place of an empty list, or none.
    QLabel *noRecommendationsNote() const { return m_noRecommendationsNote; }

private:
    void buildList();
    bool isBlue(const QString &givenName) const;

    void addRecommendedToReviewHandler();
    void startFilteringLinkHandler();

    QLabel *m_footerLink = nullptr;
    QLabel *m_noRecommendationsNote = nullptr;
};
