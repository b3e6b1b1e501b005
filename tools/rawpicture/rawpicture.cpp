// SPDX-License-Identifier: GPL-3.0-or-later
// rawpicture: writes a picture as its bare pixels (width and height as 32-bit
// little-endian numbers, then ARGB32 rows), so the program can show it without
// running any image reader at start-up.
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture <picture> <output>\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray bytes(8, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(picture.width()), bytes.data());
    qToLittleEndian<quint32>(static_cast<quint32>(picture.height()), bytes.data() + 4);
    for (int y = 0; y < picture.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width() * 4);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
