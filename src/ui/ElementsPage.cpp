/*
 * Builds the page that allows or forbids each of the five elements at the two given-name
 * positions, with a web pane below. Two routes lead to the engine: a click has already altered its
 * box, so the handler only passes the new state on, while the row buttons go through change, which
 * sets box and engine together. Both routes end in the window's refreshStatus, which calls back
 * into syncChecks, so the engine's mask has the last word on what the boxes show.
 */
#include "ElementsPage.h"

#include "ui/MainWindow.h"
#include "ui/PageFailure.h"
#include "ui/ServicePane.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using A = AttachLayout;

ElementsPage::ElementsPage(QWidget *parent, int style, MainWindow &window, int index)
    : StepPage(parent, style, window, index)
    , m_infoText(new QLabel(
          QStringLiteral(
              "当候选名过多时，您可以限定使用最佳五行或者自行勾选可用五行，缩小候选名的范围。"),
          this))
    , m_elementGroup(new QGroupBox(QStringLiteral("五行选用:"), this))
    , m_baziPane(new ServicePane(this, 0, window.prompts()))
{
    m_infoText->setObjectName(QStringLiteral("infoText"));
    m_elementGroup->setObjectName(QStringLiteral("elementGroup"));
    m_baziPane->setObjectName(QStringLiteral("baziPane"));
    m_infoText->setWordWrap(true);
    m_infoText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_infoText->setFont(window.smallFont());
    QPalette palette = m_infoText->palette();
    palette.setColor(QPalette::WindowText, window.blueColor());
    palette.setColor(QPalette::Window, window.widgetBackground());
    m_infoText->setPalette(palette);
    m_infoText->setAutoFillBackground(true);
    attachLayout()->attach(m_infoText, {A::parentAt(0), A::parentAt(0), A::parentAt(100), {}});

    auto *grid = new QGridLayout(m_elementGroup);
    const NamingEngine &engine = window.engine();
    for (int row = 0; row < 2; ++row) {
        const bool first = row == 0;
        grid->addWidget(
            new QLabel(first ? QStringLiteral("首字:") : QStringLiteral("末字:"), m_elementGroup),
            row, 0);
        // Box number and mask bit are both row * 5 + ordinal: ordinal 3 in the second row is 1 * 5
        // + 3 = 8.
        for (FiveElement e : Elements::all) {
            const int ordinal = Elements::ordinal(e);
            auto *box = new QCheckBox(Elements::chinese(e), m_elementGroup);
            box->setObjectName(QStringLiteral("elementCheck%1").arg(row * 5 + ordinal));
            // Stored before the usability test, because syncChecks and the row buttons go through
            // the disabled boxes too and would meet a null pointer otherwise.
            m_elementChecks[size_t(row * 5 + ordinal)] = box;
            grid->addWidget(box, row, 1 + ordinal);
            // Whether an element is usable is fixed with the project.
            if (engine.usableElements()[size_t(ordinal)] == 0) {
                box->setEnabled(false);
                continue;
            }
            box->setChecked(engine.elementMask().test(row * 5 + ordinal));
            // The signal is clicked and not toggled: setChecked in syncChecks and change emits no
            // clicked, so a tick set by the program never comes back as a user's edit.
            connect(box, &QCheckBox::clicked, this,
                    [this, first, e](bool ticked) { elementCheckHandler(first, e, ticked); });
        }
        auto *best = new QPushButton(QStringLiteral("仅用最佳五行"), m_elementGroup);
        auto *all = new QPushButton(QStringLiteral("使用可用五行"), m_elementGroup);
        const QString position = first ? QStringLiteral("First") : QStringLiteral("Last");
        best->setObjectName(QStringLiteral("bestElementOnlyButton") + position);
        all->setObjectName(QStringLiteral("allUsableElementsButton") + position);
        best->setFont(window.smallFont());
        all->setFont(window.smallFont());
        // Column 0 holds the caption and columns 1 to 5 the boxes, which leaves 6 and 7 for the
        // buttons.
        grid->addWidget(best, row, 6);
        grid->addWidget(all, row, 7);
        connect(best, &QPushButton::clicked, this,
                [this, first] { bestElementOnlyHandler(first); });
        connect(all, &QPushButton::clicked, this,
                [this, first] { allUsableElementsHandler(first); });
    }
    attachLayout()->attach(
        m_elementGroup,
        {A::parentAt(0), A::edgeOf(m_infoText, Qt::BottomEdge, 6), A::parentAt(100), {}});
    // Tied at both top and bottom, the pane takes whatever height is left between the group and 10
    // pixels above the content floor.
    attachLayout()->attach(m_baziPane,
                           {A::parentAt(0), A::edgeOf(m_elementGroup, Qt::BottomEdge, 6),
                            A::parentAt(100), A::edgeOf(contentFloor(), Qt::TopEdge, -10)});
}

// Runs at the end of every refreshStatus, so an undo or a loaded version shows up in the boxes
// without the engine being called again.
void ElementsPage::syncChecks()
{
    const BitSet &mask = mainWindow().engine().elementMask();
    for (int i = 0; i < 10; ++i)
        m_elementChecks[size_t(i)]->setChecked(mask.test(i));
}

void ElementsPage::elementCheckHandler(bool firstPosition, FiveElement element, bool ticked)
{
    mainWindow().engine().setElementAllowed(firstPosition, element, ticked);
    mainWindow().refreshStatus();
}

// Serves the row buttons, whose boxes have not been clicked and must be set here. Ordinal 2 of the
// last position is box 5 + 2 = 7.
void ElementsPage::change(bool firstPosition, FiveElement element, bool allowed)
{
    m_elementChecks[size_t((firstPosition ? 0 : 5) + Elements::ordinal(element))]->setChecked(
        allowed);
    mainWindow().engine().setElementAllowed(firstPosition, element, allowed);
    mainWindow().refreshStatus();
}

// Touches only the enabled boxes that differ from the goal, so a row that is already right adds
// nothing to the history. With ordinal 1 as the best and 0, 1 and 3 ticked, change runs twice, to
// forbid 0 and 3.
void ElementsPage::bestElementOnlyHandler(bool firstPosition)
{
    const FiveElement best = mainWindow().engine().bestElement();
    for (FiveElement e : Elements::all) {
        QCheckBox *box = m_elementChecks[size_t((firstPosition ? 0 : 5) + Elements::ordinal(e))];
        if (!box->isEnabled())
            continue;
        if (e == best && !box->isChecked())
            change(firstPosition, e, true);
        else if (e != best && box->isChecked())
            change(firstPosition, e, false);
    }
}

// Only adds: boxes already ticked are passed over, so no step is spent on them, and the other
// position is left alone.
void ElementsPage::allUsableElementsHandler(bool firstPosition)
{
    for (FiveElement e : Elements::all) {
        QCheckBox *box = m_elementChecks[size_t((firstPosition ? 0 : 5) + Elements::ordinal(e))];
        if (box->isEnabled() && !box->isChecked())
            change(firstPosition, e, true);
    }
}

void ElementsPage::onShow()
{
    try {
        const NamingEngine &engine = mainWindow().engine();
        // A pane already at an address under the BaZi prefix keeps its page, so coming back to the
        // tab does not reload it.
        if (!m_baziPane->currentUrl().startsWith(engine.baziPrefix()))
            m_baziPane->load(engine.baziUrl(), engine.baziFallbackText());
    } catch (...) {
        reportPageFailure(std::current_exception());
    }
}
