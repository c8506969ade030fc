/*
 * Gives the program's dialogs a common frame: a fixed-size, application-modal window with a grid,
 * helpers for wrapped text and an OK/Cancel row, and a common way to place and run it. A derived
 * class fills the grid and names its OK button, and runModal() then sizes, places and shows the
 * dialog and blocks until it closes.
 */
#include "DialogFrame.h"

#include "ui/GuardedApplication.h"

#include "data/ProgramWords.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

DialogFrame::DialogFrame(QWidget *parent, const QString &title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_grid(new QGridLayout(this))
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    m_grid->setContentsMargins(5, 5, 5, 5);
    m_grid->setSpacing(5);
    // The preferred size, fixed: the user cannot resize the dialog.
    m_grid->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel *DialogFrame::explanation(QWidget *parent, QWidget *dialog, const QString &text)
{
    auto *label = new QLabel(text, dialog);
    // Taken before word wrap is set, while the hint is still the width of the unwrapped text.
    const int oneLine = label->sizeHint().width();
    QScreen *screen = parent ? parent->screen() : dialog->screen();
    const int twoThirds = screen ? 2 * screen->geometry().width() / 3 : oneLine;
    label->setWordWrap(true);
    // On a screen 1920 pixels wide the limit is 1280: a 400-pixel text stays on one line, a
    // 2000-pixel one wraps at 1280.
    label->setFixedWidth(std::min(oneLine, twoThirds));
    return label;
}

// Hands the buttons back through the two pointers, which must not be null. The caller connects
// them and puts the returned row into the grid.
QWidget *DialogFrame::okCancelRow(QPushButton **ok, QPushButton **cancel)
{
    auto *row = new QWidget(this);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    *ok = new QPushButton(ProgramWords::ok(), row);
    *cancel = new QPushButton(ProgramWords::cancel(), row);
    (*ok)->setObjectName(QStringLiteral("okButton"));
    (*cancel)->setObjectName(QStringLiteral("cancelButton"));
    grid->addWidget(*ok, 0, 0, Qt::AlignCenter);
    grid->addWidget(*cancel, 0, 1, Qt::AlignCenter);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Equal columns: each as wide as the wider button.
    const int width = std::max((*ok)->sizeHint().width(), (*cancel)->sizeHint().width());
    grid->setColumnMinimumWidth(0, width);
    grid->setColumnMinimumWidth(1, width);
    setOkButton(*ok);
    return row;
}

void DialogFrame::setOkButton(QPushButton *ok)
{
    // The default button is the one Enter presses in a dialog.
    ok->setDefault(true);
    ok->setAutoDefault(true);
}

QPoint DialogFrame::workAreaPlace(const QSize &workArea, const QSize &outer)
{
    // Half the spare space on each axis: a 400 by 300 window in a 1920 by 1040 area gives (760,
    // 370).
    return QPoint((workArea.width() - outer.width()) / 2, (workArea.height() - outer.height()) / 2);
}

void DialogFrame::place()
{
    QScreen *s = screen();
    if (!s)
        return;
    move(workAreaPlace(s->availableGeometry().size(), frameGeometry().size()));
}

void DialogFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; the dialog then stays where the user left it.
    if (!event->spontaneous())
        place();
}

void DialogFrame::runModal()
{
    // The size must be settled first, because place() computes the position from it.
    adjustSize();
    place();
    exec();
    GuardedApplication::endIfFailed();
}
