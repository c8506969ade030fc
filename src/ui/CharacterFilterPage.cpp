/*
 * Shows the characters of the current candidates as a grid of tick boxes and removes the
 * candidates whose characters the user unticks. rebuildGrid() turns the engine's counts into
 * boxes, arrangeGrid() places them in m_columns columns, and applyTicks() reads the boxes, has the
 * variant remove the names and rebuilds. Ticks live only in the boxes until they are applied, so a
 * rebuild starts again with everything ticked. Layout waits for the scroller's first resize, which
 * sets m_columns. Hovering a box puts its character's note in the pane on the right.
 */
#include "CharacterFilterPage.h"

#include "ui/MainWindow.h"
#include "ui/PageStepScrollBar.h"
#include "ui/Prompts.h"

#include "data/CharInfo.h"
#include "data/ProgramWords.h"
#include "data/TableText.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStyle>

#include <algorithm>
#include <functional>

using A = AttachLayout;

namespace {

const int columnWidth = 60;
const int gridMargin = 5;
const int gridSpacing = 5;
// A rank of 0, or no rank at all, counts as this far down the list.
const qint32 unranked = CharInfo::UNRANKED;

// Turns "no rank" into a rank far down the list, so that sexLean() can compare both sides as plain
// numbers where smaller means more common.
qint32 rankOrUnranked(qint32 rank)
{
    return rank == 0 ? unranked : rank;
}

} // namespace

// Integer division rounds down: 640 pixels give 10 columns, and 59 pixels give 0, raised to 1 so
// that arrangeGrid() never divides by zero. This sets only the number of columns; their least
// width comes from the widest box.
int CharacterFilterPage::columnsForWidth(int outerWidth)
{
    return std::max(1, outerWidth / columnWidth);
}

CharacterFilterPage::SexLean CharacterFilterPage::sexLean(qint32 girlsLastRank, qint32 boysLastRank)
{
    const qint32 girls = rankOrUnranked(girlsLastRank);
    const qint32 boys = rankOrUnranked(boysLastRank);
    // A lean needs a rank below 2000 on one side, less than half the other side's rank, and the
    // other rank beyond 200. Girls 100 against boys 300 leans to girls; 50 against 150 does not,
    // because 150 is still a high rank for boys. The two tests cannot both hold, so their order
    // does not matter.
    if (girls < 2000 && 2 * girls < boys && boys > 200)
        return SexLean::Girls;
    if (boys < 2000 && 2 * boys < girls && girls > 200)
        return SexLean::Boys;
    return SexLean::None;
}

CharacterFilterPage::CharacterFilterPage(QWidget *parent, int style, MainWindow &window, int index)
    : StepPage(parent, style, window, index)
    , m_frame(new QGroupBox(this))
    , m_quickLookupButton(new QPushButton(QStringLiteral("速查..."), m_frame))
    , m_selectAllButton(new QPushButton(ProgramWords::selectAll(), m_frame))
    , m_selectNoneButton(new QPushButton(ProgramWords::selectNone(), m_frame))
    , m_applyButton(new QPushButton(QStringLiteral("勾选生效"), m_frame))
    , m_instructionLabel(
          new QLabel(QStringLiteral("操作说明：“全不选”按钮可清空所有勾选，“全选”按钮可勾选全部字，"
                                    "点“勾选生效”按钮筛选才真正生效。"),
                     m_frame))
    , m_hintLabel(new QLabel(
          QStringLiteral("下面是您的全部候选名中的候选字，蓝色字是您定制软件时输入的必选字，"
                         "括号里的数字是包含该字的候选名总数。\n"
                         "鼠标移到字上可以看到字音字意，您只需筛选保留喜欢的候选字，"
                         "软件会据此筛选候选名。"),
          m_frame))
    , m_splitPane(new QSplitter(Qt::Horizontal, m_frame))
    , m_charScroller(new QScrollArea(m_splitPane))
    , m_scrollBar(new PageStepScrollBar(Qt::Vertical, m_charScroller))
    , m_explanationText(new QPlainTextEdit(m_splitPane))
{
    m_frame->setObjectName(QStringLiteral("frame"));
    m_quickLookupButton->setObjectName(QStringLiteral("quickLookupButton"));
    m_selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    m_selectNoneButton->setObjectName(QStringLiteral("selectNoneButton"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
    m_splitPane->setObjectName(QStringLiteral("splitPane"));
    m_charScroller->setObjectName(QStringLiteral("charScroller"));
    m_explanationText->setObjectName(QStringLiteral("explanationText"));
    attachLayout()->attach(m_frame, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                     A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
    auto *layout = new AttachLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);

    m_applyButton->setFont(window.smallFont());
    // The quick lookup button is tied to the bottom edge, and the other buttons take their height
    // from it, directly or through the select-all button. The instruction line sits above the
    // buttons, the hint at the top, and the splitter fills what is left between the two. Moving
    // the first button therefore moves the whole lower part.
    layout->attach(m_quickLookupButton, {A::parentAt(0, 10), {}, {}, A::parentAt(100, -10)});
    layout->attach(m_selectAllButton, {A::edgeOf(m_quickLookupButton, Qt::RightEdge, 30),
                                       A::centreOn(m_quickLookupButton),
                                       {},
                                       {}});
    layout->attach(m_selectNoneButton, {A::edgeOf(m_selectAllButton, Qt::RightEdge, 10),
                                        {},
                                        {},
                                        A::edgeOf(m_selectAllButton, Qt::BottomEdge)});
    layout->attach(m_applyButton, {A::parentAt(50, -40), A::centreOn(m_selectAllButton), {}, {}});
    layout->attach(m_instructionLabel,
                   {A::parentAt(0), {}, {}, A::edgeOf(m_applyButton, Qt::TopEdge, -6)});
    layout->attach(m_hintLabel, {A::parentAt(0), A::parentAt(0, 3), {}, {}});
    layout->attach(m_splitPane, {A::parentAt(0), A::edgeOf(m_hintLabel, Qt::BottomEdge, 3),
                                 A::parentAt(100), A::edgeOf(m_instructionLabel, Qt::TopEdge, -6)});

    m_charScroller->setVerticalScrollBar(m_scrollBar);
    // The scroller stretches the grid to the viewport but not below the grid's minimum size. That
    // is why arrangeGrid() and the resize handler set that minimum: it is what makes the scroll
    // bars appear.
    m_charScroller->setWidgetResizable(true);
    m_charScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_charScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollBar->setSingleStep(window.largeFont().pointSize());
    // The filter watches the scroller itself, not its viewport, so the column count follows the
    // outer width. A vertical scroll bar that comes or goes changes only the viewport and cannot
    // make the grid switch back and forth between two column counts.
    m_charScroller->installEventFilter(this);
    m_explanationText->setReadOnly(true);
    m_explanationText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_explanationText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_explanationText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_explanationText->setFont(window.largeFont());
    // Two halves of equal width, and equal shares of any change, until the user moves the sash.
    m_splitPane->setChildrenCollapsible(false);
    m_splitPane->setStretchFactor(0, 1);
    m_splitPane->setStretchFactor(1, 1);
    m_splitPane->setSizes({1, 1});

    connect(m_quickLookupButton, &QPushButton::clicked, this,
            &CharacterFilterPage::quickLookupHandler);
    connect(m_selectAllButton, &QPushButton::clicked, this,
            &CharacterFilterPage::selectAllCharsHandler);
    connect(m_selectNoneButton, &QPushButton::clicked, this,
            &CharacterFilterPage::selectNoCharsHandler);
    connect(m_applyButton, &QPushButton::clicked, this,
            &CharacterFilterPage::applyCharTicksHandler);
}

// Members are destroyed before the base class deletes the child widgets, so without this body the
// boxes would outlive the Look they refer to. If no grid was ever built, widget() is null and the
// delete does nothing.
CharacterFilterPage::~CharacterFilterPage()
{
    // The boxes measure and paint with m_look: they go before it does.
    delete m_charScroller->widget();
}

// Looks up the character's last-position rank for each sex and maps the lean to a window colour.
// Without a lean it returns an invalid QColor, which CharTickBox paints in the palette's text
// colour.
QColor CharacterFilterPage::leanColour(QChar c) const
{
    const NamingEngine &engine = mainWindow().engine();
    // A character without ranks counts as unranked in both columns: no lean.
    switch (sexLean(engine.rank(c, Sex::Girl, Position::Last),
                    engine.rank(c, Sex::Boy, Position::Last))) {
    case SexLean::Girls:
        return mainWindow().girlLeanColor();
    case SexLean::Boys:
        return mainWindow().boyLeanColor();
    case SexLean::None:
        break;
    }
    return {};
}

// Boxes come in three groups: quick lookup characters, then required ones, then the rest in map
// order. The engine's counts are read afresh, so after a removal this must run last. Any ticks not
// yet applied are lost.
void CharacterFilterPage::rebuildGrid()
{
    MainWindow &window = mainWindow();
    const NamingEngine &engine = window.engine();
    const CharCounts &counts = charCounts();
    const QString required = requiredChars();
    const QString quick = TableText::trimBlanks(m_quickChars);

    m_explanationText->setPlainText(ProgramWords::hoverHint());

    // The keys of every quick or required character, in map order.
    QHash<QChar, std::vector<qsizetype>> keysOf;
    for (QChar c : quick)
        keysOf.insert(c, {});
    for (QChar c : required)
        keysOf.insert(c, {});
    if (!keysOf.isEmpty()) {
        // One pass over the counts serves all the listed characters. A key whose count is 0 no
        // longer occurs in a candidate and gets no box.
        for (qsizetype k = 0; k < counts.size(); ++k) {
            const auto it = keysOf.find(counts.key(k).character);
            if (it != keysOf.end() && counts.count(k) > 0)
                it->push_back(k);
        }
    }

    // The old boxes go first, with the scroller's updates suspended so that none of them is
    // repainted away on its own. The new ones are built in a container that is not shown yet:
    // hidden widgets neither lay out nor paint, and they all appear at once when the container
    // is put in. (Suspending updates across the new boxes instead would queue a repaint of every
    // single box when updates resume.)
    m_boxes.clear();
    // arrangeGrid() and the resize handler both test this pointer, so a resize while the old grid
    // is being deleted finds nothing to lay out. For the same reason m_boxes is emptied before its
    // boxes are gone.
    m_charGrid = nullptr;
    m_charScroller->setUpdatesEnabled(false);
    // Deleted in place: taking it out first would hide every box one by one.
    delete m_charScroller->widget();
    m_charScroller->setUpdatesEnabled(true);
    // The fonts are fixed for the life of the window, so the measurements carry over.
    if (!m_look) {
        m_look = std::make_unique<CharTickBox::Look>(
            window.largeFont(), window.smallFont(),
            QSize(style()->pixelMetric(QStyle::PM_IndicatorWidth),
                  style()->pixelMetric(QStyle::PM_IndicatorHeight)));
    }
    const CharTickBox::Look &look = *m_look;
    auto *grid = new QWidget(m_charScroller->viewport());
    grid->setObjectName(QStringLiteral("charGrid"));
    // The boxes inherit this font and paint their labels with it. It has to be the label font
    // given to Look, or the measured widths would not match the drawn text.
    grid->setFont(window.largeFont());
    std::vector<CharTickBox *> boxes;
    boxes.reserve(size_t(counts.size()));

    // Per character, the candidates of all its stroke counts: what a box without a stroke
    // number stands for. Counted only when such a box comes up.
    QHash<QChar, qint32> totals;
    auto totalOf = [&](QChar c) {
        // An empty map means the totals have not been counted yet. The first request fills it for
        // every character, and later ones are plain lookups.
        if (totals.isEmpty()) {
            for (qsizetype k = 0; k < counts.size(); ++k)
                totals[counts.key(k).character] += counts.count(k);
        }
        return totals.value(c);
    };

    enum class Group { Quick, Required, Other };
    auto addBox = [&](qsizetype k, Group group) {
        const CharKey key = counts.key(k);
        const QString suffix = engine.strokeSuffix(key.character, key.strokes);
        // Unticking removes what the label says: the stroke count it shows, or every one; the
        // number in brackets counts the candidates that would go.
        const CharKey removal{key.character, suffix.isEmpty() ? 0 : key.strokes};
        // A character with 10 candidates at one stroke count and 6 at another shows 16 when its
        // label has no stroke number, because unticking it removes both. With a stroke number it
        // shows only that key's own 10 or 6.
        const qint32 count = removal.strokes == 0 ? totalOf(key.character) : counts.count(k);
        const QColor colour = group == Group::Required ? window.blueColor()
                              : group == Group::Other  ? leanColour(key.character)
                                                       : QColor();
        // Each callback holds its own copy of the key, since the box lives on after this function
        // and its locals are gone.
        std::function<void()> hovered;
        switch (group) {
        case Group::Quick:
            hovered = [this, key] { quickCharHoverHandler(key); };
            break;
        case Group::Required:
            hovered = [this, key] { requiredCharHoverHandler(key); };
            break;
        case Group::Other:
            hovered = [this, key] { charKeyHoverHandler(key); };
            break;
        }
        auto *box = new CharTickBox(look, QString(key.character) + suffix, removal, count, colour,
                                    std::move(hovered), grid);
        boxes.push_back(box);
    };

    for (QChar c : quick) {
        // A character that is both quick and required is shown once, in the required group, and so
        // keeps its blue colour.
        if (required.contains(c))
            continue;
        for (qsizetype k : keysOf.value(c))
            addBox(k, Group::Quick);
    }
    for (QChar c : required) {
        for (qsizetype k : keysOf.value(c))
            addBox(k, Group::Required);
    }
    for (qsizetype k = 0; k < counts.size(); ++k) {
        if (counts.count(k) > 0 && !keysOf.contains(counts.key(k).character))
            addBox(k, Group::Other);
    }

    // arrangeGrid() works on m_boxes and m_charGrid, so both are set before the call. While
    // m_columns is still 0 it returns at once, and the first resize lays the grid out instead.
    m_boxes.swap(boxes);
    m_charGrid = grid;
    arrangeGrid();
    m_charScroller->setWidget(grid);
}

// Lays out the existing boxes again without creating or deleting any, so ticks survive a change of
// width.
void CharacterFilterPage::arrangeGrid()
{
    if (m_columns == 0 || !m_charGrid)
        return;
    // A widget takes only one layout, so the old one must go before a new one can be installed.
    // Deleting a layout leaves the widgets it managed alive.
    delete m_charGrid->layout();
    auto *layout = new QGridLayout(m_charGrid);
    layout->setContentsMargins(gridMargin, gridMargin, gridMargin, gridMargin);
    layout->setSpacing(gridSpacing);
    int widest = 0;
    for (const CharTickBox *box : m_boxes)
        widest = std::max(widest, box->sizeHint().width());
    const int columns = m_columns;
    // Fills row by row: with 10 columns, box 13 goes to row 1, column 3.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        layout->addWidget(m_boxes[i], int(i) / columns, int(i) % columns,
                          Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < columns; ++c) {
        // Every column is at least as wide as the widest box and gets an equal share of spare
        // width, so the boxes line up from row to row.
        layout->setColumnMinimumWidth(c, widest);
        layout->setColumnStretch(c, 1);
    }
    // Spare height goes below the last row instead of between the rows.
    layout->setRowStretch(int((m_boxes.size() + size_t(columns) - 1) / size_t(columns)), 1);
    m_charGrid->setMinimumSize(layout->sizeHint());
}

void CharacterFilterPage::applyTicks()
{
    // The keys are copied out of the boxes first, because rebuildGrid() deletes the boxes.
    std::vector<CharKey> unticked;
    for (const CharTickBox *box : m_boxes) {
        if (!box->isChecked())
            unticked.push_back(box->removalKey());
    }
    // With nothing unticked no step is committed, so pressing the button adds no empty undo step.
    // The status and the grid are refreshed either way.
    if (!unticked.empty()) {
        removeNamesWithChars(unticked);
        mainWindow().engine().commitStep();
    }
    mainWindow().refreshStatus();
    rebuildGrid();
}

// Leaving is free while every box is ticked. Otherwise the user is asked, and the answer works in
// reverse: OK means stay and finish, so it returns false, and any other answer lets the user leave
// without applying the ticks.
bool CharacterFilterPage::canLeave()
{
    const bool anyUnticked = std::any_of(m_boxes.cbegin(), m_boxes.cend(),
                                         [](const CharTickBox *box) { return !box->isChecked(); });
    if (!anyUnticked)
        return true;
    const Prompts::Message box{
        QMessageBox::Warning, QString(),
        QStringLiteral("您的勾选还没有生效（勾选完成后，需要点击\"勾选生效\"按钮）。"
                       "点\"确定\"返回确认勾选，点\"取消\"放弃刚才的勾选，离开本步骤。"),
        QMessageBox::Ok | QMessageBox::Cancel};
    return mainWindow().prompts().message(mainWindow().shell(), box) != QMessageBox::Ok;
}

// The scroller already has its new size when its resize event arrives, so the handler can read
// width() and height(). The event is then passed on, as the scroller still has to act on it
// itself.
bool CharacterFilterPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_charScroller && event->type() == QEvent::Resize)
        charGridResizeHandler();
    return StepPage::eventFilter(watched, event);
}

// The stroke count is used only in the fallback text; the note itself is looked up by character
// alone.
void CharacterFilterPage::showExplanation(const CharKey &key)
{
    QString note = mainWindow().engine().charNote(key.character);
    if (note.isEmpty()) {
        // Better a plain word than an empty pane that looks broken.
        note = QString(key.character) + QStringLiteral("（%1画）\n").arg(key.strokes) +
               QStringLiteral("本软件暂未收录这个字的读音和字义，可以查阅字典后再决定是否保留。");
    }
    m_explanationText->setPlainText(note);
}

// Asks for characters to put first, starting from the last list, and keeps those that occur in the
// candidates. If 文 is present and 志 is not, the answer "文志" keeps 文 and names 志 in a message.
void CharacterFilterPage::quickLookupHandler()
{
    MainWindow &window = mainWindow();
    const std::optional<QString> answer =
        window.prompts().lookupChars(window.shell(), m_quickChars);
    // No answer leaves the list as it is. An empty answer is different: it goes on, and clears the
    // list.
    if (!answer)
        return;
    const CharCounts &counts = charCounts();
    QSet<QChar> present;
    for (qsizetype k = 0; k < counts.size(); ++k) {
        if (counts.count(k) > 0)
            present.insert(counts.key(k).character);
    }
    QString found;
    QString missing;
    for (QChar c : *answer)
        (present.contains(c) ? found : missing).append(c);
    // Blanks typed between the characters also land in missing, so an answer that adds nothing but
    // blanks must not bring up the message.
    missing = TableText::trimBlanks(missing);
    if (!missing.isEmpty()) {
        window.prompts().message(
            window.shell(),
            {QMessageBox::Information, QString(),
             QStringLiteral("当前候选名中没有包含以下速查字:\n\"") + missing +
                 QStringLiteral("\"\n您可以尝试恢复出厂版本，增加可用五行，在五行高分的名字中查找；"
                                "或者定制时在必选字中增加这些字。"),
             QMessageBox::Ok});
    }
    // An unchanged list skips the rebuild, which would tick every box again.
    if (found != m_quickChars) {
        m_quickChars = found;
        rebuildGrid();
    }
}

// Changes only the boxes; the engine hears of it when the ticks are applied.
void CharacterFilterPage::selectAllCharsHandler()
{
    for (CharTickBox *box : m_boxes)
        box->setChecked(true);
}

void CharacterFilterPage::selectNoCharsHandler()
{
    for (CharTickBox *box : m_boxes)
        box->setChecked(false);
}

void CharacterFilterPage::applyCharTicksHandler()
{
    applyTicks();
}

void CharacterFilterPage::charGridResizeHandler()
{
    const int columns = columnsForWidth(m_charScroller->width());
    // Rearranging touches every box, so it is done only when the column count changes, not at
    // every pixel of a drag. The first resize always passes, because m_columns starts at 0 and
    // columnsForWidth() returns at least 1.
    if (columns != m_columns) {
        m_columns = columns;
        arrangeGrid();
    }
    if (m_charGrid && m_charGrid->layout())
        m_charGrid->setMinimumSize(m_charGrid->layout()->sizeHint());
    // The page step is 10 pixels short of the visible height, so a little of the previous page
    // stays in view.
    m_scrollBar->holdPageStep(m_charScroller->height() - 10);
}

// The three groups have a handler each, but all of them show the same explanation.
void CharacterFilterPage::quickCharHoverHandler(const CharKey &key)
{
    showExplanation(key);
}

void CharacterFilterPage::requiredCharHoverHandler(const CharKey &key)
{
    showExplanation(key);
}

void CharacterFilterPage::charKeyHoverHandler(const CharKey &key)
{
    showExplanation(key);
}
