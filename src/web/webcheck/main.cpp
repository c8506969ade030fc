// The embedded browser's availability check, run by the program in a child process: opens a
// view, loads a tiny page, reads a script result, and prints "ok". Anything else (an abort, a
// crash, a hang that the program's time limit ends) means no browser. Arguments are ignored.

#include "web/WebEngineSetup.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>

int main(int, char *[])
{
    prepareWebEngineProcess();
    static int argc = 1;
    static char name[] = "chengxinge-webcheck";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QWebEngineView view;
    view.resize(320, 200);
    QObject::connect(&view, &QWebEngineView::loadFinished, &view, [&view](bool ok) {
        if (!ok) {
            std::puts("the page did not load");
            QCoreApplication::exit(2);
            return;
        }
        view.page()->runJavaScript(QString::fromUtf16(TITLE_SCRIPT), [](const QVariant &title) {
            const bool ok = title.toString() == QStringLiteral("check");
            std::puts(ok ? WEB_CHECK_PASSED : "the script gave no answer");
            QCoreApplication::exit(ok ? 0 : 3);
        });
    });
    view.setHtml(
        QStringLiteral("<html><head><title>check</title></head><body>check</body></html>"));
    return app.exec();
}
