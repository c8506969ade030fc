#pragma once

// The program's widgets as tests and benchmarks reach them: by the object names the program
// gives them. Each returns nothing when the widget is not there (a first page has no "上一步").

#include "ui/CharTickBox.h"
#include "ui/ExpertReviewPage.h"
#include "ui/MainWindow.h"

#include "web/WebPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>

#include <algorithm>
#include <vector>

template <typename T> T *named(const QObject *owner, const QString &name)
{
    return owner ? owner->findChild<T *>(name) : nullptr;
}

template <typename T> std::vector<T *> allNamed(const QObject *owner, const QString &name)
{
    const QList<T *> found = owner->findChildren<T *>(name);
    return {found.cbegin(), found.cend()};
}

// --- the window's header and tabs

inline QProgressBar *progressBar(const MainWindow &w)
{
    return named<QProgressBar>(w.shell(), QStringLiteral("progressBar"));
}
inline QTabWidget *stepTabs(const MainWindow &w)
{
    return named<QTabWidget>(w.shell(), QStringLiteral("stepTabs"));
}
inline QLabel *profileLabel(const MainWindow &w)
{
    return named<QLabel>(w.shell(), QStringLiteral("profileLabel"));
}
inline QLabel *countLabel(const MainWindow &w)
{
    return named<QLabel>(w.shell(), QStringLiteral("countLabel"));
}
inline QPushButton *undoButton(const MainWindow &w)
{
    return named<QPushButton>(w.shell(), QStringLiteral("undoButton"));
}
inline QPushButton *saveButton(const MainWindow &w)
{
    return named<QPushButton>(w.shell(), QStringLiteral("saveButton"));
}
inline QComboBox *libraryCombo(const MainWindow &w)
{
    return named<QComboBox>(w.shell(), QStringLiteral("libraryCombo"));
}
inline QComboBox *versionCombo(const MainWindow &w)
{
    return named<QComboBox>(w.shell(), QStringLiteral("versionCombo"));
}
inline ExpertReviewPage *expertReviewPage(const MainWindow &w)
{
    return w.shell() ? w.shell()->findChild<ExpertReviewPage *>() : nullptr;
}

// --- every step page

inline QPushButton *prevButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("prevButton"));
}
inline QPushButton *nextButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("nextButton"));
}

// --- the pages with a frame: the character pages and the name lists

inline QGroupBox *frame(const QObject *page)
{
    return named<QGroupBox>(page, QStringLiteral("frame"));
}
inline QPushButton *selectAllButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("selectAllButton"));
}
inline QPushButton *selectNoneButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("selectNoneButton"));
}
inline QPushButton *applyButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("applyButton"));
}
inline QLabel *hintLabel(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("hintLabel"));
}
inline QLabel *instructionLabel(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("instructionLabel"));
}

// --- the character pages

inline QPushButton *quickLookupButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("quickLookupButton"));
}
inline QSplitter *splitPane(const QObject *page)
{
    return named<QSplitter>(page, QStringLiteral("splitPane"));
}
inline QScrollArea *charScroller(const QObject *page)
{
    return named<QScrollArea>(page, QStringLiteral("charScroller"));
}
inline QWidget *charGrid(const QObject *page)
{
    return named<QWidget>(page, QStringLiteral("charGrid"));
}
inline QPlainTextEdit *explanationText(const QObject *page)
{
    return named<QPlainTextEdit>(page, QStringLiteral("explanationText"));
}
// The boxes in creation order, which is their order in the grid.
inline std::vector<CharTickBox *> boxes(const QObject *page)
{
    const QWidget *grid = charGrid(page);
    if (!grid)
        return {};
    const QList<CharTickBox *> found =
        grid->findChildren<CharTickBox *>(Qt::FindDirectChildrenOnly);
    return {found.cbegin(), found.cend()};
}

// The grid's columns as its layout holds them: each is as wide as the widest box, so the layout
// counts every column, filled or not. 0 before the grid is first laid out.
inline int charGridColumns(const QObject *page)
{
    const QWidget *grid = charGrid(page);
    const auto *layout = grid ? qobject_cast<QGridLayout *>(grid->layout()) : nullptr;
    return layout ? layout->columnCount() : 0;
}

// --- the name lists: recommendations and names one by one

inline QSplitter *splitter(const QObject *page)
{
    return named<QSplitter>(page, QStringLiteral("splitter"));
}
inline QPlainTextEdit *firstCharInfo(const QObject *page)
{
    return named<QPlainTextEdit>(page, QStringLiteral("firstCharInfo"));
}
inline QPlainTextEdit *secondCharInfo(const QObject *page)
{
    return named<QPlainTextEdit>(page, QStringLiteral("secondCharInfo"));
}
// The names' "测一下" links in list order.
inline std::vector<QLabel *> testLinks(const QObject *page)
{
    return allNamed<QLabel>(page, QStringLiteral("testLink"));
}
inline QPushButton *addToReviewButton(const QObject *page)
{
    return named<QPushButton>(page, QStringLiteral("addToReviewButton"));
}
inline QLabel *titleLabel(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("titleLabel"));
}
inline QScrollArea *scroller(const QObject *page)
{
    return named<QScrollArea>(page, QStringLiteral("scroller"));
}
inline QWidget *listArea(const QObject *page)
{
    return named<QWidget>(page, QStringLiteral("listArea"));
}
inline QLabel *footerLink(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("footerLink"));
}
// The explanation shown in place of an empty list, or none.
inline QLabel *noRecommendationsNote(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("noRecommendationsNote"));
}
inline QScrollArea *nameScroller(const QObject *page)
{
    return named<QScrollArea>(page, QStringLiteral("nameScroller"));
}
inline QWidget *nameGrid(const QObject *page)
{
    return named<QWidget>(page, QStringLiteral("nameGrid"));
}
// The columns the grid's widgets take up: the page's column count once a row is full or the
// expert button, which spans them all, is there.
inline int nameGridColumns(const QObject *page)
{
    const QWidget *grid = nameGrid(page);
    auto *layout = grid ? qobject_cast<QGridLayout *>(grid->layout()) : nullptr;
    int columns = 0;
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (!layout->itemAt(i)->widget())
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        columns = std::max(columns, column + columnSpan);
    }
    return columns;
}
// The names' tick boxes in list order: the check boxes among the list's own children (the rest
// are links, notes and buttons).
inline std::vector<QCheckBox *> nameBoxes(const QObject *page)
{
    const QWidget *list = nameGrid(page) ? nameGrid(page) : listArea(page);
    if (!list)
        return {};
    const QList<QCheckBox *> found = list->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly);
    return {found.cbegin(), found.cend()};
}
// The button of the current page, or none: only the grid holds it.
inline QPushButton *expertButton(const QObject *page)
{
    const QWidget *grid = nameGrid(page);
    return grid ? grid->findChild<QPushButton *>(QStringLiteral("expertButton"),
                                                 Qt::FindDirectChildrenOnly)
                : nullptr;
}

// --- the five-element page and the web panes

inline QLabel *infoText(const QObject *page)
{
    return named<QLabel>(page, QStringLiteral("infoText"));
}
inline QGroupBox *elementGroup(const QObject *page)
{
    return named<QGroupBox>(page, QStringLiteral("elementGroup"));
}
// Box i stands for bit i of the element mask: 0 to 4 the first position, 5 to 9 the last.
inline QCheckBox *elementCheck(const QObject *page, int i)
{
    return named<QCheckBox>(page, QStringLiteral("elementCheck%1").arg(i));
}
inline QPushButton *bestElementOnlyButton(const QObject *page, bool firstPosition)
{
    return named<QPushButton>(
        page, QStringLiteral("bestElementOnlyButton") +
                  (firstPosition ? QStringLiteral("First") : QStringLiteral("Last")));
}
inline QPushButton *allUsableElementsButton(const QObject *page, bool firstPosition)
{
    return named<QPushButton>(
        page, QStringLiteral("allUsableElementsButton") +
                  (firstPosition ? QStringLiteral("First") : QStringLiteral("Last")));
}
inline WebPane *baziPane(const QObject *page)
{
    return named<WebPane>(page, QStringLiteral("baziPane"));
}
inline WebPane *quickPane(const QObject *page)
{
    return named<WebPane>(page, QStringLiteral("quickPane"));
}
inline WebPane *reviewPane(const QObject *page)
{
    return named<WebPane>(page, QStringLiteral("reviewPane"));
}

// --- the dialogs

inline QLineEdit *surnameField(const QObject *dialog)
{
    return named<QLineEdit>(dialog, QStringLiteral("surnameField"));
}
inline QComboBox *sexChoice(const QObject *dialog)
{
    return named<QComboBox>(dialog, QStringLiteral("sexChoice"));
}
inline QDateEdit *dateField(const QObject *dialog)
{
    return named<QDateEdit>(dialog, QStringLiteral("dateField"));
}
inline QTimeEdit *timeField(const QObject *dialog)
{
    return named<QTimeEdit>(dialog, QStringLiteral("timeField"));
}
inline QPushButton *okButton(const QObject *dialog)
{
    return named<QPushButton>(dialog, QStringLiteral("okButton"));
}
inline QPushButton *cancelButton(const QObject *dialog)
{
    return named<QPushButton>(dialog, QStringLiteral("cancelButton"));
}
inline QLineEdit *charsField(const QObject *dialog)
{
    return named<QLineEdit>(dialog, QStringLiteral("charsField"));
}
inline QComboBox *labelField(const QObject *dialog)
{
    return named<QComboBox>(dialog, QStringLiteral("labelField"));
}
