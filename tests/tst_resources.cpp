// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/iconsizes.h"
#include "resources/pictures.h"
#include "resources/rawpicture.h"
#include "sound/wavefile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <optional>

namespace {

// Checks the built-in pictures, the icons made from them and the sound cues against what the
// program expects of them. Colours are read pixel by pixel and compared with the opaque constants
// here, either as sets over an area or at chosen points. The program picture is the reference for
// the main icon, and the main icon in turn for the scaled sizes and the SVG. Bare pixel data is
// compared with the drawings, and the cues are parsed as wave files and measured.
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb BrightGreen = qRgb(0, 255, 0);
constexpr QRgb Cyan = qRgb(0, 255, 255);
constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr QRgb Olive = qRgb(128, 128, 0);

// Alpha is part of each value, so a clear pixel counts as a colour different from an opaque one.
QSet<QRgb> coloursOf(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    // The bounds are inclusive because bottom() and right() name the last pixel: a 16 by 16 area
    // at 0 runs from 0 to 15.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

} // namespace

// There are no fields: each test loads what it needs, so the tests do not depend on their order. A
// slot ending in _data supplies the rows for the slot of the same name without it.
class TestResources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barePixelsMatchTheDrawing_data();
    void barePixelsMatchTheDrawing();
    void pictureLoads_data();
    void pictureLoads();
    void glyphTransparentColour_data();
    void glyphTransparentColour();
    void disabledLookIsGreyAndWhite_data();
    void disabledLookIsGreyAndWhite();
    void programPictureSquares_data();
    void programPictureSquares();
    void programPictureGridLines();
    void mainIconClearsOnlyWhiteSquares();
    void iconSizesKeepTheDrawing_data();
    void iconSizesKeepTheDrawing();
    void applicationIconHasEverySize();
    void svgIconRedrawsEveryPixel();

    void cueIsShortAudiblePcm_data();
    void cueIsShortAudiblePcm();
};

void TestResources::pictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // An upper bound, not an exact count.
    QTest::addColumn<int>("maxColours");

    QTest::newRow("load") << QString(Pictures::LoadBtnGlyph) << QSize(16, 16) << 16;
    // The glyphs 32 pixels wide hold two looks of 16 pixels side by side, enabled on the left and
    // disabled on the right. The load glyph has one look, so it is absent from the test of
    // disabled looks.
    QTest::newRow("start") << QString(Pictures::StartBtnGlyph) << QSize(32, 16) << 16;
    QTest::newRow("give up") << QString(Pictures::GiveUpBtnGlyph) << QSize(32, 16) << 16;
    QTest::newRow("exit") << QString(Pictures::ExitBtnGlyph) << QSize(32, 16) << 16;
    QTest::newRow("program picture") << QString(Pictures::ProgramPicture) << QSize(32, 32) << 7;
    QTest::newRow("main icon") << QString(Pictures::MainIcon) << QSize(32, 32) << 16;
}

void TestResources::pictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);

    const QImage image(path);
    // Checked first so that a picture that cannot be loaded is reported by its path, not as a
    // wrong size.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(coloursOf(image, image.rect()).size() <= maxColours);
}

void TestResources::glyphTransparentColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("load") << QString(Pictures::LoadBtnGlyph) << Purple;
    QTest::newRow("start") << QString(Pictures::StartBtnGlyph) << Olive;
    QTest::newRow("give up") << QString(Pictures::GiveUpBtnGlyph) << Olive;
    QTest::newRow("exit") << QString(Pictures::ExitBtnGlyph) << Olive;
}

void TestResources::glyphTransparentColour()
{
    QFETCH(QString, path);
    QFETCH(QRgb, colour);

    // The key colour must be a real, opaque colour: the button makes it transparent.
    const QImage image(path);
    // The key colour is taken from the bottom left pixel, which is (0, 15) in a glyph 16 pixels
    // high.
    QCOMPARE(image.pixel(0, image.height() - 1), colour);
}

void TestResources::disabledLookIsGreyAndWhite_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("start") << QString(Pictures::StartBtnGlyph);
    QTest::newRow("give up") << QString(Pictures::GiveUpBtnGlyph);
    QTest::newRow("exit") << QString(Pictures::ExitBtnGlyph);
}

void TestResources::disabledLookIsGreyAndWhite()
{
    QFETCH(QString, path);

    const QImage image(path);
    const QSet<QRgb> enabled = coloursOf(image, QRect(0, 0, 16, 16));
    const QSet<QRgb> disabled = coloursOf(image, QRect(16, 0, 16, 16));
    // The sets must match exactly, so a stray fourth colour fails, and so does a missing one.
    // Olive is in the set because it fills the parts the button makes transparent.
    QCOMPARE(disabled, (QSet<QRgb>{Olive, Grey, White}));
    // The enabled look carries more than the disabled one's three colours.
    QVERIFY(!(enabled - disabled).isEmpty());
}

void TestResources::programPictureSquares_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");

    // Square colours row by row; 0 marks the two squares behind the figure.
    const QRgb squares[4][4] = {
        {Yellow, White, BrightGreen, Cyan},
        {BrightGreen, Cyan, White, Yellow},
        {White, 0, 0, BrightGreen},
        {BrightGreen, White, BrightGreen, Yellow},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Squares are 8 pixels apart and 4 reaches the middle: row 3, column 1 gives (12, 28).
            QPoint point(column * 8 + 4, row * 8 + 4);
            // The head covers the centres of these two; their outer edges show.
            if (row == 1 && column == 1)
                point.setX(10);
            // The middle would be x = 20 here. One pixel to the right is already outside the head,
            // while on the left side x moves from 12 to 10.
            if (row == 1 && column == 2)
                point.setX(21);
            // Zero can serve as the mark because an opaque colour has its alpha bits set; even
            // opaque black is not zero.
            const QRgb colour = squares[row][column] ? squares[row][column] : Grey;
            QTest::addRow("row %d column %d", row, column) << point << colour;
        }
    }
}

void TestResources::programPictureSquares()
{
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);

    QCOMPARE(QImage(Pictures::ProgramPicture).pixel(point), colour);
}

void TestResources::programPictureGridLines()
{
    const QImage picture(Pictures::ProgramPicture);
    // The frame, the line under the figure and the lines between the bottom squares.
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(picture.pixel(i, 0), Black);
        QCOMPARE(picture.pixel(i, 31), Black);
        QCOMPARE(picture.pixel(0, i), Black);
        QCOMPARE(picture.pixel(31, i), Black);
        QCOMPARE(picture.pixel(i, 24), Black);
    }
    // Rows 25 to 30 lie between the line at 24 and the frame at 31. The upright lines are checked
    // here alone, since the figure may cover them higher up.
    for (int y = 25; y < 31; ++y) {
        for (const int x : {8, 16, 24})
            QCOMPARE(picture.pixel(x, y), Black);
    }
}

void TestResources::mainIconClearsOnlyWhiteSquares()
{
    // Both images get the same format, so their pixels can be compared as plain values, alpha
    // included.
    const QImage picture = QImage(Pictures::ProgramPicture).convertToFormat(QImage::Format_ARGB32);
    const QImage icon = QImage(Pictures::MainIcon).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(icon.hasAlphaChannel());
    // Counted so that the test cannot pass on a picture without white. The white square in the
    // bottom row spans x 9 to 15 and y 25 to 30, which gives 7 * 6 = 42.
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb want = picture.pixel(x, y);
            const QRgb got = icon.pixel(x, y);
            if (want == White) {
                // Alpha alone is checked where the drawing is white; the colour under a clear
                // pixel does not matter here.
                QVERIFY2(qAlpha(got) == 0, qPrintable(QString("%1,%2").arg(x).arg(y)));
                ++clear;
            } else {
                QCOMPARE(got, want);
            }
        }
    }
    // At least the bottom row's white square, which the figure leaves whole.
    QVERIFY(clear >= 7 * 6);
}

void TestResources::cueIsShortAudiblePcm_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : {"Click.wav", "Ding.wav", "Chord.wav", "Tada.wav", "Chimes.wav"})
        QTest::newRow(name) << QString(name);
}

void TestResources::cueIsShortAudiblePcm()
{
    QFETCH(QString, name);

    // The folder is a string literal set by the build, so the cues are read from disk and not from
    // the resources.
    QFile file(QDir(QStringLiteral(QUADRELLE_TEST_SOUND_DIR)).filePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const std::optional<WaveFile> wave = readWave(file.readAll());
    QVERIFY(wave.has_value());
    QCOMPARE(wave->format, 1); // PCM
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->sampleRate, 22050);
    QCOMPARE(wave->bitsPerSample, 16);

    const QList<qint16> samples = wave->samples();
    // Must come before first() and last() below, which need at least one sample.
    QVERIFY(!samples.isEmpty());
    // 22050 * 3 / 2 is 33075 samples, one and a half seconds with a single channel.
    QVERIFY(samples.size() < 22050 * 3 / 2);

    int peak = 0;
    // Widened to int because the positive of -32768 does not fit 16 bits.
    for (const qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    // 32767 / 10 is 3276 in whole numbers, so the loudest sample must be at least 3277.
    QVERIFY2(peak > 32767 / 10, qPrintable(QString::number(peak)));
    // Faded in and out: no step at either end that would click.
    QVERIFY(std::abs(int(samples.first())) < 32767 / 100);
    // The limit is 327, about a hundredth of full scale.
    QVERIFY(std::abs(int(samples.last())) < 32767 / 100);
}

void TestResources::iconSizesKeepTheDrawing_data()
{
    QTest::addColumn<int>("size");
    // Rows come from the list itself, so a size added there is tested without a change here.
    for (const int size : IconSizes::Sizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Whole multiples repeat every pixel as a solid block; other sizes keep the colours
// of the squares' middles, where no line is near.
void TestResources::iconSizesKeepTheDrawing()
{
    QFETCH(int, size);
    const QImage icon = QImage(Pictures::MainIcon).convertToFormat(QImage::Format_ARGB32);
    const QImage scaled = IconSizes::scaled(icon, size);
    QCOMPARE(scaled.size(), QSize(size, size));
    if (size % 32 == 0) {
        // At size 64 a block is 2 pixels wide, so the scaled pixel (5, 3) must equal the icon's
        // (2, 1). At 32 it is 1 and the image stays as it was.
        const int block = size / 32;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                QCOMPARE(scaled.pixel(x, y), icon.pixel(x / block, y / block));
        }
        return;
    }
    // The middle of the top-left (yellow) and top-right (cyan) squares.
    for (const QPoint centre : {QPoint(4, 4), QPoint(28, 4)}) {
        const QColor expected = QColor(icon.pixel(centre));
        // Multiplied before the division to keep precision: at size 48 the point (28, 4) becomes
        // (42, 6).
        const QColor actual = scaled.pixelColor(centre * size / 32);
        // Smoothing may shift a colour a little, so each channel may be off by up to 39.
        QVERIFY2(qAbs(actual.red() - expected.red()) < 40 &&
                     qAbs(actual.green() - expected.green()) < 40 &&
                     qAbs(actual.blue() - expected.blue()) < 40,
                 qPrintable(actual.name() + " for " + expected.name()));
    }
}

void TestResources::applicationIconHasEverySize()
{
    QList<QSize> expected;
    for (const int size : IconSizes::Sizes)
        expected.append(QSize(size, size));
    // The order counts too: the icon must list its sizes as the array does.
    QCOMPARE(IconSizes::applicationIcon().availableSizes(), expected);
}

// Painting the SVG's rectangles back gives the drawing, pixel for pixel, clear
// pixels included.
void TestResources::svgIconRedrawsEveryPixel()
{
    const QImage icon = QImage(Pictures::MainIcon).convertToFormat(QImage::Format_ARGB32);
    const QString svg = IconSizes::toSvg(icon);
    QVERIFY(svg.contains(QLatin1String("viewBox=\"0 0 32 32\"")));
    QImage redrawn(icon.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filled like this, whatever no rectangle covers stays
    // clear.
    redrawn.fill(Qt::transparent);
    QPainter painter(&redrawn);
    // Accepts just rectangles one pixel high with a solid colour of six lower-case hex digits, the
    // form the painting below relies on.
    const QRegularExpression rect(QStringLiteral(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="(#[0-9a-f]{6})"/>)re"));
    int count = 0;
    for (const QRegularExpressionMatch &m : rect.globalMatch(svg)) {
        painter.fillRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 1,
                         QColor(m.captured(4)));
        ++count;
    }
    // Painting has to end before the image is read for the comparison.
    painter.end();
    // Every rectangle in the text must have matched the pattern; one written in another form would
    // otherwise go unpainted without a clear reason.
    QCOMPARE(svg.count(QLatin1String("<rect")), count);
    QCOMPARE(redrawn, icon);
}

// What the windows show at start-up is stored as bare pixels: they must be the
// drawings' own, pixel for pixel.
void TestResources::barePixelsMatchTheDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("pixels");
    QTest::newRow("Load") << Pictures::LoadBtnGlyph << Pictures::LoadBtnPixels;
    QTest::newRow("Start") << Pictures::StartBtnGlyph << Pictures::StartBtnPixels;
    QTest::newRow("Give Up") << Pictures::GiveUpBtnGlyph << Pictures::GiveUpBtnPixels;
    QTest::newRow("Exit") << Pictures::ExitBtnGlyph << Pictures::ExitBtnPixels;
    QTest::newRow("program picture") << Pictures::ProgramPicture << Pictures::ProgramPicturePixels;
}

void TestResources::barePixelsMatchTheDrawing()
{
    QFETCH(QString, drawing);
    QFETCH(QString, pixels);
    // The Latin-1 copy is a temporary that lives until the end of this statement, so its pointer
    // must not be stored for later use.
    const QImage shown = rawPicture(pixels.toLatin1().constData());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, QImage(drawing).convertToFormat(QImage::Format_ARGB32));
    // An unknown path gives a null image, which callers can test for.
    QVERIFY(rawPicture(":/pixels/no-such-picture.argb").isNull());
}

// Starts a GUI application, which the pixmaps behind a QIcon need.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
