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

// Chromium frees some of its objects with a sized delete of another size. In a sanitizer build
// that is reported from inside the browser's own library and ends any process that shows a
// page, so that one check is off by default in the processes that can run a browser; the
// environment's ASAN_OPTIONS still decide everything else. Other builds never read this.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// The browser's library, and the font library it calls, keep objects alive past the end of
// the process on purpose; only leaks allocated from within them are set aside, every other leak
// still fails a sanitizer run.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
