#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTest>

class tst_ElementsSubcommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void elementsTwiceGiveTheSameBytes();
    void elementsReportsAnUnwritableFile();
    void pillarsOneLinePerInput();
    void elementShowsTheChart_data();
    void elementShowsTheChart();

private:
    struct Result {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    static Result run(const QStringList &args, const QByteArray &input = {});
    std::unique_ptr<Fixture::WorkFolder> m_folder;
};

tst_ElementsSubcommands::Result tst_ElementsSubcommands::run(const QStringList &args,
                                                             const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(CX_DATAGEN), args);
    if (!p.waitForStarted())
        return {-1, {}, "did not start"};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

void tst_ElementsSubcommands::init()
{
    m_folder.reset(); // back to the previous folder before the next one is made
    m_folder = std::make_unique<Fixture::WorkFolder>();
}

void tst_ElementsSubcommands::elementsTwiceGiveTheSameBytes()
{
    const Result a = run({QStringLiteral("elements"), QStringLiteral("a.plain")});
    QVERIFY2(a.exitCode == 0, a.err.constData());
    const Result b = run({QStringLiteral("elements"), QStringLiteral("b.plain")});
    QVERIFY2(b.exitCode == 0, b.err.constData());
    const QByteArray bytes = Fixture::readFile(QStringLiteral("a.plain"));
    QCOMPARE(bytes.size(), (24106 * 12 + 1) * 5);
    QVERIFY(bytes == Fixture::readFile(QStringLiteral("b.plain")));
}

void tst_ElementsSubcommands::elementsReportsAnUnwritableFile()
{
    const Result r = run({QStringLiteral("elements"), QStringLiteral("no/such/folder/c.plain")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("no/such/folder/c.plain"));
}

void tst_ElementsSubcommands::pillarsOneLinePerInput()
{
    const Result r = run({QStringLiteral("pillars")}, "1950 1 1 0 0\n"
                                                      "not a time\n"
                                                      "\n"
                                                      "  1988 2 15 23 0  \n"
                                                      "1990 2 30 0 0\n"
                                                      "2000 1 1 1 0");
    QCOMPARE(r.exitCode, 1); // some lines were not times
    QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("己丑 丙子 丙申 戊子\n"
                                                      "invalid\n"
                                                      "invalid\n"
                                                      "戊辰 甲寅 辛丑 戊子\n"
                                                      "invalid\n"
                                                      "己卯 丙子 戊午 癸丑\n"));
    QCOMPARE(r.err.count('\n'), 3);

    const Result ok = run({QStringLiteral("pillars")}, "1950 1 1 0 0\n");
    QCOMPARE(ok.exitCode, 0);
    QCOMPARE(QString::fromUtf8(ok.out), QStringLiteral("己丑 丙子 丙申 戊子\n"));
}

void tst_ElementsSubcommands::elementShowsTheChart_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("chart");
    // 07:00 belongs to the slot read at 08:00; 23:00 to the next day's first.
    QTest::newRow("odd hour") << QStringList{"1990", "5", "10", "7"}
                              << QStringLiteral("key 232060, double hour 4")
                              << QStringLiteral("chart: 庚午 辛巳 乙亥 庚辰");
    QTest::newRow("23:00") << QStringList{"1988", "2", "15", "23"}
                           << QStringLiteral("read at 1988-02-16 00:00")
                           << QStringLiteral("chart: 戊辰 甲寅 辛丑 戊子");
}

void tst_ElementsSubcommands::elementShowsTheChart()
{
    QFETCH(QStringList, args);
    QFETCH(QString, slot);
    QFETCH(QString, chart);
    const Result r = run(QStringList{QStringLiteral("element")} + args);
    QCOMPARE(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    QVERIFY2(out.contains(slot) && out.contains(chart), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("class: ")) && out.contains(QLatin1String("favoured: ")),
             qPrintable(out));
}

QTEST_GUILESS_MAIN(tst_ElementsSubcommands)
#include "tst_ElementsSubcommands.moc"
