// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/bitmapfixture.h"
#include "fixtures/picturebombs.h"
#include "picturesets/bitmapreader.h"
#include "picturesets/tilepicture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

Q_DECLARE_METATYPE(BitmapFormat)

namespace {

const QSize TileSize(80, 80);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

std::optional<QImage> decode(const QByteArray &bytes, QSize size = TileSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readBitmap(buffer, size);
}

// A hand-written run-length bitmap: the file and information headers, a palette
// and the codes. At 24 bits it is OS/2's RLE24, which has no palette.
QByteArray runLengthBitmap(int width, int height, int bits, const QList<QColor> &palette,
                           const QByteArray &codes)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    const auto offset = static_cast<quint32>(54 + 4 * palette.size());
    setField32(bytes, 2, offset + static_cast<quint32>(codes.size()));
    setField32(bytes, 10, offset);
    setField32(bytes, 14, 40);
    setField32(bytes, 18, static_cast<quint32>(width));
    setField32(bytes, 22, static_cast<quint32>(height));
    bytes[26] = 1;
    bytes[28] = static_cast<char>(bits);
    setField32(bytes, 30, bits == 24 ? 4 : bits == 8 ? 1 : 2);
    setField32(bytes, 46, static_cast<quint32>(palette.size()));
    for (const QColor &colour : palette) {
        bytes.append(static_cast<char>(colour.blue()));
        bytes.append(static_cast<char>(colour.green()));
        bytes.append(static_cast<char>(colour.red()));
        bytes.append('\0');
    }
    return bytes + codes;
}

const std::array<QColor, 4> FourColours = {Red, Green, Blue, White};

// A bitmap of 8 x 6 pixels whose pixels are the given bytes, said to be a PNG or JPEG.
QByteArray holding(const QByteArray &bytes, BitmapFormat::Compression compression)
{
    QByteArray bitmap = encodeBitmap(quadrants(QSize(8, 6), FourColours), {0, compression});
    bitmap.truncate(qFromLittleEndian<quint32>(bitmap.constData() + 10));
    setField32(bitmap, 34, static_cast<quint32>(bytes.size()));
    setField32(bitmap, 2, static_cast<quint32>(bitmap.size() + bytes.size()));
    return bitmap + bytes;
}

void addVariants()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<BitmapFormat>("format");
    QTest::addColumn<bool>("sharp");
    using F = BitmapFormat;
    const QImage small = quadrants(QSize(8, 6), FourColours);
    const QImage twoColours = quadrants(QSize(8, 6), {Red, Blue, Blue, Red});
    const QImage large = quadrants(QSize(400, 300), FourColours);
    const std::array<quint32, 3> fields565 = {0xf800, 0x07e0, 0x001f};
    QTest::newRow("1 bit") << twoColours << F{1} << false;
    QTest::newRow("1 bit, odd width")
        << quadrants(QSize(13, 7), {Red, Blue, Blue, Red}) << F{1} << false;
    QTest::newRow("4 bits") << small << F{4} << false;
    QTest::newRow("8 bits") << small << F{8} << false;
    QTest::newRow("RLE4") << small << F{4, F::Rle4} << false;
    QTest::newRow("RLE8") << small << F{8, F::Rle8} << false;
    QTest::newRow("16 bits, 5-5-5") << small << F{16} << false;
    QTest::newRow("16-bit fields, 5-6-5")
        << small << F{16, F::BitFields, F::Info, false, fields565} << false;
    QTest::newRow("24 bits") << small << F{24} << false;
    QTest::newRow("24 bits, top-down") << small << F{24, F::Rgb, F::Info, true} << false;
    QTest::newRow("32 bits") << small << F{32} << false;
    QTest::newRow("32-bit fields, channels swapped")
        << small << F{32, F::BitFields, F::Info, false, {0x0000ff, 0x00ff00, 0xff0000}} << false;
    QTest::newRow("OS/2 header, 24 bits") << small << F{24, F::Rgb, F::Core} << false;
    QTest::newRow("OS/2 header, 8 bits") << small << F{8, F::Rgb, F::Core} << false;
    QTest::newRow("version 4 header, 16-bit fields")
        << small << F{16, F::BitFields, F::Version4, false, fields565} << false;
    QTest::newRow("version 5 header, 24 bits") << small << F{24, F::Rgb, F::Version5} << false;
    QTest::newRow("version 5 header, 8 bits, top-down")
        << small << F{8, F::Rgb, F::Version5, true} << false;
    QTest::newRow("larger than the tile, 24 bits") << large << F{24} << true;
    QTest::newRow("larger than the tile, RLE8") << large << F{8, F::Rle8} << true;
    QTest::newRow("larger than the tile, 4 bits, top-down")
        << large << F{4, F::Rgb, F::Info, true} << true;
    QTest::newRow("wide and low") << quadrants(QSize(1000, 20), FourColours) << F{24} << false;
    // the kinds that only some readers show
    QTest::newRow("2 bits") << small << F{2} << false;
    QTest::newRow("2 bits, odd width") << quadrants(QSize(13, 7), FourColours) << F{2} << false;
    QTest::newRow("64 bits, linear light") << small << F{64} << false;
    // mid tones tell linear light from the screen's values
    QTest::newRow("64 bits, mid tones")
        << quadrants(QSize(8, 6), {QColor(128, 64, 200), QColor(30, 160, 90), QColor(1, 2, 254),
                                   QColor(180, 180, 180)})
        << F{64} << false;
    QTest::newRow("64 bits, version 5 header, top-down")
        << small << F{64, F::Rgb, F::Version5, true} << false;
    QTest::newRow("PNG inside") << small << F{0, F::Png} << false;
    // whole blocks of one colour, which a JPEG keeps but for a little noise
    QTest::newRow("JPEG inside") << quadrants(QSize(64, 48), FourColours) << F{0, F::Jpeg} << false;
    QTest::newRow("OS/2 2.x header, 8 bits") << small << F{8, F::Rgb, F::Os2} << false;
    QTest::newRow("OS/2 2.x header, RLE24") << small << F{24, F::Rle24, F::Os2} << false;
    QTest::newRow("OS/2 2.x header, RLE4") << small << F{4, F::Rle4, F::Os2} << false;
    QTest::newRow("RLE24 under a 40-byte header") << small << F{24, F::Rle24} << false;
    QTest::newRow("larger than the tile, RLE24") << large << F{24, F::Rle24, F::Os2} << true;
    QTest::newRow("OS/2 2.x header of 16 bytes, 8 bits")
        << small << F{8, F::Rgb, F::Os2Short} << false;
    QTest::newRow("OS/2 2.x header of 16 bytes, 24 bits")
        << small << F{24, F::Rgb, F::Os2Short} << false;
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestBitmapReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void variantsFillTheTile_data() { addVariants(); }
    void variantsFillTheTile();
    void truncatedVariantsGiveNothing_data() { addVariants(); }
    void truncatedVariantsGiveNothing();
    void shrinkingAveragesTheArea();
    void tinyPicturesAreStretched();
    void runLengthCodes_data();
    void runLengthCodes();
    void brokenHeadersGiveNothing_data();
    void brokenHeadersGiveNothing();
    void readsAtTheAskedSize();
    void picturesComeBackInTheirOrder_data();
    void picturesComeBackInTheirOrder();
};

void TestBitmapReader::variantsFillTheTile()
{
    QFETCH(QImage, picture);
    QFETCH(BitmapFormat, format);
    QFETCH(bool, sharp);
    const auto result = decode(encodeBitmap(picture, format));
    QVERIFY(result);
    QCOMPARE(result->size(), TileSize);
    QList<QPoint> points = {{0, 0},  {20, 20}, {79, 0},  {60, 20},
                            {0, 79}, {20, 60}, {79, 79}, {60, 60}};
    // where the picture divides evenly, the quadrants meet exactly in the middle
    if (sharp)
        points << QPoint(39, 39) << QPoint(40, 39) << QPoint(39, 40) << QPoint(40, 40);
    // a JPEG inside is exact but for its compression's noise
    const int tolerance = format.bits == 0 && format.compression == BitmapFormat::Jpeg ? 12 : 0;
    for (const QPoint &point : points) {
        const QPoint source(point.x() * picture.width() / 80, point.y() * picture.height() / 80);
        QVERIFY2(near(result->pixelColor(point), picture.pixelColor(source), tolerance),
                 qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(result->pixelColor(point).name(),
                                     picture.pixelColor(source).name())));
    }
}

void TestBitmapReader::truncatedVariantsGiveNothing()
{
    QFETCH(QImage, picture);
    QFETCH(BitmapFormat, format);
    const QByteArray bytes = encodeBitmap(picture, format);
    for (qsizetype length = 0; length < bytes.size(); length += 1 + length / 64) {
        if (decode(bytes.first(length)))
            QFAIL(qPrintable(
                QStringLiteral("a picture from %1 of %2 bytes").arg(length).arg(bytes.size())));
    }
    QVERIFY(!decode(bytes.first(bytes.size() - 1)));
}

void TestBitmapReader::shrinkingAveragesTheArea()
{
    // black and white columns: every tile pixel covers one of each
    QImage stripes(160, 2, QImage::Format_RGB32);
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.setPixelColor(x, y, x % 2 ? White : Black);
    const auto result = decode(encodeBitmap(stripes, {24}));
    QVERIFY(result);
    for (const QPoint point : {QPoint(0, 0), QPoint(41, 17), QPoint(79, 79)})
        QCOMPARE(result->pixelColor(point), QColor(128, 128, 128));

    // a third of each tile pixel red, two thirds blue, across and down
    QImage thirds(240, 240, QImage::Format_RGB32);
    for (int x = 0; x < 240; ++x)
        for (int y = 0; y < 240; ++y)
            thirds.setPixelColor(x, y, x % 3 == 0 && y % 3 == 0 ? Red : Blue);
    const auto mixed = decode(encodeBitmap(thirds, {24}));
    QVERIFY(mixed);
    QCOMPARE(mixed->pixelColor(33, 50), QColor(28, 0, 227));
}

void TestBitmapReader::tinyPicturesAreStretched()
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Green);
    const auto single = decode(encodeBitmap(one, {24}));
    QVERIFY(single);
    QCOMPARE(single->size(), TileSize);
    for (const QPoint point : {QPoint(0, 0), QPoint(40, 40), QPoint(79, 79), QPoint(79, 0)})
        QCOMPARE(single->pixelColor(point), Green);

    // a 2 x 2 picture: each quarter keeps its pure colour away from the middle
    const QImage four = quadrants(QSize(2, 2), FourColours);
    const auto halves = decode(encodeBitmap(four, {24}));
    QVERIFY(halves);
    QCOMPARE(halves->size(), TileSize);
    for (const QPoint point : {QPoint(0, 0), QPoint(19, 19)})
        QCOMPARE(halves->pixelColor(point), Red);
    for (const QPoint point : {QPoint(60, 0), QPoint(79, 19)})
        QCOMPARE(halves->pixelColor(point), Green);
    for (const QPoint point : {QPoint(0, 60), QPoint(19, 79)})
        QCOMPARE(halves->pixelColor(point), Blue);
    for (const QPoint point : {QPoint(60, 60), QPoint(79, 79)})
        QCOMPARE(halves->pixelColor(point), White);
    // and blends smoothly between them
    QVERIFY(halves->pixelColor(40, 10) != Red && halves->pixelColor(40, 10) != Green);
}

void TestBitmapReader::runLengthCodes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");
    QTest::addColumn<QColor>("bottomRight");
    // bottom row: a literal run of three, then the end of the line leaves the last
    // pixel to colour 0; top row: a delta skips the first pixel, a run fills the rest
    const QByteArray codes("\0\3\1\1\1\0"
                           "\0\0"
                           "\0\2\1\0"
                           "\3\1"
                           "\0\1",
                           16);
    QTest::newRow("RLE8 literal, delta, end of line")
        << runLengthBitmap(4, 2, 8, {White, Red}, codes) << White << Red << Red << White;
    // two colours alternating in one run, then a literal of three nibbles
    QTest::newRow("RLE4 alternating run")
        << runLengthBitmap(5, 2, 4, {Black, Red, Green}, QByteArray("\5\x12\0\0\0\3\x12\0\0\1", 10))
        << Red << Black << Red << Red;
    // bottom row: a run of four; top row: a literal of three nibbles, whose unused
    // fourth nibble (blue) must not become a pixel, then a run of one green pixel
    QTest::newRow("RLE4 odd literal, then a run")
        << runLengthBitmap(4, 2, 4, {Black, Red, Green, Blue},
                           QByteArray("\4\x11\0\0\0\3\x11\x13\1\x22\0\1", 12))
        << Red << Green << Red << Red;
    // a huge bitmap ended at once: colour 0 everywhere, at the cost of its tile size
    QTest::newRow("RLE8 16000 x 16000, ended at once")
        << runLengthBitmap(16000, 16000, 8, {Blue}, QByteArray("\0\1", 2)) << Blue << Blue << Blue
        << Blue;
    QTest::newRow("RLE8 delta down past the end")
        << runLengthBitmap(2, 2, 8, {Green, Red}, QByteArray("\2\1\0\2\0\5", 6)) << Green << Green
        << Red << Red;
    // a literal of three (padded to a word), a run, then a run and a skip, which is black
    QTest::newRow("RLE24 literal, run and delta")
        << runLengthBitmap(4, 2, 24, {},
                           QByteArray("\0\3\0\0\xff\0\xff\0\xff\0\0\0\1\xff\xff\xff\0\0"
                                      "\2\0\0\xff\0\2\2\0\0\1",
                                      28))
        << Red << Black << Red << White;
}

void TestBitmapReader::runLengthCodes()
{
    QFETCH(QByteArray, file);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);
    QFETCH(QColor, bottomRight);
    const auto result = decode(file);
    QVERIFY(result);
    QCOMPARE(result->size(), TileSize);
    QCOMPARE(result->pixelColor(0, 0), topLeft);
    QCOMPARE(result->pixelColor(79, 0), topRight);
    QCOMPARE(result->pixelColor(0, 79), bottomLeft);
    QCOMPARE(result->pixelColor(79, 79), bottomRight);
}

void TestBitmapReader::brokenHeadersGiveNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = encodeBitmap(quadrants(QSize(8, 6), FourColours), {24});
    QVERIFY(decode(good)); // the base the rows below break
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("only the signature") << QByteArray("BM");
    QTest::newRow("other signature") << QByteArray("XY").append(good.mid(2));
    QTest::newRow("header only") << good.first(54);
    QTest::newRow("width 0") << patched(good, 18, 0);
    QTest::newRow("height 0") << patched(good, 22, 0);
    QTest::newRow("negative width") << patched(good, 18, static_cast<quint32>(-8));
    QTest::newRow("width 70000") << patched(good, 18, 70000);
    QTest::newRow("height -70000") << patched(good, 22, static_cast<quint32>(-70000));
    QTest::newRow("height of the largest negative") << patched(good, 22, 0x80000000);
    QTest::newRow("twice the rows it has") << patched(good, 22, 12);
    QTest::newRow("7 bits per pixel") << patched(good, 28, 7);
    QTest::newRow("JPEG inside that is none") << patched(patched(good, 28, 0), 30, 4);
    QTest::newRow("PNG inside that is none") << patched(patched(good, 28, 0), 30, 5);
    QTest::newRow("PNG inside, longer than the file") << patched(
        encodeBitmap(quadrants(QSize(8, 6), FourColours), {0, BitmapFormat::Png}), 34, 100000);
    // what is inside goes through the decode budget, and only as the format it is said to be
    QTest::newRow("PNG inside declaring 30000 x 30000")
        << holding(picturebombs::zeroPng({30000, 30000}), BitmapFormat::Png);
    QTest::newRow("JPEG inside declaring 40000 x 40000")
        << holding(picturebombs::progressiveJpeg({40000, 40000}), BitmapFormat::Jpeg);
    QTest::newRow("GIF inside, said to be a PNG") << holding(
        QByteArray("GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;", 35),
        BitmapFormat::Png);
    QTest::newRow("OS/2 Huffman 1D")
        << patched(encodeBitmap(quadrants(QSize(8, 6), {Red, Blue, Blue, Red}),
                                {1, BitmapFormat::Rgb, BitmapFormat::Os2}),
                   30, 3);
    QTest::newRow("RLE8 at 24 bits") << patched(good, 30, 1);
    QTest::newRow("header size 14") << patched(good, 14, 14);
    QTest::newRow("header size 4096") << patched(good, 14, 4096);
    QTest::newRow("pixels beyond the end") << patched(good, 10, 4000);
    QTest::newRow("pixels inside the header") << patched(good, 10, 30);
    QTest::newRow("RLE8 16000 x 16000 without its end")
        << runLengthBitmap(16000, 16000, 8, {Blue}, QByteArray(1000, '\1'));
    QTest::newRow("RLE8 literal cut short")
        << runLengthBitmap(4, 1, 8, {Blue}, QByteArray("\0\4\0\0", 4));
    QTest::newRow("RLE8 delta cut short")
        << runLengthBitmap(4, 1, 8, {Blue}, QByteArray("\0\2\1", 3));
    QTest::newRow("RLE24 run cut short") << runLengthBitmap(4, 1, 24, {}, QByteArray("\2\0\0", 3));
    QTest::newRow("RLE24 literal cut short")
        << runLengthBitmap(4, 1, 24, {}, QByteArray("\0\3\0\0\xff\0", 6));
}

void TestBitmapReader::brokenHeadersGiveNothing()
{
    QFETCH(QByteArray, file);
    QVERIFY(!decode(file));
}

void TestBitmapReader::readsAtTheAskedSize()
{
    const QByteArray bytes = encodeBitmap(quadrants(QSize(400, 300), FourColours), {24});
    const auto doubled = decode(bytes, QSize(160, 160));
    QVERIFY(doubled);
    QCOMPARE(doubled->size(), QSize(160, 160));
    QCOMPARE(doubled->pixelColor(79, 79), Red);
    QCOMPARE(doubled->pixelColor(80, 80), White);
    QVERIFY(!decode(bytes, QSize()));
}

// A small set is read on the calling thread, a large one on the pool: both keep order.
void TestBitmapReader::picturesComeBackInTheirOrder_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("small set") << 3;
    QTest::newRow("large set") << 300; // 270 KB a file
}

void TestBitmapReader::picturesComeBackInTheirOrder()
{
    QFETCH(int, side);
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 16; ++i) {
        paths << folder.filePath(QStringLiteral("p%1.BMP").arg(i));
        if (i == 7)
            continue; // missing
        QImage one(side, side, QImage::Format_RGB32);
        one.fill(QColor(i * 16, 0, 255 - i * 16));
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeBitmap(one, {24}));
    }
    const auto pictures = readTilePictures(paths, TileSize);
    QCOMPARE(pictures.size(), std::size_t{16});
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(pictures[static_cast<std::size_t>(i)].has_value(), i != 7);
        if (i != 7)
            QCOMPARE(pictures[static_cast<std::size_t>(i)]->pixelColor(40, 40),
                     QColor(i * 16, 0, 255 - i * 16));
    }
}

QTEST_MAIN(TestBitmapReader)
#include "tst_bitmapreader.moc"
