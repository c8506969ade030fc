/*
 * Exercises the data reading chain layer by layer: Descrambler undoes the repeating key,
 * ScrambledStream adds inflating, and LineReader or DataReader turns the plain bytes into lines or
 * values. PieceStream stands at the bottom and hands out short reads, so the results can be shown
 * not to depend on where the input is cut. DataWriter, packData and the local helpers produce the
 * input. Two kinds of failure are kept apart throughout: EndOfDataError when bytes run out,
 * DataReadError when the bytes present are wrong.
 */
#include "TestSupport.h"

#include "data/DataChains.h"
#include "data/DataErrors.h"
#include "data/DataWriter.h"
#include "data/Packer.h"
#include "data/ScrambleKey.h"

#include <QTest>

#include <zlib.h>

#include <random>

using Fixture::randomBytes;

namespace {

// Delivers its bytes in pieces of at most `piece` bytes and counts what it was asked for.
class PieceStream : public InputStream {
public:
    PieceStream(QByteArray bytes, qint64 piece)
        : m_bytes(std::move(bytes))
        , m_piece(piece)
    {
    }

    qint64 read(char *buffer, qint64 count) override
    {
        ++m_reads;
        // Comes before the end check, so a request for zero bytes gives 0 even at the end of the
        // data.
        if (count <= 0)
            return 0;
        if (m_pos >= m_bytes.size()) {
            ++m_readsAtEnd;
            return END_OF_DATA;
        }
        // The smallest of the request, the piece limit and what is left. It is at least 1 here
        // provided the piece size is positive.
        const qint64 n = std::min({count, m_piece, qint64(m_bytes.size()) - m_pos});
        memcpy(buffer, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    void close() override { m_closed = true; }

    qint64 position() const { return m_pos; }
    int readsAtEnd() const { return m_readsAtEnd; }
    bool closed() const { return m_closed; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_pos = 0;
    int m_reads = 0;
    int m_readsAtEnd = 0;
    bool m_closed = false;
};

// Reads until END_OF_DATA, taking short reads as they come; exceptions from the stream pass
// through to the caller. piece must be positive, since a stream that answers a request for zero
// bytes with 0 would keep the loop going.
QByteArray readAllPlain(InputStream &in, qint64 piece)
{
    QByteArray out;
    std::vector<char> buffer(static_cast<size_t>(piece));
    for (;;) {
        const qint64 n = in.read(buffer.data(), piece);
        if (n == InputStream::END_OF_DATA)
            return out;
        out.append(buffer.data(), n);
    }
}

// Gives the bare zlib stream, unscrambled, so that a test can damage chosen bytes before
// scrambling.
QByteArray zlibCompress(const QByteArray &plain)
{
    // The worst-case size for the buffer; compress2 replaces it with the real size, to which the
    // array is then trimmed.
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
              reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()), 6);
    out.resize(qsizetype(size));
    return out;
}

// Works on its own copy of the bytes, so the caller's array stays unscrambled.
QByteArray scrambled(QByteArray bytes)
{
    scrambleInPlace(bytes.data(), bytes.size());
    return bytes;
}

QStringList allLines(const QByteArray &plain, qint64 piece, int readAhead)
{
    ScrambledStream stream(std::make_unique<PieceStream>(packData(plain), piece), readAhead);
    LineReader lines(stream.plain());
    QStringList out;
    // The loop tests whether there is a line, not whether it has text: an empty line still holds a
    // value and is kept.
    while (auto line = lines.readLine())
        out << *line;
    return out;
}

} // namespace

class tst_DataChain : public QObject {
    Q_OBJECT
private slots:
    void descramblerPiecesGiveSameContent_data();
    void descramblerPiecesGiveSameContent();
    void keyRepeatsEvery11Bytes();
    void endOfDataRepeatsAndKeepsPosition();
    void zeroByteReadKeepsPosition();
    void eachFileStartsAtKeyByteZero();
    void closeClosesSource();

    void inflatesWhateverTheCuts_data();
    void inflatesWhateverTheCuts();
    void truncatedStreamIsEndOfDataError_data();
    void truncatedStreamIsEndOfDataError();
    void corruptStreamIsReadError_data();
    void corruptStreamIsReadError();
    void bytesAfterTheStreamAreNotRead();

    void lines_data();
    void lines();
    void crlfAcrossEveryBoundary();

    void dataValues();
    void texts_data();
    void texts();
    void shortReadsAreEndOfData_data();
    void shortReadsAreEndOfData();
    void malformedTextIsReadError();
    void overlongTextIsRefused();
};

void tst_DataChain::descramblerPiecesGiveSameContent_data()
{
    QTest::addColumn<qint64>("piece");
    QTest::newRow("1") << qint64(1);
    QTest::newRow("7") << qint64(7);
    QTest::newRow("4096") << qint64(4096);
}

void tst_DataChain::descramblerPiecesGiveSameContent()
{
    QFETCH(qint64, piece);
    const QByteArray plain = randomBytes(20000, 1);
    // The source may cut reads finer than asked: only the offset may decide the key byte.
    Descrambler d(std::make_unique<PieceStream>(scrambled(plain), 5));
    QCOMPARE(readAllPlain(d, piece), plain);
    // The position counts the bytes delivered, whatever sizes they were read in.
    QCOMPARE(d.streamPosition(), quint32(plain.size()));

    Descrambler byBytes(std::make_unique<PieceStream>(scrambled(plain), 4096));
    QByteArray out;
    // b stays an int until it has been compared, so the end marker is not mistaken for a data
    // byte.
    for (int b; (b = byBytes.readByte()) != InputStream::END_OF_DATA;)
        out.append(char(b));
    QCOMPARE(out, plain);
}

void tst_DataChain::keyRepeatsEvery11Bytes()
{
    // A zero byte descrambles to the key byte itself, so reading zeros lays the key open. 23 is 2
    // × 11 + 1, enough to see the key start over twice.
    const QByteArray zeros(23, '\0');
    Descrambler d(std::make_unique<PieceStream>(zeros, 4096));
    QByteArray key = readAllPlain(d, 64);
    const ScrambleKey &k = scrambleKey();
    for (int i = 0; i < zeros.size(); ++i)
        QCOMPARE(quint8(key[i]), k[size_t(i % 11)]);
    QCOMPARE(key[11], key[0]);
    QCOMPARE(key[22], key[0]);
    // A key of one repeated byte would hide offset mistakes.
    QVERIFY(std::adjacent_find(k.begin(), k.end(), std::not_equal_to<>()) != k.end());
}

// The position picks the key byte, so a read that delivers nothing must leave it alone. Asking
// again at the end has to give the same answer and the same position, through read and readByte
// alike.
void tst_DataChain::endOfDataRepeatsAndKeepsPosition()
{
    Descrambler d(std::make_unique<PieceStream>(QByteArray("abc"), 4096));
    char buf[8];
    QCOMPARE(d.read(buf, 8), qint64(3));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(d.read(buf, 8), InputStream::END_OF_DATA);
        QCOMPARE(d.readByte(), int(InputStream::END_OF_DATA));
        QCOMPARE(d.streamPosition(), quint32(3));
    }
}

// Zero bytes asked for is not the end of the data: the answer is 0, and the next read carries on
// from the first byte.
void tst_DataChain::zeroByteReadKeepsPosition()
{
    Descrambler d(std::make_unique<PieceStream>(QByteArray("abcdef"), 4096));
    char buf[8];
    QCOMPARE(d.read(buf, 0), qint64(0));
    QCOMPARE(d.streamPosition(), quint32(0));
    QCOMPARE(d.read(buf, 2), qint64(2));
    QCOMPARE(d.streamPosition(), quint32(2));
}

// The key offset belongs to one stream. Were it shared, the second round would begin in the middle
// of the key and fail to inflate.
void tst_DataChain::eachFileStartsAtKeyByteZero()
{
    const QByteArray plain = randomBytes(100, 2);
    for (int file = 0; file < 2; ++file) {
        ScrambledStream stream(std::make_unique<PieceStream>(packData(plain), 4096), 4096);
        QCOMPARE(readAllPlain(stream.plain(), 4096), plain);
    }
}

void tst_DataChain::closeClosesSource()
{
    auto source = std::make_unique<PieceStream>(QByteArray("x"), 1);
    // The Descrambler takes over the source, so this pointer stays valid only as long as d lives.
    PieceStream *raw = source.get();
    Descrambler d(std::move(source));
    d.close();
    QVERIFY(raw->closed());
}

// sourcePiece limits what the source gives per read, readPiece is the size the reader asks for,
// and readAhead is the size given to ScrambledStream.
void tst_DataChain::inflatesWhateverTheCuts_data()
{
    QTest::addColumn<qint64>("sourcePiece");
    QTest::addColumn<qint64>("readPiece");
    QTest::addColumn<int>("readAhead");
    QTest::newRow("bytes") << qint64(1) << qint64(1) << 4096;
    QTest::newRow("sevens") << qint64(7) << qint64(7) << 4096;
    QTest::newRow("pages") << qint64(4096) << qint64(4096) << 4096;
    QTest::newRow("odd read-ahead") << qint64(4096) << qint64(333) << 10240;
    // The compressed input comes 3 bytes at a time while up to 50000 plain bytes are wanted, so
    // one read may need many refills.
    QTest::newRow("tiny read-ahead") << qint64(100) << qint64(50000) << 3;
}

void tst_DataChain::inflatesWhateverTheCuts()
{
    QFETCH(qint64, sourcePiece);
    QFETCH(qint64, readPiece);
    QFETCH(int, readAhead);
    // Half random, half repetitive: the stream has both stored and compressed blocks.
    const QByteArray plain = randomBytes(30000, 3) + QByteArray(50000, 'q');
    ScrambledStream stream(std::make_unique<PieceStream>(packData(plain), sourcePiece), readAhead);
    QCOMPARE(readAllPlain(stream.plain(), readPiece), plain);
    // Reading again after the end gives nothing more and does not throw.
    QCOMPARE(readAllPlain(stream.plain(), readPiece), QByteArray());
}

// keep is the number of bytes to keep, or, when negative, the number to drop from the end. Zero
// bytes are an error too: an empty file is not the same as empty content.
void tst_DataChain::truncatedStreamIsEndOfDataError_data()
{
    QTest::addColumn<int>("keep");
    QTest::newRow("empty file") << 0;
    QTest::newRow("header only") << 2;
    QTest::newRow("inside deflate data") << 40;
    // Drops half of the four-byte Adler-32 trailer. The content itself is whole, yet the stream
    // must still be refused as cut short.
    QTest::newRow("inside the trailer") << -2;
}

void tst_DataChain::truncatedStreamIsEndOfDataError()
{
    QFETCH(int, keep);
    const QByteArray stored = packData(randomBytes(200, 4));
    const QByteArray cut = stored.left(keep >= 0 ? keep : stored.size() + keep);
    ScrambledStream stream(std::make_unique<PieceStream>(cut, 4096), 4096);
    QVERIFY_THROWS_EXCEPTION(EndOfDataError, readAllPlain(stream.plain(), 4096));
}

// The damage is done to the zlib bytes before scrambling, so it reaches the inflater as it stands.
void tst_DataChain::corruptStreamIsReadError_data()
{
    QTest::addColumn<QByteArray>("compressed");
    QByteArray good = zlibCompress(randomBytes(300, 5));
    QByteArray badHeader = good;
    // The low four bits name the compression method; 8 is deflate, and 9 is not accepted.
    badHeader[0] = char(0x79);
    QByteArray badBlock = good;
    badBlock[2] = char(0xFF); // reserved block type 3
    QByteArray badChecksum = good;
    // The data inflates correctly here; just the checksum at the very end disagrees with it.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 1);
    // FDICT set in the header: the stream asks for a preset dictionary.
    QByteArray dict;
    dict.append(char(0x78));
    // 0x78BB is 30907 = 31 × 997, so the header passes zlib's own check and it is the dictionary
    // request that fails.
    dict.append(char(0xBB));
    // The dictionary's identifier, four bytes that follow the header when FDICT is set.
    dict.append(QByteArray(4, '\0'));
    // Skips the two header bytes of the good stream, which were replaced above.
    dict.append(good.mid(2));
    QTest::newRow("header") << badHeader;
    QTest::newRow("block type") << badBlock;
    QTest::newRow("adler32") << badChecksum;
    QTest::newRow("preset dictionary") << dict;
}

void tst_DataChain::corruptStreamIsReadError()
{
    QFETCH(QByteArray, compressed);
    ScrambledStream stream(std::make_unique<PieceStream>(scrambled(compressed), 4096), 4096);
    QVERIFY_THROWS_EXCEPTION(DataReadError, readAllPlain(stream.plain(), 4096));
}

void tst_DataChain::bytesAfterTheStreamAreNotRead()
{
    const QByteArray plain = randomBytes(5000, 6);
    // Garbage after the stream would be a corrupt stream if it were decoded.
    const QByteArray stored = packData(plain) + randomBytes(9000, 7);
    auto source = std::make_unique<PieceStream>(stored, 4096);
    PieceStream *raw = source.get();
    ScrambledStream stream(std::move(source), 16);
    QCOMPARE(readAllPlain(stream.plain(), 100), plain);
    const qint64 consumed = raw->position();
    // The null buffer shows that nothing is written once the stream has ended.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(stream.plain().read(nullptr, 10), InputStream::END_OF_DATA);
    // The end is remembered: further reads do not go back to the source.
    QCOMPARE(raw->position(), consumed);
    // Some bytes past the stream may have been fetched by read-ahead, so the test asks for less
    // than the whole input rather than for an exact position.
    QVERIFY(consumed < stored.size());
}

// LF, CR and CRLF each end a line. A terminator closes the line before it and does not open
// another, so "a\nb" and "a\nb\n" would both give two lines.
void tst_DataChain::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{"12_6_11", "甲", "", "c"};
    QTest::newRow("LF") << QByteArray("12_6_11\n甲\n\nc\n") << abc;
    QTest::newRow("CRLF") << QByteArray("12_6_11\r\n甲\r\n\r\nc\r\n") << abc;
    QTest::newRow("CR") << QByteArray("12_6_11\r甲\r\rc\r") << abc;
    // The LF followed by CR makes two ends, which yields the empty third line; the last line has
    // no terminator.
    QTest::newRow("mixed") << QByteArray("12_6_11\r\n甲\n\rc") << abc;
    QTest::newRow("no final terminator") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("one terminator") << QByteArray("\n") << QStringList{""};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // Only the byte-order mark at the very start of the file is dropped.
    const QString bom(QChar(0xFEFF));
    // The literal is split after the mark because a hex escape takes in the hex digits that follow
    // it, here the 1 and 2 of the text.
    QTest::newRow("mark at the start") << QByteArray("\xEF\xBB\xBF"
                                                     "12_6_11\n12_5_0")
                                       << QStringList{"12_6_11", "12_5_0"};
    QTest::newRow("mark on a later line") << QByteArray("13_1_2\n\xEF\xBB\xBF"
                                                        "12_6_11\n")
                                          << QStringList{"13_1_2", bom + "12_6_11"};
    QTest::newRow("mark after an empty first line") << QByteArray("\n\xEF\xBB\xBF"
                                                                  "x")
                                                    << QStringList{"", bom + "x"};
    // One mark is dropped; the next one is part of the line's text.
    QTest::newRow("second mark at the start") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                            "x")
                                              << QStringList{bom + "x"};
}

void tst_DataChain::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    QCOMPARE(allLines(text, 4096, 4096), expected);
}

// When CR is the last byte of one piece, the LF in the next must still be swallowed, or an empty
// line would appear. The lines also hold three-byte characters, so cuts inside a character are
// covered as well.
void tst_DataChain::crlfAcrossEveryBoundary()
{
    QByteArray text;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        const QString line = QStringLiteral("%1_画：木(木)").arg(i);
        expected << line;
        text += line.toUtf8() + "\r\n";
    }
    // Inflated output arrives in whatever pieces zlib gives; vary the stored cuts and the
    // read-ahead so CR and LF fall on both sides of many boundaries.
    for (qint64 piece : {1, 2, 3, 5, 13, 64, 4096})
        QCOMPARE(allLines(text, piece, int(piece)), expected);
}

// Writes one value after another and reads them back in the same order; the format carries no type
// marks, so the order must match.
void tst_DataChain::dataValues()
{
    DataWriter w;
    w.writeInt32(-2);
    w.writeInt32(232060);
    w.writeByte(-128);
    w.writeBool(true);
    w.writeBool(false);
    w.writeChar(QChar(0x2605));
    // Integers are stored with the highest byte first: 232060 is 0x00038A7C. fromHex skips the
    // space.
    QCOMPARE(w.bytes().left(8), QByteArray::fromHex("fffffffe"
                                                    "0003 8a7c"));
    QByteArray bytes = w.bytes();
    bytes.append(char(7)); // any non-zero byte reads as true
    MemoryInputStream in(bytes);
    DataReader r(in);
    QCOMPARE(r.readInt32(), -2);
    QCOMPARE(r.readInt32(), 232060);
    QCOMPARE(r.readByte(), qint8(-128));
    QCOMPARE(r.readBool(), true);
    QCOMPARE(r.readBool(), false);
    QCOMPARE(r.readChar(), QChar(0x2605));
    QCOMPARE(r.readBool(), true);
}

// A text is a two-byte length, highest byte first, and then its encoded bytes. The length counts
// bytes, not characters: 金 is one character with length 3.
void tst_DataChain::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty") << QString() << QByteArray::fromHex("0000");
    QTest::newRow("version") << QStringLiteral("3.3") << QByteArray::fromHex("0003332e33");
    QTest::newRow("two bytes") << QStringLiteral("é") << QByteArray::fromHex("0002c3a9");
    QTest::newRow("three bytes") << QStringLiteral("金") << QByteArray::fromHex("0003e98791");
    // A supplementary character is two units, each written as its own three bytes.
    QTest::newRow("surrogates") << QString::fromUcs4(U"\U00020000")
                                << QByteArray::fromHex("0006eda180edb080");
    // A NUL is one zero byte with length 1, so a text may contain it without ending there.
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray::fromHex("000100");
}

// Checks both directions against the stored bytes, so a mistake made alike in writer and reader
// cannot cancel out.
void tst_DataChain::texts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    DataWriter w;
    w.writeText(text);
    QCOMPARE(w.bytes(), stored);
    MemoryInputStream in(stored);
    DataReader r(in);
    QCOMPARE(r.readText(), text);
}

// what selects the read to try: 0 for int32, 1 for char, 2 for text and 3 for a byte.
void tst_DataChain::shortReadsAreEndOfData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("what");
    QTest::newRow("int32") << QByteArray::fromHex("000102") << 0;
    QTest::newRow("char") << QByteArray::fromHex("26") << 1;
    QTest::newRow("text length") << QByteArray::fromHex("00") << 2;
    // The length promises 3 bytes and 2 follow. The bytes run out, so this is the end of the data
    // and not a malformed text, as "0002e987" is in malformedTextIsReadError.
    QTest::newRow("text body") << QByteArray::fromHex("0003e987") << 2;
    QTest::newRow("byte") << QByteArray() << 3;
}

void tst_DataChain::shortReadsAreEndOfData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, what);
    // One byte per read, so the reader has to keep asking until a value is complete or the source
    // ends.
    PieceStream in(bytes, 1);
    DataReader r(in);
    switch (what) {
    case 0:
        QVERIFY_THROWS_EXCEPTION(EndOfDataError, r.readInt32());
        break;
    case 1:
        QVERIFY_THROWS_EXCEPTION(EndOfDataError, r.readChar());
        break;
    case 2:
        QVERIFY_THROWS_EXCEPTION(EndOfDataError, r.readText());
        break;
    default:
        QVERIFY_THROWS_EXCEPTION(EndOfDataError, r.readByte());
    }
}

void tst_DataChain::malformedTextIsReadError()
{
    // The promised bytes are all present but are not valid: a three-byte sequence with one or two
    // bytes, a byte that cannot lead, a continuation byte in front, and a two-byte lead followed
    // by plain 'A'.
    for (const char *hex : {"0001e9", "0002e987", "0001ff", "000280c3", "0002c341"}) {
        MemoryInputStream in(QByteArray::fromHex(hex));
        DataReader r(in);
        QVERIFY_THROWS_EXCEPTION(DataReadError, r.readText());
    }
}

// The largest length that two bytes can hold is 65535, which makes 65537 bytes with the length
// itself.
void tst_DataChain::overlongTextIsRefused()
{
    DataWriter w;
    w.writeText(QString(65535, QLatin1Char('a')));
    QCOMPARE(w.bytes().size(), 65537);
    // The limit is on encoded bytes: 21846 characters of 3 bytes make 65538, while one character
    // fewer would make 65535 and fit.
    QVERIFY_THROWS_EXCEPTION(std::length_error, w.writeText(QString(21846, QChar(0x91d1))));
}

QTEST_GUILESS_MAIN(tst_DataChain)
#include "tst_DataChain.moc"
