// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/solvejson.h"

#include "records/jsoncount.h"
#include "records/solverules.h"

#include <QStringTokenizer>

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace records {

namespace {

// Converts a solve to a JSON object and back, with its deal and its move log each packed into one
// string. Writing and reading mirror each other step by step, so a change to how either string is
// written needs its counterpart in the reader. The board's side is not part of the object: the
// caller supplies it, and the deal is read against it. SolveArrays keeps the JSON made for each
// puzzle between writes, so that only changed lists are converted again; a write asks it for every
// puzzle and then has it drop the rest.
constexpr std::int64_t MaxInt = std::numeric_limits<std::int32_t>::max();

QChar letterOf(grid::Direction d)
{
    switch (d) {
    case grid::Direction::Left:
        return u'L';
    case grid::Direction::Right:
        return u'R';
    case grid::Direction::Up:
        return u'U';
    case grid::Direction::Down:
        break;
    }
    // Down leaves the switch for this line, so that every path returns a letter. The four letters
    // must stay those directionOf() knows.
    return u'D';
}

std::optional<grid::Direction> directionOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'L':
        return grid::Direction::Left;
    case u'R':
        return grid::Direction::Right;
    case u'U':
        return grid::Direction::Up;
    case u'D':
        return grid::Direction::Down;
    default:
        return std::nullopt;
    }
}

// The tiles as their faces show them, counted from 1, with 0 for the gap.
QString dealText(const std::vector<std::int16_t> &deal, int side)
{
    // The gap is the highest tile number. On a 3 x 3 board tile 8 is written as 0, and tiles 0 to
    // 7 as 1 to 8.
    const int gap = side * side - 1;
    std::string text;
    text.reserve(deal.size() * 3);
    std::array<char, 8> digits{};
    for (const std::int16_t tile : deal) {
        if (!text.empty())
            text += ' ';
        const auto end =
            std::to_chars(digits.begin(), digits.end(), tile == gap ? 0 : tile + 1).ptr;
        text.append(digits.begin(), end);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::optional<std::vector<std::int16_t>> dealFromText(QStringView text, int side)
{
    const int cells = side * side;
    std::vector<std::int16_t> deal;
    deal.reserve(std::size_t(cells));
    // taken a face at a time, and no further than the board: a damaged file's deal of
    // millions of faces would otherwise be split whole first, at sixteen bytes a face
    for (const QStringView face : QStringTokenizer{text, u' '}) {
        if (deal.size() == std::size_t(cells))
            return std::nullopt;
        bool ok = false;
        // Two spaces in a row give an empty face, for which toInt() fails; ok is tested first, so
        // front() is not called on an empty view.
        const int number = face.toInt(&ok);
        // the digits only, as written: no sign, no space
        if (!ok || number < 0 || number >= cells || face.size() > 3 || !face.front().isDigit())
            return std::nullopt;
        // The reverse of dealText(): on a 4 x 4 board 0 becomes tile 15, the gap, 1 becomes tile 0
        // and 15 becomes tile 14.
        deal.push_back(std::int16_t(number == 0 ? cells - 1 : number - 1));
    }
    // Too few faces, or the same face twice, are not refused here; solveFromJson() puts the
    // finished log to keepsTheRules().
    return deal;
}

} // namespace

// Written straight into one string, cut to its length at the end: a QString for each
// number would cost a win's write a fifth of its time on a file of a thousand solves.
QString movesText(const std::vector<game::LoggedMove> &moves)
{
    // a letter and at most ten digits each
    QString text(qsizetype(moves.size()) * 11, Qt::Uninitialized);
    // The pointer holds for the whole loop because the string is not resized before truncate().
    QChar *const begin = text.data();
    QChar *out = begin;
    // Each number is the time since the move before, left out when it is zero: left at 500 ms, up
    // at 500 and left at 1250 make "L500UL750".
    std::int32_t last = 0;
    for (const game::LoggedMove &move : moves) {
        *out++ = letterOf(move.direction);
        std::array<char, 12> digits{};
        // Times must not fall from one move to the next: a negative difference would put a minus
        // sign in the text, which movesFromText() refuses.
        if (move.ms != last) {
            const char *const end = std::to_chars(digits.begin(), digits.end(), move.ms - last).ptr;
            for (const char *digit = digits.data(); digit != end; ++digit)
                *out++ = QLatin1Char(*digit);
        }
        last = move.ms;
    }
    text.truncate(out - begin);
    return text;
}

std::optional<std::vector<game::LoggedMove>> movesFromText(QStringView text)
{
    std::vector<game::LoggedMove> moves;
    // Each move takes at least its letter, so the text's length is an upper bound and the list
    // does not grow again.
    moves.reserve(std::size_t(text.size()));
    // The time of the move before the one being read, to which that move's digits are added.
    std::int64_t ms = 0;
    std::int64_t delta = -1; // none yet after this move's letter
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (moves.empty())
                return std::nullopt;
            // The digits 1, 2, 5 take delta from -1 to 1, 12 and 125. The move's time is set anew
            // after each digit, so it is right wherever the number ends.
            delta = std::max<std::int64_t>(delta, 0) * 10 + (c.unicode() - u'0');
            // Checked at every digit, which also keeps delta small enough that the next
            // multiplication by ten fits 64 bits.
            if (ms + delta > MaxInt)
                return std::nullopt;
            moves.back().ms = std::int32_t(ms + delta);
            continue;
        }
        const auto direction = directionOf(c);
        if (!direction)
            return std::nullopt;
        // The finished move's time becomes the base for the next, and a letter with no digits
        // keeps it: "L500UL750" reads back as 500, 500 and 1250 ms.
        if (!moves.empty())
            ms = moves.back().ms;
        delta = -1;
        moves.push_back({*direction, std::int32_t(ms)});
    }
    return moves;
}

QJsonObject solveToJson(const Solve &solve)
{
    const game::SolveLog &log = solve.log;
    // Latin-1 keys, which the object keeps as they are
    QJsonObject object;
    object.insert(QLatin1StringView("date"), solve.date.toUTC().toString(Qt::ISODate));
    object.insert(QLatin1StringView("deal"), dealText(log.deal, log.side));
    object.insert(QLatin1StringView("end"), log.end == game::SolveEnd::Solved
                                                ? QLatin1StringView("solved")
                                                : QLatin1StringView("givenUp"));
    object.insert(QLatin1StringView("hint"), log.hintUsed);
    // A solve thinned to its summary has no moves and gets no "log" key; reading takes the missing
    // key as an empty text, and so as no moves.
    if (!log.moves.empty())
        object.insert(QLatin1StringView("log"), movesText(log.moves));
    object.insert(QLatin1StringView("moves"), log.moveCount);
    object.insert(QLatin1StringView("ms"), log.ms);
    if (log.shortest)
        object.insert(QLatin1StringView("shortest"), *log.shortest);
    object.insert(QLatin1StringView("undo"), log.undoUsed);
    return object;
}

QJsonArray SolveArrays::of(const Puzzle &puzzle, const QList<Solve> &solves)
{
    Made &made = m_made[puzzle];
    made.used = true;
    // Compared by value, so a solve added, thinned or dropped has the puzzle's whole array made
    // again.
    if (made.solves != solves || made.array.size() != solves.size()) {
        QJsonArray array;
        for (const Solve &solve : solves)
            array.append(solveToJson(solve));
        // The assignment replaces the whole entry, so the used mark is given again; without it
        // keepOnlyUsed() would erase the array just made.
        made = {solves, array, true};
    }
    return made.array;
}

void SolveArrays::keepOnlyUsed()
{
    for (auto it = m_made.begin(); it != m_made.end();) {
        // Reads the mark and clears it in one step, so the next write starts with none set. A
        // puzzle not asked for since the last call is erased.
        if (std::exchange(it->second.used, false))
            ++it;
        else
            it = m_made.erase(it);
    }
}

std::optional<Solve> solveFromJson(const QJsonValue &value, int side)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue deal = object.value(QStringLiteral("deal"));
    const QJsonValue end = object.value(QStringLiteral("end"));
    const auto ms = json::count(object.value(QStringLiteral("ms")), MaxInt);
    const auto moveCount = json::count(object.value(QStringLiteral("moves")), MaxInt);
    const QJsonValue hint = object.value(QStringLiteral("hint"));
    const QJsonValue undo = object.value(QStringLiteral("undo"));
    const QJsonValue log = object.value(QStringLiteral("log"));
    const QJsonValue shortest = object.value(QStringLiteral("shortest"));
    if (!date.isString() || !deal.isString() || !ms || !moveCount || !hint.isBool() ||
        !undo.isBool() || !(log.isUndefined() || log.isString()))
        return std::nullopt;
    // The type of "end" needs no test of its own: anything but a string gives an empty text, which
    // matches neither word.
    const QString endText = end.toString();
    if (endText != QLatin1String("solved") && endText != QLatin1String("givenUp"))
        return std::nullopt;

    Solve solve;
    const QDateTime parsed = QDateTime::fromString(date.toString(), Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    solve.date = wholeSeconds(parsed.toUTC()).toUTC();
    game::SolveLog &kept = solve.log;
    kept.side = side;
    kept.end =
        endText == QLatin1String("solved") ? game::SolveEnd::Solved : game::SolveEnd::GivenUp;
    kept.ms = std::int32_t(*ms);
    kept.moveCount = std::int32_t(*moveCount);
    kept.hintUsed = hint.toBool();
    kept.undoUsed = undo.toBool();
    // A missing key leaves the optional empty, whereas a key that is there but holds no valid
    // count refuses the solve.
    if (!shortest.isUndefined()) {
        const auto length = json::count(shortest, MaxInt);
        if (!length)
            return std::nullopt;
        kept.shortest = std::int32_t(*length);
    }
    auto tiles = dealFromText(deal.toString(), side);
    auto moves = movesFromText(log.toString());
    if (!tiles || !moves)
        return std::nullopt;
    kept.deal = std::move(*tiles);
    kept.moves = std::move(*moves);
    // Comes last, as it judges the log as a whole, with side, deal, moves and counts filled in. A
    // refusal costs this solve alone: solvesFromJson() counts it and reads on.
    if (!keepsTheRules(kept))
        return std::nullopt;
    return solve;
}

} // namespace records
