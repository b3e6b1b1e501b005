// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/regularfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using files::FileError;
using files::Limit;
using files::RegularFile;

namespace {

// Bytes that differ from their neighbours, so a read from the wrong place shows.
QByteArray pattern(qsizetype from, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((from + i) * 7 + (from + i) / 251);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

// The one way the program opens a file a user can name: regular files only, without
// waiting, read within a bound.
class TestRegularFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWithinItsLimit_data();
    void readsWithinItsLimit();
    void refusesAllButARegularFile_data();
    void refusesAllButARegularFile();
    void fifoWithoutAWriterDoesNotHoldTheOpen();
    void opensInAFolderNeverThroughALink_data();
    void opensInAFolderNeverThroughALink();
    void streamsThroughAQFile();
};

void TestRegularFile::readsWithinItsLimit_data()
{
    QTest::addColumn<Limit>("kind");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");   // when opened
    QTest::addColumn<int>("change"); // bytes added (or, below 0, cut) before the read
    QTest::addColumn<int>("read");   // the first bytes of the file now, or -1 for:
    QTest::addColumn<FileError::Kind>("error");

    const auto none = FileError::Kind::None;
    const auto tooLarge = FileError::Kind::TooLarge;
    QTest::newRow("prefix, one under") << Limit::Prefix << 1000 << 999 << 0 << 999 << none;
    QTest::newRow("prefix, exactly at") << Limit::Prefix << 1000 << 1000 << 0 << 1000 << none;
    QTest::newRow("prefix, one over") << Limit::Prefix << 1000 << 1001 << 0 << 1000 << none;
    // more than one read of the loop
    QTest::newRow("prefix, far over")
        << Limit::Prefix << 200'000 << 300'000 << 0 << 200'000 << none;
    QTest::newRow("prefix, grown") << Limit::Prefix << 1000 << 100 << 200 << 300 << none;
    QTest::newRow("prefix, cut") << Limit::Prefix << 1000 << 1000 << -400 << 600 << none;

    QTest::newRow("whole, one under") << Limit::Whole << 1000 << 999 << 0 << 999 << none;
    QTest::newRow("whole, exactly at") << Limit::Whole << 1000 << 1000 << 0 << 1000 << none;
    QTest::newRow("whole, one over") << Limit::Whole << 1000 << 1001 << 0 << -1 << tooLarge;
    QTest::newRow("whole, far under") << Limit::Whole << 300'000 << 200'000 << 0 << 200'000 << none;
    QTest::newRow("whole, grown to the limit")
        << Limit::Whole << 1000 << 500 << 500 << 1000 << none;
    QTest::newRow("whole, grown past the limit")
        << Limit::Whole << 1000 << 1000 << 1 << -1 << tooLarge;
    QTest::newRow("whole, cut") << Limit::Whole << 1000 << 1000 << -400 << 600 << none;
    // refused as it was opened, however short it is by the read
    QTest::newRow("whole, over and then cut under")
        << Limit::Whole << 1000 << 1001 << -500 << -1 << tooLarge;

    QTest::newRow("as opened, one under") << Limit::AsOpened << 1000 << 999 << 0 << 999 << none;
    QTest::newRow("as opened, exactly at") << Limit::AsOpened << 1000 << 1000 << 0 << 1000 << none;
    QTest::newRow("as opened, one over") << Limit::AsOpened << 1000 << 1001 << 0 << -1 << tooLarge;
    QTest::newRow("as opened, far under")
        << Limit::AsOpened << 300'000 << 200'000 << 0 << 200'000 << none;
    // what it gains after the open is not read
    QTest::newRow("as opened, grown") << Limit::AsOpened << 1000 << 500 << 300 << 500 << none;
    QTest::newRow("as opened, cut")
        << Limit::AsOpened << 1000 << 500 << -1 << -1 << FileError::Kind::CutOff;
}

// A file that grows or is cut between the open and the read stands for one that
// changes while it is read: either way the read meets the new end.
void TestRegularFile::readsWithinItsLimit()
{
    QFETCH(Limit, kind);
    QFETCH(int, limit);
    QFETCH(int, size);
    QFETCH(int, change);
    QFETCH(int, read);
    QFETCH(FileError::Kind, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hi01.BMP"));
    QVERIFY(writeFile(path, pattern(0, size)));

    RegularFile file(QFile::encodeName(path));
    QVERIFY(file.isOpen());
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite | QIODevice::Append));
    if (change > 0)
        QCOMPARE(changed.write(pattern(size, change)), qint64(change));
    else
        QVERIFY(changed.resize(size + change));
    changed.close();

    const std::optional<QByteArray> bytes = file.read(limit, kind);
    QCOMPARE(file.error().kind, error);
    QCOMPARE(bytes.has_value(), read >= 0);
    if (bytes)
        QCOMPARE(*bytes, pattern(0, read));
}

void TestRegularFile::refusesAllButARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileError::Kind>("error");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << QStringLiteral("missing") << FileError::Kind::Missing << ENOENT;
    QTest::newRow("folder") << QStringLiteral("folder") << FileError::Kind::NotRegular << 0;
    // endless: read, it would fill any limit
    QTest::newRow("device") << QStringLiteral("/dev/zero") << FileError::Kind::NotRegular << 0;
    QTest::newRow("unreadable") << QStringLiteral("unreadable") << FileError::Kind::CannotOpen
                                << EACCES;
    QTest::newRow("under a file") << QStringLiteral("under a file") << FileError::Kind::CannotOpen
                                  << ENOTDIR;
    // A FIFO has a test of its own, which survives an open that waits.
}

void TestRegularFile::refusesAllButARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(FileError::Kind, error);
    QFETCH(int, code);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("hi03.BMP"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("hi03.BMP")));
    } else if (kind.startsWith(u'/')) {
        path = kind;
    } else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root opens a file whatever its permissions say");
        QVERIFY(writeFile(path, "BM"));
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (kind == QLatin1String("under a file")) {
        QVERIFY(writeFile(path, "BM"));
        path += QStringLiteral("/hi04.BMP");
    }

    RegularFile file(QFile::encodeName(path));
    QVERIFY(!file.isOpen());
    QVERIFY(!file.read(1 << 20, Limit::Prefix));
    QCOMPARE(file.error().kind, error);
    QCOMPARE(file.error().code, code);
    QVERIFY(!file.toQFile());
    QVERIFY(!files::openRegularFile(path));
}

// No call tells that another thread waits in open(), so a FIFO's open gets ten seconds
// (a correct one returns at once); one that waits is then let go by opening the other
// end, so a fault fails here and does not hang the test.
void TestRegularFile::fifoWithoutAWriterDoesNotHoldTheOpen()
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("hi.LST")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    std::packaged_task<FileError::Kind()> open([&fifo] { return RegularFile(fifo).error().kind; });
    std::future<FileError::Kind> opened = open.get_future();
    std::thread opener(std::move(open));
    const bool waited = opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    if (waited) {
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        opened.wait();
        ::close(writer);
    }
    opener.join();
    QVERIFY2(!waited, "the open of a FIFO waited for a writer");
    QCOMPARE(opened.get(), FileError::Kind::NotRegular);
    QVERIFY(!files::openRegularFile(QFile::decodeName(fifo)));
}

void TestRegularFile::opensInAFolderNeverThroughALink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inFolder"); // opened by name in the open folder, or by path
    QTest::addColumn<bool>("opens");
    QTest::newRow("a file in the folder") << QStringLiteral("journal") << true << true;
    QTest::newRow("a link in the folder") << QStringLiteral("link") << true << false;
    QTest::newRow("a link by its path") << QStringLiteral("link") << false << true;
}

void TestRegularFile::opensInAFolderNeverThroughALink()
{
    QFETCH(QString, name);
    QFETCH(bool, inFolder);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("journal")), "plan"));
    if (name != QLatin1String("journal"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("journal")), dir.filePath(name)));
    const int folder =
        ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    const auto bytes =
        inFolder ? RegularFile(folder, QFile::encodeName(name)).read(100, Limit::Prefix)
                 : RegularFile(QFile::encodeName(dir.filePath(name))).read(100, Limit::Prefix);
    ::close(folder);
    QCOMPARE(bytes, opens ? std::optional(QByteArray("plan")) : std::nullopt);
}

void TestRegularFile::streamsThroughAQFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hi.LST"));
    QVERIFY(writeFile(path, "comment\r\n"));
    const auto file = files::openRegularFile(path);
    QVERIFY(file);
    // a program started meanwhile does not keep the file open
    QVERIFY(::fcntl(file->handle(), F_GETFD) & FD_CLOEXEC);
    QCOMPARE(file->readAll(), QByteArray("comment\r\n"));
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
