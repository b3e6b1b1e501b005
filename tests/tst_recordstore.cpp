// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/foldersnapshot.h"
#include "records/ranking.h"
#include "records/recordstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using records::FileState;
using records::GameEnd;
using records::Outcome;
using records::Records;
using records::RecordStore;
using records::Win;

namespace {

const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 30, 15), Qt::UTC);

GameEnd wonOn(const QString &picture, int seconds, int moves, bool hint = false, bool undo = false,
              int side = 4)
{
    return {picture, false, Outcome::Won, Win{picture, seconds, moves, Day, hint, undo, side},
            side};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray validFile()
{
    Records records;
    records::add(records, wonOn(QStringLiteral("/sets/old.LST"), 30, 40));
    return records::toJson(records);
}

} // namespace

class TestRecordStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void roundTrip();
    void everySideRoundTrips();
    void versionOneFileReadsAsFourByFour();
    void readingWritesNothing();
    void firstChangeMakesTheFolderAndOneFile();
    void twoStoresKeepEachOthersResults();
    void badFileIsKeptAsideNeverOverwritten_data();
    void badFileIsKeptAsideNeverOverwritten();
    void clearEmptiesTheRecords();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("data/quadrelle"));
}

void TestRecordStore::roundTrip()
{
    Records records;
    records::add(records, wonOn(QStringLiteral("/home/ann/Pictures/Café au lait.jpg"), 95, 120,
                                true, false));
    records::add(records,
                 wonOn(QStringLiteral("/home/ann/Pictures/Café au lait.jpg"), 0, 0, false, true));
    records::add(records, wonOn(QStringLiteral("/sets/花.LST"), 2147483647, 65535));
    records::add(records, {QStringLiteral("/sets/花.LST"), true, Outcome::GivenUp, {}});
    records::add(records, {QStringLiteral("/sets/none.LST"), true, Outcome::Completed, {}});
    const auto read = records::fromJson(records::toJson(records));
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records, records);

    // written by hand: a date with an offset and a fraction is kept in UTC, to the second
    const auto byHand = records::fromJson(R"({"format": "quadrelle-records", "version": 1,
        "pictures": [{"picture": "/a.LST", "started": 1, "won": 1, "givenUp": 0,
        "unsolvable": 0, "extra": "ignored", "best": [{"seconds": 7, "moves": 9,
        "date": "2026-05-01T14:30:15.250+02:00", "hint": false, "undo": true}]}]})");
    QCOMPARE(byHand.state, FileState::Readable);
    QCOMPARE(byHand.records.puzzles.at({QStringLiteral("/a.LST"), 4}).best.constFirst().date, Day);
    QCOMPARE(records::fromJson(records::toJson(byHand.records)).records, byHand.records);

    RecordStore store(m_folder);
    for (const auto &game : {wonOn(QStringLiteral("/a.LST"), 10, 11, true, true),
                             GameEnd{QStringLiteral("/a.LST"), true, Outcome::GivenUp, {}}}) {
        const auto saved = store.add(game);
        QCOMPARE(saved.failure, records::SaveFailure::None);
    }
    const auto loaded = store.load();
    QCOMPARE(loaded.state, FileState::Readable);
    const auto &kept = loaded.records.puzzles.at({QStringLiteral("/a.LST"), 4});
    QCOMPARE(kept.tally, (records::Tally{2, 1, 1, 1}));
    QCOMPARE(kept.best, QList<Win>{*wonOn(QStringLiteral("/a.LST"), 10, 11, true, true).win});
}

void TestRecordStore::everySideRoundTrips()
{
    Records records;
    const QString picture = QStringLiteral("/sets/flower.LST");
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side) {
        records::add(records, wonOn(picture, 100 - side, side * 10, false, false, side));
        records::add(records, {picture, true, Outcome::GivenUp, {}, side});
    }
    const QByteArray json = records::toJson(records);
    QVERIFY(json.contains("\"side\": 10"));
    const auto read = records::fromJson(json);
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records, records);
    QCOMPARE(read.records.puzzles.size(), std::size_t(8));
    const auto sevenBySeven = records::recordsOf(read.records, {picture, 7});
    QCOMPARE(sevenBySeven.best.constFirst().moves, 70);
    QCOMPARE(sevenBySeven.best.constFirst().side, 7);

    RecordStore store(m_folder);
    QCOMPARE(store.add(wonOn(picture, 9, 9, false, false, 9)).failure, records::SaveFailure::None);
    QCOMPARE(store.add(wonOn(picture, 40, 40)).failure, records::SaveFailure::None);
    const auto loaded = store.load();
    QCOMPARE(loaded.state, FileState::Readable);
    QCOMPARE(records::recordsOf(loaded.records, {picture, 9}).best,
             QList<Win>{*wonOn(picture, 9, 9, false, false, 9).win});
    QCOMPARE(records::recordsOf(loaded.records, {picture, 4}).best,
             QList<Win>{*wonOn(picture, 40, 40).win});
}

// A file written before boards had sizes: every record in it is 4 x 4, a "side" in it
// notwithstanding; written again it keeps them so, in the new version.
void TestRecordStore::versionOneFileReadsAsFourByFour()
{
    const QByteArray today = R"({"format": "quadrelle-records", "version": 1, "pictures": [
        {"picture": "/a.LST", "started": 3, "won": 1, "givenUp": 1, "unsolvable": 1,
         "best": [{"seconds": 7, "moves": 9, "date": "2026-05-01T12:30:15Z", "hint": false,
                   "undo": true}]},
        {"picture": "/b.LST", "side": 7, "started": 1, "won": 0, "givenUp": 1,
         "unsolvable": 0, "best": []}]})";
    const auto read = records::fromJson(today);
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records.puzzles.size(), std::size_t(2));
    const auto a = records::recordsOf(read.records, {QStringLiteral("/a.LST"), 4});
    QCOMPARE(a.tally, (records::Tally{3, 1, 1, 1}));
    QCOMPARE(a.best, (QList<Win>{{QStringLiteral("/a.LST"), 7, 9, Day, false, true, 4}}));
    QCOMPARE(records::recordsOf(read.records, {QStringLiteral("/b.LST"), 4}).tally.givenUp, 1);

    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), today);
    const auto saved = store.add(wonOn(QStringLiteral("/a.LST"), 5, 5, false, false, 5));
    QCOMPARE(saved.failure, records::SaveFailure::None);
    QVERIFY(saved.setAsideAs.isEmpty());
    const auto now = store.load();
    QCOMPARE(now.state, FileState::Readable);
    QCOMPARE(records::recordsOf(now.records, {QStringLiteral("/a.LST"), 4}), a);
    QCOMPARE(records::recordsOf(now.records, {QStringLiteral("/a.LST"), 5}).tally.won, 1);
    QCOMPARE(now.records.puzzles.size(), std::size_t(3));
}

void TestRecordStore::readingWritesNothing()
{
    RecordStore store(m_folder);
    QCOMPARE(store.load().state, FileState::Missing);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("data"))));
    // nor with a file there
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), validFile());
    const auto before = snapshot(m_folder);
    QCOMPARE(store.load().state, FileState::Readable);
    QCOMPARE(snapshot(m_folder), before);
}

void TestRecordStore::firstChangeMakesTheFolderAndOneFile()
{
    RecordStore store(m_folder);
    QCOMPARE(store.add(wonOn(QStringLiteral("/a.LST"), 1, 2)).failure, records::SaveFailure::None);
    // the lock is gone with the write, the temporary file renamed
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("records.json")});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("data")});
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("\"format\": \"quadrelle-records\""));
    QVERIFY(text.contains("\"version\": 2"));
}

// Each game adds to what the file holds when it ends, not to what it read before.
void TestRecordStore::twoStoresKeepEachOthersResults()
{
    RecordStore first(m_folder);
    RecordStore second(m_folder);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(first.add(wonOn(QStringLiteral("/a.LST"), 10 + i, 1)).failure,
                 records::SaveFailure::None);
        QCOMPARE(second.add(wonOn(QStringLiteral("/b.LST"), 20 + i, 1)).failure,
                 records::SaveFailure::None);
    }
    const Records kept = first.load().records;
    QCOMPARE(kept.puzzles.at({QStringLiteral("/a.LST"), 4}).tally.won, 5);
    QCOMPARE(kept.puzzles.at({QStringLiteral("/b.LST"), 4}).tally.won, 5);
    QCOMPARE(records::bestOverall(kept, 4).size(), 10);
}

void TestRecordStore::badFileIsKeptAsideNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileState>("state");
    const QByteArray valid = validFile();
    // a good file with one thing wrong in it
    const struct {
        const char *row;
        const char *good;
        const char *wrong;
        FileState state;
    } edits[] = {
        {"another format", "quadrelle-records", "something-else", FileState::Corrupt},
        {"no pictures", "\"pictures\"", "\"picturez\"", FileState::Corrupt},
        {"negative count", "\"won\": 1", "\"won\": -1", FileState::Corrupt},
        {"fraction of a move", "\"moves\": 40", "\"moves\": 40.5", FileState::Corrupt},
        {"number for a flag", "\"hint\": false", "\"hint\": 0", FileState::Corrupt},
        {"impossible date", "2026-05-01", "2026-13-01", FileState::Corrupt},
        {"newer version", "\"version\": 2", "\"version\": 3", FileState::Newer},
        {"no side", "\"side\": 4,", "", FileState::Corrupt},
        {"side too small", "\"side\": 4", "\"side\": 2", FileState::Corrupt},
        {"side too large", "\"side\": 4", "\"side\": 11", FileState::Corrupt},
        {"side as text", "\"side\": 4", "\"side\": \"4\"", FileState::Corrupt},
        {"fraction of a side", "\"side\": 4", "\"side\": 4.5", FileState::Corrupt},
    };
    for (const auto &edit : edits) {
        QByteArray bytes = valid;
        QVERIFY(bytes.contains(edit.good));
        QTest::newRow(edit.row) << bytes.replace(edit.good, edit.wrong) << edit.state;
    }
    const QByteArray entry = R"({"picture": "/a.LST", "started": 1, "won": 0,
        "givenUp": 1, "unsolvable": 0, "best": []})";
    const QByteArray duplicate = R"({"format": "quadrelle-records", "version": 1, "pictures": [)" +
                                 entry + ", " + entry + "]}";
    QByteArray elevenBest = valid;
    const QByteArray best = valid.mid(valid.indexOf("\"best\": [") + 9);
    const QByteArray oneWin = best.left(best.indexOf('}') + 1).trimmed();
    QByteArray eleven = oneWin;
    for (int i = 1; i < 11; ++i)
        eleven += ", " + oneWin;
    elevenBest.replace(oneWin, eleven);

    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << FileState::Corrupt;
    QTest::newRow("empty") << QByteArray() << FileState::Corrupt;
    QTest::newRow("cut short") << valid.left(valid.size() / 2) << FileState::Corrupt;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << FileState::Corrupt;
    QTest::newRow("one picture twice") << duplicate << FileState::Corrupt;
    const QByteArray sized = R"({"picture": "/a.LST", "side": 5, "started": 1, "won": 0,
        "givenUp": 1, "unsolvable": 0, "best": []})";
    QTest::newRow("one picture and side twice")
        << R"({"format": "quadrelle-records", "version": 2, "pictures": [)" + sized + ", " + sized +
               "]}"
        << FileState::Corrupt;
    QTest::newRow("eleven best") << elevenBest << FileState::Corrupt;
    QTest::newRow("huge") << QByteArray("huge") << FileState::TooLarge;
    QTest::newRow("a folder in its place") << QByteArray("folder") << FileState::Unreadable;
    QTest::newRow("a FIFO in its place") << QByteArray("fifo") << FileState::Unreadable;
}

void TestRecordStore::badFileIsKeptAsideNeverOverwritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileState, state);
    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray path = QFile::encodeName(store.filePath());
    if (state == FileState::TooLarge) {
        // sparse: a size above the bound without the bytes, read no further than it
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 40));
    } else if (bytes == "folder") {
        QVERIFY(QDir().mkdir(store.filePath()));
    } else if (bytes == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else {
        writeFile(store.filePath(), bytes);
    }
    const auto before = snapshot(m_folder);
    struct stat original {};
    QCOMPARE(::lstat(path.constData(), &original), 0);

    const auto read = store.load();
    QCOMPARE(read.state, state);
    QVERIFY(read.records.puzzles.empty());
    QCOMPARE(snapshot(m_folder), before);

    const auto saved = store.add(wonOn(QStringLiteral("/new.LST"), 5, 6));
    QCOMPARE(saved.failure, records::SaveFailure::None);
    QCOMPARE(saved.setAsideState, state);
    QVERIFY2(saved.setAsideAs.startsWith(QStringLiteral("records-")) &&
                 saved.setAsideAs.endsWith(QStringLiteral(".unreadable.json")),
             qPrintable(saved.setAsideAs));
    // the very file, under its new name, and a new file beside it
    struct stat aside {};
    QCOMPARE(
        ::lstat(QFile::encodeName(QDir(m_folder).filePath(saved.setAsideAs)).constData(), &aside),
        0);
    QCOMPARE(aside.st_ino, original.st_ino);
    QCOMPARE(aside.st_size, original.st_size);
    if (state != FileState::TooLarge)
        QCOMPARE(snapshot(m_folder).value(saved.setAsideAs),
                 before.value(QStringLiteral("records.json")));
    const auto now = store.load();
    QCOMPARE(now.state, FileState::Readable);
    QCOMPARE(now.records.puzzles.size(), std::size_t(1));
    QCOMPARE(now.records.puzzles.at({QStringLiteral("/new.LST"), 4}).tally.won, 1);

    // once aside, it stays aside: the next game finds a good file
    const auto next = store.add(wonOn(QStringLiteral("/new.LST"), 4, 6));
    QVERIFY(next.setAsideAs.isEmpty());
    QCOMPARE(snapshot(m_folder).size(), 2);
}

void TestRecordStore::clearEmptiesTheRecords()
{
    RecordStore store(m_folder);
    QCOMPARE(store.add(wonOn(QStringLiteral("/a.LST"), 1, 2)).failure, records::SaveFailure::None);
    const auto cleared = store.clear();
    QCOMPARE(cleared.failure, records::SaveFailure::None);
    const auto read = store.load();
    QCOMPARE(read.state, FileState::Readable);
    QVERIFY(read.records.puzzles.empty());
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
