#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using Fixture::ToolResult;

class tst_scripts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init() runs before each test function and again for each
    // data row, and a slot ending in _data fills the table for its namesake.
    void init();
    void badArguments_data();
    void badArguments();
    void jobs_data();
    void jobs();
    void buildKinds_data();
    void buildKinds();
    void fuzzHasATimeLimit();
    void fuzzRunsEverySeed();
    void fuzzListsTargetsOnly();
    void offFormatFileFails();
    void installDepsTakesNoArguments();

private:
    ToolResult run(const QString &script, const QStringList &args, const QString &jobs = {});
    QStringList log() const;
    void stub(const QString &path, const QString &body);

    // Replacing the pointer deletes the previous folder with its log, so no row sees the calls of
    // another.
    std::unique_ptr<QTemporaryDir> m_tree;
};

// A copy of the scripts beside stand-ins that only write down how they were called: cmake
// (which makes the build folder it is given), ctest, install-deps and the fuzz target.
void tst_scripts::init()
{
    m_tree = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tree->isValid());
    QDir tree(m_tree->path());
    for (const char *folder : {"scripts", "bin", "src", "fuzz", "build-fuzz/fuzz"})
        QVERIFY(tree.mkpath(QLatin1String(folder)));
    for (const char *name : {"lib.sh", "test", "bench", "fuzz"}) {
        const QString to = tree.filePath(QStringLiteral("scripts/") + QLatin1String(name));
        QVERIFY(QFile::copy(QStringLiteral(CX_SOURCE_DIR "/scripts/") + QLatin1String(name), to));
    }
    QVERIFY(QFile::copy(QStringLiteral(CX_SOURCE_DIR "/.clang-format"),
                        tree.filePath(QStringLiteral(".clang-format"))));
    // "$*" joins the arguments with single spaces, and a call without arguments still leaves the
    // space after the name. That is why the tests expect "install-deps " with a trailing space.
    const QString logLine =
        QStringLiteral("echo \"$(basename \"$0\") $*\" >> \"%1/log\"\n").arg(m_tree->path());
    // After logging, the loop walks the arguments and creates the folder that follows -B, so "-S .
    // -B build" leaves an empty build folder behind.
    stub(QStringLiteral("bin/cmake"),
         logLine + QStringLiteral("while [ $# -gt 0 ]; do [ \"$1\" = -B ] && mkdir -p \"$2\"; "
                                  "shift; done\nexit 0\n"));
    stub(QStringLiteral("bin/ctest"), logLine);
    stub(QStringLiteral("scripts/install-deps"), logLine);
    stub(QStringLiteral("build-fuzz/fuzz/fuzz_Sample"), logLine);
    // An empty source is enough to make fuzz_Sample a known target; it is never compiled.
    Fixture::writeFile(tree.filePath(QStringLiteral("fuzz/fuzz_Sample.cpp")), "");
    // Already in the project's format, so the format check lets the ordinary runs through to the
    // build.
    Fixture::writeFile(tree.filePath(QStringLiteral("src/Formatted.cpp")), "int answer = 42;\n");
}

void tst_scripts::stub(const QString &path, const QString &body)
{
    const QString full = QDir(m_tree->path()).filePath(path);
    Fixture::writeFile(full, QStringLiteral("#!/bin/sh\n%1").arg(body).toUtf8());
    QVERIFY(QFile::setPermissions(full, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

ToolResult tst_scripts::run(const QString &script, const QStringList &args, const QString &jobs)
{
    Fixture::ToolRun how;
    how.environment.insert(QStringLiteral("PATH"), QDir(m_tree->path()).filePath("bin") + ':' +
                                                       qEnvironmentVariable("PATH"));
    how.environment.insert(QStringLiteral("JOBS"), jobs);
    return Fixture::runTool(QDir(m_tree->path()).filePath(QStringLiteral("scripts/") + script),
                            args, how);
}

QStringList tst_scripts::log() const
{
    const QString text =
        QString::fromUtf8(Fixture::readFile(QDir(m_tree->path()).filePath(QStringLiteral("log"))));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// message holds only the start of the error after "scripts/<script>: ", so a row may stop early,
// as "JOBS is 'two'" does. An empty jobs column means JOBS is unset.
void tst_scripts::badArguments_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("jobs");
    QTest::addColumn<QString>("message");
    QTest::newRow("a typo") << "test" << QStringList{"--sanitise"} << ""
                            << "unknown argument: --sanitise";
    QTest::newRow("one more") << "test" << QStringList{"--sanitize", "extra"} << ""
                              << "unknown argument: extra";
    QTest::newRow("JOBS 0") << "test" << QStringList{} << "0"
                            << "JOBS is '0'; it must be a whole number of parallel jobs, 1 or more";
    QTest::newRow("JOBS not a number") << "bench" << QStringList{} << "two"
                                       << "JOBS is 'two'";
    QTest::newRow("bench option") << "bench" << QStringList{"--filter=x"} << ""
                                  << "unknown argument: --filter=x";
    QTest::newRow("no such target") << "fuzz" << QStringList{"fuzz_Missing"} << ""
                                    << "unknown target: fuzz_Missing (scripts/fuzz lists them)";
    // fuzz/../src/Formatted.cpp does exist in the tree, so checking merely for a file of that name
    // under fuzz/ would accept this argument.
    QTest::newRow("not a target") << "fuzz" << QStringList{"../src/Formatted"} << ""
                                  << "unknown target: ../src/Formatted";
    QTest::newRow("no time") << "fuzz" << QStringList{"fuzz_Sample", "0"} << ""
                             << "SECONDS is '0'; it must be 1 or more";
    QTest::newRow("three arguments") << "fuzz" << QStringList{"fuzz_Sample", "10", "x"} << ""
                                     << "too many arguments: fuzz_Sample 10 x";
    QTest::newRow("seeds and more") << "fuzz" << QStringList{"--seeds", "fuzz_Sample"} << ""
                                    << "--seeds takes nothing more: --seeds fuzz_Sample";
}

void tst_scripts::badArguments()
{
    QFETCH(QString, script);
    QFETCH(QStringList, args);
    QFETCH(QString, jobs);
    QFETCH(QString, message);
    const ToolResult r = run(script, args, jobs);
    // Wrong usage exits with 2, which keeps it apart from the 1 of a failed format check.
    QCOMPARE(r.exitCode, 2);
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.startsWith(QStringLiteral("scripts/%1: %2").arg(script, message)),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("\nusage: scripts/") + script), qPrintable(err));
    QCOMPARE(log(), QStringList()); // nothing was installed, configured or built
}

// The default is expected to equal what nproc prints here, so the row holds on any machine. Data
// is built before init() runs for a row, so nothing here may rely on the temporary folder.
void tst_scripts::jobs_data()
{
    QTest::addColumn<QString>("jobs");
    QTest::addColumn<QString>("expected");
    QProcess nproc;
    nproc.start(QStringLiteral("nproc"), {});
    QVERIFY(nproc.waitForFinished());
    QTest::newRow("default") << "" << QString::fromUtf8(nproc.readAllStandardOutput().trimmed());
    QTest::newRow("JOBS=3") << "3"
                            << "3";
}

void tst_scripts::jobs()
{
    QFETCH(QString, jobs);
    QFETCH(QString, expected);
    const ToolResult r = run(QStringLiteral("test"), {}, jobs);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The whole log is compared, so an extra, missing or reordered step fails too. With JOBS=3
    // both the build and ctest must receive "-j 3".
    QCOMPARE(log(), QStringList({"install-deps ", "cmake -S . -B build",
                                 "cmake --build build -j " + expected,
                                 "ctest --output-on-failure -j " + expected}));
}

void tst_scripts::buildKinds_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("configure");
    // Both option strings begin with a space because buildKinds() appends them directly to the
    // folder name: "-B build-clang" + " -DCMAKE_CXX_COMPILER=clang++".
    const QString clang = QStringLiteral(" -DCMAKE_CXX_COMPILER=clang++");
    const QString sanitize = QStringLiteral(
        " -DCHENGXIN_SANITIZE=ON -DCHENGXIN_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug");
    QTest::newRow("sanitize") << QStringList{"--sanitize"} << "build-sanitize" << sanitize;
    QTest::newRow("clang") << QStringList{"--clang"} << "build-clang" << clang;
    // The arguments come in the opposite order to the folder name and options, so the result must
    // not depend on how they were typed.
    QTest::newRow("both") << QStringList{"--sanitize", "--clang"} << "build-clang-sanitize"
                          << clang + sanitize;
}

void tst_scripts::buildKinds()
{
    QFETCH(QStringList, args);
    QFETCH(QString, folder);
    QFETCH(QString, configure);
    const ToolResult r = run(QStringLiteral("test"), args, QStringLiteral("2"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(log(),
             QStringList({"install-deps ", "cmake -S . -B " + folder + configure,
                          "cmake --build " + folder + " -j 2", "ctest --output-on-failure -j 2"}));
}

void tst_scripts::fuzzHasATimeLimit()
{
    const ToolResult r = run(QStringLiteral("fuzz"), {QStringLiteral("fuzz_Sample")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QStringList calls = log();
    QVERIFY(!calls.isEmpty());
    // The space after 600 matters: without it a limit of 6000 would match as well.
    QVERIFY2(calls.last().startsWith(QStringLiteral("fuzz_Sample -max_total_time=600 ")),
             qPrintable(calls.last()));
}

// Each seed file once, as a file: libFuzzer runs it and writes nothing. A target without seeds
// is not started, since without files it would fuzz on and on.
void tst_scripts::fuzzRunsEverySeed()
{
    const QDir tree(m_tree->path());
    QVERIFY(tree.mkpath(QStringLiteral("fuzz/seeds/fuzz_Sample")));
    // Written b before a, while the expected call lists a first, so the order must come from the
    // names and not from creation.
    Fixture::writeFile(tree.filePath(QStringLiteral("fuzz/seeds/fuzz_Sample/b")), "2");
    Fixture::writeFile(tree.filePath(QStringLiteral("fuzz/seeds/fuzz_Sample/a")), "1");
    Fixture::writeFile(tree.filePath(QStringLiteral("fuzz/fuzz_Unseeded.cpp")), "");
    const ToolResult r =
        run(QStringLiteral("fuzz"), {QStringLiteral("--seeds")}, QStringLiteral("3"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out, QByteArray("fuzz_Sample: 2 seeds pass\nfuzz_Unseeded: no seeds\n"));
    const QStringList calls = log();
    QVERIFY(!calls.isEmpty());
    // Only the last two calls are compared; the steps before the build are left open. As the final
    // entry is the fuzz_Sample call with both seeds, nothing was started after it, fuzz_Unseeded
    // included.
    QCOMPARE(calls.mid(calls.size() - 2),
             QStringList({"cmake --build build-fuzz -j 3 --target fuzz_Sample fuzz_Unseeded",
                          "fuzz_Sample -timeout=60 " + tree.filePath("fuzz/seeds/fuzz_Sample/a") +
                              ' ' + tree.filePath("fuzz/seeds/fuzz_Sample/b")}));
}

void tst_scripts::fuzzListsTargetsOnly()
{
    const ToolResult r = run(QStringLiteral("fuzz"), {});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("fuzz_Sample\n"));
    QCOMPARE(log(), QStringList());
}

void tst_scripts::offFormatFileFails()
{
    Fixture::writeFile(QDir(m_tree->path()).filePath(QStringLiteral("src/Crooked.cpp")),
                       "int   answer=42 ;\n");
    const ToolResult r = run(QStringLiteral("test"), {});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray("scripts/test: these files are not clang-formatted (run "
                               "clang-format -i on them):\n  src/Crooked.cpp\n"));
    QCOMPARE(log(), QStringList{"install-deps "}); // nothing built
}

// The real one: it stops at its arguments, before looking at a single package.
void tst_scripts::installDepsTakesNoArguments()
{
    const ToolResult r =
        Fixture::runTool(QStringLiteral(CX_SOURCE_DIR "/scripts/install-deps"), {"--yes"});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, QByteArray("scripts/install-deps: unknown argument: --yes\n"
                               "usage: scripts/install-deps   (no arguments; uses sudo when not "
                               "root)\n"));
}

// Needs no display, as only a QCoreApplication is created. The moc include below is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_scripts)
#include "tst_scripts.moc"
