/*
 * Holds the saved-version format to its bytes, then writes and loads it as files. A file is a
 * four-byte header and two objects of the same layout, the selection first and the element mask
 * second. encode() is compared with a hand-kept object, and read() gets whole, altered and
 * shortened copies of sampleFile(), where damage in one object costs the result of both. The last
 * tests go through write() and load() in a work folder, together with the ".project" file beside
 * the version.
 */
#include "TestSupport.h"

#include "engine/SavedVersionFile.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

// Lets BitSet serve as a type for QTest::addColumn() and QFETCH.
Q_DECLARE_METATYPE(BitSet)

namespace {

QByteArray fromHex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// The element mask with Gold allowed at both positions (bits 0 and 5), as stored.
const char *const GOLD_MASK_OBJECT =
    "73 72 00 02 62 43 00 00 00 00 00 00 00 01 03 00 01 5B 00 01 61 74 00 04 4C 5B 4A 3B 78 70 "
    "77 04 00 00 00 02 77 08 00 00 00 00 00 00 00 21 77 08 00 00 00 00 00 00 00 00 78";
const char *const HEADER = "AC ED 00 05";

// Bits 0 and 5 give 0x01 + 0x20 = 0x21, the last byte of the first stored word. forBits(10) makes
// two words although ten bits fit in one, and the zero word is stored too.
BitSet goldMask()
{
    BitSet mask = BitSet::forBits(10);
    mask.set(0);
    mask.set(5);
    return mask;
}

std::optional<SavedMasks> readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    // Has to come before open(): QBuffer does not accept new data while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return SavedVersionFile::read(buffer);
}

// A well-formed file with a 3-word selection (bits 0, 63, 64, 99) and the Gold mask.
QByteArray sampleFile()
{
    // Bits 0 and 63 are the two ends of word 0, 64 starts word 1, and word 2 stays zero. The size
    // is 4 + 67 + 57 = 128 bytes, which the offsets in the tests below count on.
    BitSet selection = BitSet::forBits(100);
    for (int i : {0, 63, 64, 99})
        selection.set(i);
    return SavedVersionFile::encode(selection, goldMask());
}

} // namespace

class tst_SavedVersionFile : public QObject {
    Q_OBJECT
private slots:
    void elementMaskObjectMatchesStoredForm();
    void hundredNameFileIs128Bytes();
    void roundTrip_data();
    void roundTrip();
    void damagedInputGivesNothing_data();
    void damagedInputGivesNothing();
    void classVersionIsNotCompared();
    void bytesAfterSecondObjectAreNotRead();
    void hugeWordCountWithFewBytes();
    void writeReadsBack_data();
    void writeReadsBack();
    void writeFailures_data();
    void writeFailures();
};

void tst_SavedVersionFile::elementMaskObjectMatchesStoredForm()
{
    const QByteArray expectedObject = fromHex(GOLD_MASK_OBJECT);
    QCOMPARE(expectedObject.size(), 57);

    const QByteArray file = SavedVersionFile::encode(goldMask(), goldMask());
    QCOMPARE(file.left(4), fromHex(HEADER));
    QCOMPARE(file.mid(4, 57), expectedObject);
    QCOMPARE(file.mid(61), expectedObject); // the second object repeats its description

    // Read from the constant and not from encode(), so a mistake made alike in both directions
    // would show.
    const auto read = readBytes(fromHex(HEADER) + expectedObject + expectedObject);
    QVERIFY(read);
    QCOMPARE(read->elementMask, goldMask());
    QCOMPARE(read->elementMask.wordCount(), 2);
}

void tst_SavedVersionFile::hundredNameFileIs128Bytes()
{
    BitSet selection = BitSet::forBits(100);
    selection.set(99);
    const QByteArray file = SavedVersionFile::encode(selection, BitSet::forBits(10));
    QCOMPARE(file.size(), 128);
    QCOMPARE(file.mid(4 + 67).left(6), fromHex("73 72 00 02 62 43"));
    // Bit 99 is bit 35 of word 1: the word's fifth byte from the end holds bits 32 to 39.
    const qsizetype word1 = 4 + 36 + 10 + 2; // header, description and count, word 0, marker
    QCOMPARE(file.mid(word1 - 2, 2), fromHex("77 08"));
    // 99 - 64 = 35 and 35 - 32 = 3, so the byte is 1 << 3 = 0x08.
    QCOMPARE(file.mid(word1, 8), fromHex("00 00 00 08 00 00 00 00"));
}

void tst_SavedVersionFile::roundTrip_data()
{
    QTest::addColumn<BitSet>("selection");
    QTest::addColumn<BitSet>("mask");

    QTest::newRow("no words") << BitSet() << BitSet();
    QTest::newRow("one word") << BitSet({0x8000000000000001ull}) << BitSet({0x3ffull});
    // 300 is 0x12C, so the stored word count needs more than its lowest byte.
    std::vector<quint64> many(300);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = i * 0x9e3779b97f4a7c15ull;
    QTest::newRow("many words") << BitSet(many) << goldMask();
    QTest::newRow("high bits") << BitSet({~0ull, 0xff00000000000000ull, 0}) << BitSet({0, 0});
    // Equal bits are not enough: dropping zero words would change the file size checked in
    // roundTrip().
    QTest::newRow("trailing zero words kept")
        << BitSet(std::vector<quint64>(5, 0)) << BitSet::forBits(10);
}

void tst_SavedVersionFile::roundTrip()
{
    QFETCH(BitSet, selection);
    QFETCH(BitSet, mask);
    const QByteArray file = SavedVersionFile::encode(selection, mask);
    // An object has 36 bytes before its words, 10 per word (two of marker and length, eight of
    // data) and one end marker, so two objects have 2 * 37 = 74 fixed bytes. With 3 and 2 words
    // the file is 4 + 74 + 50 = 128 bytes.
    QCOMPARE(file.size(), 4 + 74 + 10 * (selection.wordCount() + mask.wordCount()));
    const auto read = readBytes(file);
    QVERIFY(read);
    QCOMPARE(read->selection, selection);
    QCOMPARE(read->elementMask, mask);
}

void tst_SavedVersionFile::damagedInputGivesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = sampleFile();
    auto patched = [&](qsizetype at, char value) {
        QByteArray b = good;
        b[at] = value;
        return b;
    };
    // Offsets inside the first object (it starts at 4).
    QTest::newRow("signature") << patched(0, char(0xAD));
    QTest::newRow("stream version") << patched(3, 0x06);
    QTest::newRow("object marker") << patched(4, 0x72);
    QTest::newRow("class marker") << patched(5, 0x73);
    QTest::newRow("class name length") << patched(7, 0x03);
    QTest::newRow("other class name") << patched(9, 'D');
    QTest::newRow("class flags") << patched(18, 0x02);
    QTest::newRow("two fields") << patched(20, 0x02);
    QTest::newRow("field type") << patched(21, 'J');
    QTest::newRow("field name") << patched(24, 'b');
    QTest::newRow("string marker") << patched(25, 0x71);
    QTest::newRow("field type text") << patched(30, 'I');
    QTest::newRow("description end") << patched(32, 0x79);
    QTest::newRow("parent class") << patched(33, 0x72);
    QTest::newRow("data block marker") << patched(34, 0x7A);
    QTest::newRow("data block length") << patched(35, 0x08);
    // The count takes four bytes, the highest first, so 0x80 here sets the sign bit of a 32-bit
    // number.
    QTest::newRow("negative word count") << patched(36, char(0x80));
    QTest::newRow("word block marker") << patched(40, 0x78);
    QTest::newRow("word block length") << patched(41, 0x04);
    QTest::newRow("object end") << patched(4 + 66, 0x77);
    // The second object: damage there fails the whole file.
    QTest::newRow("second object marker") << patched(4 + 67, 0x70);
    QTest::newRow("second class name") << patched(4 + 67 + 5, 'c');
    QTest::newRow("second object end") << patched(good.size() - 1, 0x00);
    // The second object holds two words. With three announced, its end marker stands where the
    // next word block should begin.
    QTest::newRow("word count one too many") << patched(4 + 67 + 35, 0x03);

    // A file that lacks just its last byte, 127 of 128, is refused, and so is one that stops
    // exactly after the first object, at 4 + 67 = 71.
    for (qsizetype cut : {0, 1, 3, 4, 5, 20, 36, 40, 45, 70, 71, 100, 126, 127})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << good.left(cut);
}

void tst_SavedVersionFile::damagedInputGivesNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readBytes(bytes));
}

void tst_SavedVersionFile::classVersionIsNotCompared()
{
    QByteArray file = sampleFile();
    file[4 + 6] = 0x7f; // first byte of the first object's class version
    // The last byte of the second object's class version, which takes bytes 6 to 13 of an object.
    file[4 + 67 + 13] = 0x09;
    const auto read = readBytes(file);
    QVERIFY(read);
    QCOMPARE(read->elementMask, goldMask());
}

void tst_SavedVersionFile::bytesAfterSecondObjectAreNotRead()
{
    QBuffer buffer;
    buffer.setData(sampleFile() + "trailing bytes");
    buffer.open(QIODevice::ReadOnly);
    const auto read = SavedVersionFile::read(buffer);
    QVERIFY(read);
    // The position shows that read() stops right behind the second object and leaves whatever
    // follows to the caller.
    QCOMPARE(buffer.pos(), qint64(128));
    QCOMPARE(read->selection.count(), 4);
}

void tst_SavedVersionFile::hugeWordCountWithFewBytes()
{
    // 2^31 - 1 words announced, one word present: must fail without taking that memory.
    QByteArray file = fromHex(HEADER) + fromHex(GOLD_MASK_OBJECT);
    // Bytes 32 to 35 of the object are the count, now 0x7FFFFFFF. At eight bytes a word, reserving
    // them up front would ask for about 16 GiB.
    file[4 + 32] = 0x7f;
    file[4 + 33] = char(0xff);
    file[4 + 34] = char(0xff);
    file[4 + 35] = char(0xff);
    file.chop(1 + 10); // end marker and one word
    QVERIFY(!readBytes(file));
}

void tst_SavedVersionFile::writeReadsBack_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << true << false;
    QTest::newRow("replaces a file of that name") << true << true;
    QTest::newRow("creates the missing folder") << false << false;
}

void tst_SavedVersionFile::writeReadsBack()
{
    QFETCH(bool, folder);
    QFETCH(bool, existing);
    // Has to be in place before the first relative path is used; this class has no init() that
    // would do it.
    Fixture::WorkFolder work;
    if (folder)
        QVERIFY(QDir().mkdir(QStringLiteral("saved")));
    if (existing)
        Fixture::writeFile(QStringLiteral("saved/0315-093000"), "a longer old content");
    const QByteArray file = sampleFile();
    const auto expected = readBytes(file);
    QString error;
    const QByteArray project(64, 'a');
    QVERIFY2(SavedVersionFile::write(QStringLiteral("0315-093000"), expected->selection,
                                     expected->elementMask, project, &error),
             qPrintable(error));
    QCOMPARE(Fixture::readFile(QStringLiteral("saved/0315-093000")), file);
    QCOMPARE(Fixture::readFile(QStringLiteral("saved/0315-093000.project")), project + '\n');
    const SavedVersionFile::Loaded loaded = SavedVersionFile::load(QStringLiteral("0315-093000"));
    QVERIFY(loaded.opened && loaded.masks);
    QCOMPARE(loaded.masks->selection, expected->selection);
    // No temporary file is left beside the two.
    QCOMPARE(QDir(QStringLiteral("saved")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void tst_SavedVersionFile::writeFailures_data()
{
    QTest::addColumn<QString>("blocker"); // "file": "saved" is a file; "folder": the name is
    // The whole message is compared: the path that is in the way, a full-width colon, then the
    // cause.
    QTest::addColumn<QString>("reason");
    QTest::newRow("saved is a regular file")
        << "file" << QStringLiteral("saved：同名的文件已存在，它不是文件夹");
    QTest::newRow("the name is a folder")
        << "folder" << QStringLiteral("saved/0315-093000：这个名字已被一个文件夹占用");
}

void tst_SavedVersionFile::writeFailures()
{
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    Fixture::WorkFolder work;
    if (blocker == QLatin1String("file"))
        Fixture::writeFile(QStringLiteral("saved"), "keep");
    else
        QVERIFY(QDir().mkpath(QStringLiteral("saved/0315-093000")));
    QString error;
    QVERIFY(!SavedVersionFile::write(QStringLiteral("0315-093000"), goldMask(), goldMask(),
                                     QByteArray(64, 'a'), &error));
    QCOMPARE(error, reason);
    // The obstacle has to survive: write() must not delete or replace it to make room.
    if (blocker == QLatin1String("file"))
        QCOMPARE(Fixture::readFile(QStringLiteral("saved")), QByteArray("keep"));
    else
        QVERIFY(QFileInfo(QStringLiteral("saved/0315-093000")).isDir());
}

QTEST_GUILESS_MAIN(tst_SavedVersionFile)
#include "tst_SavedVersionFile.moc"
