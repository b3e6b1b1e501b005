// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/solverboards.h"
#include "game/solvability.h"
#include "game/solver/patternbuild.h"
#include "game/solver/solver.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <deque>
#include <map>

using board::Board;
using solver::PatternTables;

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(PatternTables::Refusal)

namespace {

// True when every click slides a tile and the board ends at home.
bool replaysHome(const Board &b, const std::vector<int> &clicks)
{
    const auto end = board::afterClicks(b, clicks);
    return end && board::isSolved(*end);
}

constexpr qsizetype HeaderSize = 40;

// A small group's fewest moves for every placement, by a plain search over whole states
// (the group's cells and the gap's): the gap stepping onto a group tile moves that tile
// for one move, onto any other cell for none. Each placement keeps its fewest over
// wherever the gap stands.
template <int Size> std::map<std::vector<int>, int> plainSearch(const solver::GroupOf<Size> &group)
{
    using State = std::vector<int>; // the group's cells, then the gap's
    State home(group.tiles.begin(), group.tiles.end());
    home.push_back(solver::Gap);
    std::map<State, int> seen{{home, 0}};
    std::deque<State> queue{home};
    while (!queue.empty()) {
        const State state = queue.front();
        queue.pop_front();
        const int moves = seen[state];
        const int gap = state.back();
        for (const int step : {-4, -1, 1, 4}) {
            const int to = gap + step;
            if (to < 0 || to >= solver::Cells || (std::abs(step) == 1 && to / 4 != gap / 4))
                continue;
            State next = state;
            next.back() = to;
            int cost = 0;
            for (int i = 0; i < Size; ++i) {
                if (next[std::size_t(i)] == to) {
                    next[std::size_t(i)] = gap;
                    cost = 1;
                }
            }
            const auto found = seen.find(next);
            if (found != seen.end() && found->second <= moves + cost)
                continue;
            seen[next] = moves + cost;
            if (cost == 0)
                queue.push_front(next);
            else
                queue.push_back(next);
        }
    }
    std::map<std::vector<int>, int> fewest;
    for (const auto &[state, moves] : seen) {
        const std::vector<int> cells(state.begin(), state.end() - 1);
        const auto found = fewest.find(cells);
        if (found == fewest.end() || moves < found->second)
            fewest[cells] = moves;
    }
    return fewest;
}

// The moves a built table gives the placement: its distance and twice its excess.
template <int Size>
int tableMoves(const std::vector<std::uint8_t> &table, const solver::GroupOf<Size> &group,
               const std::vector<int> &cells)
{
    solver::PlacementOf<Size> placement{};
    int distance = 0;
    for (std::size_t i = 0; i < Size; ++i) {
        placement[i] = std::int8_t(cells[i]);
        distance += solver::manhattan(group.tiles[i], cells[i]);
    }
    return distance + 2 * solver::excessAt(table.data(), solver::placementIndex<Size>(placement));
}

template <int Size> void compareWithPlainSearch(const solver::GroupOf<Size> &group)
{
    const auto built = solver::buildPatternTable(group);
    QVERIFY(built);
    const auto fewest = plainSearch(group);
    // every placement is reached, and the table holds its fewest moves
    QCOMPARE(fewest.size(), solver::placementsOf<Size>());
    for (const auto &[cells, moves] : fewest)
        QCOMPARE(tableMoves(*built, group, cells), moves);
}

// The file with one unpacked byte set to value and packed again; the header's checksum
// follows the change only when asked to.
QByteArray repacked(const QByteArray &file, const QByteArray &tables, qsizetype at, char value,
                    bool fixChecksum)
{
    QByteArray unpacked = tables;
    unpacked[at] = value;
    const QByteArray packed = qCompress(unpacked, 1);
    QByteArray header = file.left(HeaderSize);
    if (fixChecksum)
        qToLittleEndian(PatternTables::checksum(unpacked.constData(), std::size_t(unpacked.size())),
                        header.data() + 24);
    qToLittleEndian(quint64(packed.size()), header.data() + 32);
    return header + packed;
}

// The file with its packed data replaced by unpacked packed anew, labelled with the
// tables' true size, and trailing after it; the header's sizes made to fit.
QByteArray withStream(const QByteArray &file, const QByteArray &unpacked,
                      const QByteArray &trailing = {})
{
    QByteArray packed = qCompress(unpacked, 1) + trailing;
    qToBigEndian(quint32(PatternTables::bytes()), packed.data());
    QByteArray header = file.left(HeaderSize);
    qToLittleEndian(quint64(packed.size()), header.data() + 32);
    return header + packed;
}

QByteArray shippedFile()
{
    QFile file(QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The solver on the tables the build made: shortest lengths of boards whose length is
// known, and tables refused when their file is damaged.
class TestSolver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shortestLengths_data();
    void shortestLengths();
    void unsolvableAndSolvedBoards();
    void cancelStopsTheSearch();
    void otherSidesAreRefused_data();
    void otherSidesAreRefused();
    void smallTablesMatchAPlainSearch();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();

private:
    QByteArray m_file;
    std::shared_ptr<const PatternTables> m_tables;
};

void TestSolver::initTestCase()
{
    m_file = shippedFile();
    QVERIFY(!m_file.isEmpty());
    const auto loaded = PatternTables::fromFile(m_file);
    QCOMPARE(loaded.refusal, PatternTables::Refusal::None);
    m_tables = loaded.tables;
}

void TestSolver::shortestLengths_data()
{
    QTest::addColumn<Board>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("home") << board::homeOrder() << 0;
    QTest::newRow("one slide") << solverboards::gapWalk({14}) << 1;
    // six tiles each one cell from home
    QTest::newRow("along the edges") << solverboards::gapWalk({14, 13, 12, 8, 4, 0}) << 6;
    QTest::newRow("a staircase") << solverboards::gapWalk({11, 10, 6, 5, 1, 0}) << 6;
    for (const auto &published : solverboards::Korf)
        QTest::newRow(published.name) << solverboards::parse(published.cells) << published.length;
}

void TestSolver::shortestLengths()
{
    QFETCH(Board, start);
    QFETCH(int, length);
    const solver::Solver solver(m_tables);
    QVERIFY(solver.lowerBound(start).value() <= length);
    const auto solution = solver.solve(start);
    QVERIFY(solution);
    QCOMPARE(int(solution->clicks.size()), length);
    QVERIFY(replaysHome(start, solution->clicks));
}

void TestSolver::unsolvableAndSolvedBoards()
{
    const solver::Solver solver(m_tables);
    Board crossed = board::homeOrder();
    std::swap(crossed[0], crossed[1]);
    QVERIFY(!game::isSolvable(crossed));
    QVERIFY(!solver.solve(crossed));
    const auto home = solver.solve(board::homeOrder());
    QVERIFY(home && home->clicks.empty());
}

void TestSolver::cancelStopsTheSearch()
{
    const solver::Solver solver(m_tables);
    const std::atomic<bool> cancelled{true};
    QVERIFY(!solver.solve(solverboards::parse(solverboards::Korf[0].cells), &cancelled));
}

void TestSolver::otherSidesAreRefused_data()
{
    QTest::addColumn<Board>("start");
    QTest::newRow("3 x 3 at home") << board::homeOrder(grid::SquareGrid(3));
    Board oneSlide = board::homeOrder(grid::SquareGrid(3));
    std::swap(oneSlide[7], oneSlide[8]);
    QTest::newRow("3 x 3, one slide") << oneSlide;
    QTest::newRow("5 x 5 at home") << board::homeOrder(grid::SquareGrid(5));
    QTest::newRow("10 x 10 at home") << board::homeOrder(grid::SquareGrid(10));
}

// The tables are for the standard board: any other gets no answer, rather than a
// search over cells that are not there.
void TestSolver::otherSidesAreRefused()
{
    QFETCH(Board, start);
    QVERIFY(solver::Solver::handles(board::homeOrder()));
    QVERIFY(!solver::Solver::handles(start));
    const solver::Solver solver(m_tables);
    QCOMPARE(solver.lowerBound(start), std::optional<int>());
    QVERIFY(!solver.solve(start));
}

// The tables' build on groups small enough for a plain search to check every entry:
// by the gap's home, in the far corner, apart, and across the middle.
void TestSolver::smallTablesMatchAPlainSearch()
{
    compareWithPlainSearch(solver::GroupOf<2>{{11, 14}});
    compareWithPlainSearch(solver::GroupOf<2>{{0, 10}});
    compareWithPlainSearch(solver::GroupOf<3>{{0, 1, 2}});
    compareWithPlainSearch(solver::GroupOf<3>{{3, 6, 12}});
    if (QTest::currentTestFailed())
        return;

    // the top row's first three: tile 2 one cell below home takes one move; tiles 0 and
    // 1 swapped take six, as the corner leaves the gap no way round the one that steps
    // aside
    constexpr solver::GroupOf<3> topRow{{0, 1, 2}};
    const auto built = solver::buildPatternTable(topRow);
    QVERIFY(built);
    QCOMPARE(tableMoves(*built, topRow, {0, 1, 2}), 0);
    QCOMPARE(tableMoves(*built, topRow, {0, 1, 6}), 1);
    QCOMPARE(tableMoves(*built, topRow, {1, 0, 2}), 6);
}

void TestSolver::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PatternTables::Refusal>("refusal");
    using enum PatternTables::Refusal;
    const QByteArray good = shippedFile();
    const auto flipped = [&good](qsizetype at) {
        QByteArray damaged = good;
        damaged[at] = char(damaged[at] ^ 0x10);
        return damaged;
    };
    QTest::newRow("empty") << QByteArray() << BadHeader;
    QTest::newRow("foreign magic") << flipped(1) << BadHeader;
    QTest::newRow("other format") << flipped(8) << BadHeader;
    QTest::newRow("cut short") << good.left(good.size() - 1) << WrongSize;
    QTest::newRow("a byte too many") << good + QByteArray(1, '\0') << WrongSize;
    QTest::newRow("packed size claims more") << flipped(32 + 3) << WrongSize;
    QTest::newRow("checksum damaged") << flipped(24) << BadChecksum;
    QTest::newRow("packed data damaged") << flipped(good.size() / 2) << Unpacked;
    QTest::newRow("unpacked size damaged") << flipped(40 + 1) << Unpacked;
    // damaged before packing: zlib unpacks it without complaint
    const QByteArray tables = qUncompress(good.mid(HeaderSize));
    QTest::newRow("a table entry changed") << repacked(good, tables, 1000, 3, false) << BadChecksum;
    const qsizetype home =
        qsizetype(solver::placementIndex<solver::GroupSize>(solver::Groups[0].tiles) / 2);
    QTest::newRow("home not free, checksum made to fit")
        << repacked(good, tables, home, char(0x11), true) << BadValues;
    // zlib's stream, whole and valid, but not exactly the tables
    QTest::newRow("stream ends a byte short") << withStream(good, tables.chopped(1)) << Unpacked;
    QTest::newRow("stream runs a byte long") << withStream(good, tables + '\0') << Unpacked;
    QTest::newRow("bytes after the stream, sizes made to fit")
        << withStream(good, tables, QByteArray(8, '\0')) << Unpacked;
}

void TestSolver::damagedFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(PatternTables::Refusal, refusal);
    const auto loaded = PatternTables::fromFile(file);
    QCOMPARE(loaded.refusal, refusal);
    QVERIFY(!loaded.tables);
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
