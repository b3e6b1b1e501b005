// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvenotation.h"

#include "game/solvemoves.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Turns a solve log into one line of text and back. For reading, each of the four fields has its
// own reader, which answers nothing for a spelling it does not accept, and the first refusal
// decides the fault reported. The order matters: the deal is read by the side, the moves are tried
// on the checked deal, and they are given their moments from the time field.
constexpr char letterOf(grid::Direction d)
{
    switch (d) {
    case grid::Direction::Up:
        return 'U';
    case grid::Direction::Down:
        return 'D';
    case grid::Direction::Left:
        return 'L';
    case grid::Direction::Right:
        return 'R';
    }
    return '?';
}

std::optional<grid::Direction> directionOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'U':
        return grid::Direction::Up;
    case u'D':
        return grid::Direction::Down;
    case u'L':
        return grid::Direction::Left;
    case u'R':
        return grid::Direction::Right;
    default:
        return std::nullopt;
    }
}

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit also accepts the digits of other scripts, whose distance
    // from u'0' is not their value.
    return c >= u'0' && c <= u'9';
}

// A decimal number of at most so many digits, without a sign or a leading zero (0 itself
// is written 0), so that every number has one spelling and none overflows.
std::optional<int> numberOf(QStringView text, qsizetype maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    if (text.size() > 1 && text.front() == u'0')
        return std::nullopt;
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

std::optional<int> sideOf(QStringView field)
{
    const qsizetype cross = field.indexOf(u'x');
    if (cross < 0)
        return std::nullopt;
    const auto rows = numberOf(field.left(cross), 2);
    const auto columns = numberOf(field.mid(cross + 1), 2);
    // An empty columns differs from a rows that holds a number, so this comparison also refuses a
    // missing or malformed second number.
    if (!rows || rows != columns || !grid::SquareGrid::isSide(*rows))
        return std::nullopt;
    return rows;
}

// The tiles row by row as the model numbers them: the number a tile shows is one more
// than its own, and the gap, which shows none, is written 0.
std::optional<std::vector<std::int16_t>> dealIn(QStringView field, int side)
{
    const QList<QStringView> rows = field.split(u'/');
    if (rows.size() != side)
        return std::nullopt;
    std::vector<std::int16_t> deal;
    for (const QStringView row : rows) {
        const QList<QStringView> numbers = row.split(u',');
        if (numbers.size() != side)
            return std::nullopt;
        for (const QStringView number : numbers) {
            const auto shown = numberOf(number, 3);
            if (!shown || *shown >= side * side)
                return std::nullopt;
            // On 4 x 4 a written 0 becomes tile 15, the gap, and a written 15 becomes tile 14; 16
            // was refused above. A number written twice still passes here and is left to dealOf.
            deal.push_back(std::int16_t(*shown == 0 ? side * side - 1 : *shown - 1));
        }
    }
    return deal;
}

struct MovesIn {
    std::vector<grid::Direction> directions;
    bool tooMany = false;
};

std::optional<MovesIn> movesIn(QStringView field)
{
    MovesIn moves;
    if (field == u"-")
        return moves;
    for (qsizetype i = 0; i < field.size();) {
        const auto direction = directionOf(field[i++]);
        if (!direction)
            return std::nullopt;
        const qsizetype digits = i;
        // R12U stops at U with the digits 12 taken; a letter with no digits after it leaves i at
        // digits and counts once.
        while (i < field.size() && isDigit(field[i]))
            ++i;
        int count = 1;
        if (i > digits) {
            const auto written = numberOf(field.mid(digits, i - digits), 6);
            if (!written || *written == 0)
                return std::nullopt;
            count = *written;
        }
        // Tested before the insert, so a few characters such as R999999 cannot make the list grow
        // past the limit. The moves returned then are incomplete, and the caller has to look at
        // tooMany before using them.
        if (moves.directions.size() + std::size_t(count) > MaxMoves) {
            moves.tooMany = true;
            return moves;
        }
        moves.directions.insert(moves.directions.end(), std::size_t(count), *direction);
    }
    if (moves.directions.empty())
        return std::nullopt;
    return moves;
}

// Seconds with up to three decimals, as milliseconds that a log's time can hold.
std::optional<std::int32_t> millisecondsOf(QStringView field)
{
    const qsizetype point = field.indexOf(u'.');
    const QStringView whole = point < 0 ? field : field.left(point);
    const auto seconds = numberOf(whole, 7);
    if (!seconds)
        return std::nullopt;
    // Seven digits reach 9,999,999 seconds, whose milliseconds overflow 32 bits; the sum is kept
    // in 64 and compared with the limit at the end.
    std::int64_t ms = std::int64_t(*seconds) * 1000;
    if (point >= 0) {
        const QStringView decimals = field.mid(point + 1);
        if (decimals.isEmpty() || decimals.size() > 3 ||
            !std::all_of(decimals.begin(), decimals.end(), isDigit))
            return std::nullopt;
        // The first decimal is worth 100 ms, the next 10, the last 1: .25 gives 200 + 50 = 250,
        // the same as .250.
        int scale = 100;
        for (const QChar c : decimals) {
            ms += std::int64_t(c.unicode() - u'0') * scale;
            scale /= 10;
        }
    }
    if (ms > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(ms);
}

ParsedSolve fault(NotationFault kind, std::size_t move = 0)
{
    return {std::nullopt, kind, move};
}

// A line holds no time of each move: they are spread over the solve's time, the first
// at its start and the last at its end, so the solve's own pace is its mean pace.
std::vector<LoggedMove> spreadOver(const std::vector<grid::Direction> &directions, std::int32_t ms)
{
    std::vector<LoggedMove> moves;
    // Three moves over 1000 ms fall at 0, 500 and 1000. The minimum of 1 keeps a single move,
    // placed at 0, from dividing by zero. The product is taken in 64 bits, as a long time
    // multiplied by a high index does not fit in 32.
    const std::int64_t gaps = std::max<std::int64_t>(1, std::int64_t(directions.size()) - 1);
    for (std::size_t i = 0; i < directions.size(); ++i)
        moves.push_back({directions[i], std::int32_t(std::int64_t(ms) * std::int64_t(i) / gaps)});
    return moves;
}

} // namespace

QString formatSolve(const SolveLog &log)
{
    const int side = log.side;
    QString line = QStringLiteral("%1x%1 ").arg(side);
    for (std::size_t p = 0; p < log.deal.size(); ++p) {
        // A position divisible by the side starts a new row: on 4 x 4, a slash goes before
        // positions 4, 8 and 12.
        if (p > 0)
            line += std::size_t(p) % std::size_t(side) == 0 ? u'/' : u',';
        const int tile = log.deal[p];
        line += QString::number(tile == side * side - 1 ? 0 : tile + 1);
    }
    line += u' ';
    // The dash keeps the field present: parseSolve skips empty parts and would find only three
    // fields.
    if (log.moves.empty())
        line += u'-';
    for (const LoggedMove &move : log.moves)
        line += QLatin1Char(letterOf(move.direction));
    // The notation has no sign, so a negative time is written as zero.
    const std::int32_t ms = std::max<std::int32_t>(0, log.ms);
    // The milliseconds are padded to three digits: 1050 ms is written 1.050, where 1.50 would be
    // read back as 1500 ms.
    line += QStringLiteral(" %1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return line;
}

ParsedSolve parseSolve(QStringView line)
{
    // Measured before trimming, so surrounding spaces count towards the limit too.
    if (line.size() > MaxLineLength)
        return fault(NotationFault::TooLong);
    const QStringView trimmed = line.trimmed();
    if (trimmed.contains(u'\n') || trimmed.contains(u'\r'))
        return fault(NotationFault::Fields);
    QList<QStringView> fields;
    // Tabs separate fields as spaces do, and a run of either counts as one separator.
    for (const QStringView spaced : trimmed.split(u' ', Qt::SkipEmptyParts))
        fields << spaced.split(u'\t', Qt::SkipEmptyParts);
    if (fields.size() != 4)
        return fault(NotationFault::Fields);

    const auto side = sideOf(fields[0]);
    if (!side)
        return fault(NotationFault::Size);
    SolveLog log;
    log.side = *side;
    const auto deal = dealIn(fields[1], *side);
    if (!deal)
        return fault(NotationFault::Deal);
    log.deal = *deal;
    // dealIn has checked the shape and range of the numbers; this finds the repeated ones and
    // gives the board the moves are tried on.
    const std::optional<board::Board> board = dealOf(log);
    if (!board)
        return fault(NotationFault::Deal);
    const auto moves = movesIn(fields[2]);
    if (!moves)
        return fault(NotationFault::Moves);
    if (moves->tooMany)
        return fault(NotationFault::TooLong);
    const auto ms = millisecondsOf(fields[3]);
    if (!ms)
        return fault(NotationFault::Time);

    log.moves = spreadOver(moves->directions, *ms);
    // The board is passed by value, so the trial leaves the deal untouched for the second run
    // below, which needs no checks of its own.
    if (const auto illegal = firstIllegalMove(*board, log.moves))
        return fault(NotationFault::IllegalMove, *illegal);
    board::Board end = *board;
    for (const LoggedMove &move : log.moves)
        makeMove(end, move.direction);
    log.end = board::isSolved(end) ? SolveEnd::Solved : SolveEnd::GivenUp;
    // The line has no field for hints, undo or the shortest solution, so those keep their
    // defaults.
    log.ms = *ms;
    log.moveCount = std::int32_t(log.moves.size());
    // The fault given here means nothing: a log that is present is the sign of success.
    return {log, NotationFault::Fields, 0};
}

} // namespace game
