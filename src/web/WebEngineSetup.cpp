#include "WebEngineSetup.h"

#include <QCoreApplication>

#include <unistd.h>

void prepareWebEngineProcess()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
