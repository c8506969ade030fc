// The real embedded browser (Qt WebEngine, on the offscreen platform) in a web pane, against a
// small HTTP server this test runs on 127.0.0.1; and the availability check, run for real.

#include "ScriptedPrompts.h"

#include "web/BrowserControl.h"
#include "web/BrowserProbe.h"
#include "web/WebEngineSetup.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Answers "/good" with a page of the service, "/other" with a page of another site, and never
// answers "/hang".
class PageServer : public QObject {
public:
    PageServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_open.append(s);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(m_server.serverPort())
            .arg(QLatin1String(path));
    }

private:
    void answer(QTcpSocket *s)
    {
        const QByteArray request = s->readAll();
        if (request.startsWith("GET /hang"))
            return;
        const QByteArray title = request.startsWith("GET /good") ? "澄心阁 测试页" : "Other";
        const QByteArray body = "<html><head><meta charset=\"utf-8\"><title>" + title +
                                "</title></head><body>page</body></html>";
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_open;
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
    void pages_data();
    void pages();
    void aServerThatNeverAnswersIsStoppedByTheTimeLimit();

private:
    PageServer *m_server = nullptr;
};

void tst_WebEngineBrowser::initTestCase()
{
    BrowserProbe::shared().setCompanion(QStringLiteral(CX_BINARY_DIR "/bin/chengxinge-webcheck"));
    QVERIFY2(QFileInfo::exists(BrowserProbe::helperPath()), qPrintable(BrowserProbe::helperPath()));
    QVERIFY2(BrowserProbe::shared().available(), "the availability check found no browser");
    m_server = new PageServer;
    m_server->setParent(this);
}

void tst_WebEngineBrowser::pages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("passes");
    QTest::newRow("a page of the service") << QStringLiteral("/good") << true;
    QTest::newRow("a page without the name") << QStringLiteral("/other") << false;
    QTest::newRow("a refused connection")
        << QStringLiteral("http://127.0.0.1:%1/good").arg(refusedPort()) << false;
}

void tst_WebEngineBrowser::pages()
{
    QFETCH(QString, address);
    QFETCH(bool, passes);
    if (address.startsWith(QLatin1Char('/')))
        address = m_server->url(qPrintable(address));

    ScriptedPrompts prompts;
    QWidget window;
    window.resize(500, 400);
    auto *pane = new WebPane(&window, 0, prompts);
    pane->resize(500, 400);
    window.show();
    QVERIFY(pane->hasBrowser());
    QSignalSpy checked(pane, &WebPane::loadChecked);
    prompts.answers.enqueue(QMessageBox::Ok);
    pane->load(address, QString());
    QVERIFY(pane->isLoading());
    QVERIFY(checked.wait(30000));
    QVERIFY(!pane->isLoading());
    QCOMPARE(checked.takeFirst().at(0).toBool(), passes);
    QCOMPARE(prompts.messages.size(), passes ? 0 : 1);
    if (!passes)
        QCOMPARE(prompts.messages.front().message.text, WebPane::networkMessage());
    if (passes)
        QCOMPARE(pane->currentUrl(), address);
    // Nothing more arrives: the placeholder's own completion raised nothing.
    QTest::qWait(300);
    QCOMPARE(checked.size(), 0);
}

void tst_WebEngineBrowser::aServerThatNeverAnswersIsStoppedByTheTimeLimit()
{
    ScriptedPrompts prompts;
    QWidget window;
    auto *pane = new WebPane(&window, 0, prompts);
    pane->setTimeLimit(1500);
    window.show();
    QSignalSpy checked(pane, &WebPane::loadChecked);
    prompts.answers.enqueue(QMessageBox::Ok);
    pane->load(m_server->url("/hang"), QString());
    QVERIFY(checked.wait(30000));
    QCOMPARE(checked.takeFirst().at(0).toBool(), false);
    QVERIFY(!pane->isLoading());
    QCOMPARE(prompts.texts(), QStringList{WebPane::networkMessage()});
    // It loads again afterwards.
    pane->load(m_server->url("/good"), QString());
    QVERIFY(checked.wait(30000));
    QCOMPARE(checked.takeFirst().at(0).toBool(), true);
}

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    tst_WebEngineBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WebEngineBrowser.moc"
