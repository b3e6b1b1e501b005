// SPDX-License-Identifier: GPL-3.0-or-later
// Tile-picture benchmark: sixteen 4000 x 3000 24-bit bitmaps read by the game's own
// reading path, against cat of the same files, in interleaved rounds with a warm
// cache; then a set of hostile files. Prints medians, their ratio, and the peak and
// retained memory over the idle process (VmHWM, VmRSS).
//   bench_tilepictures [rounds]
#include "benchstats.h"
#include "picturesets/tilepicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
const QSize TileSize(80, 80);

QByteArray bitmapHeader(int width, int height, int bits, quint32 compression, int colours,
                        qint64 dataSize)
{
    QByteArray header(54 + 4 * colours, '\0');
    const auto put = [&header](int at, quint32 value) {
        qToLittleEndian(value, header.data() + at);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, static_cast<quint32>(header.size() + dataSize));
    put(10, static_cast<quint32>(header.size()));
    put(14, 40);
    put(18, static_cast<quint32>(width));
    put(22, static_cast<quint32>(height));
    header[26] = 1;
    header[28] = static_cast<char>(bits);
    put(30, compression);
    put(46, static_cast<quint32>(colours));
    return header;
}

// Written a row at a time: a gradient that differs per file.
void writeLargeBitmap(const QString &path, int seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const int stride = (Width * 3 + 3) / 4 * 4;
    file.write(bitmapHeader(Width, Height, 24, 0, 0, qint64{stride} * Height));
    QByteArray row(stride, '\0');
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = static_cast<char>(x + seed);
            row[3 * x + 1] = static_cast<char>(y);
            row[3 * x + 2] = static_cast<char>(x ^ y);
        }
        file.write(row);
    }
}

qint64 statusKilobytes(const char *field)
{
    return benchstats::statusKilobytes(field).value_or(-1);
}

// Lets VmHWM start again from the current resident size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double milliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double catFiles(const QStringList &paths)
{
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    cat.start(QStringLiteral("cat"), paths);
    cat.waitForFinished(-1);
    return milliseconds(timer);
}

struct Load {
    double milliseconds;
    qint64 peakKilobytes; // over the resident size before the load
    int shown;
};

Load load(const QStringList &paths, std::vector<std::optional<QImage>> &pictures)
{
    pictures.clear();
    const qint64 before = statusKilobytes("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    pictures = readTilePictures(paths, TileSize);
    const double elapsed = milliseconds(timer);
    const auto shown = std::count_if(pictures.begin(), pictures.end(),
                                     [](const auto &picture) { return picture.has_value(); });
    return {elapsed, statusKilobytes("VmHWM:") - before, static_cast<int>(shown)};
}

// Files that once hung, flooded or fooled the game.
QStringList writeHostileSet(const QString &folder)
{
    QStringList paths;
    for (int i = 0; i < 16; ++i) {
        const QString path = folder + QStringLiteral("/bad%1.BMP").arg(i, 2, 10, QChar(u'0'));
        paths << path;
        QFile file(path);
        switch (i % 4) {
        case 0: // a FIFO nobody writes to
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            continue;
        case 1: { // 1 KB of RLE8 claiming 16000 x 16000, ended at once
            file.open(QIODevice::WriteOnly);
            QByteArray bytes = bitmapHeader(16000, 16000, 8, 1, 1, 1000);
            bytes += QByteArray(998, '\0');
            bytes += QByteArray("\0\1", 2);
            file.write(bytes);
            break;
        }
        case 2: { // a GIF claiming 14136 x 18017 pixels
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray::fromHex("474946383961"
                                           "38376146"
                                           "800000"
                                           "000000ffffff"
                                           "2c"
                                           "00000000"
                                           "38376146"
                                           "00"
                                           "02"
                                           "024c01"
                                           "00"
                                           "3b"));
            break;
        }
        default: // a bitmap header over far fewer pixels than it claims
            file.open(QIODevice::WriteOnly);
            file.write(bitmapHeader(60000, 60000, 32, 0, 0, 0) + QByteArray(4096, '\x7f'));
        }
    }
    return paths;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 16; ++i) {
        paths << folder.filePath(QStringLiteral("big%1.BMP").arg(i, 2, 10, QChar(u'0')));
        writeLargeBitmap(paths.last(), i * 16);
    }
    catFiles(paths); // warm the cache
    const qint64 idle = statusKilobytes("VmRSS:");
    // the pool's threads and the code they run, as a window that has loaded a set has:
    // 128 x 128 pictures, 48 KB each, so that the set is too large to be read inline
    QStringList small;
    for (int i = 0; i < 16; ++i) {
        small << folder.filePath(QStringLiteral("small%1.BMP").arg(i));
        QFile file(small.last());
        const qint64 size = qint64{128} * 3 * 128;
        if (file.open(QIODevice::WriteOnly))
            file.write(bitmapHeader(128, 128, 24, 0, 0, size) + QByteArray(size, '\x40'));
    }
    std::vector<std::optional<QImage>> warmUp = readTilePictures(small, TileSize);
    warmUp.clear();
    const qint64 warmIdle = statusKilobytes("VmRSS:");

    std::vector<double> catTimes;
    std::vector<double> readTimes;
    qint64 peak = 0;
    std::vector<std::optional<QImage>> pictures;
    for (int round = 0; round < rounds; ++round) {
        catTimes.push_back(catFiles(paths));
        const Load result = load(paths, pictures);
        if (result.shown != 16)
            qFatal("only %d of 16 pictures read", result.shown);
        readTimes.push_back(result.milliseconds);
        peak = std::max(peak, result.peakKilobytes);
    }
    const qint64 resident = statusKilobytes("VmRSS:");
    const double catMedian = benchstats::median(catTimes);
    const double readMedian = benchstats::median(readTimes);
    std::printf("sixteen %d x %d 24-bit bitmaps (%.0f MB), %d rounds, %d threads\n", Width, Height,
                16.0 * (Width * 3) * Height / 1e6, rounds,
                QThreadPool::globalInstance()->maxThreadCount());
    std::printf("  cat            median %7.1f ms\n", catMedian);
    std::printf("  tile pictures  median %7.1f ms   ratio %.2f (goal <= 1.5)\n", readMedian,
                readMedian / catMedian);
    std::printf("  peak during a load   +%lld KB over idle %lld KB (goal <= 8192)\n",
                static_cast<long long>(peak), static_cast<long long>(idle));
    std::printf("  retained, pictures held  +%lld KB over the warmed-up idle %lld KB (goal <= "
                "1024), +%lld KB over the idle before any load\n",
                static_cast<long long>(resident - warmIdle), static_cast<long long>(warmIdle),
                static_cast<long long>(resident - idle));

    QTemporaryDir hostile;
    const QStringList bad = writeHostileSet(hostile.path());
    std::vector<double> badTimes;
    qint64 badPeak = 0;
    for (int round = 0; round < rounds; ++round) {
        const Load result = load(bad, pictures);
        if (result.shown != 4)
            qFatal("%d of the hostile files shown, not the four valid ones", result.shown);
        badTimes.push_back(result.milliseconds);
        badPeak = std::max(badPeak, result.peakKilobytes);
    }
    std::printf("sixteen hostile files (FIFOs, RLE and GIF claiming 16000 x 16000 and more, lying "
                "headers)\n");
    std::printf("  tile pictures  median %7.1f ms, max %.1f ms (goal <= 200)   peak +%lld KB\n",
                benchstats::median(badTimes), *std::max_element(badTimes.begin(), badTimes.end()),
                static_cast<long long>(badPeak));
    return 0;
}
