/*
 * Loads packed surname lines through SurnameTable::load() and checks which characters get which
 * stroke count. A line gives one count before 画 and the surnames after it, separated by 、. Lines
 * and pieces that do not fit are passed over without a warning, which init() enforces; contents()
 * turns the loaded hash into one string that can be compared.
 */
#include "FixtureOpener.h"

#include "data/Packer.h"
#include "data/SurnameTable.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString PATH = QStringLiteral(":/data/f.db3");

// "白5 申5": every surname with its count, in code order.
QString contents(const SurnameTable &table)
{
    QList<QChar> keys = table.surnameStrokes.keys();
    // The hash gives its keys in no fixed order, so they are sorted to make the text repeatable.
    std::sort(keys.begin(), keys.end());
    QStringList out;
    for (QChar c : keys)
        out.append(QString(c) + QString::number(table.surnameStrokes.value(c)));
    return out.join(' ');
}
} // namespace

class tst_SurnameTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lines_data();
    void lines();
    void lookup();
};

void tst_SurnameTable::init()
{
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_SurnameTable::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("surnames");
    QTest::newRow("blank after 画")
        << QStringLiteral("5画 石、申、白") << QStringLiteral("申5 白5 石5");
    // The first piece is "：石", two characters, and is dropped like a two-character surname.
    QTest::newRow("colon sticks to the first surname")
        << QStringLiteral("5画：石、申") << QStringLiteral("申5");
    QTest::newRow("blank after the separator")
        << QStringLiteral("5画石、 申") << QStringLiteral("石5");
    QTest::newRow("tab, trailing blanks, CRLF")
        << QStringLiteral("\t4画\t王、方 \r\n") << QStringLiteral("方4 王4");
    QTest::newRow("two-character and empty pieces skipped")
        << QStringLiteral("12画欧阳、、黄、") << QStringLiteral("黄12");
    QTest::newRow("later line replaces the count")
        << QStringLiteral("4画王\n5画王、石") << QStringLiteral("王5 石5");
    QTest::newRow("lines without 画 and empty lines skipped")
        << QStringLiteral("王、李\n\n  \n7画李") << QStringLiteral("李7");
    // In turn: a Chinese numeral, no count at all, a blank inside the count and a letter in it.
    QTest::newRow("count not a decimal number: line skipped")
        << QStringLiteral("五画王\n 画李\n4 画石\n4x画申\n3画于") << QStringLiteral("于3");
    // U+3000 is not trimmed, so it stays with 朱 and makes that piece two characters long.
    QTest::newRow("full-width space is content")
        << QStringLiteral("6画\u3000朱、江") << QStringLiteral("江6");
}

void tst_SurnameTable::lines()
{
    QFETCH(QString, text);
    QFETCH(QString, surnames);
    FixtureOpener files;
    files.serve(PATH, packData(text.toUtf8()));
    QCOMPARE(contents(SurnameTable::load(PATH)), surnames);
    QCOMPARE(files.opened, QStringList{PATH});
}

void tst_SurnameTable::lookup()
{
    FixtureOpener files;
    files.serve(PATH, packData(QStringLiteral("4画王").toUtf8()));
    const SurnameTable table = SurnameTable::load(PATH);
    QCOMPARE(table.strokes(QChar(u'王')), std::optional<qint32>(4));
    QCOMPARE(table.strokes(QChar(u'李')), std::nullopt);

    // The table loaded above is left alone; a fresh load of the removed file must warn and come
    // back empty.
    files.remove(PATH);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/f.db3: cannot be opened"));
    QVERIFY(SurnameTable::load(PATH).surnameStrokes.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SurnameTable)
#include "tst_SurnameTable.moc"
