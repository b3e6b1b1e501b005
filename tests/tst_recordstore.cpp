// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/foldersnapshot.h"
#include "fixtures/solvelogs.h"
#include "records/ranking.h"
#include "records/recordstore.h"
#include "records/solvebound.h"
#include "records/solvejson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>

using records::FileState;
using records::GameEnd;
using records::Outcome;
using records::Records;
using records::RecordStore;
using records::Solve;
using records::Win;

namespace {

// These tests drive the records file along two paths: as text, from Records through toJson() and
// back through fromJson(), and on disk, through a RecordStore working on a folder that init()
// renews before each run. Small builders supply finished games and hand-written files, and the
// tests then check what was read, what was set aside and what the folder holds. A test that needs
// an existing file makes the folder first, then writes the file, then calls the store. Day, the
// date shared by the wins, has no fraction of a second, because the file keeps whole seconds and a
// fraction would not compare equal after a read.
const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 30, 15), Qt::UTC);

// The side goes in twice, once into the Win and once into the game's end, so the two agree. The
// win carries Day as its date, and the solve added with it is later expected under that same date.
GameEnd wonOn(const QString &picture, int seconds, int moves, bool hint = false, bool undo = false,
              int side = 4, std::optional<game::SolveLog> solve = {})
{
    return {picture,      false,
            Outcome::Won, Win{picture, seconds, moves, Day, hint, undo, side},
            side,         std::move(solve)};
}

// Without a Win there is no date to pass on, so a solve added this way takes the time of adding.
// Tests that compare dates must allow a range here, where a win's solve can be compared with Day
// exactly.
GameEnd endedOn(const QString &picture, Outcome outcome, int side = 4,
                std::optional<game::SolveLog> solve = {})
{
    return {picture, true, outcome, std::nullopt, side, std::move(solve)};
}

// The folder must already exist, since opening a file does not create it. A failed check returns
// from this helper alone: the test is marked failed but its caller carries on. The file closes as
// the helper returns, so the bytes can be read straight afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A 3 x 3 file of version 3 with two solves of /a.LST, as a player would find it: tile 5
// slid up and tile 8 left 1.25 s later; then the bottom row slid left at once.
const char *const FirstSolve =
    R"({"date": "2026-05-01T12:30:15Z", "deal": "1 2 3 4 0 6 7 5 8",
    "end": "solved", "hint": false, "log": "UL1250", "moves": 2, "ms": 1250, "shortest": 2,
    "undo": false})";
// Two letters with no number between them are two tiles sliding at the same moment. With the gap
// before 7 and 8, the first L brings 7 left and the second brings 8, which ends the board at home.
// They count as a single move, and "shortest" is left out to show that it is optional.
const char *const SecondSolve =
    R"({"date": "2026-05-01T12:31:00Z", "deal": "1 2 3 4 5 6 0 7 8", "end": "solved",
    "hint": false, "log": "LL", "moves": 1, "ms": 0, "undo": true})";

// The solves go in as raw text, so a caller can pass a list, an empty list or something that is
// not a list. Other tests find pieces of this text by exact match, the version and the line break
// before "solves" among them, so a change of layout here must be made there too.
QByteArray versionThreeFile(const QByteArray &solves)
{
    return R"({"format": "quadrelle-records", "version": 3, "pictures": [
        {"picture": "/a.LST", "side": 3, "started": 2, "won": 2, "givenUp": 0, "unsolvable": 0,
         "best": [{"seconds": 1, "moves": 1, "date": "2026-05-01T12:31:00Z", "hint": false,
                   "undo": true}],
         "solves": )" +
           solves + "}]}";
}

// The solve that a test may spoil comes first and the intact one last, which lets the tests find
// the intact one with constLast() whether or not the first was read.
QByteArray twoSolves(const QByteArray &first = FirstSolve)
{
    return '[' + first + ", " + SecondSolve + ']';
}

// The two solves of versionThreeFile() as the game keeps them.
QList<Solve> handMadeSolves()
{
    game::SolveLog first;
    first.side = 3;
    // In memory a tile is one less than its number in the file, and the gap is the highest value,
    // 8 on this board. The text "1 2 3 4 0 6 7 5 8" therefore becomes 0 1 2 3 8 5 6 4 7.
    first.deal = {0, 1, 2, 3, 8, 5, 6, 4, 7};
    // Times count from the start of the log, while the text gives the wait since the move before:
    // in "UL1250" the U is at 0 and the L at 0 + 1250.
    first.moves = {{grid::Direction::Up, 0}, {grid::Direction::Left, 1250}};
    first.ms = 1250;
    first.moveCount = 2;
    first.shortest = 2;
    game::SolveLog second;
    second.side = 3;
    second.deal = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    second.moves = {{grid::Direction::Left, 0}, {grid::Direction::Left, 0}};
    // One move for two logged slides: the count follows the player's moves, not the length of the
    // list.
    second.moveCount = 1;
    second.undoUsed = true;
    // The second solve's date, 12:31:00, is Day's 12:30:15 plus 45 seconds.
    return {{Day, first}, {Day.addSecs(45), second}};
}

// The bad-file rows edit this text by exact match, for example "moves": 40 and "won": 1, so the
// numbers, the 4 x 4 default and Day's date must stay in step with those rows.
QByteArray validFile()
{
    Records records;
    records::add(records, wonOn(QStringLiteral("/sets/old.LST"), 30, 40));
    return records::toJson(records);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row, with init() called before each of those runs. No state
// passes from one row to the next.
class TestRecordStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void roundTrip();
    void everySideRoundTrips();
    void versionOneFileReadsAsFourByFour();
    void solvesRoundTripInVersionThree();
    void versionTwoFileReadsWithNoSolves();
    void badSolveIsLeftOutTheRestRead_data();
    void badSolveIsLeftOutTheRestRead();
    void largestCountsAddUpWithoutWrapping_data();
    void largestCountsAddUpWithoutWrapping();
    void solvesBeyondTheBoundGiveWayOnWrite();
    void largestFileOfTheSlowestPlayerStillFits();
    void documentedExamplesReadAsTheySay();
    void readingWritesNothing();
    void firstChangeMakesTheFolderAndOneFile();
    void twoStoresKeepEachOthersResults();
    void badFileIsKeptAsideNeverOverwritten_data();
    void badFileIsKeptAsideNeverOverwritten();
    void clearEmptiesTheRecords();

private:
    // Owns the folder on disk: destroying the QTemporaryDir removes it with its contents. Held by
    // pointer so that init() can replace it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The path is only named, not created, and its parent is missing too. Tests of a first read or
    // a first write depend on that, and those that start from a file call mkpath() first.
    m_folder = m_dir->filePath(QStringLiteral("data/quadrelle"));
}

void TestRecordStore::roundTrip()
{
    Records records;
    records::add(records, wonOn(QStringLiteral("/home/ann/Pictures/Café au lait.jpg"), 95, 120,
                                true, false));
    // The same picture wins again with zero seconds and zero moves, the low end of both values.
    // The next win takes the largest 32-bit signed number of seconds, and the file names go beyond
    // ASCII to test the encoding.
    records::add(records,
                 wonOn(QStringLiteral("/home/ann/Pictures/Café au lait.jpg"), 0, 0, false, true));
    records::add(records, wonOn(QStringLiteral("/sets/花.LST"), 2147483647, 65535));
    records::add(records, endedOn(QStringLiteral("/sets/花.LST"), Outcome::GivenUp));
    records::add(records, endedOn(QStringLiteral("/sets/none.LST"), Outcome::Completed));
    const auto read = records::fromJson(records::toJson(records));
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records, records);

    // written by hand: a date with an offset and a fraction is kept in UTC, to the second
    const auto byHand = records::fromJson(R"({"format": "quadrelle-records", "version": 1,
        "pictures": [{"picture": "/a.LST", "started": 1, "won": 1, "givenUp": 0,
        "unsolvable": 0, "extra": "ignored", "best": [{"seconds": 7, "moves": 9,
        "date": "2026-05-01T14:30:15.250+02:00", "hint": false, "undo": true}]}]})");
    QCOMPARE(byHand.state, FileState::Readable);
    // 14:30:15.250 at +02:00 is 12:30:15.250 in UTC, and dropping the fraction leaves Day. The
    // unknown key "extra" does not make the file corrupt.
    QCOMPARE(byHand.records.puzzles.at({QStringLiteral("/a.LST"), 4}).best.constFirst().date, Day);
    // Having been normalised once, the date no longer changes: writing and reading it again gives
    // equal records.
    QCOMPARE(records::fromJson(records::toJson(byHand.records)).records, byHand.records);

    RecordStore store(m_folder);
    for (const auto &game : {wonOn(QStringLiteral("/a.LST"), 10, 11, true, true),
                             endedOn(QStringLiteral("/a.LST"), Outcome::GivenUp)}) {
        const auto saved = store.add(game);
        QCOMPARE(saved.failure, records::SaveFailure::None);
    }
    const auto loaded = store.load();
    QCOMPARE(loaded.state, FileState::Readable);
    const auto &kept = loaded.records.puzzles.at({QStringLiteral("/a.LST"), 4});
    // In order: started, won, given up, unsolvable. Two games were added, one won and one given
    // up, and the latter is also the unsolvable one.
    QCOMPARE(kept.tally, (records::Tally{2, 1, 1, 1}));
    QCOMPARE(kept.best, QList<Win>{*wonOn(QStringLiteral("/a.LST"), 10, 11, true, true).win});
}

void TestRecordStore::everySideRoundTrips()
{
    Records records;
    const QString picture = QStringLiteral("/sets/flower.LST");
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side) {
        // Seconds and moves both depend on the side, so records swapped between sides would
        // differ. For side 7 the win is 93 seconds and 70 moves, and the 70 is looked up below.
        records::add(records, wonOn(picture, 100 - side, side * 10, false, false, side));
        records::add(records, endedOn(picture, Outcome::GivenUp, side));
    }
    const QByteArray json = records::toJson(records);
    QVERIFY(json.contains("\"side\": 10"));
    const auto read = records::fromJson(json);
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records, records);
    // Sides 3 to 10 make eight puzzles of one picture. A win and a given-up game on the same side
    // share an entry, so sixteen games do not give sixteen entries.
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
    // The new win is on side 5 of a picture that already has 4 x 4 records. If the side were lost
    // on writing, it would join the old entry and the comparison with a below would fail.
    const auto saved = store.add(wonOn(QStringLiteral("/a.LST"), 5, 5, false, false, 5));
    QCOMPARE(saved.failure, records::SaveFailure::None);
    // An empty name means that the old file was read and rewritten in place. An older version is
    // not treated as a bad file, which would have been renamed.
    QVERIFY(saved.setAsideAs.isEmpty());
    const auto now = store.load();
    QCOMPARE(now.state, FileState::Readable);
    QCOMPARE(records::recordsOf(now.records, {QStringLiteral("/a.LST"), 4}), a);
    QCOMPARE(records::recordsOf(now.records, {QStringLiteral("/a.LST"), 5}).tally.won, 1);
    // /a.LST at 4 and at 5, and /b.LST at 4, where its "side" of 7 was ignored.
    QCOMPARE(now.records.puzzles.size(), std::size_t(3));
}

void TestRecordStore::solvesRoundTripInVersionThree()
{
    // every kind of solve: won, given up short of home, thinned, of no move, on every side
    Records records;
    const QString picture = QStringLiteral("/sets/flower.LST");
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side) {
        game::SolveLog won = solvelogs::walkedBack(side, 10 * side, 120, unsigned(side), true);
        won.hintUsed = side % 2 == 0;
        won.undoUsed = side % 3 == 0;
        // The shortest length is filled in for sides 3 and 4 and left unset for the larger ones,
        // so both a present and an absent value make the round trip.
        if (side <= 4)
            won.shortest = 8;
        records::add(records, wonOn(picture, side, 10 * side, false, false, side, won));
        game::SolveLog givenUp = solvelogs::walkedBack(side, 7, 2'000'000, unsigned(side));
        // Cutting the log to four of its seven moves stops the board before home. Nothing here
        // sets the log's end: the check for GivenUp further down shows that it follows the outcome
        // of the game.
        givenUp.moves.resize(4);
        records::add(records, endedOn(picture, Outcome::GivenUp, side, givenUp));
    }
    game::SolveLog thinned = solvelogs::walkedBack(5, 30, 100);
    // Clearing the moves but leaving the count of 30 makes a summary. The next solve has an empty
    // move list as well, but no count was set, and the two must come back as different things.
    thinned.moves.clear();
    records::add(records, wonOn(picture, 9, 30, false, false, 5, thinned));
    game::SolveLog noMove;
    noMove.side = 5;
    noMove.deal = thinned.deal;
    records::add(records, endedOn(picture, Outcome::GivenUp, 5, noMove));
    const QByteArray json = records::toJson(records);
    QVERIFY(json.contains("\"version\": 3"));
    const auto read = records::fromJson(json);
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.droppedSolves, 0);
    QCOMPARE(read.records, records);
    const auto five = records::recordsOf(read.records, {picture, 5}).solves;
    // On side 5 the loop added a win and a given-up game, then came the summary and the solve of
    // no move. The indexes below rely on solves staying in the order in which they were added.
    QCOMPARE(five.size(), 4);
    QVERIFY(five.at(2).log.thinned() && five.at(2).log.moveCount == 30);
    QCOMPARE(five.at(1).log.end, game::SolveEnd::GivenUp);
    QCOMPARE(five.at(0).date, Day);

    // the file as a player reads it, each way
    const QByteArray byHand = versionThreeFile(twoSolves());
    const auto handRead = records::fromJson(byHand);
    QCOMPARE(handRead.state, FileState::Readable);
    QCOMPARE(records::recordsOf(handRead.records, {QStringLiteral("/a.LST"), 3}).solves,
             handMadeSolves());
    const QByteArray written = records::toJson(handRead.records);
    for (const char *field : {R"("deal": "1 2 3 4 0 6 7 5 8")", R"("log": "UL1250")",
                              R"("log": "LL")", R"("shortest": 2)", R"("end": "solved")"})
        QVERIFY2(written.contains(field), field);
    // The waits between the moves are written, not the times: 7, then 7 - 7 = 0, which is left
    // out, then 1007 - 7 = 1000.
    QCOMPARE(
        records::movesText(
            {{grid::Direction::Right, 7}, {grid::Direction::Down, 7}, {grid::Direction::Up, 1007}}),
        QStringLiteral("R7DU1000"));

    // through the store: a given-up game's solve dated as it is added
    RecordStore store(m_folder);
    // A second is taken off because dates lose their fraction. A game added at 10:00:00.7 is kept
    // as 10:00:00, which would come before an exact starting time taken in that same second.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    game::SolveLog gaveUp = solvelogs::walkedBack(4, 20, 300, 7);
    gaveUp.moves.resize(11);
    QCOMPARE(store.add(endedOn(picture, Outcome::GivenUp, 4, gaveUp)).failure,
             records::SaveFailure::None);
    const game::SolveLog won = solvelogs::walkedBack(4, 40, 90, 8, true);
    QCOMPARE(store.add(wonOn(picture, 4, 40, false, false, 4, won)).failure,
             records::SaveFailure::None);
    const auto kept = records::recordsOf(store.load().records, {picture, 4}).solves;
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).log.moves, gaveUp.moves);
    QCOMPARE(kept.at(0).log.end, game::SolveEnd::GivenUp);
    QVERIFY(kept.at(0).date >= before && kept.at(0).date <= QDateTime::currentDateTimeUtc());
    QCOMPARE(kept.at(1), (Solve{Day, won}));

    // a version 3 picture must say what solves it has
    QCOMPARE(records::fromJson(versionThreeFile("\"none\"")).state, FileState::Corrupt);
    QByteArray noSolves = versionThreeFile("[]");
    QCOMPARE(records::fromJson(noSolves).state, FileState::Readable);
    // An empty list is fine but a missing key is not. replace() changes noSolves itself, so the
    // check of the empty list has to come first. If the text to remove were not found, the file
    // would still be readable and this comparison would fail.
    QCOMPARE(records::fromJson(noSolves.replace(",\n         \"solves\": []", "")).state,
             FileState::Corrupt);
}

// A file of the sizes' version: its records read whole, with no solves (a "solves" in it
// is a key version 2 did not know); written again it is version 3, nothing lost.
void TestRecordStore::versionTwoFileReadsWithNoSolves()
{
    QByteArray versionTwo = versionThreeFile(twoSolves());
    versionTwo.replace("\"version\": 3", "\"version\": 2");
    const auto read = records::fromJson(versionTwo);
    QCOMPARE(read.state, FileState::Readable);
    const auto kept = records::recordsOf(read.records, {QStringLiteral("/a.LST"), 3});
    // Two solves stand in the text, but under version 2 the key is ignored like an unknown one,
    // while the counts and the best win beside it are read in full.
    QVERIFY(kept.solves.isEmpty());
    QCOMPARE(kept.tally, (records::Tally{2, 2, 0, 0}));
    QCOMPARE(kept.best.size(), 1);

    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), versionTwo);
    const game::SolveLog won = solvelogs::walkedBack(3, 12, 200);
    const auto saved = store.add(wonOn(QStringLiteral("/a.LST"), 3, 12, false, false, 3, won));
    QCOMPARE(saved.failure, records::SaveFailure::None);
    QVERIFY(saved.setAsideAs.isEmpty());
    const auto now = records::recordsOf(store.load().records, {QStringLiteral("/a.LST"), 3});
    QCOMPARE(now.tally, (records::Tally{3, 3, 0, 0}));
    QCOMPARE(now.best.size(), 2);
    // The solve just added is the sole one: those ignored on reading do not come back through the
    // rewrite.
    QCOMPARE(now.solves, (QList<Solve>{{Day, won}}));
}

void TestRecordStore::badSolveIsLeftOutTheRestRead_data()
{
    QTest::addColumn<QByteArray>("wrong");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<bool>("kept");
    const struct {
        const char *row;
        const char *good;
        const char *wrong;
        // Whether the edited solve is still valid. Where the board ends matters for a solved game
        // but not for a given-up one: after U the gap is in the bottom middle, so R pushes 7 away
        // from home. A second U instead finds no tile below the gap and is bad in either case.
        // Times may reach 2000000000 + 147483647 = 2147483647 ms, and one more is too many.
        bool kept;
    } edits[] = {
        {"deal repeats a tile", "7 5 8", "7 5 5", false},
        {"deal a tile short", "7 5 8", "7 5", false},
        {"deal a tile too many", "7 5 8", "7 5 8 9", false},
        {"deal with a tile past the board", "7 5 8", "7 5 9", false},
        {"deal with a sign", "\"1 2", "\"+1 2", false},
        {"deal as numbers", "\"1 2 3 4 0 6 7 5 8\"", "[1, 2, 3, 4, 0, 6, 7, 5, 8]", false},
        {"move off the board", "UL1250", "UU1250", false},
        {"solved game ending off home", "UL1250", "UR1250", false},
        {"given-up game ending off home", "\"solved\", \"hint\": false, \"log\": \"UL1250",
         "\"givenUp\", \"hint\": false, \"log\": \"UR1250", true},
        {"not a direction", "UL1250", "Ul1250", false},
        {"time before any move", "UL1250", "5UL1250", false},
        {"time going back", "UL1250", "UL-5", false},
        {"time past 2^31 ms", "UL1250", "U2000000000L147483648", false},
        // 2^32 + 1250 ms: not 1250 ms
        {"time past 2^32 ms", "UL1250", "UL4294968546", false},
        {"time at 2^31 - 1 ms", "UL1250", "U2000000000L147483647", true},
        {"no log: a summary", "\"log\": \"UL1250\", ", "", true},
        {"log as a list", "\"UL1250\"", "[\"U\", \"L\"]", false},
        {"unknown end", "\"solved\"", "\"won\"", false},
        {"fraction of a count", "\"moves\": 2", "\"moves\": 2.5", false},
        {"negative time", "\"ms\": 1250", "\"ms\": -1", false},
        {"negative shortest", "\"shortest\": 2", "\"shortest\": -2", false},
        {"shortest as text", "\"shortest\": 2", "\"shortest\": \"2\"", false},
        {"number for a flag", "\"hint\": false", "\"hint\": 0", false},
        {"impossible date", "2026-05-01", "2026-13-01", false},
        {"not an object", FirstSolve, "\"UL1250\"", false},
    };
    for (const auto &edit : edits) {
        QByteArray solve = FirstSolve;
        // An edit whose text is not found would leave the file good and test nothing, so a
        // mismatch with FirstSolve fails here, naming the row.
        QVERIFY2(solve.contains(edit.good), edit.row);
        // The edit is made to the first solve before the file is put together, so text that the
        // second solve shares, such as "hint": false, stays untouched there.
        QTest::newRow(edit.row) << versionThreeFile(twoSolves(solve.replace(edit.good, edit.wrong)))
                                << versionThreeFile(twoSolves()) << edit.kept;
    }
}

// A solve that breaks a rule is left out, never the file: the best wins, the counts and
// every other solve read, and the next game's write keeps them (and drops that one).
void TestRecordStore::badSolveIsLeftOutTheRestRead()
{
    QFETCH(QByteArray, wrong);
    QFETCH(QByteArray, right);
    QFETCH(bool, kept);
    // What should survive is read from the unedited file rather than written out here, so the
    // counts and the best wins have one source for every row.
    const auto good = records::fromJson(right);
    const auto read = records::fromJson(wrong);
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.droppedSolves, kept ? 0 : 1);
    const auto picture = records::recordsOf(read.records, {QStringLiteral("/a.LST"), 3});
    const auto expected = records::recordsOf(good.records, {QStringLiteral("/a.LST"), 3});
    QCOMPARE(picture.tally, expected.tally);
    QCOMPARE(picture.best, expected.best);
    QCOMPARE(picture.solves.size(), kept ? 2 : 1);
    QCOMPARE(picture.solves.constLast(), handMadeSolves().constLast());

    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), wrong);
    const game::SolveLog won = solvelogs::walkedBack(3, 6, 100);
    const auto saved = store.add(wonOn(QStringLiteral("/a.LST"), 2, 6, false, false, 3, won));
    QCOMPARE(saved.failure, records::SaveFailure::None);
    QVERIFY(saved.setAsideAs.isEmpty());
    const auto now = records::recordsOf(store.load().records, {QStringLiteral("/a.LST"), 3});
    // The solves read before the write must head the new list in the same order, with the new
    // solve after them. A dropped solve is therefore gone from the disk too.
    QCOMPARE(now.solves.mid(0, picture.solves.size()), picture.solves);
    QCOMPARE(now.solves.constLast(), (Solve{Day, won}));
}

namespace {

// A count's name in the file and its place in a tally.
const struct {
    const char *name;
    // A pointer to the member lets one loop write a count under its name and later read the same
    // count from a tally as all.*count.count.
    std::int64_t records::Tally::*count;
} TallyCounts[] = {{"started", &records::Tally::started},
                   {"won", &records::Tally::won},
                   {"givenUp", &records::Tally::givenUp},
                   {"unsolvable", &records::Tally::unsolvable}};

} // namespace

void TestRecordStore::largestCountsAddUpWithoutWrapping_data()
{
    QTest::addColumn<QString>("field");
    for (const auto &count : TallyCounts)
        QTest::newRow(count.name) << QString::fromLatin1(count.name);
}

// Each count of a file may be as large as a JSON number keeps whole (2^53); a file of a
// thousand such pictures, written or mended by hand, sums past what 64 bits hold, and
// the sum for all pictures must stop at the largest rather than turn negative.
void TestRecordStore::largestCountsAddUpWithoutWrapping()
{
    QFETCH(QString, field);
    // 2^63 / 2^53 = 1024, so 1024 pictures at the largest count already go one past the top of a
    // signed 64-bit number. 1100 is safely beyond that.
    constexpr int Pictures = 1100;
    constexpr std::int64_t Largest = std::int64_t(1) << 53;
    QJsonArray pictures;
    for (int i = 0; i < Pictures; ++i) {
        // The side and the two empty lists are there because a version 3 picture without a side or
        // without "solves" makes the file corrupt, and the sum would never be reached.
        QJsonObject entry{{QStringLiteral("picture"), QStringLiteral("/p%1.LST").arg(i)},
                          {QStringLiteral("side"), 4},
                          {QStringLiteral("best"), QJsonArray()},
                          {QStringLiteral("solves"), QJsonArray()}};
        // One count per row is the largest and the other three are 1, so the row also shows that
        // stopping one sum leaves its neighbours at a plain 1100. 2^53 is exact as a double, the
        // type in which JSON numbers are held here.
        for (const auto &count : TallyCounts)
            entry.insert(QLatin1String(count.name),
                         field == QLatin1String(count.name) ? double(Largest) : 1.0);
        pictures.append(entry);
    }
    const QJsonObject file{{QStringLiteral("format"), QStringLiteral("quadrelle-records")},
                           {QStringLiteral("version"), 3},
                           {QStringLiteral("pictures"), pictures}};
    const auto read = records::fromJson(QJsonDocument(file).toJson());
    QCOMPARE(read.state, FileState::Readable);
    // A single picture's count comes back exact. The limit applies to the sum over pictures, not
    // to the values read.
    QCOMPARE(records::recordsOf(read.records, {QStringLiteral("/p7.LST"), 4}).tally.started,
             field == QLatin1String("started") ? Largest : 1);
    const records::Tally all = records::overallTally(read.records, 4);
    for (const auto &count : TallyCounts)
        QCOMPARE(all.*count.count, field == QLatin1String(count.name)
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : std::int64_t(Pictures));
}

// The bound as the store keeps it, game after game: a puzzle that only gets older is
// thinned too, though its list keeps its length.
void TestRecordStore::solvesBeyondTheBoundGiveWayOnWrite()
{
    const QString old = QStringLiteral("/old.LST");
    const QString current = QStringLiteral("/current.LST");
    constexpr int Long = 4000;
    const int count = int(records::FileBound.loggedMoves / Long);
    Records full;
    // The old solves lie a day before Day and a second apart, which gives them a clear order of
    // age. They belong to another picture and side than the new games, so the bound has to be
    // applied across puzzles to reach them.
    for (int i = 0; i < count; ++i)
        full.puzzles[{old, 10}].solves.append(
            {Day.addDays(-1).addSecs(i), solvelogs::walkedBack(10, Long, 50, unsigned(i))});
    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), records::toJson(full));
    // At the bound nothing gives way yet. This makes sure that the thinning seen below comes from
    // the added games and not from the starting file.
    QCOMPARE(store.load().records, full);

    for (int game = 1; game <= 3; ++game) {
        // A new solve is as long as an old one, so each game goes over by exactly the moves of one
        // old solve. After game 2, old solves 0 and 1 are summaries and the rest are whole.
        const game::SolveLog won = solvelogs::walkedBack(4, Long, 100, unsigned(game));
        QCOMPARE(store.add(wonOn(current, 5, Long, false, false, 4, won)).failure,
                 records::SaveFailure::None);
        // read by another game, as it is on the disk
        const auto read = RecordStore(m_folder).load();
        QCOMPARE(read.state, FileState::Readable);
        const auto olds = records::recordsOf(read.records, {old, 10}).solves;
        QCOMPARE(olds.size(), count);
        // each game's moves cost one old solve its moves, the oldest first
        for (int i = 0; i < count; ++i)
            QVERIFY2(olds.at(i).log.thinned() == (i < game), qPrintable(QString::number(i)));
        QCOMPARE(records::recordsOf(read.records, {current, 4}).solves.size(), game);
    }
}

// Moves a day apart and a hundred tiles to each deal: the bound's solves would not fit a
// file a read takes, so more of them give way, and the game's result is still kept.
void TestRecordStore::largestFileOfTheSlowestPlayerStillFits()
{
    const QString picture = QStringLiteral("/slow.LST");
    Records full;
    auto &kept = full.puzzles[{picture, 10}];
    kept.tally = {20'000, 10'000, 0, 0};
    const int count = records::FileBound.solves;
    // The allowance of moves is shared out evenly, so the list reaches the bound on solves without
    // going over the bound on moves.
    const int moves = int(records::FileBound.loggedMoves / count);
    for (int i = 0; i < count; ++i)
        kept.solves.append({Day.addDays(-30).addSecs(i),
                            solvelogs::walkedBack(10, moves, 50'000'000, unsigned(i))});
    // every solve takes the same bytes: as many of the newest as a read takes, and the
    // next one would not fit
    const qsizetype all = records::toJson(full).size();
    QVERIFY2(all > records::MaxFileSize, qPrintable(QString::number(all)));
    // The size of one solve: the full file less the same file with its tally but no solves,
    // divided by their number. What remains, all - each * count, is the part that does not grow
    // with the list.
    const qsizetype each =
        (all - records::toJson(Records{{{{picture, 10}, {kept.tally, {}, {}}}}}).size()) / count;
    // A copy is needed, because fileOf() overwrites kept.solves and cuts every trial list from
    // this one.
    const QList<records::Solve> every = kept.solves;
    qsizetype fits = (records::MaxFileSize - (all - each * count)) / each;
    const auto fileOf = [&](qsizetype newest) {
        kept.solves = every.mid(count - newest);
        return records::toJson(full);
    };
    // The division rounds down, so the estimate may be low. It is raised until one more solve
    // would pass the limit, which leaves the file as full as it can be.
    while (fileOf(fits + 1).size() <= records::MaxFileSize)
        ++fits;
    // This call also sets kept.solves back to the number that fits, since the loop's last trial
    // left one too many in it. The final comparison of sizes depends on that.
    const QByteArray json = fileOf(fits);
    QVERIFY(json.size() <= records::MaxFileSize);
    RecordStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), json);
    QCOMPARE(store.load().state, FileState::Readable);

    const game::SolveLog won = solvelogs::walkedBack(10, moves, 50'000'000, 99);
    QCOMPARE(store.add(wonOn(picture, 5, moves, false, false, 10, won)).failure,
             records::SaveFailure::None);
    QVERIFY(QFileInfo(store.filePath()).size() <= records::MaxFileSize);
    const auto read = store.load();
    QCOMPARE(read.state, FileState::Readable);
    const auto now = records::recordsOf(read.records, {picture, 10});
    QCOMPARE(now.tally, (records::Tally{20'001, 10'001, 0, 0}));
    QCOMPARE(now.best.size(), 1);
    QCOMPARE(now.solves.constLast(), (Solve{Day, won}));
    // The list is shorter although a solve was added, so at least two old ones were removed. The
    // tally above still rose by one: giving up solves does not touch the counts.
    QVERIFY(now.solves.size() < kept.solves.size());
}

// docs/records-format.md: its version 3 example is the file the game writes of it, and
// reads as the text says; the examples of versions 2 and 1 read whole.
void TestRecordStore::documentedExamplesReadAsTheySay()
{
    QFile doc(QFINDTESTDATA("../docs/records-format.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    QList<QByteArray> examples;
    // Splitting at every backtick makes each fenced block one part, starting with its language
    // tag. An example must therefore hold no backtick, and the newest version must come first in
    // the document.
    for (const QByteArray &part : doc.readAll().split('`')) {
        if (part.startsWith("json\n"))
            examples << part.mid(5);
    }
    QCOMPARE(examples.size(), 3);
    const auto three = records::fromJson(examples.at(0));
    QCOMPARE(three.state, FileState::Readable);
    QCOMPARE(three.droppedSolves, 0);
    // Compared byte for byte, so the order of keys, the indentation and the final line break of
    // the example must be those the game writes.
    QCOMPARE(records::toJson(three.records), examples.at(0));
    const QString flower = QStringLiteral("/home/ann/puzzles/flower.LST");
    const auto solves = records::recordsOf(three.records, {flower, 3}).solves;
    QCOMPARE(solves.size(), 3);
    QVERIFY(solves.at(0).log.thinned());
    // Times from the start of the log. As text the third move is written with its wait, 1790 - 480
    // = 1310.
    QCOMPARE(solves.at(1).log.moves,
             (std::vector<game::LoggedMove>{{grid::Direction::Up, 0},
                                            {grid::Direction::Left, 480},
                                            {grid::Direction::Down, 1790}}));
    QCOMPARE(solves.at(2).log.shortest, 2);
    QCOMPARE(records::recordsOf(three.records, {flower, 4}).solves.constFirst().log.moves.size(),
             std::size_t(2));
    for (const QByteArray &older : examples.mid(1)) {
        const auto read = records::fromJson(older);
        QCOMPARE(read.state, FileState::Readable);
        QVERIFY(!read.records.puzzles.empty());
    }
}

void TestRecordStore::readingWritesNothing()
{
    RecordStore store(m_folder);
    QCOMPARE(store.load().state, FileState::Missing);
    // Checks the parent and not just the store's folder, so a read that made part of the path
    // would be noticed.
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
    // Neither level of the path exists yet, so this one call has to make both. Hidden entries are
    // listed below as well, so a leftover with a leading dot would show.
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
    QVERIFY(text.contains("\"version\": 3"));
}

// Each game adds to what the file holds when it ends, not to what it read before.
void TestRecordStore::twoStoresKeepEachOthersResults()
{
    // Both stores stay alive while they take turns. A store that wrote back what it had read at
    // its own last turn would erase the other's win, and the counts of five would fall short.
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
        {"newer version", "\"version\": 3", "\"version\": 4", FileState::Newer},
        {"no side", "\"side\": 4,", "", FileState::Corrupt},
        {"side too small", "\"side\": 4", "\"side\": 2", FileState::Corrupt},
        {"side too large", "\"side\": 4", "\"side\": 11", FileState::Corrupt},
        {"side as text", "\"side\": 4", "\"side\": \"4\"", FileState::Corrupt},
        {"fraction of a side", "\"side\": 4", "\"side\": 4.5", FileState::Corrupt},
    };
    for (const auto &edit : edits) {
        QByteArray bytes = valid;
        // As with the solves, an edit that matches nothing is a fault in the table and must not
        // pass for a tested row.
        QVERIFY(bytes.contains(edit.good));
        QTest::newRow(edit.row) << bytes.replace(edit.good, edit.wrong) << edit.state;
    }
    const QByteArray entry = R"({"picture": "/a.LST", "started": 1, "won": 0,
        "givenUp": 1, "unsolvable": 0, "best": []})";
    const QByteArray duplicate = R"({"format": "quadrelle-records", "version": 1, "pictures": [)" +
                                 entry + ", " + entry + "]}";
    QByteArray elevenBest = valid;
    // 9 is the length of the searched text "best": [ with its quotes, so this begins just inside
    // the list. The win then runs to the first closing brace, as it holds no object of its own.
    const QByteArray best = valid.mid(valid.indexOf("\"best\": [") + 9);
    const QByteArray oneWin = best.left(best.indexOf('}') + 1).trimmed();
    QByteArray eleven = oneWin;
    // Counting from 1 adds ten copies to the first, eleven in all, one more than a list of best
    // wins may hold.
    for (int i = 1; i < 11; ++i)
        eleven += ", " + oneWin;
    elevenBest.replace(oneWin, eleven);

    // The length is given because the bytes include zeros, at the first of which a plain C string
    // would end.
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << FileState::Corrupt;
    // A file of no bytes is corrupt, not missing: it exists, so it is set aside like any other bad
    // file.
    QTest::newRow("empty") << QByteArray() << FileState::Corrupt;
    QTest::newRow("cut short") << valid.left(valid.size() / 2) << FileState::Corrupt;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << FileState::Corrupt;
    QTest::newRow("one picture twice") << duplicate << FileState::Corrupt;
    // From version 2 on the side is part of what makes an entry unique, so the repeated pair has
    // to match in both picture and side.
    const QByteArray sized = R"({"picture": "/a.LST", "side": 5, "started": 1, "won": 0,
        "givenUp": 1, "unsolvable": 0, "best": []})";
    QTest::newRow("one picture and side twice")
        << R"({"format": "quadrelle-records", "version": 2, "pictures": [)" + sized + ", " + sized +
               "]}"
        << FileState::Corrupt;
    QTest::newRow("eleven best") << elevenBest << FileState::Corrupt;
    // In this row and the next two the bytes are a label rather than contents. The test makes the
    // special file itself, going by the expected state here and by the label for the folder and
    // the FIFO.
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
        // Opening a FIFO to read normally waits for a writer, and there is none, so a store that
        // simply opened it would hang here instead of failing.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else {
        writeFile(store.filePath(), bytes);
    }
    const auto before = snapshot(m_folder);
    struct stat original {};
    // lstat() describes the entry without opening it, so it works for the folder and the FIFO too.
    // The inode number is kept to recognise the entry after its renaming.
    QCOMPARE(::lstat(path.constData(), &original), 0);

    const auto read = store.load();
    QCOMPARE(read.state, state);
    QVERIFY(read.records.puzzles.empty());
    // Finding a bad file changes nothing on disk. Setting it aside is left to the next write,
    // which follows.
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
    // An equal inode means that the entry itself was renamed. A copy would have a new number, even
    // with the same contents.
    QCOMPARE(aside.st_ino, original.st_ino);
    QCOMPARE(aside.st_size, original.st_size);
    if (state != FileState::TooLarge)
        QCOMPARE(snapshot(m_folder).value(saved.setAsideAs),
                 before.value(QStringLiteral("records.json")));
    const auto now = store.load();
    QCOMPARE(now.state, FileState::Readable);
    // Nothing from the bad file is carried over: the new file starts with the one game just added.
    QCOMPARE(now.records.puzzles.size(), std::size_t(1));
    QCOMPARE(now.records.puzzles.at({QStringLiteral("/new.LST"), 4}).tally.won, 1);

    // once aside, it stays aside: the next game finds a good file
    const auto next = store.add(wonOn(QStringLiteral("/new.LST"), 4, 6));
    QVERIFY(next.setAsideAs.isEmpty());
    // The file set aside and records.json. A second renaming would have made a third entry.
    QCOMPARE(snapshot(m_folder).size(), 2);
}

void TestRecordStore::clearEmptiesTheRecords()
{
    RecordStore store(m_folder);
    QCOMPARE(store.add(wonOn(QStringLiteral("/a.LST"), 1, 2)).failure, records::SaveFailure::None);
    const auto cleared = store.clear();
    QCOMPARE(cleared.failure, records::SaveFailure::None);
    const auto read = store.load();
    // Clearing leaves a valid file with no pictures in it, so the state is Readable and not
    // Missing.
    QCOMPARE(read.state, FileState::Readable);
    QVERIFY(read.records.puzzles.empty());
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
