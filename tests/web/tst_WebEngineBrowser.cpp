// The real embedded browser (Qt WebEngine, on the offscreen platform) in a web pane, against a
// small HTTP server this test runs on 127.0.0.1 as the service, and another on 127.0.0.2 as a
// site elsewhere; and the availability check, run for real.

#include "PaneText.h"
#include "ScriptedPrompts.h"

#include "ui/ServicePane.h"

#include "engine/ServiceLinks.h"
#include "web/BrowserControl.h"
#include "web/BrowserProbe.h"
#include "web/WebEngineSetup.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Answers "/good" with a page of the service, "/other" with a page of another site,
// "/hanging-image" with a page of the service whose image never comes, "/dialogs" with a page
// of the service that asks and alerts without end, "/leave" with one that asks before it is
// left, "/redirect" with a redirect to redirectTo; never answers "/hang"; any other path gets a
// page of the service. Every path asked for is kept.
class PageServer : public QObject {
public:
    explicit PageServer(const QHostAddress &address)
    {
        QVERIFY(m_server.listen(address, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_open.append(s);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }

    QString base() const
    {
        return QStringLiteral("http://%1:%2")
            .arg(m_server.serverAddress().toString())
            .arg(m_server.serverPort());
    }
    QString url(const char *path) const { return base() + QLatin1String(path); }

    QStringList paths;
    QByteArray redirectTo;

private:
    void answer(QTcpSocket *s)
    {
        const QByteArray request = s->readAll();
        const QByteArray path = request.mid(4, request.indexOf(' ', 4) - 4);
        if (!request.startsWith("GET ") || path == "/favicon.ico") {
            s->disconnectFromHost();
            return;
        }
        paths.append(QString::fromLatin1(path));
        if (path == "/hang")
            return;
        if (path == "/redirect") {
            s->write("HTTP/1.1 302 Found\r\nLocation: " + redirectTo +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        QByteArray title = "澄心阁 测试页";
        QByteArray body = "page";
        if (path == "/other")
            title = "Other";
        else if (path == "/hanging-image")
            body = "<img src=\"/hang\">";
        else if (path == "/dialogs")
            body = "<script>var c = confirm('c'); var p = prompt('p', 'd');"
                   "document.title = '澄心阁 ' + c + ' ' + p;"
                   "setInterval(function () { alert('again'); }, 1);</script>";
        else if (path == "/leave")
            body = "<script>window.onbeforeunload = function (e) {"
                   "e.preventDefault(); e.returnValue = 'stay'; return 'stay'; };"
                   "document.onmousedown = function () { document.title = '澄心阁 clicked'; };"
                   "</script>";
        body = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" +
               body + "</body></html>";
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_open;
};

// A pane alone in a shown window, its browser the real one.
struct RealPane {
    explicit RealPane(int timeLimit = WebPane::DEFAULT_TIME_LIMIT_MS)
        : pane(new ServicePane(&window, 0, prompts))
        , checked(pane, &WebPane::loadChecked)
    {
        window.resize(500, 400);
        pane->resize(500, 400);
        pane->setTimeLimit(timeLimit);
        window.show();
    }

    // Loads the address and waits for its check; whether it passed.
    bool loadAndCheck(const QString &address)
    {
        checked.clear();
        pane->load(address, QString());
        if (!checked.wait(30000))
            return false;
        return checked.takeFirst().at(0).toBool();
    }

    ScriptedPrompts prompts;
    QWidget window;
    WebPane *pane;
    QSignalSpy checked;
};

// The title of the page shown in the pane, read by script.
QString pageTitle(WebPane *pane)
{
    std::optional<QString> title;
    pane->findChild<QWebEngineView *>()->page()->runJavaScript(
        QStringLiteral("document.title"), [&](const QVariant &v) { title = v.toString(); });
    if (!QTest::qWaitFor([&] { return title.has_value(); }, 10000))
        return QStringLiteral("(no answer)");
    return *title;
}

// Counts the modal boxes that open while it lives, and closes each, so that a page that raises
// them cannot stop the test.
class ModalWatch : public QObject {
public:
    ModalWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++seen;
                modal->close();
            }
        });
        m_timer.start(5);
    }

    int seen = 0;

private:
    QTimer m_timer;
};

// A port on 127.0.0.1 that refuses connections: bound once, then let go.
quint16 refusedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace

class tst_WebEngineBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void aServerThatNeverAnswersIsStoppedByTheTimeLimit();
    void aPageCannotLockTheProgramWithDialogs();
    void aPageThatAsksBeforeItIsLeftIsLeft();
    void channelCodesOfDotsKeepThePathBefore_data();
    void channelCodesOfDotsKeepThePathBefore();

private:
    PageServer *m_server = nullptr;
    // Elsewhere: another loopback address, not the service's.
    PageServer *m_elsewhere = nullptr;
};

void tst_WebEngineBrowser::initTestCase()
{
    BrowserProbe::shared().setCompanion(QStringLiteral(CX_BINARY_DIR "/bin/chengxinge-webcheck"));
    QVERIFY2(QFileInfo::exists(BrowserProbe::helperPath()), qPrintable(BrowserProbe::helperPath()));
    QVERIFY2(BrowserProbe::shared().available(), "the availability check found no browser");
    m_server = new PageServer(QHostAddress::LocalHost);
    m_server->setParent(this);
    m_elsewhere = new PageServer(QHostAddress(QStringLiteral("127.0.0.2")));
    m_elsewhere->setParent(this);
    m_server->redirectTo = m_elsewhere->url("/good").toLatin1();
    ServiceLinks::setServiceBase(m_server->base());
}

void tst_WebEngineBrowser::cleanupTestCase()
{
    ServiceLinks::setServiceBase(QString());
}

void tst_WebEngineBrowser::pages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<bool>("passes");
    const int full = WebPane::DEFAULT_TIME_LIMIT_MS;
    QTest::newRow("a page of the service") << QStringLiteral("/good") << full << true;
    QTest::newRow("a page without the name") << QStringLiteral("/other") << full << false;
    QTest::newRow("a refused connection")
        << QStringLiteral("http://127.0.0.1:%1/good").arg(refusedPort()) << full << false;
    QTest::newRow("a page of the service whose image never comes")
        << QStringLiteral("/hanging-image") << 1500 << true;
    QTest::newRow("a redirect to another host, to a page with the name")
        << QStringLiteral("/redirect") << full << false;
    QTest::newRow("a page with the name on another host")
        << QStringLiteral("elsewhere") << full << false;
}

void tst_WebEngineBrowser::pages()
{
    QFETCH(QString, address);
    QFETCH(int, timeLimit);
    QFETCH(bool, passes);
    if (address == QLatin1String("elsewhere"))
        address = m_elsewhere->url("/good");
    else if (address.startsWith(QLatin1Char('/')))
        address = m_server->url(qPrintable(address));

    RealPane p(timeLimit);
    QVERIFY(hasBrowser(p.pane));
    p.prompts.answers.enqueue(QMessageBox::Ok);
    p.pane->load(address, QString());
    QVERIFY(p.pane->isLoading());
    QVERIFY(p.checked.wait(30000));
    QVERIFY(!p.pane->isLoading());
    QCOMPARE(p.checked.takeFirst().at(0).toBool(), passes);
    QCOMPARE(p.prompts.messages.size(), passes ? 0 : 1);
    if (!passes)
        QCOMPARE(p.prompts.messages.front().message.text, ServicePane::networkMessage());
    if (passes)
        QCOMPARE(p.pane->currentUrl(), address);
    // Nothing more arrives: the placeholder's own completion raised nothing.
    QTest::qWait(300);
    QCOMPARE(p.checked.size(), 0);
}

void tst_WebEngineBrowser::aServerThatNeverAnswersIsStoppedByTheTimeLimit()
{
    RealPane p(1500);
    p.prompts.answers.enqueue(QMessageBox::Ok);
    QVERIFY(!p.loadAndCheck(m_server->url("/hang")));
    QVERIFY(!p.pane->isLoading());
    QCOMPARE(p.prompts.texts(), QStringList{ServicePane::networkMessage()});
    // It loads again afterwards.
    QVERIFY(p.loadAndCheck(m_server->url("/good")));
    // A page of the service still shown does not stand in for the one that never comes.
    p.prompts.answers.enqueue(QMessageBox::Ok);
    QVERIFY(!p.loadAndCheck(m_server->url("/hang")));
    QCOMPARE(p.prompts.messages.size(), 2);
}

void tst_WebEngineBrowser::aPageCannotLockTheProgramWithDialogs()
{
    RealPane p;
    auto *button = new QPushButton(QStringLiteral("回退"), &p.window);
    button->show();
    QSignalSpy pressed(button, &QPushButton::clicked);
    ModalWatch watch;

    // Asked and answered as dismissed, then alerted every millisecond.
    QVERIFY(p.loadAndCheck(m_server->url("/dialogs")));
    QTest::qWait(1000);
    QCOMPARE(watch.seen, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pageTitle(p.pane), QStringLiteral("澄心阁 false null"));
    // And the pane goes on to the next page.
    QVERIFY(p.loadAndCheck(m_server->url("/good")));
    QCOMPARE(watch.seen, 0);
    QVERIFY(p.prompts.messages.isEmpty());
}

void tst_WebEngineBrowser::aPageThatAsksBeforeItIsLeftIsLeft()
{
    RealPane p;
    ModalWatch watch;
    QVERIFY(p.loadAndCheck(m_server->url("/leave")));
    // It may ask only once the user has clicked in it; the click counts once the page is drawn.
    QWidget *surface = p.pane->findChild<QWebEngineView *>()->focusProxy();
    QDeadlineTimer deadline(15000);
    while (pageTitle(p.pane) != QStringLiteral("澄心阁 clicked") && !deadline.hasExpired()) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::qWait(100);
    }
    QCOMPARE(pageTitle(p.pane), QStringLiteral("澄心阁 clicked"));
    QVERIFY(p.loadAndCheck(m_server->url("/good")));
    QCOMPARE(p.pane->currentUrl(), m_server->url("/good"));
    QCOMPARE(watch.seen, 0);
    QVERIFY(p.prompts.messages.isEmpty());
}

void tst_WebEngineBrowser::channelCodesOfDotsKeepThePathBefore_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("prefix");
    for (const QString &code :
         {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/..")}) {
        QTest::addRow("quick start, %s", qPrintable(code))
            << code << QStringLiteral("quick") << QStringLiteral("/clientquick/");
        QTest::addRow("BaZi, %s", qPrintable(code))
            << code << QStringLiteral("bazi") << QStringLiteral("/clientbazi/");
        QTest::addRow("review home, %s", qPrintable(code))
            << code << QStringLiteral("review") << QStringLiteral("/final/");
    }
}

void tst_WebEngineBrowser::channelCodesOfDotsKeepThePathBefore()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QString, prefix);
    const QString address = page == QLatin1String("quick") ? ServiceLinks::quickStartUrl(code)
                            : page == QLatin1String("bazi")
                                ? ServiceLinks::baziUrl(code, QChar(u'木'))
                                : ServiceLinks::reviewHomeUrl(code, 7);
    RealPane p;
    m_server->paths.clear();
    QVERIFY(p.loadAndCheck(address));
    QCOMPARE(m_server->paths.size(), 1);
    QVERIFY2(m_server->paths.front().startsWith(prefix), qPrintable(m_server->paths.front()));
    QVERIFY2(m_server->paths.front().size() > prefix.size(), qPrintable(m_server->paths.front()));
}

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    tst_WebEngineBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WebEngineBrowser.moc"
