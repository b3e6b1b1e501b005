// SPDX-License-Identifier: GPL-3.0-or-later
// Photo-load stall benchmark: the game's window on the offscreen platform, given a
// 100-megapixel photo (a JPEG and a PNG of 10000 x 10000) by a drop, as a user gives
// it, while a 1 ms timer pings its event loop. The longest gap between two pings is
// the longest the window froze. Each round first loads, then pings the idle window
// for as long as the load took (the floor); prints the medians and maxima of both.
//   bench_photostall [rounds]
#include "app/programwindows.h"
#include "benchstats.h"
#include "fixtures/dropdriver.h"
#include "startup/startup.h"
#include "widgets/image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Side = 10000;

QImage hundredMegapixels()
{
    QImage photo(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < Side; ++x)
            row[x] = qRgb(x * 255 / Side, y * 255 / Side, (x ^ y) & 0xff);
    }
    return photo;
}

struct Pinged {
    double longestGap = 0; // ms
    double took = 0;       // ms
};

// Pings the event loop every millisecond until done() holds.
Pinged pingUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QEventLoop loop;
    QTimer ping;
    ping.setInterval(1);
    ping.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ping, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    ping.start();
    loop.exec();
    return {longest / 1e6, clock.nsecsElapsed() / 1e6};
}

double maxOf(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::configureApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    const QString png = dir.filePath(QStringLiteral("photo.png"));
    {
        const QImage photo = hundredMegapixels();
        QImageWriter jpegWriter(jpeg);
        jpegWriter.setQuality(90);
        QImageWriter pngWriter(png);
        pngWriter.setCompression(1);
        if (!jpegWriter.write(photo) || !pngWriter.write(photo))
            qFatal("cannot write the photos");
    }
    std::printf("100-megapixel photos written; %d rounds each\n", rounds);

    ProgramWindows windows;
    TForm1 &form = windows.form1();
    form.show();
    const auto loadEnded = [&form] { return photoLoadEnded(form); };

    for (const QString &path : {jpeg, png}) {
        std::vector<double> stalls;
        std::vector<double> loads;
        std::vector<double> floors;
        int shown = 0;
        for (int round = 0; round < rounds; ++round) {
            dropFile(form, path);
            QCoreApplication::sendPostedEvents(); // the drop's queued load begins
            const Pinged load = pingUntil(loadEnded);
            shown += form.tileImage(0)->isVisible() ? 1 : 0;
            QElapsedTimer idle;
            idle.start();
            const Pinged floor = pingUntil([&] { return idle.elapsed() >= load.took; });
            stalls.push_back(load.longestGap);
            loads.push_back(load.took);
            floors.push_back(floor.longestGap);
        }
        std::printf("%s: load median %7.1f ms | longest stall median %6.1f ms, max %6.1f ms | "
                    "idle floor median %5.1f ms, max %5.1f ms | shown %d/%d\n",
                    qPrintable(QFileInfo(path).fileName()), benchstats::median(loads),
                    benchstats::median(stalls), maxOf(stalls), benchstats::median(floors),
                    maxOf(floors), shown, rounds);
    }
    return 0;
}
