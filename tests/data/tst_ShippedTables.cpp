// The built-in tables as the program ships them: they load without a trace and give a
// generating start something to work with. Skipped when the build has not packed a table.
#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/DataChains.h"
#include "data/InputStream.h"
#include "data/SettingsGenerator.h"
#include "data/SettingsRecord.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class tst_ShippedTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void generatesForABoy();
    void everyCaseHasCandidates_data();
    void everyCaseHasCandidates();
    void everySurnameHasARow();
    void charInfoLoads();

private:
    // No working-folder "h.db3" may stand in for the built-in one; the fatal data error throws,
    // so the test fails instead of the process ending.
    Fixture::WorkFolder m_folder;
    Fixture::ThrowingFatalError m_fatal;
};

// One table that is not built in skips the whole class: after a QSKIP here Qt Test runs none of
// the test functions. The message names the first one found absent.
void tst_ShippedTables::initTestCase()
{
    for (const char *name : {"a.db3", "b.db3", "c.db3", "d.db3", "e.db3", "f.db3", "h.db3"}) {
        if (!QFile::exists(DataFiles::builtIn(QString::fromLatin1(name))))
            QSKIP(qPrintable(QStringLiteral("%1 is not built in").arg(QLatin1String(name))));
    }
}

void tst_ShippedTables::init()
{
    // The pattern matches a message of one character or more, so a warning during a load fails the
    // test. Qt Test drops the setting after each test function or data row, which is why it is
    // made in init() and not in initTestCase().
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_ShippedTables::generatesForABoy()
{
    SettingsGenerator generator;
    generator.loadElementTable();
    QBuffer buffer;
    // The buffer is handed over unopened. Its bytes are read back through data(), which works
    // whether or not the device is left open.
    QVERIFY(generator.writeSettings(QStringLiteral("pqd"), 362, QChar(u'王'), 1990, 5, 10, 8, 30,
                                    QString(), Sex::Boy, buffer));
    QVERIFY(!buffer.data().isEmpty());
    MemoryInputStream in(buffer.data());
    const SettingsRecord record = readSettings(in);
    // This comes before the loop because the loop dereferences the parsed summary without asking
    // again.
    QVERIFY(parseBaziSummary(record.baziSummary));
    // Without a group the loop below would check nothing and the test would pass.
    QVERIFY(!record.groups.empty());
    for (const NameGroup &group : record.groups) {
        QVERIFY(!group.firstChars.isEmpty());
        QCOMPARE(group.firstElement, Elements::ordinal(parseBaziSummary(record.baziSummary)->best));
    }
}

void tst_ShippedTables::everyCaseHasCandidates_data()
{
    QTest::addColumn<QChar>("surname");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QDateTime>("birth");
    // The births lie on both sides of midnight (23:40 and 0:10) and at both ends of a year (1
    // January and 31 December).
    const auto row = [](const char *name, char16_t surname, Sex sex, int y, int mo, int d, int h,
                        int mi) {
        QTest::newRow(name) << QChar(surname) << sex << QDateTime(QDate(y, mo, d), QTime(h, mi));
    };
    row("王 boy 1990", u'王', Sex::Boy, 1990, 5, 10, 8, 30);
    row("李 girl 2010", u'李', Sex::Girl, 2010, 5, 3, 8, 0);
    row("张 girl 1985", u'张', Sex::Girl, 1985, 11, 20, 23, 40);
    row("刘 boy 2000", u'刘', Sex::Boy, 2000, 1, 1, 0, 10);
    row("陈 girl 1972", u'陈', Sex::Girl, 1972, 2, 4, 14, 0);
    row("欧 boy 2012", u'欧', Sex::Boy, 2012, 8, 8, 12, 0);
    row("葛 girl 1999", u'葛', Sex::Girl, 1999, 12, 31, 18, 0);
    row("龚 boy 1961", u'龚', Sex::Boy, 1961, 7, 15, 6, 0);
}

void tst_ShippedTables::everyCaseHasCandidates()
{
    QFETCH(QChar, surname);
    QFETCH(Sex, sex);
    QFETCH(QDateTime, birth);
    SettingsGenerator generator;
    generator.loadElementTable();
    QBuffer buffer;
    QVERIFY(generator.writeSettings(QStringLiteral("pqd"), 362, surname, birth.date().year(),
                                    birth.date().month(), birth.date().day(), birth.time().hour(),
                                    birth.time().minute(), QString(), sex, buffer));
    MemoryInputStream in(buffer.data());
    const SettingsRecord record = readSettings(in);
    qint64 candidates = 0;
    // A single group adds its first characters, the others add every pairing: 40 first and 50
    // second characters give 2000. One operand is widened before the multiplication, so the
    // product is 64-bit. An empty second list adds 0, and only the sum over the groups has to be
    // positive.
    for (const NameGroup &group : record.groups)
        candidates += group.isSingle() ? group.firstChars.size()
                                       : qint64(group.firstChars.size()) * group.secondChars.size();
    QVERIFY2(candidates > 0, qPrintable(QStringLiteral("%1 candidates").arg(candidates)));
}

void tst_ShippedTables::everySurnameHasARow()
{
    SettingsGenerator generator;
    const CharDictionary *boys = generator.forSex(Sex::Boy);
    QVERIFY(boys && !boys->byStrokes().empty());
    QVERIFY(generator.surnameStrokes(QChar(u'王')));
    for (QChar surname : {u'王', u'李', u'张', u'刘', u'陈'}) {
        const auto strokes = generator.surnameStrokes(surname);
        // A surname missing from the table ends the test here, before the optional is dereferenced
        // for the two row lookups.
        QVERIFY2(strokes, qPrintable(QString(surname)));
        QVERIFY(!generator.girlCombos().row(*strokes).empty());
        QVERIFY(!generator.boyCombos().row(*strokes).empty());
    }
}

void tst_ShippedTables::charInfoLoads()
{
    const CharInfo info = loadCharInfo();
    // The bound catches a table that loads without a warning but nearly empty.
    QVERIFY(info.charNotes.size() > 100);
    QCOMPARE(info.charNotes.size(), info.charRanks.size());
}

QTEST_GUILESS_MAIN(tst_ShippedTables)
#include "tst_ShippedTables.moc"
