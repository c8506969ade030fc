// The start page and the expert-review page over fake browsers, inside the window; what a
// failure while a page prepares its web page leaves on standard output.

#include "FakeBrowser.h"
#include "PaneText.h"
#include "StdoutCapture.h"
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/ExpertReviewPage.h"
#include "ui/PageFailure.h"
#include "ui/StartPage.h"

#include "engine/ServiceLinks.h"
#include "web/WebPane.h"

#include <QTabWidget>
#include <QTest>

#include <stdexcept>

using namespace Fixture;

namespace {

const QString base = ServiceLinks::serviceBase();

// The window with fake browsers: made[0] the start page's, [1] the five-element page's, [2]
// the review page's.
struct PagesFixture {
    explicit PagesFixture(const SettingsRecord &record = standardRecord())
        : f(record, browsers.factory())
    {
    }

    FakeBrowser &quick() { return *browsers.made.at(0); }
    FakeBrowser &review() { return *browsers.made.at(2); }
    StartPage &startPage() { return *static_cast<StartPage *>(f.window.pages()[0]); }
    ExpertReviewPage &reviewPage() { return *expertReviewPage(f.window); }

    FakeBrowsers browsers;
    WindowFixture f;
};

// A fixed sequence behind "?rand=" while alive.
class FixedRandom {
public:
    FixedRandom()
    {
        m_previous = ServiceLinks::setRandomSource([this] { return ++m_next; });
    }
    ~FixedRandom() { ServiceLinks::setRandomSource(m_previous); }

private:
    qint32 m_next = 0;
    ServiceLinks::RandomSource m_previous;
};

} // namespace

class tst_WebPages : public QObject {
    Q_OBJECT
private slots:
    void theFirstShowingLoadsTheQuickStartPage();
    void quickStartShownAgain_data();
    void quickStartShownAgain();
    void startPageInTextModeSetsItsTextAtEveryShowing();
    void reviewFirstShowingLoadsTheHomePage();
    void reviewShownAgainAfterTheHomePageReloadsNothing();
    void handedNamesStayOnScreen();
    void whileLoadingShowingDoesNothing();
    void reviewPageOfAnotherAddressIsReplaced();
    void emptyChannelCodeMatchesEveryReviewPage();
    void reviewInTextModeShowsTheFailureText();
    void pageFailuresAreTwoLinesOnStandardOutput();
};

void tst_WebPages::theFirstShowingLoadsTheQuickStartPage()
{
    PagesFixture p;
    QCOMPARE(p.quick().navigations, QStringList{base + "/clientquick/pqd"});
    QVERIFY(quickPane(&p.startPage())->isLoading());
    QCOMPARE(p.browsers.made.size(), 3);
    // The other panes stay blank until their steps are shown.
    QVERIFY(p.browsers.made.at(1)->navigations.isEmpty());
    QVERIFY(p.review().navigations.isEmpty());
}

void tst_WebPages::quickStartShownAgain_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("loads");
    QTest::newRow("the same address") << base + "/clientquick/pqd" << 1;
    QTest::newRow("other letter case") << base.toUpper() + "/CLIENTQUICK/PQD" << 1;
    QTest::newRow("another page, after a link") << base + "/clientquick/pqd/more" << 2;
    QTest::newRow("a longer code") << base + "/clientquick/pqdx" << 2;
    QTest::newRow("an accented letter is not folded") << base + "/clientquick/pqđ" << 2;
}

void tst_WebPages::quickStartShownAgain()
{
    QFETCH(QString, reported);
    QFETCH(int, loads);
    PagesFixture p;
    p.f.prompts.answers.enqueue(QMessageBox::Ok);
    p.quick().complete(reported, true, QStringLiteral("澄心阁"));
    p.f.window.showPage(1);
    stepTabs(p.f.window)->setCurrentIndex(0); // the user's tab choice
    QCOMPARE(p.quick().navigations.size(), loads);
    QCOMPARE(p.quick().navigations.constLast(), base + "/clientquick/pqd");
}

void tst_WebPages::startPageInTextModeSetsItsTextAtEveryShowing()
{
    WindowFixture f; // no browser
    auto *start = static_cast<StartPage *>(f.window.pages()[0]);
    QCOMPARE(fallbackShown(quickPane(start)), QStringLiteral("quick"));
    QCOMPARE(quickPane(start)->currentUrl(), QStringLiteral("textFailover"));
    f.engine().setElementAllowed(true, FiveElement::Gold, false);
    f.window.showPage(0);
    QCOMPARE(fallbackShown(quickPane(start)), QStringLiteral("quick"));
    QVERIFY(f.prompts.messages.isEmpty());
}

void tst_WebPages::reviewFirstShowingLoadsTheHomePage()
{
    FixedRandom random;
    PagesFixture p;
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations, QStringList{base + "/final/pqd?rand=1"});
    p.review().complete(base + "/final/pqd?rand=1", false, QString()); // failed: message
    p.f.prompts.answers.enqueue(QMessageBox::Ok);
    p.f.window.showPage(5);
    p.f.window.goToPage(5, 6); // "下一步" of page 5
    QCOMPARE(p.review().navigations.size(), 1);
}

void tst_WebPages::reviewShownAgainAfterTheHomePageReloadsNothing()
{
    FixedRandom random;
    PagesFixture p;
    p.f.window.showPage(6);
    p.review().complete(base + "/final/pqd?rand=1", true, QStringLiteral("澄心阁专家点评"));
    p.f.window.showPage(2);
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 1);
    QVERIFY(p.f.prompts.messages.isEmpty());
}

void tst_WebPages::handedNamesStayOnScreen()
{
    FixedRandom random;
    PagesFixture p;
    p.f.window.openExpertReview({QStringLiteral("文华"), QStringLiteral("安")});
    QCOMPARE(p.f.window.selectedPage(), 6);
    // Loaded once: the showing that follows leaves the running navigation alone.
    QCOMPARE(p.review().navigations, QStringList{base + "/final/pqd/$6587$534e/$5b89?rand=1"});
    p.review().complete(p.review().navigations.front(), true, QStringLiteral("澄心阁"));
    p.f.window.showPage(1);
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 1);
}

void tst_WebPages::whileLoadingShowingDoesNothing()
{
    PagesFixture p;
    p.f.window.showPage(6);
    p.review().url = QStringLiteral("http://elsewhere.invalid/");
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 1);
}

void tst_WebPages::reviewPageOfAnotherAddressIsReplaced()
{
    FixedRandom random;
    PagesFixture p;
    p.f.window.showPage(6);
    p.f.prompts.answers.enqueue(QMessageBox::Ok);
    p.review().complete(QStringLiteral("http://elsewhere.invalid/"), true, QStringLiteral("别处"));
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 2);
    QCOMPARE(p.review().navigations.constLast(), base + "/final/pqd?rand=2");
    // The prefix is compared case for case.
    p.review().complete(base + "/final/PQD?rand=2", true, QStringLiteral("澄心阁"));
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 3);
}

void tst_WebPages::emptyChannelCodeMatchesEveryReviewPage()
{
    SettingsRecord r = standardRecord();
    r.channelCode.clear();
    PagesFixture p(r);
    p.f.window.showPage(6);
    p.review().complete(base + "/final/othercode?rand=5", true, QStringLiteral("澄心阁"));
    p.f.window.showPage(6);
    QCOMPARE(p.review().navigations.size(), 1);
}

void tst_WebPages::reviewInTextModeShowsTheFailureText()
{
    WindowFixture f;
    f.window.openExpertReview({QStringLiteral("文华")});
    WebPane *pane = reviewPane(expertReviewPage(f.window));
    const QString text = QStringLiteral("您的本地浏览器异常，无法打开专家点评页面，请联系客服QQ:") +
                         ServiceLinks::supportContact() + QStringLiteral("。");
    QCOMPARE(fallbackShown(pane), text);
    QCOMPARE(ExpertReviewPage::browserFailureText(), text);
    f.window.showPage(0);
    f.window.showPage(6);
    QCOMPARE(fallbackShown(pane), text);
    QVERIFY(f.prompts.messages.isEmpty());
}

void tst_WebPages::pageFailuresAreTwoLinesOnStandardOutput()
{
    StdoutCapture out;
    reportPageFailure(std::make_exception_ptr(std::runtime_error("no address")));
    try {
        try {
            throw std::runtime_error("the cause");
        } catch (...) {
            std::throw_with_nested(std::logic_error("the failure"));
        }
    } catch (...) {
        reportPageFailure(std::current_exception());
    }
    reportPageFailure(std::make_exception_ptr(7));
    QCOMPARE(out.text(), QByteArray("no address\nnull\nthe failure\nthe cause\nnull\nnull\n"));
}

QTEST_MAIN(tst_WebPages)
#include "tst_WebPages.moc"
