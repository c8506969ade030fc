/*
 * Ends the process when data is damaged: an optional handler runs first, then the message goes to
 * standard output, and the exit code is -1.
 */
#include "FatalDataError.h"

#include <cstdio>
#include <cstdlib>

namespace {
FatalDataErrorHandler &handler()
{
    // Created on first use, so a handler can be installed even while other files' statics are
    // still being initialised.
    static FatalDataErrorHandler h;
    return h;
}
} // namespace

QString fatalDataErrorText()
{
    return QStringLiteral("数据文件损坏，请重新安装。");
}

FatalDataErrorHandler setFatalDataErrorHandler(FatalDataErrorHandler h)
{
    FatalDataErrorHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

void fatalDataError()
{
    if (handler())
        handler()();
    const QByteArray line = fatalDataErrorText().toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    exitNow(-1);
}

void exitNow(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
