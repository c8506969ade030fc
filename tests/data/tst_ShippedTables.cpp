// The built-in tables as the program ships them: they load without a trace and give a
// generating start something to work with. Skipped when the build has not packed a table.
#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/DataChains.h"
#include "data/InputStream.h"
#include "data/SettingsGenerator.h"
#include "data/SettingsRecord.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class tst_ShippedTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void generatesForABoy();
    void everySurnameHasARow();
    void charInfoLoads();

private:
    // No working-folder "h.db3" may stand in for the built-in one; the fatal data error throws,
    // so the test fails instead of the process ending.
    Fixture::WorkFolder m_folder;
    Fixture::ThrowingFatalError m_fatal;
};

void tst_ShippedTables::initTestCase()
{
    for (const char *name : {"a.db3", "b.db3", "c.db3", "d.db3", "e.db3", "f.db3", "h.db3"}) {
        if (!QFile::exists(DataFiles::builtIn(QString::fromLatin1(name))))
            QSKIP(qPrintable(QStringLiteral("%1 is not built in").arg(QLatin1String(name))));
    }
}

void tst_ShippedTables::init()
{
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_ShippedTables::generatesForABoy()
{
    SettingsGenerator generator;
    generator.loadElementTable();
    QBuffer buffer;
    QVERIFY(generator.writeSettings(QStringLiteral("pqd"), 362, QChar(u'王'), 1990, 5, 10, 8, 30,
                                    QString(), 1, buffer));
    QVERIFY(!buffer.data().isEmpty());
    MemoryInputStream in(buffer.data());
    const SettingsRecord record = readSettings(in);
    QVERIFY(parseBaziSummary(record.baziSummary));
    QVERIFY(!record.groups.empty());
    for (const NameGroup &group : record.groups) {
        QVERIFY(!group.firstChars.isEmpty());
        QCOMPARE(group.firstElement, Elements::ordinal(parseBaziSummary(record.baziSummary)->best));
    }
}

void tst_ShippedTables::everySurnameHasARow()
{
    SettingsGenerator generator;
    const CharDictionary *boys = generator.forSex(1);
    QVERIFY(boys && !boys->byStrokes().empty());
    QVERIFY(generator.surnameStrokes(QChar(u'王')));
    for (QChar surname : {u'王', u'李', u'张', u'刘', u'陈'}) {
        const auto strokes = generator.surnameStrokes(surname);
        QVERIFY2(strokes, qPrintable(QString(surname)));
        QVERIFY(!generator.girlCombos().row(*strokes).empty());
        QVERIFY(!generator.boyCombos().row(*strokes).empty());
    }
}

void tst_ShippedTables::charInfoLoads()
{
    const CharInfo info = loadCharInfo();
    QVERIFY(info.charNotes.size() > 100);
    QCOMPARE(info.charNotes.size(), info.charRanks.size());
}

QTEST_GUILESS_MAIN(tst_ShippedTables)
#include "tst_ShippedTables.moc"
