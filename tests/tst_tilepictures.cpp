// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "fixtures/bitmapfixture.h"
#include "fixtures/loaddialogdriver.h"
#include "fixtures/modaldriver.h"
#include "fixtures/openwatch.h"
#include "fixtures/picturebombs.h"
#include "fixtures/picturesetfixture.h"
#include "picturesets/tilepicture.h"
#include "startup/startup.h"
#include "widgets/image.h"

#include <QAction>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace {

constexpr int BrokenTile = 5;
const QString BrokenName = QStringLiteral("hi05.BMP");

QImage filled(QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestTilePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void otherFormatsUnderBitmapNames_data();
    void otherFormatsUnderBitmapNames();
    void brokenFileKeepsTheOldPicture_data();
    void brokenFileKeepsTheOldPicture();
    void fifoAtStartUpDoesNotHoldTheWindow();

private:
    // Chooses the set "hi" in the fixture's folder again through File > Load.
    static void reloadThroughTheDialog(TForm1 &form, const QString &listFile);
};

void TestTilePictures::initTestCase()
{
    startup::configureApplication(*qApp);
}

void TestTilePictures::reloadThroughTheDialog(TForm1 &form, const QString &listFile)
{
    chooseInLoadDialog(form, listFile);
}

void TestTilePictures::otherFormatsUnderBitmapNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("declared"); // of a picture refused for its size
    const QImage green = filled(QSize(300, 200), QColor(0, 200, 0));
    QTest::newRow("PNG") << encodedPicture(green, "PNG") << true << QSize();
    QTest::newRow("JPEG, decoded scaled") << encodedPicture(green, "JPEG") << true << QSize();
    QTest::newRow("GIF of 14136 x 18017 in 62 bytes")
        << picturebombs::tinyGif({14136, 18017}) << false << QSize(14136, 18017);
    QTest::newRow("progressive JPEG of 40000 x 40000")
        << picturebombs::progressiveJpeg({40000, 40000}) << false << QSize(40000, 40000);
    QTest::newRow("grey progressive JPEG of 65500 x 65500")
        << picturebombs::progressiveJpeg({65500, 65500}, false) << false << QSize(65500, 65500);
    QTest::newRow("all-zero PNG of 30000 x 30000")
        << picturebombs::zeroPng({30000, 30000}) << false << QSize(30000, 30000);
    QTest::newRow("SVG drawing inline data")
        << svgDrawingFrom(dataUriOf(filled(QSize(8, 8), QColor(0, 200, 0)))) << true << QSize();
}

void TestTilePictures::otherFormatsUnderBitmapNames()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, shown);
    QFETCH(QSize, declared);
    PictureSetFixture fixture;
    fixture.writeFile(QStringLiteral("pic.BMP"), file);
    const auto picture = readTilePicture(fixture.filePath(QStringLiteral("pic.BMP")), {80, 80});
    QCOMPARE(picture.has_value(), shown);
    if (shown) {
        QCOMPARE(picture->size(), QSize(80, 80));
        const QColor centre = picture->pixelColor(40, 40);
        QVERIFY2(qAbs(centre.green() - 200) < 4 && centre.red() < 4 && centre.blue() < 4,
                 qPrintable(centre.name()));
    } else {
        // refused for the size that Qt's reader sees, not for a damaged file
        QImageReader reader(fixture.filePath(QStringLiteral("pic.BMP")));
        QCOMPARE(reader.size(), declared);
    }
}

void TestTilePictures::brokenFileKeepsTheOldPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good =
        encodeBitmap(filled(QSize(40, 30), PictureSetFixture::tileColour(BrokenTile, 180)), {24});
    QTest::newRow("cut in the file header") << "file" << good.first(10);
    QTest::newRow("cut in the information header") << "file" << good.first(30);
    QTest::newRow("header only") << "file" << good.first(54);
    QTest::newRow("cut in the pixels") << "file" << good.first(54 + 40 * 3 * 15);
    QTest::newRow("one byte short") << "file" << good.first(good.size() - 1);
    QTest::newRow("more rows than it holds") << "file" << patched(good, 22, 300);
    QTest::newRow("pixels beyond the end") << "file" << patched(good, 10, 100000);
    QTest::newRow("width 0") << "file" << patched(good, 18, 0);
    QTest::newRow("zero bytes") << "file" << QByteArray();
    QTest::newRow("GIF of 14136 x 18017 in 62 bytes")
        << "file" << picturebombs::tinyGif({14136, 18017});
    QTest::newRow("FIFO") << "fifo" << QByteArray();
    QTest::newRow("device") << "device" << QByteArray();
    QTest::newRow("folder") << "folder" << QByteArray();
    QTest::newRow("missing, hi05.BMP.png beside it")
        << "look-alike" << encodedPicture(filled(QSize(8, 8), Qt::red), "PNG");
    // an SVG draws from its own bytes only: the file it names is never opened
    QTest::newRow("SVG naming a file") << "svg" << svgDrawingFrom(QStringLiteral("%1/other.png"));
    QTest::newRow("SVG naming a file beside it")
        << "svg" << svgDrawingFrom(QStringLiteral("other.png"));
    QTest::newRow("SVG naming a file: URL")
        << "svg" << svgDrawingFrom(QStringLiteral("file://%1/other.png"));
}

void TestTilePictures::brokenFileKeepsTheOldPicture()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    ProgramWindows windows;
    TForm1 &form = windows.form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    fixture.writeSet(QStringLiteral("hi"), 180);
    const QString broken = fixture.filePath(BrokenName);
    QVERIFY(QFile::remove(broken));
    if (kind == QLatin1String("file"))
        fixture.writeFile(BrokenName, bytes);
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(broken).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), broken));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(broken));
    else if (kind == QLatin1String("svg"))
        fixture.writeFile(BrokenName, bytes.replace("%1", QFile::encodeName(fixture.path())));
    else
        fixture.writeFile(BrokenName + QStringLiteral(".png"), bytes);
    // the kernel reports every open of the file an SVG names
    const QString other = fixture.filePath(QStringLiteral("other.png"));
    QVERIFY(filled(QSize(8, 8), Qt::green).save(other));
    const OpenWatch watch(other);
    QVERIFY(watch.isWatching());

    reloadThroughTheDialog(form, fixture.filePath(QStringLiteral("hi.LST")));
    QVERIFY(!watch.opened());
    for (int t = 0; t < 16; ++t) {
        QVERIFY(form.tileImage(t)->isVisible());
        QCOMPARE(PictureSetFixture::centreColour(form.tileImage(t)),
                 PictureSetFixture::tileColour(t, t == BrokenTile ? 0 : 180));
    }
}

void TestTilePictures::fifoAtStartUpDoesNotHoldTheWindow()
{
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    QVERIFY(QFile::remove(fixture.filePath(QStringLiteral("hi03.BMP"))));
    QCOMPARE(
        ::mkfifo(QFile::encodeName(fixture.filePath(QStringLiteral("hi03.BMP"))).constData(), 0600),
        0);
    ProgramWindows windows;
    windows.form1().show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.form1()));
    QVERIFY(!windows.form1().tileImage(3)->hasPicture());
    QCOMPARE(PictureSetFixture::centreColour(windows.form1().tileImage(4)),
             PictureSetFixture::tileColour(4));
}

QTEST_MAIN(TestTilePictures)
#include "tst_tilepictures.moc"
