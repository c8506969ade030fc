#include "TextInputDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TextInputDialog::TextInputDialog(QWidget *parent, const QString &title, const QString &explanation)
    : DialogFrame(parent, title)
{
    grid()->addWidget(DialogFrame::explanation(parent, this, explanation), 0, 0, Qt::AlignCenter);
}

void TextInputDialog::finish(QWidget *field)
{
    grid()->addWidget(field, 1, 0, Qt::AlignCenter);
    grid()->addWidget(okCancelRow(&m_ok, &m_cancel), 2, 0, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &TextInputDialog::okHandler);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    field->setFocus();
}

void TextInputDialog::okHandler()
{
    m_value = fieldText();
    close();
}
