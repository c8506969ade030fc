/*
 * Works BirthDataDialog through its own fields and keys and checks what it gives back. Some tests
 * show the dialog without blocking, press OK and read value(); others go through the blocking
 * ask(), so their input has to be queued beforehand and runs inside the modal loop. The rest check
 * the starting values, the window frame and the trimming rule that decides whether a surname
 * counts as empty.
 */
#include "ui/BirthDataDialog.h"

#include "Keyboard.h"
#include "WidgetNames.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(std::optional<BirthData>)

namespace {

// Runs the action on the dialog once it is open, inside ask()'s modal loop.
void whenOpen(const std::function<void(BirthDataDialog &)> &action)
{
    // A zero timer fires once the event loop runs, which here is the modal loop that ask() starts.
    // The call must therefore come before ask(), since nothing after ask() runs until the dialog
    // has closed.
    QTimer::singleShot(0, qApp, [action] {
        // The dialog is created inside ask(), so the test has no pointer to it and finds it as the
        // active modal widget. The cast gives null if another window is modal.
        auto *dialog = dynamic_cast<BirthDataDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(*dialog);
    });
}

} // namespace

class tst_BirthDataDialog : public QObject {
    Q_OBJECT
private slots:
    void okBuildsTheRecord_data();
    void okBuildsTheRecord();
    void enterPressesOk();
    void escapeAndCloseGiveNothing_data();
    void escapeAndCloseGiveNothing();
    void startsEmptyWithBoyAndNow();
    void frame();
    void trimming_data();
    void trimming();
};

void tst_BirthDataDialog::okBuildsTheRecord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("surname"); // empty: nothing returned
    // Not looked at in rows with an empty surname, as the test returns before comparing the
    // record.
    QTest::addColumn<bool>("male");

    QTest::newRow("boy in March at 23:59")
        << "王" << 0 << QDate(2010, 3, 17) << QTime(23, 59) << "王" << true;
    QTest::newRow("girl at midnight")
        << "李" << 1 << QDate(1950, 1, 1) << QTime(0, 0) << "李" << false;
    QTest::newRow("empty surname") << "" << 0 << QDate(2010, 5, 17) << QTime(8, 0) << "" << true;
    QTest::newRow("one blank") << " " << 0 << QDate(2010, 5, 17) << QTime(8, 0) << "" << true;
    QTest::newRow("a tab") << "\t" << 0 << QDate(2010, 5, 17) << QTime(8, 0) << "" << true;
    // U+3000 is not among the blanks the dialog trims, so the surname is not empty and a record
    // comes back.
    QTest::newRow("ideographic space is a surname")
        << QString(QChar(0x3000)) << 0 << QDate(2010, 5, 17) << QTime(8, 0)
        << QString(QChar(0x3000)) << true;
    // The whole text, trimmed: the start-up refuses more than one character.
    QTest::newRow("a compound surname, whole")
        << "欧阳" << 0 << QDate(2010, 5, 17) << QTime(8, 0) << "欧阳" << true;
    QTest::newRow("a trailing blank, trimmed")
        << "王 " << 0 << QDate(2010, 5, 17) << QTime(8, 0) << "王" << true;
    QTest::newRow("a full name, whole")
        << "王小明" << 1 << QDate(2010, 5, 17) << QTime(8, 0) << "王小明" << false;
}

// Fills in the fields, clicks OK and compares the record part by part. The dialog is only shown,
// not run modally, so the click returns here and value() can be read afterwards.
void tst_BirthDataDialog::okBuildsTheRecord()
{
    QFETCH(QString, typed);
    QFETCH(int, sex);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, surname);
    QFETCH(bool, male);

    BirthDataDialog dialog(nullptr);
    dialog.show();
    typeText(surnameField(&dialog), typed);
    sexChoice(&dialog)->setCurrentIndex(sex);
    dateField(&dialog)->setDate(date);
    timeField(&dialog)->setTime(time);
    okButton(&dialog)->click();

    // OK closes the dialog with a blank surname too; only the empty value() tells the two cases
    // apart.
    QVERIFY(!dialog.isVisible());
    if (surname.isEmpty()) {
        QVERIFY(!dialog.value());
        return;
    }
    QVERIFY(dialog.value());
    const BirthData &b = *dialog.value();
    QCOMPARE(b.surname, surname);
    QCOMPARE(b.year, date.year());
    QCOMPARE(b.month, date.month());
    QCOMPARE(b.day, date.day());
    QCOMPARE(b.hour, time.hour());
    QCOMPARE(b.minute, time.minute());
    QCOMPARE(b.male, male);
}

// Return pressed in the surname field must trigger OK, the default button, and make ask() return
// the record. The month is counted from 1, so May gives 5.
void tst_BirthDataDialog::enterPressesOk()
{
    whenOpen([](BirthDataDialog &d) {
        dateField(&d)->setDate(QDate(2010, 5, 17));
        timeField(&d)->setTime(QTime(8, 30));
        typeText(surnameField(&d), QStringLiteral("张"));
        QTest::keyClick(surnameField(&d), Qt::Key_Return);
    });
    const std::optional<BirthData> b = BirthDataDialog::ask(nullptr);
    QVERIFY(b);
    QCOMPARE(b->surname, QStringLiteral("张"));
    QCOMPARE(b->month, 5);
    QCOMPARE(b->minute, 30);
}

void tst_BirthDataDialog::escapeAndCloseGiveNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

// A surname is typed first, so an empty result shows that the input was dropped and not merely
// missing.
void tst_BirthDataDialog::escapeAndCloseGiveNothing()
{
    QFETCH(bool, escape);
    whenOpen([escape](BirthDataDialog &d) {
        typeText(surnameField(&d), QStringLiteral("王"));
        if (escape)
            QTest::keyClick(surnameField(&d), Qt::Key_Escape);
        else
            d.close();
    });
    QVERIFY(!BirthDataDialog::ask(nullptr));
}

void tst_BirthDataDialog::startsEmptyWithBoyAndNow()
{
    BirthDataDialog dialog(nullptr);
    QCOMPARE(surnameField(&dialog)->text(), QString());
    QCOMPARE(sexChoice(&dialog)->count(), 2);
    QCOMPARE(sexChoice(&dialog)->currentText(), QStringLiteral("男"));
    QCOMPARE(sexChoice(&dialog)->itemText(1), QStringLiteral("女"));
    QVERIFY(!sexChoice(&dialog)->isEditable());
    QCOMPARE(dateField(&dialog)->date(), QDate::currentDate());
    QVERIFY(dateField(&dialog)->calendarPopup());
    // A two-digit year could not tell 1950 from 2050.
    QVERIFY(dateField(&dialog)->displayFormat().contains(QLatin1String("yyyy")));
    QVERIFY(!timeField(&dialog)->displayFormat().contains(QLatin1String("ss")));
    // The display format has no seconds, so they are cleared and no hidden value remains.
    QCOMPARE(timeField(&dialog)->time().second(), 0);
    // With the seconds cleared the field may lag up to 59 seconds behind the clock even at once;
    // the 120 seconds leave room for that and for the time the test takes.
    QVERIFY(qAbs(timeField(&dialog)->time().secsTo(QTime::currentTime())) < 120);
    QVERIFY(!timeField(&dialog)->hasFrame());
    // A second character is not cut off: the start-up judges the whole surname.
    typeText(surnameField(&dialog), QStringLiteral("欧阳"));
    QCOMPARE(surnameField(&dialog)->text(), QStringLiteral("欧阳"));
}

void tst_BirthDataDialog::frame()
{
    QWidget parent;
    BirthDataDialog dialog(&parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("定制起名"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(okButton(&dialog)->isDefault());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog.parentWidget(), &parent);

    // The size and place are checked from inside runModal(), once the dialog is on screen, and
    // hence through a timer set before it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The preferred size, fixed, in the middle of the work area (its offset not added).
        const QRect area = dialog.screen()->availableGeometry();
        // Equal minimum and maximum sizes are what makes the window impossible to resize.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.pos(),
                 DialogFrame::workAreaPlace(area.size(), dialog.frameGeometry().size()));
        // Ends the modal loop; without it runModal() below would not return.
        dialog.close();
    });
    dialog.runModal();
}

void tst_BirthDataDialog::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks of all four kinds") << " \t\r\n王\n"
                                              << "王";
    QTest::newRow("inner blank stays") << " 王 李 "
                                       << "王 李";
    // QString::trimmed() would remove this space and the no-break space of the next row, so it
    // cannot stand in for trimBlanks().
    QTest::newRow("ideographic space stays")
        << QString::fromUtf16(u"\u3000王\u3000") << QString::fromUtf16(u"\u3000王\u3000");
    QTest::newRow("no-break space stays")
        << QString::fromUtf16(u"\u00a0") << QString::fromUtf16(u"\u00a0");
    // Trimmed to nothing, such a text counts as no surname, which is why OK then returns no
    // record.
    QTest::newRow("all blank") << " \t "
                               << "";
}

void tst_BirthDataDialog::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(BirthDataDialog::trimBlanks(text), trimmed);
}

QTEST_MAIN(tst_BirthDataDialog)
#include "tst_BirthDataDialog.moc"
