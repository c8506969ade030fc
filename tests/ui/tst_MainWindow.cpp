/*
 * Drives the main window as a user would: header layout, step tabs, undo, switching the library,
 * saving, loading versions and closing. Each test builds its own WindowFixture, queues the answers
 * and labels the prompts are to give back, clicks or picks, and then compares widgets, engine
 * state and recorded messages. The queueing has to come first, because the window asks while it is
 * still handling the click. The default project starts with 10 candidate names, the library "全组合"
 * and a single version, "出厂版本".
 */
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/StepPage.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace Fixture;
using E = FiveElement;

namespace {

// Appears in version names as 0315-093000: month and day, then hour, minute and second.
const QDateTime fixedNow(QDate(2026, 3, 15), QTime(9, 30, 0));

QRect geometryOf(QWidget *w)
{
    return w->geometry();
}

// The first pixel past the widget, one more than QRect::right() gives. A gap of 6 pixels between
// two neighbours therefore reads as rightEdge(left) == right->x() - 6, with no correction by one.
int rightEdge(QWidget *w)
{
    return w->x() + w->width();
}

int bottomEdge(QWidget *w)
{
    return w->y() + w->height();
}

// The separators in creation order: right of the library list, of "回退", of "存盘".
QList<QFrame *> separators(QWidget *shell)
{
    QList<QFrame *> out;
    // Direct children only, so that lines inside the step pages are not counted as part of the
    // header.
    for (QFrame *f : shell->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        // QLabel derives from QFrame, so the header's labels turn up in this search too; the shape
        // sorts them out.
        if (f->frameShape() == QFrame::VLine)
            out.append(f);
    }
    return out;
}

QLabel *versionCaption(QWidget *shell)
{
    for (QLabel *l : shell->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (l->text() == QStringLiteral("版本:"))
            return l;
    }
    return nullptr;
}

// Saves a set of 8 names as "0315-093000 妈妈".
void saveEightNamesAsMother(WindowFixture &f)
{
    f.engine().setClock([] { return fixedNow; });
    // Takes the project from 10 candidates to 8, so the saved version differs from the factory
    // one.
    f.engine().setElementAllowed(true, E::Water, false);
    f.prompts.labels.enqueue(QStringLiteral("妈妈"));
    f.prompts.answers.enqueue(QMessageBox::Ok);
    saveButton(f.window)->click();
    QCOMPARE(f.engine().selectedCount(), 8);
}

// The user picks an entry of a drop-down list.
void pick(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so it is sent by hand. The index changes first, as it does when a user picks an entry.
    emit combo->activated(index);
}

// The entry whose version the window holds as loaded, as the list shows it again after a
// cancelled switch to another entry (which loads nothing). Needs a second entry to switch to.
QString loadedVersion(WindowFixture &f)
{
    QComboBox *versions = versionCombo(f.window);
    if (versions->count() < 2)
        return QStringLiteral("(no other entry to switch to)");
    // The cancelled question is recorded like any other message, so a test has to compare its
    // message list before it calls this helper.
    f.prompts.answers.enqueue(QMessageBox::Cancel);
    pick(versions, versions->currentIndex() == 0 ? 1 : 0);
    return versions->currentText();
}

} // namespace

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void headerIsLaidOutRightToLeft();
    void headerShowsTheProject();
    void sevenStepTabsInOrder();
    void stepPageButtons_data();
    void stepPageButtons();
    void undoEnabledOnlyWithAStepToGoBackTo();
    void libraryCancelChangesNothing();
    void libraryOkSwitches();
    void pickingTheActiveLibraryAsksNothing();
    void saveShowsTheLabelAndStampAndPutsTheVersionFirst();
    void cancelledSaveSaysNothing();
    void failedSaveShowsWhy();
    void versionCancelLoadsNothing();
    void versionOkLoadsTheChosenVersion();
    void closing_data();
    void closing();
    void closingDeletesTheReportFiles();
    void textFromFilesAndTheUserIsShownAsText_data();
    void textFromFilesAndTheUserIsShownAsText();
};

// Walks the header from right to left and derives each expected position from the neighbour just
// checked, not from absolute pixels. Neighbouring controls are 12 pixels apart with the separator
// ending halfway: with the library list at x = 800, its separator ends at 794 and the undo button
// at 788.
void tst_MainWindow::headerIsLaidOutRightToLeft()
{
    WindowFixture f;
    MainWindow &w = f.window;
    QWidget *shell = w.shell();
    QCOMPARE(shell->frameGeometry().size(), QSize(900, 675));
    // The 900 x 675 above includes any window frame; positions inside the window go by the client
    // size, which can be smaller.
    const int width = shell->width();
    const int height = shell->height();
    const QList<QFrame *> seps = separators(shell);
    QCOMPARE(seps.size(), 3);
    QLabel *caption = versionCaption(shell);
    QVERIFY(caption);

    QComboBox *library = libraryCombo(w);
    QPushButton *undo = undoButton(w);
    QPushButton *save = saveButton(w);
    QComboBox *versions = versionCombo(w);
    QLabel *profile = profileLabel(w);
    QLabel *count = countLabel(w);

    QCOMPARE(rightEdge(library), width - 10);
    QCOMPARE(library->y(), 10);
    QCOMPARE(library->size(), library->sizeHint());

    QCOMPARE(rightEdge(seps[0]), library->x() - 6);
    // A separator reaches 2 pixels above and 2 pixels below the control it belongs to.
    QCOMPARE(seps[0]->y(), library->y() - 2);
    QCOMPARE(bottomEdge(seps[0]), bottomEdge(library) + 2);

    QCOMPARE(rightEdge(undo), library->x() - 12);
    QCOMPARE(undo->y(), library->y());

    QCOMPARE(rightEdge(seps[1]), undo->x() - 6);
    QCOMPARE(seps[1]->y(), undo->y() - 2);
    QCOMPARE(bottomEdge(seps[1]), bottomEdge(undo) + 2);

    QCOMPARE(rightEdge(save), undo->x() - 12);
    QCOMPARE(save->y(), undo->y());

    // The third separator spans the undo button's height, beside "存盘".
    QCOMPARE(rightEdge(seps[2]), save->x() - 6);
    QCOMPARE(seps[2]->y(), undo->y() - 2);
    QCOMPARE(bottomEdge(seps[2]), bottomEdge(undo) + 2);

    QCOMPARE(rightEdge(versions), save->x() - 12);
    QCOMPARE(versions->y(), undo->y());
    QCOMPARE(rightEdge(caption), versions->x() - 2);
    // Both halves are rounded down separately. A list 24 high and a caption 17 high give an offset
    // of 12 - 8 = 4, where (24 - 17) / 2 would give 3.
    QCOMPARE(caption->y(), versions->y() + versions->height() / 2 - caption->height() / 2);

    QCOMPARE(profile->x(), 10);
    QCOMPARE(profile->y(), undo->y() + undo->height() / 2 - profile->height() / 2);
    QCOMPARE(count->x(), rightEdge(profile) + 4);
    QCOMPARE(count->y(), profile->y());
    QCOMPARE(count->size(), count->sizeHint());

    // The tabs begin 24 pixels below the profile line and take all the height that is left. If the
    // profile ends at 30, they start at 54 and are height - 54 tall.
    QCOMPARE(geometryOf(stepTabs(w)),
             QRect(0, bottomEdge(profile) + 24, width, height - bottomEdge(profile) - 24));
    // Nothing of the header overlaps.
    QVERIFY(rightEdge(count) < caption->x());
}

void tst_MainWindow::headerShowsTheProject()
{
    WindowFixture f;
    MainWindow &w = f.window;
    QCOMPARE(w.shell()->windowTitle(), QStringLiteral("澄心阁3.8.6"));
    QCOMPARE(profileLabel(w)->text(), f.engine().profileText());
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:10"));
    QCOMPARE(libraryCombo(w)->count(), 2);
    QCOMPARE(libraryCombo(w)->itemText(0), QStringLiteral("主流名"));
    QCOMPARE(libraryCombo(w)->itemText(1), QStringLiteral("全组合"));
    QCOMPARE(libraryCombo(w)->currentText(), QStringLiteral("全组合")); // generated project
    QVERIFY(!libraryCombo(w)->isEditable());
    QCOMPARE(versionCombo(w)->count(), 1);
    QCOMPARE(versionCombo(w)->currentText(), QStringLiteral("出厂版本"));
    QCOMPARE(w.currentVersion(), QStringLiteral("出厂版本"));
    QCOMPARE(saveButton(w)->text(), QStringLiteral("存盘"));
    QCOMPARE(undoButton(w)->text(), QStringLiteral("回退"));
    QVERIFY(!progressBar(w)); // the splash is gone
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void tst_MainWindow::sevenStepTabsInOrder()
{
    WindowFixture f;
    QTabWidget *tabs = stepTabs(f.window);
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    QCOMPARE(texts, QStringList({"起始页", "智能推荐", "选五行", "选首字", "选末字", "逐个选",
                                 "专家点评"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(int(f.window.pages().size()), 7);
    for (int i = 0; i < 7; ++i) {
        // A page's own index, its place in pages() and its tab must agree, since showPage() and
        // the tests address pages by that one number.
        QCOMPARE(f.window.pages()[size_t(i)]->pageIndex(), i);
        QCOMPARE(tabs->widget(i), f.window.pages()[size_t(i)]);
    }
}

void tst_MainWindow::stepPageButtons_data()
{
    // The percentages place a button along the page's inner width. The first page has no way back
    // and the last no way on; for the last, nextPercent is not looked at because the text is
    // empty.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("prevPercent");  // -1: no "上一步"
    QTest::addColumn<QString>("nextText"); // empty: no next button
    QTest::addColumn<int>("nextPercent");
    QTest::newRow("first") << 0 << -1 << "开始筛选" << 50;
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("page %d", i) << i << 33 << "下一步" << 66;
    QTest::newRow("last") << 6 << 50 << "" << 0;
}

void tst_MainWindow::stepPageButtons()
{
    QFETCH(int, index);
    QFETCH(int, prevPercent);
    QFETCH(QString, nextText);
    QFETCH(int, nextPercent);
    WindowFixture f;
    // Differs from the 900 x 675 the window opens with, so the buttons must have followed a
    // resize.
    f.window.shell()->resize(1000, 700);
    f.window.showPage(index);
    StepPage *page = f.window.pages()[size_t(index)];
    // The resize reaches the tab's page through posted layout requests.
    QCoreApplication::processEvents();
    const int clientWidth = page->width() - 12;
    const int bottom = page->height() - 6;
    if (prevPercent < 0) {
        QVERIFY(!prevButton(page));
    } else {
        QVERIFY(prevButton(page));
        QCOMPARE(prevButton(page)->text(), QStringLiteral("上一步"));
        // The page has a margin of 6 on either side. For a page 1000 wide, clientWidth is 988, 33
        // percent of it is 326 in whole pixels, and the button starts at 6 + 326 - 20 = 312.
        QCOMPARE(prevButton(page)->x(), 6 + clientWidth * prevPercent / 100 - 20);
        QCOMPARE(bottomEdge(prevButton(page)), bottom);
        QCOMPARE(prevButton(page)->size(), prevButton(page)->sizeHint());
    }
    if (nextText.isEmpty()) {
        QVERIFY(!nextButton(page));
    } else {
        QVERIFY(nextButton(page));
        QCOMPARE(nextButton(page)->text(), nextText);
        QCOMPARE(nextButton(page)->x(), 6 + clientWidth * nextPercent / 100 - 20);
        QCOMPARE(bottomEdge(nextButton(page)), bottom);
    }
}

void tst_MainWindow::undoEnabledOnlyWithAStepToGoBackTo()
{
    WindowFixture f;
    MainWindow &w = f.window;
    QVERIFY(!undoButton(w)->isEnabled());
    f.engine().setElementAllowed(true, E::Water, false);
    // The engine was changed directly and not through a page, so the window is told to bring its
    // count and undo button up to date.
    w.refreshStatus();
    QVERIFY(undoButton(w)->isEnabled());
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:8"));
    undoButton(w)->click();
    // The history holds the starting state as its first entry, so a size of 1 means that there is
    // nothing to undo.
    QCOMPARE(f.engine().selectionHistory().size(), size_t(1));
    QVERIFY(!undoButton(w)->isEnabled());
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:10"));
}

void tst_MainWindow::libraryCancelChangesNothing()
{
    WindowFixture f;
    MainWindow &w = f.window;
    f.prompts.answers.enqueue(QMessageBox::Cancel);
    pick(libraryCombo(w), 0);
    QCOMPARE(f.prompts.texts(), QStringList{"切换名字库后，之前的筛选结果会重置，确定？"});
    const Prompts::Message &m = f.prompts.messages.front().message;
    QCOMPARE(m.title, QString());
    QCOMPARE(m.icon, QMessageBox::NoIcon);
    QCOMPARE(m.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(f.prompts.messages.front().parent, w.shell());
    QVERIFY(f.engine().fullCombination());
    QCOMPARE(f.engine().selectedCount(), 10);
    // The list had already moved to entry 0 when the question came, so after a Cancel the window
    // has to set it back.
    QCOMPARE(libraryCombo(w)->currentText(), QStringLiteral("全组合"));
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:10"));
}

void tst_MainWindow::libraryOkSwitches()
{
    WindowFixture f;
    MainWindow &w = f.window;
    f.prompts.answers.enqueue(QMessageBox::Ok);
    pick(libraryCombo(w), 0);
    QVERIFY(!f.engine().fullCombination());
    // The record has no mainstream names: the mainstream library is empty.
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:0"));
    QCOMPARE(libraryCombo(w)->currentText(), QStringLiteral("主流名"));
    QVERIFY(f.prompts.unexpected.isEmpty());
}

void tst_MainWindow::pickingTheActiveLibraryAsksNothing()
{
    WindowFixture f;
    // Entry 1 is current already, so the index does not change, but activated() is still sent, as
    // Qt does when a user picks the current entry again.
    pick(libraryCombo(f.window), 1);
    QVERIFY(f.prompts.messages.isEmpty());
    QVERIFY(f.engine().fullCombination());
}

void tst_MainWindow::saveShowsTheLabelAndStampAndPutsTheVersionFirst()
{
    WindowFixture f;
    MainWindow &w = f.window;
    f.engine().setClock([] { return fixedNow; });
    f.prompts.labels.enqueue(QStringLiteral("全家"));
    f.prompts.answers.enqueue(QMessageBox::Ok);
    saveButton(w)->click();
    // This is the text the label prompt was offered to start with, not the text it returned.
    QCOMPARE(f.prompts.labelInitials, QList<std::optional<QString>>{QStringLiteral("全家")});
    // The message puts the label before the stamp without a space, while the version's name puts
    // the stamp first: 全家0315-093000 here, 0315-093000 全家 in the list.
    QCOMPARE(f.prompts.texts(), QStringList{"全家0315-093000存盘成功！"});
    QCOMPARE(f.prompts.messages.front().message.icon, QMessageBox::Information);
    QCOMPARE(f.prompts.messages.front().message.buttons, QMessageBox::Ok);
    QCOMPARE(f.prompts.messages.front().message.title, QString());
    QCOMPARE(versionCombo(w)->count(), 2);
    QCOMPARE(versionCombo(w)->itemText(0), QStringLiteral("0315-093000 全家"));
    QCOMPARE(versionCombo(w)->itemText(1), QStringLiteral("出厂版本"));
    QCOMPARE(versionCombo(w)->currentText(), QStringLiteral("0315-093000 全家"));
    QCOMPARE(loadedVersion(f), QStringLiteral("0315-093000 全家"));
}

void tst_MainWindow::cancelledSaveSaysNothing()
{
    WindowFixture f;
    f.prompts.labels.enqueue(std::nullopt);
    saveButton(f.window)->click();
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(versionCombo(f.window)->count(), 1);
}

void tst_MainWindow::failedSaveShowsWhy()
{
    WindowFixture f;
    MainWindow &w = f.window;
    // A plain file where the folder of saved versions belongs: nothing can be written there.
    writeFile(QStringLiteral("saved"), "not a folder");
    f.prompts.labels.enqueue(QStringLiteral("爸爸"));
    f.prompts.answers.enqueue(QMessageBox::Ok);
    saveButton(w)->click();
    QCOMPARE(f.prompts.messages.size(), 1);
    const QString text = f.prompts.messages.front().message.text;
    QVERIFY2(text.startsWith(QStringLiteral("存盘失败")), qPrintable(text));
    QVERIFY2(text.contains(f.engine().lastSaveError()), qPrintable(text));
    // contains() is true for an empty string, so without this check the one above would also pass
    // when no reason was given.
    QVERIFY(!f.engine().lastSaveError().isEmpty());
    QVERIFY(!text.contains(QStringLiteral("存盘成功")));
    QCOMPARE(versionCombo(w)->count(), 1);
    QCOMPARE(w.currentVersion(), QStringLiteral("出厂版本"));
}

void tst_MainWindow::versionCancelLoadsNothing()
{
    WindowFixture f;
    MainWindow &w = f.window;
    saveEightNamesAsMother(f);
    // Now the result (7 names) differs from the version last saved (8), so an unwanted load would
    // show in the count.
    f.engine().setElementAllowed(false, E::Water, false); // 7 names
    w.refreshStatus();

    f.prompts.answers.enqueue(QMessageBox::Cancel);
    pick(versionCombo(w), 1); // 出厂版本
    QCOMPARE(f.prompts.texts().constLast(),
             QStringLiteral("确定要装载版本\"出厂版本\"覆盖当前结果？"));
    QCOMPARE(f.engine().selectedCount(), 7);
    QCOMPARE(versionCombo(w)->currentText(), QStringLiteral("0315-093000 妈妈"));
    QCOMPARE(loadedVersion(f), QStringLiteral("0315-093000 妈妈"));
}

void tst_MainWindow::versionOkLoadsTheChosenVersion()
{
    WindowFixture f;
    MainWindow &w = f.window;
    saveEightNamesAsMother(f);

    f.prompts.answers.enqueue(QMessageBox::Ok);
    pick(versionCombo(w), 1); // 出厂版本
    QCOMPARE(f.engine().selectedCount(), 10);
    QCOMPARE(countLabel(w)->text(), QStringLiteral("候选名:10"));
    QCOMPARE(loadedVersion(f), QStringLiteral("出厂版本"));
    // The step that excluded Water was in the history before; after loading there is nothing left
    // to go back to.
    QVERIFY(!undoButton(w)->isEnabled());

    // The way back to the saved version: its 8 names return although the engine held 10 just
    // before.
    f.prompts.answers.enqueue(QMessageBox::Ok);
    pick(versionCombo(w), 0);
    QCOMPARE(f.engine().selectedCount(), 8);
    QCOMPARE(versionCombo(w)->currentText(), QStringLiteral("0315-093000 妈妈"));
    QVERIFY(f.prompts.unexpected.isEmpty());
}

// Each row scripts one way through the closing dialogue. The answers are given in the order the
// boxes appear, and an empty label is a cancelled label prompt. boxes is the number of messages
// that must have been shown, and versionsSaved counts the versions beyond the factory one.
void tst_MainWindow::closing_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<std::optional<QString>>("label");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("versionsSaved");
    using B = QMessageBox::StandardButton;
    const auto yes = QList<B>{QMessageBox::Yes};
    QTest::newRow("nothing to save: no question")
        << false << QList<B>{} << std::optional<QString>() << false << 0 << true << 0;
    // One box, the question itself: unlike the save button, closing reports no success.
    QTest::newRow("Yes saves, then closes")
        << true << yes << std::optional<QString>(QStringLiteral("全家")) << false << 1 << true << 1;
    QTest::newRow("No closes without saving")
        << true << QList<B>{QMessageBox::No} << std::optional<QString>() << false << 1 << true << 0;
    QTest::newRow("Yes, label cancelled: closes without saving")
        << true << yes << std::optional<QString>() << false << 1 << true << 0;
    // After a failed save a second box gives the reason. Here No keeps the window open; in the
    // next row Yes closes it and gives up the changes.
    QTest::newRow("Yes, the save fails, No: stays open")
        << true << QList<B>{QMessageBox::Yes, QMessageBox::No}
        << std::optional<QString>(QStringLiteral("全家")) << true << 2 << false << 0;
    QTest::newRow("Yes, the save fails, Yes: closes")
        << true << QList<B>{QMessageBox::Yes, QMessageBox::Yes}
        << std::optional<QString>(QStringLiteral("全家")) << true << 2 << true << 0;
}

void tst_MainWindow::closing()
{
    QFETCH(bool, dirty);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(std::optional<QString>, label);
    QFETCH(bool, saveFails);
    QFETCH(int, boxes);
    QFETCH(bool, closed);
    QFETCH(int, versionsSaved);

    WindowFixture f;
    MainWindow &w = f.window;
    if (dirty) {
        f.engine().setElementAllowed(true, E::Water, false);
        w.refreshStatus();
    }
    if (saveFails)
        writeFile(QStringLiteral("saved"), "not a folder");
    for (auto a : answers)
        f.prompts.answers.enqueue(a);
    // Queued in every row; where no save is attempted it is simply left over.
    f.prompts.labels.enqueue(label);

    // Closing is expected to delete the shell, and the QPointer then turns null, which is how an
    // open window is told from a closed one. The MainWindow object belongs to the fixture and
    // outlives its shell.
    QPointer<QWidget> shell = w.shell();
    shell->close();
    // A deferred deletion waits for an event loop, and none is running here, so the pending
    // deletions are delivered by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(f.prompts.messages.size(), boxes);
    if (boxes > 0)
        QCOMPARE(f.prompts.messages.front().message.text,
                 QStringLiteral("您的筛选结果没有存盘，需要存盘吗？"));
    if (boxes > 1) {
        const Prompts::Message &second = f.prompts.messages.at(1).message;
        QVERIFY(second.text.contains(f.engine().lastSaveError()));
        QCOMPARE(second.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(shell.isNull(), closed);
    QCOMPARE(int(f.engine().savedVersions().size()) - 1, versionsSaved);
}

void tst_MainWindow::closingDeletesTheReportFiles()
{
    WindowFixture f;
    writeFile(QStringLiteral("bazi.htm"), "<html></html>");
    writeFile(QStringLiteral("quick.htm"), "<html></html>");
    // The counter-example: closing must delete the two reports by name and not everything that
    // ends in .htm.
    writeFile(QStringLiteral("other.htm"), "<html></html>");
    QPointer<QWidget> shell = f.window.shell();
    shell->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shell.isNull());
    QVERIFY(!QFile::exists(QStringLiteral("bazi.htm")));
    QVERIFY(!QFile::exists(QStringLiteral("quick.htm")));
    QVERIFY(QFile::exists(QStringLiteral("other.htm")));
    QVERIFY(f.prompts.messages.isEmpty());
}

void tst_MainWindow::textFromFilesAndTheUserIsShownAsText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    QTest::newRow("heading") << QStringLiteral("<h1>x</h1>");
    QTest::newRow("image") << QStringLiteral("<img src=x>");
}

void tst_MainWindow::textFromFilesAndTheUserIsShownAsText()
{
    QFETCH(QString, markup);
    // A birth place in "set.db", and a label the user types.
    SettingsRecord record = standardRecord();
    record.birthPlace = markup;
    WindowFixture f(record);
    MainWindow &w = f.window;
    QWidget *shell = w.shell();
    QVERIFY(profileLabel(w)->text().contains(markup));
    // Drawn as the characters they are: on one line, as wide as the text itself.
    QLabel plain(profileLabel(w)->text());
    // By default a QLabel guesses whether its text is rich text. This one is forced to take it
    // literally, so equal size hints mean the profile label does too: as markup, <b>x</b> would be
    // as wide as a single bold x.
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(profileLabel(w)->font());
    QCOMPARE(profileLabel(w)->sizeHint(), plain.sizeHint());
    QCOMPARE(shell->frameGeometry().size(), QSize(900, 675));

    f.engine().setClock([] { return fixedNow; });
    f.prompts.labels.enqueue(markup);
    f.prompts.answers.enqueue(QMessageBox::Ok);
    saveButton(w)->click();
    QCOMPARE(versionCombo(w)->itemText(0), QStringLiteral("0315-093000 ") + markup);
    QCOMPARE(f.prompts.texts(), QStringList{markup + QStringLiteral("0315-093000存盘成功！")});
    f.prompts.answers.enqueue(QMessageBox::Cancel);
    pick(versionCombo(w), 0);
    QVERIFY(f.prompts.texts().constLast().contains(markup));
    // Every box the program shows, these two included, shows its message as it is.
    for (const ScriptedPrompts::Asked &asked : f.prompts.messages) {
        // Builds the real box from each recorded message without running it, so its text format
        // can be examined.
        const std::unique_ptr<QMessageBox> box = WidgetPrompts::makeBox(shell, asked.message);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), asked.message.text);
    }
    QCOMPARE(shell->frameGeometry().size(), QSize(900, 675));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
