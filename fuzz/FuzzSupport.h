#pragma once

// What the targets that go through the engine share: a fatal data error that throws instead of
// ending the process, a quiet message handler, a working folder of their own, the built-in data
// files, and the checks every engine must pass whatever its files held.

#include "engine/NamingEngine.h"

#include "data/FatalDataError.h"
#include "data/SettingsGenerator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

struct FatalRaised {};

// A property that does not hold: says which, and ends the run as a crash, so libFuzzer keeps
// the input.
[[noreturn]] inline void fail(const QString &why)
{
    std::fprintf(stderr, "property broken: %s\n", qPrintable(why));
    std::abort();
}

// The fatal data error throws FatalRaised; the traces of the readers are dropped.
inline void setUp()
{
    setFatalDataErrorHandler([] { throw FatalRaised{}; });
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// The engine keeps its files in the current folder, libFuzzer its corpus in folders named
// relative to where it started: while alive, the current folder is a temporary folder of the
// whole run; the start folder is back before libFuzzer reads or writes its files again.
class InWorkingFolder {
public:
    InWorkingFolder()
        : m_start(QDir::currentPath())
    {
        static QTemporaryDir folder;
        if (!folder.isValid() || !QDir::setCurrent(folder.path()))
            fail(QStringLiteral("no working folder"));
    }
    ~InWorkingFolder() { QDir::setCurrent(m_start); }
    InWorkingFolder(const InWorkingFolder &) = delete;
    InWorkingFolder &operator=(const InWorkingFolder &) = delete;

private:
    QString m_start;
};

inline QByteArray builtIn(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no built-in %1").arg(name));
    return file.readAll();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// The record that the generating start writes for a boy 王 born 2010-05-03 08:05, from the
// built-in tables.
inline QByteArray generatedRecord()
{
    SettingsGenerator generator;
    generator.loadElementTable();
    QBuffer buffer;
    if (!generator.writeSettings(QStringLiteral("pqd"), 362, QChar(u'王'), 2010, 5, 3, 8, 5,
                                 QString(), Sex::Boy, buffer))
        fail(QStringLiteral("the built-in tables give no record"));
    return buffer.data();
}

// What holds of every engine when control returns to the user, seen through its public fields
// only: no candidate bit without a name, the count of the set bits, one snapshot of each mask
// in the history, nothing unsaved.
inline void checkInvariants(const NamingEngine &e)
{
    const qsizetype names = e.givenNames().size();
    e.selection().forEachSetBit([&](qsizetype i) {
        if (i >= names)
            fail(QStringLiteral("candidate bit %1 of %2 names").arg(i).arg(names));
    });
    if (e.selectedCount() != e.selection().count())
        fail(QStringLiteral("selectedCount %1 of %2 set bits")
                 .arg(e.selectedCount())
                 .arg(e.selection().count()));
    if (e.selectionHistory().size() != 1 || e.elementHistory().size() != 1 ||
        !(e.selectionHistory().back() == e.selection()) ||
        !(e.elementHistory().back() == e.elementMask()))
        fail(QStringLiteral("the history is not the loaded masks alone"));
    if (e.dirty())
        fail(QStringLiteral("dirty after a load"));
}

} // namespace FuzzSupport
