#pragma once

// What tests of every module need: a fatal data error that throws instead of ending the test
// process, a fresh working folder, and small file helpers.

#include "data/FatalDataError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace Fixture {

struct FatalDataErrorThrown {};

// Makes the fatal data error throw while alive, after the handler given (the window's message
// box, say) has run.
class ThrowingFatalError {
public:
    explicit ThrowingFatalError(FatalDataErrorHandler first = {})
    {
        m_previous = setFatalDataErrorHandler([first = std::move(first)] {
            if (first)
                first();
            throw FatalDataErrorThrown{};
        });
    }
    ~ThrowingFatalError() { setFatalDataErrorHandler(m_previous); }
    ThrowingFatalError(const ThrowingFatalError &) = delete;
    ThrowingFatalError &operator=(const ThrowingFatalError &) = delete;

private:
    FatalDataErrorHandler m_previous;
};

// A fresh temporary folder as the current folder while alive.
class WorkFolder {
public:
    WorkFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~WorkFolder() { QDir::setCurrent(m_previous); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Whether running f ends in the fatal data error.
template <typename F> bool isFatal(F &&f)
{
    ThrowingFatalError fatal;
    try {
        f();
    } catch (const FatalDataErrorThrown &) {
        return true;
    }
    return false;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace Fixture
