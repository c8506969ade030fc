/*
 * Drives a ServicePane with a FakeBrowser in place of a real one, so that each test decides when a
 * page arrives, when its load completes and which title it has. A load shows a placeholder and
 * then navigates; a completion or the time limit ends it, and the page's address and title then
 * decide whether the network message is raised. The results are read from the fake's recorded
 * calls, from the scripted prompts and from the loadChecked signal. Text mode, where no browser
 * can be had, is tested with the same pane. Nothing here touches the network.
 */
#include "FakeBrowser.h"
#include "PaneText.h"
#include "ScriptedPrompts.h"
#include "WindowFixture.h"

#include "ui/ServicePane.h"

#include "engine/ServiceLinks.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Needed for an optional title to be a column of test data, as QFETCH reads its values out of
// QVariant.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A pane of the service alone in a window, its browser a fake (or none).
struct PaneFixture {
    // Without a browser the pane falls back to text mode, and browsers.made stays empty.
    explicit PaneFixture(bool withBrowser = true)
        : scope(withBrowser ? browsers.factory() : noBrowser())
        , pane(&window, 0, prompts)
    {
        window.resize(400, 300);
        pane.resize(400, 300);
    }

    // Only for a fixture with a browser: in text mode the list is empty and has no front element.
    FakeBrowser &browser() { return *browsers.made.front(); }

    ScriptedPrompts prompts;
    FakeBrowsers browsers;
    // Declared after browsers, whose address the factory captures, and before pane, so that the
    // factory is in place when the pane is built.
    BrowserFactoryScope scope;
    QWidget window;
    // Declared after window, its parent, so that it is destroyed first and leaves the window's
    // children. In the other order the window would try to delete a member of this struct.
    ServicePane pane;
};

// Written out here instead of taken from ServicePane, so that a change to the wording shows up as
// a failing test.
const QString networkText = QStringLiteral(
    "您的网络不给力，请稍后再试。筛选名字和保存不需要网络，您仍可以进入其他步骤进行筛选。");

} // namespace

class tst_WebPane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textModeShowsTheLatestFallback();
    void aBrowserThatCannotBeMadeGivesTextMode();
    void loadShowsThePlaceholderThenNavigates();
    void loadingEndsWithTheNextCompletion_data();
    void loadingEndsWithTheNextCompletion();
    void aSecondLoadStopsTheFirst();
    void thePlaceholdersOwnCompletionIsIgnored();
    void titleCheck_data();
    void titleCheck();
    void aLinkFollowedInThePaneIsCheckedToo();
    void aPageElsewhereFailsWhateverItsTitle_data();
    void aPageElsewhereFailsWhateverItsTitle();
    void aLoadThatNeverCompletesIsStoppedByTheTimeLimit();
    void atTheTimeLimitThePageThatArrivedIsChecked_data();
    void atTheTimeLimitThePageThatArrivedIsChecked();
    void aTitleReadOvertakenByANewLoadIsDropped();
};

// No server has to listen on this port, as the fake opens no connection; the address only has to
// compare equal to those the tests load.
void tst_WebPane::initTestCase()
{
    // The pages of these tests stand on the service.
    ServiceLinks::setServiceBase(QStringLiteral("http://127.0.0.1:1"));
}

void tst_WebPane::cleanupTestCase()
{
    ServiceLinks::setServiceBase(QString());
}

void tst_WebPane::textModeShowsTheLatestFallback()
{
    PaneFixture f(false);
    QVERIFY(!hasBrowser(&f.pane));
    // Text mode has no page, so the pane gives this fixed word as its address, before and after a
    // load.
    QCOMPARE(f.pane.currentUrl(), QStringLiteral("textFailover"));
    f.pane.load(QStringLiteral("http://127.0.0.1:1/a"), QStringLiteral("第一段"));
    // In text mode a load is over as soon as load() returns: there is no completion to wait for.
    QVERIFY(!f.pane.isLoading());
    f.pane.load(QStringLiteral("http://127.0.0.1:1/b"), QStringLiteral("第二段"));
    QCOMPARE(fallbackShown(&f.pane), QStringLiteral("第二段"));
    QVERIFY(!f.pane.isLoading());
    QCOMPARE(f.pane.currentUrl(), QStringLiteral("textFailover"));
    QTextEdit *text = fallbackText(&f.pane);
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(f.prompts.messages.isEmpty());
}

void tst_WebPane::aBrowserThatCannotBeMadeGivesTextMode()
{
    ScriptedPrompts prompts;
    // The factory throws while the pane is being built. The exception must not leave the
    // constructor; the pane has to come out usable, in text mode and without a message.
    BrowserFactoryScope scope([](QWidget *) -> std::unique_ptr<BrowserControl> {
        throw std::runtime_error("no GL here");
    });
    QWidget window;
    ServicePane pane(&window, 0, prompts);
    QVERIFY(!hasBrowser(&pane));
    pane.load(QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("文字"));
    QCOMPARE(fallbackShown(&pane), QStringLiteral("文字"));
    QVERIFY(prompts.messages.isEmpty());
}

void tst_WebPane::loadShowsThePlaceholderThenNavigates()
{
    PaneFixture f;
    QVERIFY(hasBrowser(&f.pane));
    QVERIFY(!f.pane.isLoading());
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QStringLiteral("unused"));
    QVERIFY(f.pane.isLoading());
    // The order matters: the placeholder goes in first, so that the user sees it while the address
    // is being fetched.
    QCOMPARE(f.browser().calls, QStringList({"html", "navigate http://127.0.0.1:1/page"}));
    QCOMPARE(f.browser().lastHtml,
             QStringLiteral("<p style='text-align:center;font-size:16px;'>内容读取中...</p>"));
    // The browser fills the pane.
    f.window.show();
    // Applies the layout at once instead of at a later event, so that the geometry can be compared
    // on the next line.
    f.pane.layout()->activate();
    QCOMPARE(f.browser().widget()->geometry(), f.pane.rect());
}

void tst_WebPane::loadingEndsWithTheNextCompletion_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<std::optional<QString>>("title");
    QTest::newRow("a good page") << true << std::optional<QString>(QStringLiteral("澄心阁"));
    QTest::newRow("a failed page") << false << std::optional<QString>(QStringLiteral("127.0.0.1"));
}

void tst_WebPane::loadingEndsWithTheNextCompletion()
{
    QFETCH(bool, ok);
    QFETCH(std::optional<QString>, title);
    PaneFixture f;
    // An answer for the message that the failed page raises; the good page leaves it in the queue.
    f.prompts.answers.enqueue(QMessageBox::Ok);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/page"), ok, title);
    QVERIFY(!f.pane.isLoading());
}

void tst_WebPane::aSecondLoadStopsTheFirst()
{
    PaneFixture f;
    f.pane.load(QStringLiteral("http://127.0.0.1:1/one"), QString());
    f.pane.load(QStringLiteral("http://127.0.0.1:1/two"), QString());
    QVERIFY(f.pane.isLoading());
    // The stop comes before the second placeholder, so the first load is ended before anything of
    // the second begins.
    QCOMPARE(f.browser().calls, QStringList({"html", "navigate http://127.0.0.1:1/one", "stop",
                                             "html", "navigate http://127.0.0.1:1/two"}));
    // Loading again after a completion stops nothing.
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/two"), true, QStringLiteral("澄心阁"));
    // Forgets the calls of the first two loads, so that a stop in the next comparison could only
    // come from the third.
    f.browser().calls.clear();
    f.pane.load(QStringLiteral("http://127.0.0.1:1/three"), QString());
    QCOMPARE(f.browser().calls, QStringList({"html", "navigate http://127.0.0.1:1/three"}));
}

void tst_WebPane::thePlaceholdersOwnCompletionIsIgnored()
{
    PaneFixture f;
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    // The placeholder is a document too, and its completion arrives with a data: address while the
    // real page is still on its way. Taking it for the page's completion would end the load early
    // and fail it for its title.
    f.browser().completePlaceholder();
    QVERIFY(f.pane.isLoading());
    // Not even the title is asked for, so the completion was turned away by its address.
    QCOMPARE(f.browser().titleReads, 0);
    QVERIFY(f.prompts.messages.isEmpty());
}

void tst_WebPane::titleCheck_data()
{
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<bool>("message");
    QTest::newRow("empty") << std::optional<QString>(QString()) << true;
    // No title at all is a different value from an empty one, but both must fail.
    QTest::newRow("none: the script gave nothing") << std::optional<QString>() << true;
    QTest::newRow("the name alone") << std::optional<QString>(QStringLiteral("澄心阁")) << false;
    QTest::newRow("in the middle")
        << std::optional<QString>(QStringLiteral("关于澄心阁的")) << false;
    QTest::newRow("at the end") << std::optional<QString>(QStringLiteral("x澄心阁")) << false;
    QTest::newRow("another site") << std::optional<QString>(QStringLiteral("Other")) << true;
    // All three characters are there, but the space splits them: the name must appear as one
    // unbroken run.
    QTest::newRow("two of the three") << std::optional<QString>(QStringLiteral("澄心 阁")) << true;
}

void tst_WebPane::titleCheck()
{
    QFETCH(std::optional<QString>, title);
    QFETCH(bool, message);
    PaneFixture f;
    f.prompts.answers.enqueue(QMessageBox::Ok);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/page"), true, title);
    QCOMPARE(f.prompts.messages.size(), message ? 1 : 0);
    if (message) {
        const ScriptedPrompts::Asked &asked = f.prompts.messages.front();
        QCOMPARE(asked.message.text, networkText);
        QCOMPARE(asked.message.icon, QMessageBox::Critical);
        QCOMPARE(asked.message.title, QString());
        QCOMPARE(asked.message.buttons, QMessageBox::Ok);
        // The message belongs to the window around the pane, not to the pane itself.
        QCOMPARE(asked.parent, &f.window);
    }
}

void tst_WebPane::aLinkFollowedInThePaneIsCheckedToo()
{
    PaneFixture f;
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/page"), true, QStringLiteral("澄心阁"));
    f.prompts.answers.enqueue(QMessageBox::Ok);
    // No load() precedes this completion, as when the user clicks a link in the page. The check
    // must therefore hang on the completion and not on a load being under way.
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/elsewhere"), true,
                         QStringLiteral("别处"));
    QCOMPARE(f.prompts.texts(), QStringList{networkText});
    QVERIFY(!f.pane.isLoading());
}

void tst_WebPane::aPageElsewhereFailsWhateverItsTitle_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("message");
    QTest::newRow("the service") << QStringLiteral("http://127.0.0.1:1/page") << false;
    // A host under the gate domain counts as the service although it differs from the base address
    // set in initTestCase().
    QTest::newRow("a gate host") << QStringLiteral("http://pqd.") + ServiceLinks::gateDomain() +
                                        QStringLiteral("/gate")
                                 << false;
    // The host is the same and only the port differs, 2 instead of 1, which is enough to make it
    // another site.
    QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:2/page") << true;
    QTest::newRow("another host") << QStringLiteral("http://127.0.0.2:1/page") << true;
}

void tst_WebPane::aPageElsewhereFailsWhateverItsTitle()
{
    QFETCH(QString, address);
    QFETCH(bool, message);
    PaneFixture f;
    f.prompts.answers.enqueue(QMessageBox::Ok);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    // Where the service's page redirected to, under the product's name.
    f.browser().complete(address, true, QStringLiteral("澄心阁"));
    QCOMPARE(f.prompts.texts(), message ? QStringList{networkText} : QStringList());
    QVERIFY(!f.pane.isLoading());
}

void tst_WebPane::aLoadThatNeverCompletesIsStoppedByTheTimeLimit()
{
    PaneFixture f;
    // Short enough to keep the test quick; the fake never completes by itself, so the limit is
    // what ends this load.
    f.pane.setTimeLimit(50);
    f.prompts.answers.enqueue(QMessageBox::Ok);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/hangs"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!f.pane.isLoading(), 5000);
    QCOMPARE(f.browser().calls.constLast(), QStringLiteral("stop"));
    QCOMPARE(f.prompts.texts(), QStringList{networkText});
    // The pane can load again afterwards, and a completion in time stops the clock.
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/page"), true, QStringLiteral("澄心阁"));
    // 120 ms is more than twice the 50 ms limit, so a clock left running by the completed load
    // would have raised a second message by now.
    QTest::qWait(120);
    // The one message is that of the first load, which hung.
    QCOMPARE(f.prompts.messages.size(), 1);
}

void tst_WebPane::atTheTimeLimitThePageThatArrivedIsChecked_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<bool>("message");
    const QString service = QStringLiteral("http://127.0.0.1:1/page");
    QTest::newRow("a page of the service, one image short")
        << service << std::optional<QString>(QStringLiteral("澄心阁")) << false;
    QTest::newRow("a page without the name")
        << service << std::optional<QString>(QStringLiteral("Other")) << true;
    QTest::newRow("a page elsewhere with the name")
        << QStringLiteral("http://127.0.0.2:1/page")
        << std::optional<QString>(QStringLiteral("澄心阁")) << true;
}

void tst_WebPane::atTheTimeLimitThePageThatArrivedIsChecked()
{
    QFETCH(QString, address);
    QFETCH(std::optional<QString>, title);
    QFETCH(bool, message);
    PaneFixture f;
    f.pane.setTimeLimit(50);
    // Connected before the load begins, so that no signal can be missed.
    QSignalSpy checked(&f.pane, &WebPane::loadChecked);
    f.prompts.answers.enqueue(QMessageBox::Ok);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/page"), QString());
    // Comes after load(), because navigate() clears the arrived page. arrive() sends no
    // completion, so only the time limit can end this load.
    f.browser().arrive(address, title);
    QVERIFY(checked.wait(5000));
    // The signal carries true for a page that passed, the opposite of the message column.
    QCOMPARE(checked.takeFirst().at(0).toBool(), !message);
    // The page is stopped even when it passes, since the rest of it was still loading.
    QCOMPARE(f.browser().calls.constLast(), QStringLiteral("stop"));
    QVERIFY(!f.pane.isLoading());
    QCOMPARE(f.prompts.texts(), message ? QStringList{networkText} : QStringList());
}

// The title is read asynchronously, so its answer may come when the pane is already loading
// something else. Such a late answer must neither raise a message nor end the new load.
void tst_WebPane::aTitleReadOvertakenByANewLoadIsDropped()
{
    PaneFixture f;
    // Makes the fake keep the callback instead of calling it at once, so that the test can answer
    // after the second load has begun.
    f.browser().deferTitles = true;
    f.pane.load(QStringLiteral("http://127.0.0.1:1/one"), QString());
    f.browser().complete(QStringLiteral("http://127.0.0.1:1/one"), false, std::nullopt);
    f.pane.load(QStringLiteral("http://127.0.0.1:1/two"), QString());
    QCOMPARE(f.browser().pendingTitles.size(), 1);
    // Answers the first page's read with no title, which would fail the check if it were still
    // taken into account.
    f.browser().pendingTitles.takeFirst()(std::nullopt);
    QVERIFY(f.prompts.messages.isEmpty());
    // The second load is untouched by the late answer and still waits for its own completion.
    QVERIFY(f.pane.isLoading());
}

// The pane is a widget, so a full application is needed, unlike in the probe's tests.
QTEST_MAIN(tst_WebPane)
#include "tst_WebPane.moc"
