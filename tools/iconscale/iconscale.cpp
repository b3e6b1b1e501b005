// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon for the desktop's icon theme: a PNG of the given size, or,
// for an output ending in .svg, the drawing as scalable vector graphics.
//   iconscale INPUT SIZE OUTPUT.png
//   iconscale INPUT OUTPUT.svg

#include "resources/iconsizes.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int writeSvg(const QImage &icon, const QString &output)
{
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(IconSizes::toSvg(icon).toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "iconscale: cannot write %s\n", qPrintable(output));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int writePng(const QImage &icon, const char *sizeText, const QString &output)
{
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(sizeText).toInt(&isNumber);
    if (!isNumber || size <= 0 || size > 4096) {
        std::fprintf(stderr, "iconscale: %s is not a size from 1 to 4096\n", sizeText);
        return EXIT_FAILURE;
    }
    if (!IconSizes::scaled(icon, size).save(output, "PNG")) {
        std::fprintf(stderr, "iconscale: cannot write %s\n", qPrintable(output));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    const bool svg = output.endsWith(QLatin1String(".svg"));
    if (argc != (svg ? 3 : 4)) {
        std::fputs("usage: iconscale INPUT SIZE OUTPUT.png | iconscale INPUT OUTPUT.svg\n", stderr);
        return EXIT_FAILURE;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "iconscale: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return svg ? writeSvg(icon, output) : writePng(icon, argv[2], output);
}
