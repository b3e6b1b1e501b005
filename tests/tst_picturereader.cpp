// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the set maker's pictures: cut-off files are told from whole ones by their
// structure, and a JPEG is decoded no larger than the set needs.

#include "fixtures/bitmapfixture.h"
#include "mkset/picturereader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

} // namespace

class TestPictureReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCutOffStartIsRefused_data();
    void everyCutOffStartIsRefused();
    void jpegIsDecodedScaledDown();
};

void TestPictureReader::everyCutOffStartIsRefused_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<qsizetype>("unread"); // bytes at the end the decoder never needs
    for (const char *format : {"jpeg", "bmp"})
        QTest::newRow(format) << QByteArray(format) << encodedPicture(gradient(37, 23), format)
                              << qsizetype(0);
    // Qt writes no GIF: a 1 x 1 one, whose closing ";" comes after the picture's data
    QTest::newRow("gif") << QByteArray("gif")
                         << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00"
                                       "\x00\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00"
                                       "\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                                       43)
                         << qsizetype(1);
}

void TestPictureReader::everyCutOffStartIsRefused()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, whole);
    QFETCH(qsizetype, unread);
    QVERIFY(!QImage::fromData(whole, format.constData()).isNull());
    QVERIFY(mkset::isWholePicture(format, whole));
    QVERIFY(mkset::isWholePicture(format, whole + "trailing data"));
    for (qsizetype size = 0; size < whole.size() - unread; ++size) {
        if (mkset::isWholePicture(format, whole.first(size)))
            QFAIL(qPrintable(QStringLiteral("%1 of %2 bytes pass").arg(size).arg(whole.size())));
    }
    // formats whose decoders fail on a cut-off file themselves are not looked at
    QVERIFY(mkset::isWholePicture("png", whole.first(10)));
}

void TestPictureReader::jpegIsDecodedScaledDown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(gradient(3000, 2000).save(path, "JPEG"));
    QString error;
    const QImage picture = mkset::readPicture(QFile::encodeName(path), &error, 320);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    // no smaller than the set needs, and far from the full 24 MB
    QVERIFY(std::min(picture.width(), picture.height()) >= 320);
    QVERIFY(picture.width() < 1000);
    QCOMPARE(picture.width() * 2, picture.height() * 3);
}

QTEST_GUILESS_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
