/*
 * Checks how CharDictionary::load() turns packed text into character sets keyed by stroke count
 * and element. A text is packed, served by FixtureOpener in place of the data file, loaded, and
 * flattened by contents() into one string to compare. Any warning a test has not announced fails
 * it, so the rows with malformed text also prove that such text is skipped silently.
 */
#include "FixtureOpener.h"

#include "data/CharDictionary.h"
#include "data/Packer.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString PATH = QStringLiteral(":/data/d.db3");

// "1金:一乙;2火:丁": every stored set, by strokes then element ordinal, in copy order.
QString contents(const CharDictionary &dictionary)
{
    // Each set is fetched again through chars(), so the lookup is checked along with the
    // iteration.
    QStringList sets;
    for (const auto &[strokes, byElement] : dictionary.byStrokes()) {
        for (const auto &[element, set] : byElement)
            sets.append(QString::number(strokes) + Elements::chinese(element) + ':' +
                        dictionary.chars(strokes, element).toString());
    }
    return sets.join(';');
}
} // namespace

class tst_CharDictionary : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sections_data();
    void sections();
    void missingEntries();
    void readFailureKeepsEntries();
};

void tst_CharDictionary::init()
{
    // The pattern matches every warning that is not empty. Qt Test drops it after each test
    // function, so it is set anew in init(); messages announced with ignoreMessage() are exempt.
    QTest::failOnWarning(QRegularExpression("."));
}

void tst_CharDictionary::sections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sets");
    // Elements come out by ordinal, not as listed: 丁(火) stands first in the text, yet 金 precedes 火
    // in the result.
    QTest::newRow("two sections") << QStringLiteral("1画：\n乙(木)一(土)\n2画：\n丁(火) 七(金)")
                                  << QStringLiteral("1木:乙;1土:一;2金:七;2火:丁");
    // The stroke count is the number of headers seen so far. 七 stands under "9画：", the fifth
    // header, and so gets 5 strokes; empty sections still count.
    QTest::newRow("empty section, header number ignored")
        << QStringLiteral("1画：\n乙(木)\n2画：\n3画：\n4画：\n丁(火)\n9画：\n七(金)")
        << QStringLiteral("1木:乙;4火:丁;5金:七");
    QTest::newRow("third header reads 9")
        << QStringLiteral("1画：\n2画：\n9画：\n川(水)") << QStringLiteral("3水:川");
    // No header has been counted yet, so the entry is filed under 0 strokes.
    QTest::newRow("entries before the first header")
        << QStringLiteral("乙(木)\n1画：\n一(土)") << QStringLiteral("0木:乙;1土:一");
    QTest::newRow("blanks, tabs and CR trimmed, empty lines skipped")
        << QStringLiteral(" \t1画：\r\n\n\t乙 ( 木 ) \t\r\n   \n") << QStringLiteral("1木:乙");
    // The space stays in front of 乙, so that piece has two characters before its bracket and is
    // dropped; 一 after it is unharmed.
    QTest::newRow("full-width space is not trimmed")
        << QStringLiteral("1画：\n\u3000乙(木)一(土)") << QStringLiteral("1土:一");
    // An entry needs exactly one character and one known element: two elements, two characters, no
    // character, no element, an unknown element and a missing bracket each lose only their own
    // piece.
    QTest::newRow("malformed pieces skipped")
        << QStringLiteral("1画：\n乙(木)字（金）\n字(金木)字字(金)(水)字()字(甲)一(土)字 无括号")
        << QStringLiteral("1木:乙;1土:一");
    // Cut at ")" only: the full-width entry and the next one make one piece.
    QTest::newRow("full-width brackets take the next entry along")
        << QStringLiteral("1画：\n字（金）乙(木)一(土)") << QStringLiteral("1土:一");
    // All three codes are 0 modulo 16, so they keep the order in which they were added, not code
    // order.
    QTest::newRow("a character listed twice keeps its first place")
        << QStringLiteral("1画：\n\u4E10(金)\u4E00(金)\u4E10(金)\u4E20(金)")
        << QStringLiteral("1金:\u4E10\u4E00\u4E20");
    // U+4E01 is 1 modulo 16 and moves behind the other three, which are 0 and keep their listed
    // order, although it was listed first.
    QTest::newRow("copy order by code modulo 16")
        << QStringLiteral("1画：\n\u4E01(金)\u4E00(金)\u4E10(金)\u4E20(金)")
        << QStringLiteral("1金:\u4E00\u4E10\u4E20\u4E01");
    // With an ASCII colon the line is no header, so 乙 still falls under 0 strokes and the next
    // line is the first header.
    QTest::newRow("header needs the full-width colon")
        << QStringLiteral("1画:\n乙(木)\n1画：\n一(土)") << QStringLiteral("0木:乙;1土:一");
}

void tst_CharDictionary::sections()
{
    QFETCH(QString, text);
    QFETCH(QString, sets);
    FixtureOpener files;
    files.serve(PATH, packData(text.toUtf8()));
    const CharDictionary dictionary = CharDictionary::load(PATH);
    QCOMPARE(contents(dictionary), sets);
    // The file is opened exactly once, and no other path is tried.
    QCOMPARE(files.opened, QStringList{PATH});
}

void tst_CharDictionary::missingEntries()
{
    FixtureOpener files;
    files.serve(PATH, packData(QStringLiteral("1画：\n乙(木)").toUtf8()));
    const CharDictionary dictionary = CharDictionary::load(PATH);
    // Two kinds of miss: a known stroke count without that element, then an unknown stroke count.
    // Both give an empty set.
    QVERIFY(dictionary.chars(1, FiveElement::Gold).isEmpty());
    QVERIFY(dictionary.chars(2, FiveElement::Wood).isEmpty());
    QCOMPARE(dictionary.chars(1, FiveElement::Wood).toString(), QStringLiteral("乙"));

    // The caller owns its copy: changing it leaves the dictionary as it was.
    CharSet copy = dictionary.chars(1, FiveElement::Wood);
    copy.add(QChar(u'甲'));
    QCOMPARE(dictionary.chars(1, FiveElement::Wood).size(), 1);
}

void tst_CharDictionary::readFailureKeepsEntries()
{
    // A long last line, then a cut stream: the inflater delivers the first part
    // before it finds the end, so the line reader has whole lines to give first.
    QString text = QStringLiteral("1画：\n乙(木)\n2画：\n");
    // Adds 3000 entries of 8 UTF-8 bytes each, about 24000 bytes in a single line without a line
    // end.
    for (int i = 0; i < 3000; ++i)
        text += QChar(char16_t(0x4E00 + i)) + QStringLiteral("(金)");
    QByteArray stored = packData(text.toUtf8());
    // Cuts the packed bytes, not the text, so the stream breaks off inside the long last line.
    stored.chop(20);
    FixtureOpener files;
    files.serve(PATH, stored);
    // Must come before load(), which emits the warning. The test also fails if the announced
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/d.db3: "));
    const CharDictionary dictionary = CharDictionary::load(PATH);
    QCOMPARE(dictionary.chars(1, FiveElement::Wood).toString(), QStringLiteral("乙"));

    // The path now goes to the opener that FixtureOpener replaced, and the load is expected to
    // warn and return an empty dictionary.
    files.remove(PATH);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^:/data/d.db3: cannot be opened"));
    QVERIFY(CharDictionary::load(PATH).byStrokes().empty());
}

QTEST_GUILESS_MAIN(tst_CharDictionary)
#include "tst_CharDictionary.moc"
