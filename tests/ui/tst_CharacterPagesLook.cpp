// The character pages over real generated projects (the shipped tables), at the window's size
// as it opens. With CX_GRAB_DIR set, each page is saved there as a PNG to be looked at.

#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/CharacterFilterPage.h"
#include "ui/MainWindow.h"

#include "data/SettingsGenerator.h"

#include <QBuffer>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

// Builds a settings record in memory, in place of a project file on disk. A failed write gives an
// empty array, which the caller has to test before it opens a window on it.
QByteArray generatedRecord(QChar surname, int year, int month, int day, int hour, int minute,
                           bool male)
{
    // One generator serves every data row, but the element table is loaded again at each call,
    // before anything is written.
    static SettingsGenerator generator;
    generator.loadElementTable();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!generator.writeSettings(QStringLiteral("pqd"), 362, surname, year, month, day, hour,
                                 minute, QString(), sexOf(male), buffer))
        return {};
    return bytes;
}

// Does nothing unless the variable is set, so ordinary runs write no pictures. The result of
// save() is not looked at: a folder that can't be written costs the pictures, not the test.
void grab(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("CX_GRAB_DIR");
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class tst_CharacterPagesLook : public QObject {
    Q_OBJECT
private slots:
    void realProjects_data();
    void realProjects();
};

// The name column goes into the PNG file names, which is why it is kept apart from the row title.
void tst_CharacterPagesLook::realProjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QChar>("surname");
    QTest::addColumn<QDateTime>("birth");
    QTest::addColumn<bool>("male");
    QTest::newRow("王, boy") << QStringLiteral("wang-boy") << QChar(u'王')
                             << QDateTime(QDate(1990, 5, 10), QTime(8, 30)) << true;
    QTest::newRow("李, girl") << QStringLiteral("li-girl") << QChar(u'李')
                              << QDateTime(QDate(2010, 5, 3), QTime(8, 0)) << false;
}

void tst_CharacterPagesLook::realProjects()
{
    QFETCH(QString, name);
    QFETCH(QChar, surname);
    QFETCH(QDateTime, birth);
    QFETCH(bool, male);
    Fixture::WorkFolder folder;
    const QByteArray record =
        generatedRecord(surname, birth.date().year(), birth.date().month(), birth.date().day(),
                        birth.time().hour(), birth.time().minute(), male);
    QVERIFY(!record.isEmpty());
    // Declared before the window, which holds its address, so that it is destroyed after it.
    ScriptedPrompts prompts;
    BrowserFactoryScope browsers(noBrowser());
    RecordWindow window(&prompts, record);
    window.openMainViewNow();
    QVERIFY(QTest::qWaitForWindowExposed(window.shell()));

    for (int index : {3, 4}) {
        window.showPage(index);
        // Lets the pending layout work run, since the widths compared below are only settled after
        // it.
        QCoreApplication::processEvents();
        // The cast is unchecked, so the loop may list only indexes of pages that really are a
        // CharacterFilterPage.
        auto *page = static_cast<CharacterFilterPage *>(window.pages()[size_t(index)]);
        const QString shot = name + QStringLiteral("-page%1").arg(index);
        grab(window.shell(), shot);
        const std::vector<CharTickBox *> shown = boxes(page);
        QVERIFY(!shown.empty());
        const bool star = std::any_of(shown.begin(), shown.end(),
                                      [](const CharTickBox *b) { return b->text() == u"★"; });
        // The star box belongs to page 3 alone, and only when the engine counts at least one
        // single-character name; page 4 must never show it.
        QCOMPARE(star, index == 3 && window.engine().firstCharCounts().value(SINGLE_NAME_KEY) > 0);
        // The 60-pixel columns hold the boxes: no sideways scrolling at the opening size.
        QScrollArea *scroller = charScroller(page);
        QVERIFY2(charGrid(page)->minimumWidth() <= scroller->viewport()->width(),
                 qPrintable(QStringLiteral("grid %1, viewport %2")
                                .arg(charGrid(page)->minimumWidth())
                                .arg(scroller->viewport()->width())));
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);

        // Every shipped character explains itself, so the pane shows its own text.
        CharTickBox *box = boxes(page)[boxes(page).size() / 2];
        // The event is handed straight to the box, so the real pointer plays no part. sendEvent()
        // returns after delivery, which lets the pane be read at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), box->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        const QString note = window.engine().charNote(box->removalKey().character);
        QVERIFY(!note.isEmpty());
        QCOMPARE(explanationText(page)->toPlainText(), note);
        grab(window.shell(), shot + QStringLiteral("-hover"));

        // Three characters of the grid brought to the front, one that has no candidate.
        QString quick;
        // min() keeps the index inside a small grid: with 30 boxes the picks are 5, 20 and 29.
        for (size_t i : {size_t(5), size_t(20), size_t(40)})
            quick.append(boxes(page)[std::min(i, boxes(page).size() - 1)]->text().front());
        // Both replies are queued before the click, because click() runs the whole lookup before
        // it returns.
        prompts.answers.enqueue(QMessageBox::Ok);
        prompts.lookups.enqueue(quick + QStringLiteral("龘"));
        const qsizetype asked = prompts.messages.size();
        quickLookupButton(page)->click();
        QCOMPARE(prompts.messages.size(), asked + 1);
        QVERIFY(prompts.messages.back().message.text.contains(QStringLiteral("\"龘\"")));
        // The character without a candidate is dropped from what the next lookup starts with; the
        // three found ones stay, in their order.
        QCOMPARE(prompts.nextLookupInitial(quickLookupButton(page)), quick);
        // The boxes are fetched anew, as the lookup has changed their order.
        QCOMPARE(boxes(page).front()->text().front(), quick.front());
        QCoreApplication::processEvents();
        grab(window.shell(), shot + QStringLiteral("-quick"));
    }
    QVERIFY(prompts.unexpected.isEmpty());
}

QTEST_MAIN(tst_CharacterPagesLook)
#include "tst_CharacterPagesLook.moc"
