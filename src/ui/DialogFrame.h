#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;

// The frame the three input dialogs share: an application-modal dialog over its parent with a
// title bar and close box but no resize, minimise or maximise controls, a grid with 5-pixel
// margins and spacing, "确定" as the default button, its preferred size, and its place in the
// middle of the work area of its monitor.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    DialogFrame(QWidget *parent, const QString &title);

    QGridLayout *grid() const { return m_grid; }

    // Sizes the dialog, places it and runs it until it is closed.
    void runModal();

    // A wrapping explanation whose width is the smaller of its width on one line and two thirds
    // of the width of the parent's monitor, so a long text wraps and the dialog grows downwards.
    static QLabel *explanation(QWidget *parent, QWidget *dialog, const QString &text);
    // The row of "确定" and "取消", each centred in one of two equal columns.
    QWidget *okCancelRow(QPushButton **ok, QPushButton **cancel);
    // Makes the button the one Enter presses.
    void setOkButton(QPushButton *ok);

    // x = (W - w) / 2, y = (H - h) / 2 on the work area W x H of the dialog's monitor, the
    // outer size w x h; the work area's own offset is not added.
    static QPoint workAreaPlace(const QSize &workArea, const QSize &outer);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void place();

    QGridLayout *const m_grid;
};
