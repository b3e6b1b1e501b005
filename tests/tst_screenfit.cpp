// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/label.h"
#include "widgets/screenfit.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

using ScreenFit::SizeKind;

// Checks the arithmetic that fits windows to a screen's dpi, then the fitting of a real window.
// The tests build on each other: rounded division first, then font sizes and rectangles, and last
// a window whose expected geometry is worked out with the same rectangle function. The factor for
// controls is the ratio of two text heights, at the fitted and at the design font size, so the
// final test measures it instead of fixing pixel values. No window is shown.
class TestScreenFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mulDiv_data();
    void mulDiv();
    void fontPixelSize_data();
    void fontPixelSize();
    void scaledEdges_data();
    void scaledEdges();
    void neighboursStayAligned();
    void fitToScreen_data();
    void fitToScreen();
};

void TestScreenFit::mulDiv_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");
    // 177 * 18 / 22 is 144.8, so 145; in the next row 10 * 18 / 22 is 8.2, so 8.
    QTest::newRow("rounds up past half") << 177 << 18 << 22 << 145;
    QTest::newRow("rounds down below half") << 10 << 18 << 22 << 8;
    QTest::newRow("half goes up") << 5 << 1 << 2 << 3;
    // Halves move away from zero: -2.5 becomes -3, where adding a half and rounding down would
    // give -2.
    QTest::newRow("negative half goes down") << -5 << 1 << 2 << -3;
    QTest::newRow("negative numerator") << 7 << -1 << 2 << -4;
    QTest::newRow("exact") << 22 << 18 << 22 << 18;
    QTest::newRow("zero") << 0 << 18 << 22 << 0;
    // The product is 6000000000, too large for 32 bits, though the result fits.
    QTest::newRow("no overflow in the product") << 2000000000 << 3 << 4 << 1500000000;
}

void TestScreenFit::mulDiv()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    QCOMPARE(ScreenFit::mulDiv(number, numerator, denominator), expected);
}

void TestScreenFit::fontPixelSize_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("expected");
    // 120 dpi is the design resolution, so the size is unchanged there.
    QTest::newRow("design dpi") << 17 << 120 << 17;
    // 17 * 96 / 120 is 13.6, rounded to 14.
    QTest::newRow("17 at 96") << 17 << 96 << 14;
    QTest::newRow("16 at 96") << 16 << 96 << 13;
    QTest::newRow("17 at 144") << 17 << 144 << 20;
    // 16 * 72 / 120 is 9.6, rounded to 10.
    QTest::newRow("16 at 72") << 16 << 72 << 10;
}

void TestScreenFit::fontPixelSize()
{
    QFETCH(int, design);
    QFETCH(int, dpi);
    QFETCH(int, expected);
    QCOMPARE(ScreenFit::scaledFontPixelSize(design, dpi), expected);
}

void TestScreenFit::scaledEdges_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("unchanged at 1:1") << QRect(13, 10, 80, 79) << 22 << 22 << QRect(13, 10, 80, 79);
    // Left goes from 13 to 11 and the right edge from 93 to 76, so the width is 76 - 11 = 65.
    QTest::newRow("smaller") << QRect(13, 10, 80, 79) << 18 << 22 << QRect(11, 8, 65, 65);
    // Left 10 becomes 8 and the right edge 20 becomes 15, so the width is 7. Scaling the width of
    // 10 by itself would give 8.
    QTest::newRow("size from the edges, not scaled alone")
        << QRect(10, 0, 10, 10) << 17 << 22 << QRect(8, 0, 7, 8);
    QTest::newRow("larger") << QRect(257, 54, 89, 33) << 27 << 22 << QRect(315, 66, 110, 41);
}

void TestScreenFit::scaledEdges()
{
    QFETCH(QRect, rect);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::scaledEdges(rect, numerator, denominator), expected);
}

void TestScreenFit::neighboursStayAligned()
{
    // Three boxes side by side; every shared edge must still be shared.
    const QRect boxes[] = {{0, 0, 13, 9}, {13, 0, 13, 9}, {26, 0, 13, 9}};
    // Covers shrinking, the unchanged size at 22 and growing. At 18 the edges 13, 26 and 39 become
    // 11, 21 and 32, so equal boxes get widths of 11, 10 and 11 and still touch.
    for (int ratio = 10; ratio <= 40; ++ratio) {
        const QRect a = ScreenFit::scaledEdges(boxes[0], ratio, 22);
        const QRect b = ScreenFit::scaledEdges(boxes[1], ratio, 22);
        const QRect c = ScreenFit::scaledEdges(boxes[2], ratio, 22);
        // Left plus width is used because QRect's right() is one pixel less than the shared edge.
        QCOMPARE(a.left() + a.width(), b.left());
        QCOMPARE(b.left() + b.width(), c.left());
    }
}

void TestScreenFit::fitToScreen_data()
{
    // The values below are wrapped in qreal because a row's types must match its columns exactly.
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<SizeKind>("kind");
    QTest::addColumn<int>("fontPixelSize");
    QTest::newRow("120 dpi, client size") << qreal(120) << SizeKind::ClientSize << 17;
    QTest::newRow("120 dpi, window size") << qreal(120) << SizeKind::WindowSize << 17;
    QTest::newRow("96 dpi, client size") << qreal(96) << SizeKind::ClientSize << 14;
    QTest::newRow("96 dpi, window size") << qreal(96) << SizeKind::WindowSize << 14;
    QTest::newRow("144 dpi, client size") << qreal(144) << SizeKind::ClientSize << 20;
}

// A window with a control inside a control, a Qt-internal part, an unnamed helper
// and a self-sizing label.
void TestScreenFit::fitToScreen()
{
    QFETCH(qreal, dpi);
    QFETCH(SizeKind, kind);
    QFETCH(int, fontPixelSize);

    QWidget window;
    QFont font = window.font();
    // The design size in pixels, from which the fitted sizes 14 and 20 are derived.
    font.setPixelSize(17);
    window.setFont(font);
    auto *outer = new QWidget(&window);
    outer->setObjectName(QStringLiteral("Outer"));
    outer->setGeometry(14, 14, 307, 151);
    auto *inner = new QWidget(outer);
    inner->setObjectName(QStringLiteral("Inner"));
    inner->setGeometry(133, 27, 160, 24);
    auto *internal = new QWidget(outer);
    // The qt_ prefix marks the part that must keep its geometry, although its parent is scaled.
    internal->setObjectName(QStringLiteral("qt_part"));
    internal->setGeometry(1, 2, 30, 40);
    // Left without an object name on purpose: such a widget must not be moved or resized.
    auto *unnamed = new QWidget(&window);
    unnamed->setGeometry(5, 6, 70, 80);
    auto *label = new Label(&window);
    label->setObjectName(QStringLiteral("Label1"));
    // Given a position but no size, as the size follows from the caption and the font.
    label->move(105, 18);
    label->setCaption(QStringLiteral("A caption of some length"));
    label->setAutoSize(true);

    const QSize design(335, 229);
    const QSize size = ScreenFit::fitToScreen(&window, design, kind, dpi);

    QCOMPARE(window.font().pixelSize(), fontPixelSize);
    // the design text height is what the font gives at its design size
    QFont designFont = window.font();
    designFont.setPixelSize(17);
    // Heights are measured because a font's text height need not grow in step with its pixel size.
    const int designHeight = QFontMetrics(designFont).height();
    const int m = QFontMetrics(window.font()).height();
    QCOMPARE(outer->geometry(), ScreenFit::scaledEdges(QRect(14, 14, 307, 151), m, designHeight));
    // Scaled within its parent's coordinates, by the same ratio and not twice.
    QCOMPARE(inner->geometry(), ScreenFit::scaledEdges(QRect(133, 27, 160, 24), m, designHeight));
    QCOMPARE(internal->geometry(), QRect(1, 2, 30, 40));
    QCOMPARE(unnamed->geometry(), QRect(5, 6, 70, 80));
    // Only the corner is compared, so the 1 by 1 size is a filler.
    QCOMPARE(label->pos(), ScreenFit::scaledEdges(QRect(105, 18, 1, 1), m, designHeight).topLeft());
    // The label must have taken its size anew after the font changed.
    QCOMPARE(label->size(), label->sizeHint());
    if (kind == SizeKind::ClientSize) {
        QCOMPARE(size, ScreenFit::scaledSize(design, m, designHeight));
        // For a client size the window itself is resized, to the size that is returned.
        QCOMPARE(window.size(), size);
    } else {
        // For a window size the design comes back unchanged, at 96 dpi as at 120.
        QCOMPARE(size, design);
    }
}

// Widgets need a full application object, which this macro creates before the tests run.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
