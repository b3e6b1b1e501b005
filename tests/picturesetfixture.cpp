#include "picturesetfixture.h"

#include "widgets/image.h"

#include <QFile>
#include <QImage>

PictureSetFixture::PictureSetFixture()
    : m_previousCurrent(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

PictureSetFixture::~PictureSetFixture()
{
    QDir::setCurrent(m_previousCurrent);
}

void PictureSetFixture::writeTile(const QString &base, int tile, const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(filePath(base + QStringLiteral("%1.BMP").arg(tile, 2, 10, QLatin1Char('0'))), "BMP");
}

void PictureSetFixture::writeSet(const QString &base, int hueOffset)
{
    for (int t = 0; t < 16; ++t)
        writeTile(base, t, tileColour(t, hueOffset), QSize(20 + 7 * t, 90 - 3 * t));
}

void PictureSetFixture::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QColor PictureSetFixture::tileColour(int tile, int hueOffset)
{
    return QColor(QColor::fromHsv((tile * 22 + hueOffset) % 360, 255, 200).rgb());
}

QColor PictureSetFixture::centreColour(const Image *image)
{
    return image->picture().toImage().pixelColor(40, 40);
}
