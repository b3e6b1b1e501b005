// Enlarges the 32 x 32 pixel-art program icon for the desktop's icon theme. Each
// source pixel becomes a solid block (nearest neighbour), so the larger icons stay as
// crisp as the drawing instead of blurring.
//   iconscale INPUT SIZE OUTPUT.png

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: iconscale INPUT SIZE OUTPUT.png\n", stderr);
        return EXIT_FAILURE;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    const QImage icon(input);
    if (icon.isNull()) {
        std::fprintf(stderr, "iconscale: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    if (!isNumber || size <= 0 || size % icon.width() != 0 || size % icon.height() != 0) {
        std::fprintf(stderr, "iconscale: %s is not a whole multiple of the icon's size\n", argv[2]);
        return EXIT_FAILURE;
    }
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "iconscale: cannot write %s\n", argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
