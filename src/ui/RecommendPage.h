#pragma once

#include "ui/NameListParts.h"
#include "ui/StepPage.h"

#include <QStringList>

#include <vector>

class PageStepScrollBar;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;

// Step 1, "智能推荐": the names the project recommends, each a tick box with a "测一下" link,
// which can go to the expert review at once. Built once; filtering never changes the list.
class RecommendPage : public StepPage {
public:
    using NameBox = ::NameBox;

    RecommendPage(QWidget *parent, int style, MainWindow &window, int index);

    bool canLeave() override { return true; }
    void onShow() override {}

    // The given names of the ticked boxes, in list order: what goes to the expert review.
    QStringList tickedNames() const;

    // --- for tests ---
    QGroupBox *frame() const { return m_frame; }
    QPushButton *selectAllButton() const { return m_selectAll; }
    QPushButton *selectNoneButton() const { return m_selectNone; }
    QPushButton *addToReviewButton() const { return m_addToReview; }
    QLabel *hintLabel() const { return m_hint; }
    QLabel *titleLabel() const { return m_title; }
    QSplitter *splitter() const { return m_split; }
    QScrollArea *scroller() const { return m_scroller; }
    QWidget *listArea() const { return m_listArea; }
    QPlainTextEdit *firstCharInfo() const { return m_firstCharInfo; }
    QPlainTextEdit *secondCharInfo() const { return m_secondCharInfo; }
    const std::vector<NameBox> &nameBoxes() const { return m_nameBoxes; }
    const std::vector<QLabel *> &testLinks() const { return m_testLinks; }
    QLabel *footerLink() const { return m_footerLink; }
    // The explanation shown in place of an empty list, or none.
    QLabel *noRecommendationsNote() const { return m_noRecommendationsNote; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void addRow(qsizetype index);
    bool isBlue(const QString &givenName) const;

    void selectAllRecommendedHandler();
    void selectNoRecommendedHandler();
    void addRecommendedToReviewHandler();
    void recommendListResizeHandler();
    void recommendHoverHandler(const QCheckBox *box);
    void recommendTestLinkHandler(const QString &address);
    void startFilteringLinkHandler();

    QGroupBox *const m_frame;
    QPushButton *const m_selectAll;
    QPushButton *const m_selectNone;
    QPushButton *const m_addToReview;
    QLabel *const m_hint;
    QLabel *const m_title;
    QSplitter *const m_split;
    QScrollArea *const m_scroller;
    PageStepScrollBar *const m_scrollBar;
    QWidget *const m_listArea;
    QSplitter *const m_infoSplit;
    QPlainTextEdit *const m_firstCharInfo;
    QPlainTextEdit *const m_secondCharInfo;

    std::vector<NameBox> m_nameBoxes;
    std::vector<QLabel *> m_testLinks;
    QLabel *m_footerLink = nullptr;
    QLabel *m_noRecommendationsNote = nullptr;
};
