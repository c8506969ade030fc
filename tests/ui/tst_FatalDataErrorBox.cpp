/*
 * Checks that a fatal data error shows a message box first and reaches the handler that would end
 * the program afterwards. It runs once with an active window, which must become the box's parent,
 * and once without. A handler that throws replaces the exit, so the test can go on.
 */
#include "TestSupport.h"

#include "ui/FatalDataErrorBox.h"

#include "data/FatalDataError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class tst_FatalDataErrorBox : public QObject {
    Q_OBJECT
private slots:
    void boxBeforeTheEnd_data();
    void boxBeforeTheEnd();
};

void tst_FatalDataErrorBox::boxBeforeTheEnd_data()
{
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("active window") << true;
    QTest::newRow("no window") << false;
}

void tst_FatalDataErrorBox::boxBeforeTheEnd()
{
    QFETCH(bool, withWindow);
    std::unique_ptr<QMainWindow> window;
    if (withWindow) {
        window = std::make_unique<QMainWindow>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    bool seen = false;
    // fatalDataError() blocks in the box's modal loop, so the checks are queued before it is
    // called and run inside that loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->text(), QStringLiteral("数据文件损坏，请重新安装。"));
        QCOMPARE(box->windowTitle(), QString());
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->parentWidget(), withWindow ? window.get() : nullptr);
        box->button(QMessageBox::Ok)->click();
    });

    installFatalDataErrorBox();
    // The box, then a throw, so the test process survives the "exit".
    const Fixture::ThrowingFatalError fatal(setFatalDataErrorHandler({}));
    QVERIFY_THROWS_EXCEPTION(Fixture::FatalDataErrorThrown, fatalDataError());
    // Without this check, an error that showed no box, and so ran no checks, could pass.
    QVERIFY(seen);
}

QTEST_MAIN(tst_FatalDataErrorBox)
#include "tst_FatalDataErrorBox.moc"
