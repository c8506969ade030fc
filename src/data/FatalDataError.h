#pragma once

#include <QString>

#include <functional>

// "数据文件损坏，请重新安装。"
QString fatalDataErrorText();

// Tells the user, writes the text as one line to standard output and ends the process with -1 at
// once: nothing is saved. The handler runs first (the window installs the message box); a test
// handler may throw to leave without the process ending.
[[noreturn]] void fatalDataError();

using FatalDataErrorHandler = std::function<void()>;
FatalDataErrorHandler setFatalDataErrorHandler(FatalDataErrorHandler handler);

// Flushes the standard streams and ends the process at once, without destructors or handlers.
[[noreturn]] void exitNow(int code);
