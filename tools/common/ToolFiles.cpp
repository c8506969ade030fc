/*
 * Reads and writes whole files for command-line tools, with "-" standing for standard input or
 * output, and turns system errors into one line of text. writeFile() looks at what the path names
 * and picks the way: a regular file or a new name is written beside the target and renamed into
 * place, while devices, pipes and dangling links are written straight. The helpers return false on
 * failure and fill the error text only if the caller gave a place for it.
 */
#include "ToolFiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// write() may take fewer bytes than offered, so this goes on from where it stopped. On failure
// errno is left for the caller to read.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // At most 1 MiB is offered per call, so 2.5 MiB takes at least three.
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(left, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool fail(const char *verb, const QString &path, int errorNumber, QString *error)
{
    if (error)
        *error = ToolFiles::failure(verb, path, errorNumber);
    return false;
}

// Straight into what the path names: a device, a pipe, or the file a dangling link points to.
bool writeDirectly(const QByteArray &native, int extraFlags, const QString &path,
                   const QByteArray &bytes, QString *error)
{
    // O_NOCTTY keeps a terminal device opened here from becoming the process's controlling
    // terminal.
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | extraFlags, 0666);
    if (fd < 0)
        return fail("write", path, errno, error);
    if (!writeAll(fd, bytes)) {
        // Saved first, because close() may change errno.
        const int e = errno;
        ::close(fd);
        return fail("write", path, e, error);
    }
    // Some errors of earlier writes are reported only on closing, so its result counts too.
    if (::close(fd) != 0)
        return fail("write", path, errno, error);
    return true;
}

// A temporary file beside the target, renamed over it once everything is on the disk. The
// replaced file's permissions (and, for root, its owner) carry over.
bool replaceAtomically(const QByteArray &target, const struct stat *existing, const QString &path,
                       const QByteArray &bytes, QString *error)
{
    // For "/tmp/a" the folder is "/tmp/" and the base "a"; without a slash the index is -1, the
    // folder is empty and the base is the whole name. The temporary file must share the target's
    // folder because rename() cannot cross file systems.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray base = target.mid(slash + 1);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder + '.' + base + '.' + QByteArray::number(qint64(::getpid())) + '-' +
                    QByteArray::number(attempt) + ".tmp";
        // O_EXCL refuses a name already in use, so a file left by another run is not overwritten;
        // the next attempt number is tried instead.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return fail("write", path, errno, error);
    }
    bool ok = true;
    int e = 0;
    if (existing) {
        // The mode given to open() is cut by the umask; fchmod() is not.
        ok = ::fchmod(fd, existing->st_mode & 07777) == 0;
        if (ok && ::geteuid() == 0)
            ok = ::fchown(fd, existing->st_uid, existing->st_gid) == 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok)
        e = errno;
    // The descriptor is closed in any case, but an earlier error is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return fail("write", path, e, error);
    }
    return true;
}

} // namespace

void ToolFiles::ignoreBrokenPipe()
{
    // Writing to a pipe whose reader has gone then fails with EPIPE, which is reported like other
    // errors, instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
}

QString ToolFiles::failure(const char *verb, const QString &path, int errorNumber)
{
    QString name = path;
    if (path == QLatin1String("-")) {
        name = std::strcmp(verb, "read") == 0 ? QStringLiteral("standard input")
                                              : QStringLiteral("standard output");
    }
    return QStringLiteral("cannot %1 %2: %3")
        .arg(QLatin1String(verb), name, QString::fromLocal8Bit(std::strerror(errorNumber)));
}

// The caller's bytes are replaced only on success, and a negative maxBytes means no limit.
bool ToolFiles::readFile(const QString &path, QByteArray &bytes, QString *error, qint64 maxBytes)
{
    const bool standardInput = path == QLatin1String("-");
    const int fd =
        standardInput ? 0 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail("read", path, errno, error);
    const auto tooLong = [&] {
        if (!standardInput)
            ::close(fd);
        if (error)
            *error = QStringLiteral("cannot read %1: more than the limit of %2 bytes")
                         .arg(standardInput ? QStringLiteral("standard input") : path)
                         .arg(maxBytes);
        return false;
    };
    QByteArray out;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Refuses a file known to be too long before reading any of it.
        if (maxBytes >= 0 && st.st_size > maxBytes)
            return tooLong();
        out.reserve(qsizetype(st.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            if (!standardInput)
                ::close(fd);
            return fail("read", path, e, error);
        }
        out.append(buffer, qsizetype(n));
        // Checked again while reading, since a pipe has no size to ask for and a file may grow
        // meanwhile.
        if (maxBytes >= 0 && out.size() > maxBytes)
            return tooLong();
    }
    if (!standardInput)
        ::close(fd);
    bytes = std::move(out);
    return true;
}

bool ToolFiles::writeStandardOutput(const QByteArray &bytes, QString *error)
{
    if (!writeAll(1, bytes))
        return fail("write", QStringLiteral("-"), errno, error);
    return true;
}

bool ToolFiles::writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path == QLatin1String("-"))
        return writeStandardOutput(bytes, error);
    QByteArray target = QFile::encodeName(path);
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // The link stays; what it points to is written. A link that leads nowhere yet is
        // followed by open(), which makes its target.
        char *real = ::realpath(target.constData(), nullptr);
        if (!real)
            return writeDirectly(target, O_CREAT | O_TRUNC, path, bytes, error);
        target = real;
        // realpath() allocated the result with malloc().
        std::free(real);
    }
    if (::stat(target.constData(), &st) != 0) {
        // Only a missing file may be created; other errors, such as a folder that may not be
        // searched, are reported.
        if (errno != ENOENT)
            return fail("write", path, errno, error);
        return replaceAtomically(target, nullptr, path, bytes, error);
    }
    if (S_ISREG(st.st_mode))
        return replaceAtomically(target, &st, path, bytes, error);
    if (S_ISDIR(st.st_mode))
        return fail("write", path, EISDIR, error);
    // A device or pipe must be written in place: a rename would put a regular file where it was.
    return writeDirectly(target, 0, path, bytes, error);
}
