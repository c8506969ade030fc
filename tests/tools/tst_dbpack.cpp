#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/ScrambleKey.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <zlib.h>

#include <random>

using namespace Fixture;

namespace {
int dbpack(const QStringList &args, QByteArray *err = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(DBPACK), args);
    if (!p.waitForFinished(60000))
        return -100;
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -101;
}
} // namespace

class tst_dbpack : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void charInfoRecords();
    void badInputFails_data();
    void badInputFails();

private:
    WorkFolder m_dir;
};

void tst_dbpack::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    std::mt19937 rng(11);
    QByteArray random(70000, Qt::Uninitialized);
    for (char &c : random)
        c = char(rng());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("\0", 1);
    QTest::newRow("text") << QStringLiteral("1画：\r\n乙(木)一(土)\n").toUtf8();
    QTest::newRow("random") << random;
    QTest::newRow("repetitive") << QByteArray(300000, 'z');
}

void tst_dbpack::roundTrip()
{
    QFETCH(QByteArray, plain);
    const QString in = "plain", stored = "stored", out = "out";
    writeFile(in, plain);
    QCOMPARE(dbpack({"pack", in, stored}), 0);
    QCOMPARE(dbpack({"unpack", stored, out}), 0);
    QCOMPARE(readFile(out), plain);

    // The stored form is a zlib stream XOR a key of period 11.
    QByteArray bytes = readFile(stored);
    const ScrambleKey &key = scrambleKey();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ key[size_t(i % 11)]);
    QByteArray inflated(plain.size() + 1, Qt::Uninitialized);
    uLongf size = uLongf(inflated.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef *>(inflated.data()), &size,
                        reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size())),
             Z_OK);
    inflated.resize(qsizetype(size));
    QCOMPARE(inflated, plain);
}

// The program reads what the tool packs: the stored file as the working folder's "h.db3".
void tst_dbpack::charInfoRecords()
{
    writeFile("h.tsv",
              QStringLiteral("文\t文：wén\t12\t0\t3\t-1\n\n华\t华：huá\t1\t2\t3\t4\r\n").toUtf8());
    QCOMPARE(dbpack({"pack-charinfo", "h.tsv", "h.db3"}), 0);
    ThrowingFatalError fatal;
    const CharInfo info = loadCharInfo();
    QFile::remove("h.db3");
    QCOMPARE(info.charNotes.size(), 3); // and the star
    QCOMPARE(info.charNote(QChar(u'文')), QStringLiteral("文：wén"));
    QCOMPARE(info.charRanks.value(QChar(u'文')), (CharRanks{12, 0, 3, -1}));
    QCOMPARE(info.charNote(QChar(u'华')), QStringLiteral("华：huá"));
    QCOMPARE(info.charRanks.value(QChar(u'华')), (CharRanks{1, 2, 3, 4}));
}

void tst_dbpack::badInputFails_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("unknown mode") << QStringList{"squash"} << QByteArray("x");
    QTest::newRow("unpack garbage") << QStringList{"unpack"} << QByteArray("not a stored file");
    QTest::newRow("charinfo short line")
        << QStringList{"pack-charinfo"} << QByteArray("文\t文\t1\n");
    QTest::newRow("charinfo bad rank")
        << QStringList{"pack-charinfo"} << QByteArray("文\t文\t1\t2\tx\t4\n");
}

void tst_dbpack::badInputFails()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const QString in = "bad", out = "bad.out";
    QFile::remove(out);
    writeFile(in, input);
    QByteArray err;
    QCOMPARE(dbpack(args << in << out, &err), 1);
    QVERIFY(err.startsWith("dbpack: "));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(tst_dbpack)
#include "tst_dbpack.moc"
