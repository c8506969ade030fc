// When a generated table counts as far smaller than the committed one.
#include "TestSupport.h"

#include "Plausibility.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_Plausibility : public QObject {
    Q_OBJECT
private slots:
    void shrunkTables_data();
    void shrunkTables();
};

void tst_Plausibility::shrunkTables_data()
{
    QTest::addColumn<QByteArray>("committed"); // empty: no committed table of that name
    QTest::addColumn<QByteArray>("generated");
    QTest::addColumn<QString>("message");
    QTest::newRow("the same") << QByteArray("1\n2\n3\n4\n") << QByteArray("1\n2\n3\n4\n")
                              << QString();
    // 2 of 4 lines is exactly half and still passes; the limit lies below half.
    QTest::newRow("half the lines")
        << QByteArray("1\n2\n3\n4\n") << QByteArray("1\n2\n") << QString();
    // The last line has no line end and counts all the same: "1\n2" is 2 lines, and 2 is less than
    // half of 5.
    QTest::newRow("fewer than half")
        << QByteArray("1\n2\n3\n4\n5\n") << QByteArray("1\n2")
        << QStringLiteral("the generated x.txt has 2 lines, the committed one 5");
    QTest::newRow("empty") << QByteArray("1\n") << QByteArray()
                           << QStringLiteral("the generated x.txt is empty");
    // With no committed table there is no size to compare with, so one line is enough; an empty
    // table is reported even then.
    QTest::newRow("nothing committed, some lines")
        << QByteArray() << QByteArray("1\n") << QString();
    QTest::newRow("nothing committed, empty")
        << QByteArray() << QByteArray() << QStringLiteral("the generated x.txt is empty");
}

void tst_Plausibility::shrunkTables()
{
    QFETCH(QByteArray, committed);
    QFETCH(QByteArray, generated);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty column leaves x.txt out of the folder, which makes the row a case of a missing file
    // and not of an empty one.
    if (!committed.isEmpty())
        Fixture::writeFile(folder.filePath(QStringLiteral("x.txt")), committed);
    Fixture::writeFile(folder.filePath(QStringLiteral("w.txt")), "1\n");
    // w.txt is the same on both sides and comes first in the map's key order, so the check has to
    // go past a good table to reach x.txt.
    const QMap<QString, QByteArray> tables = {{QStringLiteral("w.txt"), "1\n"},
                                              {QStringLiteral("x.txt"), generated}};
    QCOMPARE(Plausibility::firstShrunkTable(tables, folder.path()), message);
}

QTEST_GUILESS_MAIN(tst_Plausibility)
#include "tst_Plausibility.moc"
