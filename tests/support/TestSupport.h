#pragma once

// What tests of every module need: a fatal data error that throws instead of ending the test
// process, a fresh working folder, and small file helpers; for the maintainer tools, a way to
// run one and a FIFO to write into.

#include "data/FatalDataError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Seeded bytes of any value, the same for the same seed.
inline QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng());
    return bytes;
}

struct ToolRun {
    QByteArray input;
    // Standard output goes to a pipe whose reader has gone.
    bool outputReaderGone = false;
    // Runs in the child before the tool starts (limits, another user).
    std::function<void()> childSetup;
    // Variables to set for the tool; an empty value removes the variable.
    QHash<QString, QString> environment;

    static ToolRun withInput(const QByteArray &bytes)
    {
        ToolRun how;
        how.input = bytes;
        return how;
    }
    static ToolRun withOutputReaderGone(const QByteArray &bytes = {})
    {
        ToolRun how = withInput(bytes);
        how.outputReaderGone = true;
        return how;
    }
};

struct ToolResult {
    int exitCode = -1; // -1 when the tool did not start, crashed or hung
    QByteArray out;
    QByteArray err;
};

// Runs a tool in the C locale, so the system's reasons read as the tests expect them.
inline ToolResult runTool(const QString &program, const QStringList &args, const ToolRun &how = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (auto it = how.environment.cbegin(); it != how.environment.cend(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    p.setProcessEnvironment(env);
    const bool readerGone = how.outputReaderGone;
    const std::function<void()> setup = how.childSetup;
    p.setChildProcessModifier([readerGone, setup] {
        if (readerGone) {
            // Standard output becomes a pipe whose only reader is already closed.
            int ends[2];
            if (::pipe(ends) != 0 || ::close(ends[0]) != 0 || ::dup2(ends[1], 1) != 1)
                ::_exit(98);
            ::close(ends[1]);
        }
        if (setup)
            setup();
    });
    p.start(program, args);
    if (!p.waitForStarted())
        return {-1, {}, "did not start"};
    p.write(how.input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), p.readAllStandardError() + "\n(hung)"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A FIFO made by the test and read on a thread: what a tool writes into a pipe, seen without
// touching a real device. With a limit the reader closes after that many bytes, as a reader that
// has gone away.
class FifoReader {
public:
    explicit FifoReader(const QString &path, qsizetype limit = -1)
        : m_path(QFile::encodeName(path))
        , m_limit(limit)
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_thread = std::thread([this] { read(); });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    bool made() const { return m_made; }

    // Waits for the reader and returns what it read. When no writer ever came, one is opened
    // and closed so the reader sees the end.
    QByteArray finish()
    {
        if (!m_thread.joinable())
            return m_bytes;
        while (!m_opened) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_thread.join();
        return m_bytes;
    }

    static bool isFifo(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    void read()
    {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        m_opened = true;
        if (fd < 0)
            return;
        char buffer[65536];
        for (;;) {
            qsizetype want = sizeof buffer;
            if (m_limit >= 0)
                want = std::min(want, m_limit - m_bytes.size());
            if (want <= 0)
                break;
            const ssize_t n = ::read(fd, buffer, size_t(want));
            if (n <= 0)
                break;
            m_bytes.append(buffer, qsizetype(n));
        }
        ::close(fd);
    }

    QByteArray m_path;
    qsizetype m_limit;
    bool m_made = false;
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
    QByteArray m_bytes;
};

} // namespace Fixture
