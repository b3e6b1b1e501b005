// SPDX-License-Identifier: GPL-3.0-or-later
// List-file benchmark: what Comment's reading costs on the files that used to freeze
// the window (two million short lines, a sparse file of 1 GiB, a plain comment), in
// interleaved rounds against a read of the same files' first megabyte. Prints
// medians, their ratio to that floor, and the peak memory over the idle process.
//   bench_listfiles [rounds]
#include "benchstats.h"
#include "setformat/listfilereader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The floor: the first megabyte of the file, read and dropped.
void readFirstMegabyte(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.read(1024 * 1024);
}

struct Case {
    const char *name;
    QString path;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    QTemporaryDir dir;

    const QString manyLines = dir.filePath(QStringLiteral("many.LST"));
    QFile many(manyLines);
    many.open(QIODevice::WriteOnly);
    for (int i = 0; i < 2'000'000; ++i)
        many.write("ab\r\n");
    many.close();
    const QString sparse = dir.filePath(QStringLiteral("sparse.LST"));
    QFile big(sparse);
    big.open(QIODevice::WriteOnly);
    big.write("a comment\r\n");
    big.resize(qint64{1} << 30);
    big.close();
    const QString plain = dir.filePath(QStringLiteral("hi.LST"));
    QFile small(plain);
    small.open(QIODevice::WriteOnly);
    small.write("Tulips in May\r\nby the river\r\n");
    small.close();

    const long idle = benchstats::statusKilobytes("VmHWM:").value_or(0);
    const Case cases[] = {
        {"2,000,000 lines", manyLines}, {"sparse 1 GiB", sparse}, {"plain", plain}};
    for (const Case &c : cases) {
        std::vector<double> read, floor;
        qsizetype lines = 0;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            lines = readListFile(c.path).value_or(QStringList()).size();
            read.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            readFirstMegabyte(c.path);
            floor.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-16s %6lld lines  read median %7.2f ms  first MB %6.2f ms  ratio %5.1fx\n",
                    c.name, static_cast<long long>(lines), benchstats::median(read),
                    benchstats::median(floor),
                    benchstats::median(read) / std::max(benchstats::median(floor), 1e-3));
    }
    std::printf("peak memory over idle: %.1f MB\n",
                (benchstats::statusKilobytes("VmHWM:").value_or(0) - idle) / 1024.0);
    return 0;
}
