#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "WidgetNames.h"

#include "ui/MainWindow.h"

#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Records what the start-up task does instead of loading a project.
class ProbeWindow : public MainWindow {
public:
    explicit ProbeWindow(ScriptedPrompts &prompts)
        : MainWindow(&prompts)
    {
    }

    void loadSession() override
    {
        ++loads;
        progressDuringLoad = ::progressBar(*this)->value();
        throw Stop{};
    }

    struct Stop {};
    int loads = 0;
    int progressDuringLoad = -1;
};

int bottomEdge(QWidget *w)
{
    return w->y() + w->height();
}

} // namespace

class tst_Splash : public QObject {
    Q_OBJECT
private slots:
    void placedOnTheFullMonitorBounds_data();
    void placedOnTheFullMonitorBounds();
    void splashContents();
    void progressIsFiftyWhileTheProjectLoads();
    void closingTheSplashBeforeTheTimerEndsTheLoop();
    void imagesHaveTheirFormatsAndSizes_data();
    void imagesHaveTheirFormatsAndSizes();
};

void tst_Splash::placedOnTheFullMonitorBounds_data()
{
    QTest::addColumn<QSize>("monitor");
    QTest::addColumn<QPoint>("place");
    // Integer division truncating toward zero, not clamped to the screen.
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(-50, -37);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(510, 202);
    QTest::newRow("1366 x 768") << QSize(1366, 768) << QPoint(233, 46);
    QTest::newRow("899 x 674") << QSize(899, 674) << QPoint(0, 0);
}

void tst_Splash::placedOnTheFullMonitorBounds()
{
    QFETCH(QSize, monitor);
    QFETCH(QPoint, place);
    QCOMPARE(MainWindow::splashPlace(monitor), place);
}

void tst_Splash::splashContents()
{
    ScriptedPrompts prompts;
    MainWindow w(&prompts);
    w.createLook();
    w.buildSplash();
    w.openShell();
    QWidget *shell = w.shell();
    QVERIFY(QTest::qWaitForWindowExposed(shell));

    QCOMPARE(shell->windowTitle(), QStringLiteral("澄心阁"));
    QVERIFY(!shell->windowIcon().isNull());
    QCOMPARE(shell->frameGeometry().size(), QSize(900, 675));
    // The offscreen platform nudges a window whose client area would start left of the screen
    // by its frame, so only the vertical place is exact here; the table above pins the rule.
    QCOMPARE(shell->frameGeometry().y(),
             MainWindow::splashPlace(shell->screen()->geometry().size()).y());

    QLabel *picture = nullptr;
    QLabel *loading = nullptr;
    for (QLabel *l : shell->findChildren<QLabel *>()) {
        if (!l->pixmap().isNull())
            picture = l;
        else if (l->text() == QStringLiteral("数据读取中..."))
            loading = l;
    }
    QVERIFY(picture);
    QVERIFY(loading);
    // Offsets from the outer size, not the client area: (900 - 749) / 2, (675 - 350) / 2.
    QCOMPARE(picture->geometry(), QRect(75, 162, 749, 350));

    QProgressBar *bar = progressBar(w);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 50);
    QCOMPARE(bar->x(), 5);
    QCOMPARE(bar->x() + bar->width(), shell->width() - 5);
    QCOMPARE(bottomEdge(bar), shell->height() - 5);
    QCOMPARE(bar->height(), bar->sizeHint().height());

    QCOMPARE(loading->font().pointSize(), 12);
    QCOMPARE(bottomEdge(loading), bar->y() - 5);
    QCOMPARE(loading->x(), bar->x() + bar->width() / 2 - loading->width() / 2);
    QCOMPARE(loading->size(), loading->sizeHint());

    QCOMPARE(w.largeFont().pointSize(), 12);
    QCOMPARE(w.smallFont().pointSize(), 10);
    QCOMPARE(w.largeFont().family(), QApplication::font().family());
    QCOMPARE(w.blueColor(), QColor(0, 0, 255));
    QCOMPARE(w.girlLeanColor(), QColor(255, 100, 100));
    QCOMPARE(w.boyLeanColor(), QColor(50, 100, 150));
}

void tst_Splash::progressIsFiftyWhileTheProjectLoads()
{
    ScriptedPrompts prompts;
    ProbeWindow w(prompts);
    w.createLook();
    w.buildSplash();
    w.openShell();
    QVERIFY_THROWS_EXCEPTION(ProbeWindow::Stop, w.startupLoadTask());
    QCOMPARE(w.loads, 1);
    QCOMPARE(w.progressDuringLoad, 50);
}

void tst_Splash::closingTheSplashBeforeTheTimerEndsTheLoop()
{
    ScriptedPrompts prompts;
    ProbeWindow w(prompts);
    QPointer<QWidget> shell;
    // Closed right after it opens, long before the 100 ms of the start-up timer.
    QTimer::singleShot(0, qApp, [&] {
        shell = w.shell();
        QVERIFY(shell);
        shell->close();
    });
    w.run();
    QVERIFY(shell.isNull());
    QCOMPARE(w.loads, 0);
    QTest::qWait(150); // the start-up timer died with the window
    QCOMPARE(w.loads, 0);
    QVERIFY(prompts.messages.isEmpty());
}

void tst_Splash::imagesHaveTheirFormatsAndSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << ":/data/splash1.png" << QByteArray("png") << QSize(749, 350);
    QTest::newRow("icon") << ":/data/logo_s.gif" << QByteArray("gif") << QSize(41, 45);
}

void tst_Splash::imagesHaveTheirFormatsAndSizes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

QTEST_MAIN(tst_Splash)
#include "tst_Splash.moc"
