#pragma once

#include "ui/CharTickBox.h"
#include "ui/StepPage.h"

#include "engine/CharCounts.h"
#include "engine/CharKey.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class PageStepScrollBar;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;

// Steps 3 and 4: every character at one given-name position of the current candidates as a
// grid of tick boxes, all ticked. Unticked characters leave the candidates when "勾选生效" is
// pressed, as one undo step. A variant supplies the position's counts, required characters and
// removal, and must call rebuildGrid at the end of its constructor (the base cannot reach the
// variant's counts while it is being built).
class CharacterFilterPage : public StepPage {
    Q_OBJECT
public:
    // The columns of the grid: one per 60 pixels of the scroller's outer width, at least one so
    // that a very narrow pane still shows its boxes.
    static int columnsForWidth(int outerWidth);
    enum class SexLean { None, Girls, Boys };
    // Which sex's names a character leans to, by its last-position ranks (0 = no rank).
    static SexLean sexLean(qint32 girlsLastRank, qint32 boysLastRank);

    ~CharacterFilterPage() override;

    // Throws every box away and builds the grid anew from the engine's current counts.
    void rebuildGrid();
    bool canLeave() override;

protected:
    CharacterFilterPage(QWidget *parent, int style, MainWindow &window, int index);

    // The position's count map, read from the engine at every use.
    virtual const CharCounts &charCounts() const = 0;
    virtual QString requiredChars() const = 0;
    // Removes every candidate with any of the keys at the position, in one pass (the same
    // candidates as removing the keys one after another).
    virtual void removeNamesWithChars(const std::vector<CharKey> &keys) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTicks();
    QColor leanColour(QChar c) const;
    void showExplanation(const CharKey &key);
    void arrangeGrid();

    void quickLookupHandler();
    void selectAllCharsHandler();
    void selectNoCharsHandler();
    void applyCharTicksHandler();
    void charGridResizeHandler();
    void quickCharHoverHandler(const CharKey &key);
    void requiredCharHoverHandler(const CharKey &key);
    void charKeyHoverHandler(const CharKey &key);

    // The characters the quick lookup put first, as the user last gave them.
    QString m_quickChars;
    // The grid's columns; 0 until the scroller is first sized.
    int m_columns = 0;
    std::unique_ptr<CharTickBox::Look> m_look;
    std::vector<CharTickBox *> m_boxes;

    QGroupBox *const m_frame;
    QPushButton *const m_quickLookupButton;
    QPushButton *const m_selectAllButton;
    QPushButton *const m_selectNoneButton;
    QPushButton *const m_applyButton;
    QLabel *const m_instructionLabel;
    QLabel *const m_hintLabel;
    QSplitter *const m_splitPane;
    QScrollArea *const m_charScroller;
    PageStepScrollBar *const m_scrollBar;
    QPlainTextEdit *const m_explanationText;
    QWidget *m_charGrid = nullptr;
};
