/*
 * Collects a surname, a sex and a birth date and time in one modal form and hands them back as a
 * BirthData, or nothing. The constructor builds the form and the static ask() runs it. The OK
 * handler is the only writer of m_value, and ask() reads it after the modal loop ends, so a dialog
 * closed any other way returns an empty optional.
 */
#include "BirthDataDialog.h"

#include "data/ProgramWords.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The system's short date format with the year in full: a two-digit year cannot tell 1950 from
// 2050.
QString dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Without this check "yyyy" would match "yy" twice and grow to eight letters. "yy/M/d" becomes
    // "yyyy/M/d".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The system's time format without seconds.
QString timeFormat()
{
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Either separator may stand before the seconds: "H:mm:ss" becomes "H:mm" and "H.mm.ss"
    // becomes "H.mm". A format without seconds passes unchanged.
    format.remove(QLatin1String(":ss"));
    format.remove(QLatin1String(".ss"));
    return format;
}

// A wrapping label with no width limit: it keeps its width on one line.
QLabel *unlimitedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Measured before word wrap is turned on, because the size hint of a wrapping label need not
    // be the width of one line.
    label->setMinimumWidth(label->sizeHint().width());
    label->setWordWrap(true);
    return label;
}

} // namespace

QString BirthDataDialog::trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    // For a text of blanks alone, begin has already reached end, so this loop does not run and
    // mid() yields an empty string.
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

BirthDataDialog::BirthDataDialog(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("定制起名"))
    , m_surname(new QLineEdit(this))
    , m_sex(new QComboBox(this))
    , m_date(new QDateEdit(this))
    , m_time(new QTimeEdit(this))
    , m_ok(new QPushButton(ProgramWords::ok(), this))
{
    m_surname->setObjectName(QStringLiteral("surnameField"));
    m_sex->setObjectName(QStringLiteral("sexChoice"));
    m_date->setObjectName(QStringLiteral("dateField"));
    m_time->setObjectName(QStringLiteral("timeField"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    QGridLayout *g = grid();

    g->addWidget(
        unlimitedLabel(QStringLiteral("每个人适用的名字因姓氏、性别、出生时间而不同："), this), 0,
        0, 1, 5, Qt::AlignCenter);

    g->addWidget(new QLabel(QStringLiteral("姓："), this), 1, 0);
    // Wide enough for one character in the field's own font, never narrower than 20 pixels.
    m_surname->setFixedWidth(
        std::max(20, m_surname->fontMetrics().horizontalAdvance(QStringLiteral("王")) + 12));
    g->addWidget(m_surname, 1, 1);

    // The OK handler compares the chosen text with "男", so the two strings must stay the same.
    m_sex->addItems({QStringLiteral("男"), QStringLiteral("女")});
    m_sex->setCurrentIndex(0);
    g->addWidget(m_sex, 1, 2);

    // One clock reading serves both fields, so date and time cannot fall on two sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setDisplayFormat(dateFormat());
    m_date->setCalendarPopup(true);
    m_date->setDate(now.date());
    g->addWidget(m_date, 1, 3);

    m_time->setDisplayFormat(timeFormat());
    m_time->setFrame(false);
    m_time->setTime(QTime(now.time().hour(), now.time().minute()));
    g->addWidget(m_time, 1, 4);

    g->addWidget(
        unlimitedLabel(QStringLiteral("注意：若当时实行夏令制，请把夏令时转成正常时间。"), this), 2,
        0, 1, 5, Qt::AlignCenter);

    g->addWidget(m_ok, 3, 0, 1, 5, Qt::AlignCenter);
    setOkButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &BirthDataDialog::birthDataOkHandler);
    m_surname->setFocus();
}

void BirthDataDialog::birthDataOkHandler()
{
    const QString surname = trimBlanks(m_surname->text());
    // A blank surname leaves m_value unset, yet the dialog still closes, so ask() returns nothing.
    if (!surname.isEmpty()) {
        const QDate d = m_date->date();
        const QTime t = m_time->time();
        // Filled by position, so the order matters: 5 March 1990, 08:30 gives 1990, 3, 5, 8, 30,
        // and the last value is true for "男".
        m_value = BirthData{surname,
                            d.year(),
                            d.month(),
                            d.day(),
                            t.hour(),
                            t.minute(),
                            m_sex->currentText() == QStringLiteral("男")};
    }
    close();
}

std::optional<BirthData> BirthDataDialog::ask(QWidget *parent)
{
    BirthDataDialog dialog(parent);
    dialog.runModal();
    return dialog.value();
}
