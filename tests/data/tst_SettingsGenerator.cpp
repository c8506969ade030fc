#include "FixtureOpener.h"
#include "TestSupport.h"

#include "data/CharInfo.h"
#include "data/InputStream.h"
#include "data/Packer.h"
#include "data/SettingsGenerator.h"
#include "data/SettingsRecord.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

namespace {

QString builtIn(const char *name)
{
    return DataFiles::builtIn(QString::fromLatin1(name));
}

// Small tables: 王 has 4 strokes. For a boy of 1990-05-10 08:00-08:59 (Gold), row 4 gives a
// two-character group of 6 + 11 strokes and a one-character group of 7 strokes; the pairs
// 2 + 9, 6 + 3 and 12 + 13 lack Gold characters at one position.
void serveTables(FixtureOpener &files)
{
    files.serve(builtIn("a.db3"), packData("4_5_0\n4_5_7\n5_1_0\n"));
    files.serve(builtIn("b.db3"), packData("4_7_0\n4_6_11\n4_2_9\n4_12_13\n4_6_3\n5_1_0\n"));
    files.serve(builtIn("c.db3"),
                packData(ElementTable::encode({{232060, '5'}, {232068, 'e'}, {232064, 'q'}})));
    files.serve(
        builtIn("d.db3"),
        packData(
            QStringLiteral("1画：\n2画：\n3画：\n4画：\n5画：\n宁(金)\n6画：\n安(金)").toUtf8()));
    files.serve(builtIn("e.db3"),
                packData(QStringLiteral("1画：\n2画：\n乙(木)\n3画：\n4画：\n5画：\n6画：\n"
                                        "丁(金)一(金)丐(金)丠(金)\n7画：\n钊(金)\n8画：\n"
                                        "9画：\n钟(金)\n10画：\n11画：\n铭(金)银(金)\n12画：\n"
                                        "锋(金)\n")
                             .toUtf8()));
    files.serve(builtIn("f.db3"),
                packData(QStringLiteral("4画 王、方\n3画 于\n40画 龘\n5画 石\n").toUtf8()));
}

struct Birth {
    QChar surname = QChar(u'王');
    int year = 1990, month = 5, day = 10, hour = 8, minute = 30;
    Sex sex = Sex::Boy;
    QString place = QString();
};

std::optional<QByteArray> generate(SettingsGenerator &generator, const Birth &b)
{
    QBuffer buffer;
    const bool ok = generator.writeSettings(QStringLiteral("pqd"), 362, b.surname, b.year, b.month,
                                            b.day, b.hour, b.minute, b.place, b.sex, buffer);
    if (!ok) {
        if (!buffer.data().isEmpty())
            return QByteArray("written although false");
        return std::nullopt;
    }
    if (buffer.isOpen())
        return QByteArray("not closed");
    return buffer.data();
}

SettingsRecord readBack(const QByteArray &bytes)
{
    MemoryInputStream in(bytes);
    return readSettings(in);
}

// What the generator must write for the birth: its fields twice (clock and true solar time),
// the Gold summary of the small tables, the groups given and the fixed tail.
SettingsRecord expectedRecord(const Birth &b, std::vector<NameGroup> groups)
{
    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = 362;
    r.channelCode = QStringLiteral("pqd");
    r.surname = b.surname;
    r.birthYear = r.solarYear = b.year;
    r.birthMonth = r.solarMonth = b.month;
    r.birthDay = r.solarDay = b.day;
    r.birthHour = r.solarHour = b.hour;
    r.birthMinute = r.solarMinute = b.minute;
    r.birthPlace = b.place;
    r.baziSummary = QStringLiteral("八字喜金");
    r.male = b.sex == Sex::Boy;
    r.groups = std::move(groups);
    r.baziFallbackText = SettingsGenerator::baziFallbackText();
    r.quickFallbackText = SettingsGenerator::quickFallbackText();
    return r;
}

NameGroup group(qint32 firstStrokes, const QString &firsts, qint32 secondStrokes = 0,
                const QString &seconds = QString())
{
    return NameGroup{firstStrokes, 0, firsts, secondStrokes, 0, seconds};
}
} // namespace

class tst_SettingsGenerator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadingOrder();
    void loadingOrderWithoutElementTable();
    void boyRecord();
    void girlRecord();
    void noGroupsWhenNoCharacters();
    void refusedSurnames_data();
    void refusedSurnames();
    void sameInputSameBytes();
    void fallbackTexts();
    void birthTheTableLacksIsFatal_data();
    void birthTheTableLacksIsFatal();
    void damagedComboTableLeavesTheOther();
    void charsForOtherSex();

private:
    Fixture::ThrowingFatalError m_fatal;
};

void tst_SettingsGenerator::init()
{
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_SettingsGenerator::loadingOrder()
{
    FixtureOpener files;
    serveTables(files);
    files.serve(
        builtIn("h.db3"),
        packData(encodeCharInfo({{QStringLiteral("银"), QStringLiteral("银"), {1, 1, 1, 1}}})));
    SettingsGenerator generator;
    QCOMPARE(files.opened, QStringList{});
    generator.loadElementTable();
    QCOMPARE(files.opened, (QStringList{builtIn("a.db3"), builtIn("b.db3"), builtIn("c.db3")}));
    generator.loadElementTable();
    const auto bytes = generate(generator, Birth{});
    QVERIFY(bytes);
    QCOMPARE(files.opened, (QStringList{builtIn("a.db3"), builtIn("b.db3"), builtIn("c.db3"),
                                        builtIn("d.db3"), builtIn("e.db3"), builtIn("f.db3")}));
    QVERIFY(generate(generator, Birth{}));
    QVERIFY(!generate(generator, Birth{.surname = QChar(u'李')}));

    // Building the engine: the character information, then the record from memory.
    const CharInfo info = loadCharInfo();
    QVERIFY(info.charNotes.contains(QChar(u'银')));
    QCOMPARE(readBack(*bytes).groups.size(), size_t(2));
    QCOMPARE(files.opened,
             (QStringList{builtIn("a.db3"), builtIn("b.db3"), builtIn("c.db3"), builtIn("d.db3"),
                          builtIn("e.db3"), builtIn("f.db3"), builtIn("h.db3")}));
}

void tst_SettingsGenerator::loadingOrderWithoutElementTable()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    QVERIFY(generate(generator, Birth{}));
    QCOMPARE(files.opened, (QStringList{builtIn("a.db3"), builtIn("b.db3"), builtIn("c.db3"),
                                        builtIn("d.db3"), builtIn("e.db3"), builtIn("f.db3")}));
}

void tst_SettingsGenerator::boyRecord()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    generator.loadElementTable();
    const Birth boy{.place = QStringLiteral("杭州")};
    const auto bytes = generate(generator, boy);
    QVERIFY(bytes);
    // 6 + 11: first characters by code modulo 16, then file order; 银 (…6) before 铭 (…D).
    QCOMPARE(readBack(*bytes),
             expectedRecord(boy, {group(6, QStringLiteral("一丐丠丁"), 11, QStringLiteral("银铭")),
                                  group(7, QStringLiteral("钊"))}));
    QCOMPARE(bytes->left(5), QByteArray::fromHex("0003332E33"));
    // The male byte follows the summary: 5 + 4 + 5 + 2 + 20 + (2 + 6) + 20 + (2 + 12) bytes.
    QCOMPARE(bytes->at(78), '\1');
}

void tst_SettingsGenerator::girlRecord()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    const Birth girl{.minute = 5, .sex = Sex::Girl};
    const auto bytes = generate(generator, girl);
    QVERIFY(bytes);
    QCOMPARE(readBack(*bytes), expectedRecord(girl, {group(5, QStringLiteral("宁"))}));
    QCOMPARE(bytes->at(72), '\0');
}

void tst_SettingsGenerator::noGroupsWhenNoCharacters()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    // 石 (5 strokes) has only the pair 1 + 0, and no Gold character has 1 stroke.
    const Birth shi{.surname = QChar(u'石')};
    auto bytes = generate(generator, shi);
    QVERIFY(bytes);
    QCOMPARE(readBack(*bytes), expectedRecord(shi, {}));

    // 王 born at 23:xx counts as the next day, whose element is Earth: no Earth characters.
    bytes = generate(generator, Birth{.hour = 23});
    QVERIFY(bytes);
    const SettingsRecord record = readBack(*bytes);
    QCOMPARE(record.baziSummary, QStringLiteral("八字喜土"));
    QVERIFY(record.groups.empty());
    QCOMPARE(record.birthHour, 23);
}

void tst_SettingsGenerator::refusedSurnames_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<Sex>("sex");
    QTest::newRow("unknown surname") << QStringLiteral("李") << Sex::Boy;
    QTest::newRow("unknown surname, girl") << QStringLiteral("李") << Sex::Girl;
    QTest::newRow("no row of 3 strokes") << QStringLiteral("于") << Sex::Boy;
    QTest::newRow("40 strokes, beyond the rows") << QStringLiteral("龘") << Sex::Girl;
}

void tst_SettingsGenerator::refusedSurnames()
{
    QFETCH(QString, surname);
    QFETCH(Sex, sex);
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    QCOMPARE(generate(generator, Birth{.surname = surname.front(), .sex = sex}), std::nullopt);
}

void tst_SettingsGenerator::sameInputSameBytes()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator first;
    SettingsGenerator second;
    const auto a = generate(first, Birth{});
    const auto b = generate(second, Birth{});
    const auto c = generate(first, Birth{});
    QVERIFY(a);
    QCOMPARE(*a, *b);
    QCOMPARE(*a, *c);
}

void tst_SettingsGenerator::fallbackTexts()
{
    const QStringList bazi = SettingsGenerator::baziFallbackText().split('\n');
    QCOMPARE(bazi.size(), 2);
    QCOMPARE(bazi[0], QStringLiteral("您的本地浏览器无法运行，下面是文字版的八字分析："));
    QVERIFY(!bazi[1].isEmpty());
    const QStringList quick = SettingsGenerator::quickFallbackText().split('\n');
    QCOMPARE(quick.size(), 8);
    QCOMPARE(quick[0], QStringLiteral("您的本地浏览器无法运行，下面是文字版的快速入门："));
    QVERIFY(SettingsGenerator::quickFallbackText().contains(QStringLiteral("智能筛选式起名法")));
    for (const QString &line : quick)
        QVERIFY(!line.isEmpty());
}

void tst_SettingsGenerator::birthTheTableLacksIsFatal_data()
{
    QTest::addColumn<int>("hour");
    QTest::newRow("no entry") << 12;
    QTest::newRow("code q") << 16;
}

void tst_SettingsGenerator::birthTheTableLacksIsFatal()
{
    QFETCH(int, hour);
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^c.db3: no favoured element"));
    QVERIFY_THROWS_EXCEPTION(Fixture::FatalDataErrorThrown,
                             generate(generator, Birth{.hour = hour}));
}

void tst_SettingsGenerator::damagedComboTableLeavesTheOther()
{
    FixtureOpener files;
    serveTables(files);
    files.serve(builtIn("a.db3"), packData("4_5_0\n4_5_x\n"));
    SettingsGenerator generator;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/a.db3: "));
    QVERIFY(generator.girlCombos().row(4).empty());
    QCOMPARE(generator.boyCombos().row(4).size(), size_t(5));
    QVERIFY(generate(generator, Birth{}));
    QCOMPARE(generate(generator, Birth{.sex = Sex::Girl}), std::nullopt);
}

void tst_SettingsGenerator::charsForOtherSex()
{
    FixtureOpener files;
    serveTables(files);
    SettingsGenerator generator;
    QVERIFY(generator.forSex(Sex::Girl));
    QVERIFY(generator.forSex(Sex::Boy));
    const auto noSex = Sex(2);
    QCOMPARE(generator.forSex(noSex), nullptr);
    QVERIFY(generator.charsFor(6, FiveElement::Gold, noSex).isEmpty());
    QCOMPARE(generator.charsFor(6, FiveElement::Gold, Sex::Boy).toString(),
             QStringLiteral("一丐丠丁"));
    QVERIFY(generator.charsFor(6, FiveElement::Wood, Sex::Boy).isEmpty());
    QCOMPARE(generator.surnameStrokes(QChar(u'方')), std::optional<qint32>(4));
}

QTEST_GUILESS_MAIN(tst_SettingsGenerator)
#include "tst_SettingsGenerator.moc"
