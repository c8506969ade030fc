#include "FixtureOpener.h"
#include "TestSupport.h"

#include "data/ElementTable.h"
#include "data/Packer.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString PATH = QStringLiteral(":/data/c.db3");

} // namespace

class tst_ElementTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keys_data();
    void keys();
    void codes_data();
    void codes();
    void laterRecordWins();
    void cutRecordIsTheNormalEnd();
    void readFailureKeepsEntries();
    void keysOutsideTheArrayDropped();
    void favouredElement();
    void missingOrBadEntryIsFatal_data();
    void missingOrBadEntryIsFatal();

private:
    Fixture::ThrowingFatalError m_fatal;
};

void tst_ElementTable::init()
{
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_ElementTable::keys_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("key");
    const int may10 = 12 * 10 + 384 * 4 + 4608 * 50;
    QTest::newRow("1990-05-10 08:30") << 1990 << 5 << 10 << 8 << 232060;
    QTest::newRow("1990-05-10 07:10") << 1990 << 5 << 10 << 7 << 232060;
    QTest::newRow("1990-05-10 00:20") << 1990 << 5 << 10 << 0 << 232056;
    QTest::newRow("1990-05-09 23:40") << 1990 << 5 << 9 << 23 << 232056;
    QTest::newRow("21:59") << 1990 << 5 << 10 << 21 << may10 + 11;
    QTest::newRow("22:00") << 1990 << 5 << 10 << 22 << may10 + 11;
    QTest::newRow("01:00") << 1990 << 5 << 10 << 1 << may10 + 1;
    QTest::newRow("2015-12-31 23:05") << 2015 << 12 << 31 << 23 << 350220;
    QTest::newRow("2016-01-01 00:00") << 2016 << 1 << 1 << 0 << 350220;
    QTest::newRow("1960-06-15 23:30") << 1960 << 6 << 15 << 23 << 94272;
    QTest::newRow("2000-02-28 23:00 to the 29th")
        << 2000 << 2 << 28 << 23 << 12 * 29 + 384 * 1 + 4608 * 60;
    QTest::newRow("2000-02-29 23:00 to March") << 2000 << 2 << 29 << 23 << 12 + 384 * 2 + 4608 * 60;
    QTest::newRow("2013-02-28 23:00 to March") << 2013 << 2 << 28 << 23 << 12 + 384 * 2 + 4608 * 73;
    QTest::newRow("1900 not a leap year")
        << 1900 << 2 << 28 << 23 << 12 + 384 * 2 + 4608 * (1900 - 1940);
    QTest::newRow("2012-02-28 23:00 to the 29th")
        << 2012 << 2 << 28 << 23 << 12 * 29 + 384 + 4608 * 72;
    QTest::newRow("1990-04-30 23:00 to May") << 1990 << 4 << 30 << 23 << 12 + 384 * 4 + 4608 * 50;
    QTest::newRow("1990-01-30 23:00 to the 31st") << 1990 << 1 << 30 << 23 << 12 * 31 + 4608 * 50;
}

void tst_ElementTable::keys()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, key);
    QCOMPARE(ElementTable::elementKey(year, month, day, hour), key);
}

void tst_ElementTable::codes_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<int>("ordinal");
    const char *codes = "0123456789abcde";
    for (int i = 0; i < 15; ++i)
        QTest::newRow(qPrintable(QString(QLatin1Char(codes[i])))) << codes[i] << (i % 5);
    for (char bad : {'f', 'A', '/', ':', '`', char(0), char(0xE9)})
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(int(quint8(bad))))) << bad << -1;
}

void tst_ElementTable::codes()
{
    QFETCH(char, code);
    QFETCH(int, ordinal);
    const auto element = ElementTable::elementOfCode(code);
    QCOMPARE(element ? Elements::ordinal(*element) : -1, ordinal);
}

void tst_ElementTable::laterRecordWins()
{
    FixtureOpener files;
    files.serve(PATH,
                packData(ElementTable::encode({{232060, '0'}, {232056, '1'}, {232060, 'c'}})));
    const ElementTable table = ElementTable::load(PATH);
    QCOMPARE(table.code(232060), std::optional<char>('c'));
    QCOMPARE(table.code(232056), std::optional<char>('1'));
    QCOMPARE(table.entryCount(), 2);
    QCOMPARE(files.opened, QStringList{PATH});
}

void tst_ElementTable::cutRecordIsTheNormalEnd()
{
    const QByteArray plain = ElementTable::encode({{10, '0'}, {20, '1'}, {30, '2'}});
    for (int cut = 1; cut <= 5; ++cut) {
        FixtureOpener files;
        files.serve(PATH, packData(plain.left(plain.size() - cut)));
        const ElementTable table = ElementTable::load(PATH);
        QCOMPARE(table.entryCount(), 2);
        QCOMPARE(table.code(20), std::optional<char>('1'));
        QCOMPARE(table.code(30), std::nullopt);
    }
}

void tst_ElementTable::readFailureKeepsEntries()
{
    // Enough records that the inflater hands over whole records before the damage.
    std::vector<std::pair<qint32, char>> entries;
    for (qint32 key = 0; key < 40000; ++key)
        entries.push_back({key, char('0' + key % 10)});
    QByteArray stored = packData(ElementTable::encode(entries));
    stored[stored.size() - 40] = char(stored[stored.size() - 40] ^ 0x55);
    FixtureOpener files;
    files.serve(PATH, stored);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/c.db3: "));
    const ElementTable table = ElementTable::load(PATH);
    QVERIFY(table.entryCount() > 0);
    QVERIFY(table.entryCount() < 40000);
    QCOMPARE(table.code(0), std::optional<char>('0'));

    files.remove(PATH);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/c.db3: cannot be opened"));
    const ElementTable missing = ElementTable::load(PATH);
    QCOMPARE(missing.entryCount(), 0);
}

void tst_ElementTable::keysOutsideTheArrayDropped()
{
    FixtureOpener files;
    files.serve(PATH, packData(ElementTable::encode({{-1, '0'},
                                                     {ElementTable::KEY_LIMIT, '1'},
                                                     {0x7fffffff, '2'},
                                                     {ElementTable::KEY_LIMIT - 1, '3'}})));
    const ElementTable table = ElementTable::load(PATH);
    QCOMPARE(table.entryCount(), 1);
    QCOMPARE(table.code(ElementTable::KEY_LIMIT - 1), std::optional<char>('3'));
    QCOMPARE(table.code(-1), std::nullopt);
    QCOMPARE(table.code(0x7fffffff), std::nullopt);
}

void tst_ElementTable::favouredElement()
{
    FixtureOpener files;
    files.serve(PATH, packData(ElementTable::encode({{232060, 'c'},
                                                     {232056, '7'},
                                                     {350220, '5'},
                                                     {94272, 'e'},
                                                     {232061, '1'},
                                                     {232062, '3'}})));
    const ElementTable table = ElementTable::load(PATH);
    QCOMPARE(table.favouredElement(1990, 5, 10, 8), QStringLiteral("水"));
    QCOMPARE(table.favouredElement(1990, 5, 9, 23), QStringLiteral("水"));
    QCOMPARE(table.favouredElement(2015, 12, 31, 23), QStringLiteral("金"));
    QCOMPARE(table.favouredElement(1960, 6, 15, 23), QStringLiteral("土"));
    QCOMPARE(table.favouredElement(1990, 5, 10, 9), QStringLiteral("木"));
    QCOMPARE(table.favouredElement(1990, 5, 10, 11), QStringLiteral("火"));
}

void tst_ElementTable::missingOrBadEntryIsFatal_data()
{
    QTest::addColumn<int>("hour");
    QTest::newRow("key the table lacks") << 14;
    QTest::newRow("code f") << 16;
    QTest::newRow("code 0x00") << 18;
}

void tst_ElementTable::missingOrBadEntryIsFatal()
{
    QFETCH(int, hour);
    FixtureOpener files;
    const int base = 12 * 10 + 384 * 4 + 4608 * 50;
    files.serve(PATH, packData(ElementTable::encode({{base + 8, 'f'}, {base + 9, char(0)}})));
    const ElementTable table = ElementTable::load(PATH);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^c.db3: no favoured element"));
    QVERIFY_THROWS_EXCEPTION(Fixture::FatalDataErrorThrown,
                             table.favouredElement(1990, 5, 10, hour));
}

QTEST_GUILESS_MAIN(tst_ElementTable)
#include "tst_ElementTable.moc"
