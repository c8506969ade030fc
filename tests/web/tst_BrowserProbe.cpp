/*
 * Runs BrowserProbe against small shell scripts written to a temporary folder, to check its
 * verdict for a right answer, a wrong one, a failing exit, a crash, a hang and a program that does
 * not exist. Each test makes its own probe, names the program with setCompanion(), usually calls
 * start(), and then takes the verdict from available(). No window is involved, so the tests run
 * without a GUI application.
 */
#include "TestSupport.h"

#include "web/BrowserProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace {

// A companion program for the check: a small shell script with the given body.
QString companion(const QString &folder, const QByteArray &body)
{
    const QString path = folder + QStringLiteral("/check.sh");
    Fixture::writeFile(path, "#!/bin/sh\n" + body + "\n");
    // The execute bit lets the script be started by its path, through its #! line.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class tst_BrowserProbe : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void aCheckThatEndedWhileTheLoopRanCounts();
    void aCheckThatHangsIsEndedAtItsTimeLimit();
    void aMissingCompanionMeansNoBrowser();
    void theAnswerIsKept();
};

void tst_BrowserProbe::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::newRow("ok") << QByteArray("echo ok") << true;
    // The loop puts 2000 lines of 16 bytes, about 32 KB, on stderr before the answer; none of it
    // may spoil the answer or hold it up.
    QTest::newRow("ok, with the browser's chatter on stderr")
        << QByteArray(
               "i=0; while [ $i -lt 2000 ]; do echo 'GL chatter line' >&2; i=$((i+1)); done; "
               "echo ok")
        << true;
    QTest::newRow("another answer") << QByteArray("echo 'the page did not load'; exit 2") << false;
    // The right word is not enough: the exit status must be 0 as well.
    QTest::newRow("ok but a failing exit") << QByteArray("echo ok; exit 1") << false;
    // $$ is the shell's own process id, so the script dies by a signal without having printed
    // anything.
    QTest::newRow("a crash") << QByteArray("kill -SEGV $$") << false;
}

void tst_BrowserProbe::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, available);
    QTemporaryDir folder;
    BrowserProbe probe;
    probe.setCompanion(companion(folder.path(), body));
    probe.start();
    QCOMPARE(probe.available(), available);
}

void tst_BrowserProbe::aCheckThatEndedWhileTheLoopRanCounts()
{
    // The check is started while the splash shows and mostly ends while the birth dialog's
    // loop runs; asking afterwards must still find its answer.
    QTemporaryDir folder;
    BrowserProbe probe;
    probe.setCompanion(companion(folder.path(), "echo ok"));
    probe.start();
    QTest::qWait(500);
    QVERIFY(probe.available());
}

void tst_BrowserProbe::aCheckThatHangsIsEndedAtItsTimeLimit()
{
    QTemporaryDir folder;
    BrowserProbe probe;
    const QString marker = folder.path() + QStringLiteral("/still-running");
    probe.setCompanion(companion(folder.path(), "sleep 5; touch '" + marker.toUtf8() + "'"));
    probe.setTimeLimit(300);
    QElapsedTimer clock;
    clock.start();
    probe.start();
    QVERIFY(!probe.available());
    // Less than the script's 5 s sleep, so the verdict cannot have come from waiting the script
    // out.
    QVERIFY(clock.elapsed() < 4000);
    // Waits past the moment when a script still running would have made the marker.
    QTest::qWait(5500);
    QVERIFY(!QFile::exists(marker)); // it was ended, not left behind
}

void tst_BrowserProbe::aMissingCompanionMeansNoBrowser()
{
    BrowserProbe probe;
    probe.setCompanion(QStringLiteral("/nonexistent/chengxinge-webcheck"));
    probe.start();
    QVERIFY(!probe.available());
}

void tst_BrowserProbe::theAnswerIsKept()
{
    QTemporaryDir folder;
    BrowserProbe probe;
    const QString path = companion(folder.path(), "echo ok");
    probe.setCompanion(path);
    QVERIFY(probe.available()); // starts the check itself when asked first
    // With the script gone a new check could not succeed, so a second true must be the kept
    // answer.
    QFile::remove(path);
    QVERIFY(probe.available());
}

QTEST_GUILESS_MAIN(tst_BrowserProbe)
#include "tst_BrowserProbe.moc"
