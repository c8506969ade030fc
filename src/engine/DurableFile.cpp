/*
 * Replaces files whole and appends lines so that a failed write is noticed and explained through
 * reason. replace writes a temporary file and renames it over the target, while appendLine writes
 * in place and cuts the file back when a step fails. Both carry an errno value in err, skip the
 * later writing steps once it is set, and hand it to fail, which turns it into the user's text.
 */
#include "DurableFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DurableFile {
namespace {

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

bool fail(const QString &path, int err, QString *reason)
{
    // reason may be null when no text is wanted; the result is false either way, so callers can
    // return it directly.
    if (reason)
        *reason = failure(path, reasonText(err));
    return false;
}

// Writes every byte or says why not: write() may take part of a buffer and refuse the rest
// only on its next call (a full disk, a file-size limit).
int writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            // A signal came before any byte was taken, so the same part is tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Without this, a write that takes nothing would be repeated forever.
        if (n == 0)
            return EIO;
        // When 4096 of 10000 bytes were taken, the next call gets the remaining 5904.
        data += n;
        size -= n;
    }
    return 0;
}

int syncFolderOf(const QString &path)
{
    // A rename changes the folder's entries, not the file's data, so the folder needs a sync of
    // its own.
    const QByteArray folder = local(QFileInfo(path).path());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems cannot sync a folder; the rename itself has happened.
    const int err = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    ::close(fd);
    return err;
}

mode_t newFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
    // result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString reasonText(int err)
{
    switch (err) {
    case ENOSPC:
        return QStringLiteral("磁盘已满");
    case EDQUOT:
        return QStringLiteral("磁盘配额已用完");
    case EFBIG:
        return QStringLiteral("文件超出了系统允许的大小");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限");
    case EROFS:
        return QStringLiteral("所在的文件夹是只读的");
    case ENOENT:
        return QStringLiteral("文件夹不存在");
    case ENOTDIR:
        return QStringLiteral("路径中有一项不是文件夹");
    case EISDIR:
        return QStringLiteral("这个名字已被一个文件夹占用");
    case EEXIST:
        return QStringLiteral("这个名字已被占用");
    case EIO:
        return QStringLiteral("读写磁盘时出错");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件太多");
    default:
        return QStringLiteral("系统错误（代码 %1）").arg(err);
    }
}

QString failure(const QString &path, const QString &reason)
{
    return path + QStringLiteral("：") + reason;
}

bool ensureFolder(const QString &path, QString *reason)
{
    // Creates only the last part of the path; a missing parent comes back as ENOENT.
    if (::mkdir(local(path).constData(), 0777) == 0)
        return true;
    const int err = errno;
    struct stat st;
    if (err == EEXIST) {
        // stat follows links, so a link to a folder counts as a folder.
        if (::stat(local(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
        if (reason)
            *reason = failure(path, QStringLiteral("同名的文件已存在，它不是文件夹"));
        return false;
    }
    return fail(path, err, reason);
}

bool replace(const QString &path, const QByteArray &bytes, QString *reason)
{
    // rename works only within one file system, hence the same folder. mkostemp writes the chosen
    // name over the X letters, so the later steps use this buffer.
    QByteArray temporary =
        local(QFileInfo(path).path()) + "/." + local(QFileInfo(path).fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(path, errno, reason);
    // mkostemp gives access to the owner only; this sets the mode an ordinary new file would have.
    int err = ::fchmod(fd, newFileMode()) == 0 ? 0 : errno;
    if (!err)
        err = writeAll(fd, bytes.constData(), bytes.size());
    if (!err && ::fsync(fd) != 0)
        err = errno;
    // close can be the first to report a delayed write error, so it counts too, but an earlier
    // error is kept.
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temporary.constData(), local(path).constData()) != 0)
        err = errno;
    if (err) {
        ::unlink(temporary.constData());
        return fail(path, err, reason);
    }
    if (const int folderErr = syncFolderOf(path))
        return fail(path, folderErr, reason);
    return true;
}

bool appendLine(const QString &path, const QByteArray &line, QString *reason)
{
    const QByteArray name = local(path);
    bool created = false;
    // Non-blocking for the open only: a FIFO in its place must not wait for a reader.
    int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL fails if the file has appeared meanwhile, so created is true only for a file this
        // call made, and only such a file is removed on failure.
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        return fail(path, errno, reason);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = failure(path, QStringLiteral("它不是普通文件"));
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    int err = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? 0 : errno;
    const off_t oldSize = st.st_size;

    QByteArray bytes;
    if (!err && oldSize > 0) {
        // A last line left without its end (edited by hand or cut) would merge with ours.
        char last = 0;
        const ssize_t n = ::pread(fd, &last, 1, oldSize - 1);
        if (n < 0)
            err = errno;
        else if (n == 1 && last != '\n' && last != '\r')
            bytes.append('\n');
    }
    bytes.append(line);
    bytes.append('\n');
    if (!err)
        err = writeAll(fd, bytes.constData(), bytes.size());
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (err) {
        // A cut line would be the newest entry on the next start.
        if (::ftruncate(fd, oldSize) != 0) {
            const int cutErr = errno;
            ::close(fd);
            return fail(path, cutErr, reason);
        }
        ::fsync(fd);
    }
    if (::close(fd) != 0 && !err)
        err = errno;
    if (err) {
        if (created)
            ::unlink(name.constData());
        return fail(path, err, reason);
    }
    return true;
}

} // namespace DurableFile
