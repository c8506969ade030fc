/*
 * Passes the command-line arguments, without the program name, to the application; an escaping
 * exception is printed and the exit code is still 0.
 */
#include "app/QuillfernRed.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    try {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QuillfernRed::main(arguments);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unknown failure\n");
    }
    return 0;
}
