// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recordsfile.h"

#include "files/regularfile.h"
#include "records/jsoncount.h"
#include "records/ranking.h"
#include "records/solvejson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>

namespace records {

namespace {

const QString FormatName = QStringLiteral("quadrelle-records");

QJsonObject winToJson(const Win &win)
{
    return {{QStringLiteral("seconds"), win.seconds},
            {QStringLiteral("moves"), win.moves},
            {QStringLiteral("date"), win.date.toUTC().toString(Qt::ISODate)},
            {QStringLiteral("hint"), win.hintUsed},
            {QStringLiteral("undo"), win.undoUsed}};
}

using json::count;
using json::MaxCount;

std::optional<Win> winFromJson(const QJsonValue &value, const Puzzle &puzzle)
{
    const QJsonObject object = value.toObject();
    const auto seconds =
        count(object.value(QStringLiteral("seconds")), std::numeric_limits<std::int32_t>::max());
    const auto moves =
        count(object.value(QStringLiteral("moves")), std::numeric_limits<std::int32_t>::max());
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue hint = object.value(QStringLiteral("hint"));
    const QJsonValue undo = object.value(QStringLiteral("undo"));
    if (!value.isObject() || !seconds || !moves || !date.isString() || !hint.isBool() ||
        !undo.isBool())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(date.toString(), Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    // kept to the second, as it is written
    const QDateTime when = wholeSeconds(parsed.toUTC());
    return Win{puzzle.picture, std::int32_t(*seconds), std::int32_t(*moves), when.toUTC(),
               hint.toBool(),  undo.toBool(),          puzzle.side};
}

// A picture's solves, of version 3 on; a solve that breaks a rule is left out, the
// others and everything else in the file read (see docs/records-format.md).
std::optional<QList<Solve>> solvesFromJson(const QJsonValue &value, const Puzzle &puzzle,
                                           int &dropped)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray entries = value.toArray();
    QList<Solve> solves;
    solves.reserve(entries.size());
    for (const QJsonValue &entry : entries) {
        if (auto solve = solveFromJson(entry, puzzle.side))
            solves.append(std::move(*solve));
        else
            ++dropped;
    }
    return solves;
}

std::optional<PictureRecords> pictureFromJson(const QJsonObject &object, const Puzzle &puzzle,
                                              std::int64_t version, int &dropped)
{
    PictureRecords kept;
    std::int64_t *const fields[] = {&kept.tally.started, &kept.tally.won, &kept.tally.givenUp,
                                    &kept.tally.unsolvable};
    const char *const names[] = {"started", "won", "givenUp", "unsolvable"};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto value = count(object.value(QLatin1String(names[i])), MaxCount);
        if (!value)
            return std::nullopt;
        *fields[i] = *value;
    }
    const QJsonValue best = object.value(QStringLiteral("best"));
    if (!best.isArray() || best.toArray().size() > BestCount)
        return std::nullopt;
    for (const QJsonValue &entry : best.toArray()) {
        const auto win = winFromJson(entry, puzzle);
        if (!win)
            return std::nullopt;
        kept.best.append(*win);
    }
    // kept ranked whatever order the file had
    kept.best = records::best(kept.best);
    if (version >= 3) {
        auto solves = solvesFromJson(object.value(QStringLiteral("solves")), puzzle, dropped);
        if (!solves)
            return std::nullopt;
        kept.solves = std::move(*solves);
    }
    return kept;
}

ReadResult corrupt()
{
    return {FileState::Corrupt, {}, {}};
}

// The picture and side an entry keeps; version 1 had no side, every board being 4 x 4
// then (a "side" a version 1 writer added means nothing).
std::optional<Puzzle> puzzleFromJson(const QJsonValue &entry, std::int64_t version)
{
    const QJsonValue picture = entry.toObject().value(QStringLiteral("picture"));
    if (!entry.isObject() || !picture.isString() || picture.toString().isEmpty())
        return std::nullopt;
    if (version == 1)
        return Puzzle{picture.toString(), grid::Standard.side()};
    const auto side =
        count(entry.toObject().value(QStringLiteral("side")), grid::SquareGrid::MaxSide);
    if (!side || !grid::SquareGrid::isSide(int(*side)))
        return std::nullopt;
    return Puzzle{picture.toString(), int(*side)};
}

} // namespace

QByteArray toJson(const Records &records, SolveArrays *arrays)
{
    QJsonArray pictures;
    for (const auto &[puzzle, kept] : records.puzzles) {
        QJsonArray best;
        for (const Win &win : kept.best)
            best.append(winToJson(win));
        SolveArrays once;
        const QJsonArray solves = (arrays ? arrays : &once)->of(puzzle, kept.solves);
        pictures.append(QJsonObject{{QStringLiteral("picture"), puzzle.picture},
                                    {QStringLiteral("side"), puzzle.side},
                                    {QStringLiteral("started"), double(kept.tally.started)},
                                    {QStringLiteral("won"), double(kept.tally.won)},
                                    {QStringLiteral("givenUp"), double(kept.tally.givenUp)},
                                    {QStringLiteral("unsolvable"), double(kept.tally.unsolvable)},
                                    {QStringLiteral("best"), best},
                                    {QStringLiteral("solves"), solves}});
    }
    if (arrays)
        arrays->keepOnlyUsed();
    const QJsonObject document{{QStringLiteral("format"), FormatName},
                               {QStringLiteral("version"), FormatVersion},
                               {QStringLiteral("pictures"), pictures}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

ReadResult fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return corrupt();
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != FormatName)
        return corrupt();
    const auto version = count(object.value(QStringLiteral("version")), MaxCount);
    if (!version || *version < 1)
        return corrupt();
    // a newer version may mean anything at all by its fields
    if (*version > FormatVersion)
        return {FileState::Newer, {}, {}};

    const QJsonValue pictures = object.value(QStringLiteral("pictures"));
    if (!pictures.isArray())
        return corrupt();
    ReadResult result{FileState::Readable, {}, {}};
    for (const QJsonValue &entry : pictures.toArray()) {
        const auto puzzle = puzzleFromJson(entry, *version);
        if (!puzzle || result.records.puzzles.count(*puzzle) != 0)
            return corrupt();
        const auto kept =
            pictureFromJson(entry.toObject(), *puzzle, *version, result.droppedSolves);
        if (!kept)
            return corrupt();
        result.records.puzzles.emplace(*puzzle, std::move(*kept));
    }
    return result;
}

ReadResult readFile(const QString &path)
{
    auto read = readBytes(path);
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return fromJson(*bytes);
    return std::get<ReadResult>(std::move(read));
}

std::variant<QByteArray, ReadResult> readBytes(const QString &path)
{
    // not waiting on the open, so a FIFO in the data folder cannot hold the game up
    files::RegularFile file(QFile::encodeName(path));
    std::optional<QByteArray> bytes = file.read(MaxFileSize, files::Limit::Whole);
    if (bytes)
        return std::move(*bytes);
    const files::FileError failure = file.error();
    switch (failure.kind) {
    case files::FileError::Kind::Missing:
        return ReadResult{};
    case files::FileError::Kind::TooLarge:
        return ReadResult{FileState::TooLarge, {}, {}};
    case files::FileError::Kind::NotRegular:
        return ReadResult{FileState::Unreadable, {}, {}}; // no error: not a regular file
    case files::FileError::Kind::CannotRead:
        return ReadResult{FileState::Unreadable, {}, failure.systemText()}; // as QFile worded it
    case files::FileError::Kind::None:
    case files::FileError::Kind::CannotOpen:
    case files::FileError::Kind::CutOff:
        break;
    }
    // in the words of the C library, which the store uses for everything it is refused
    return ReadResult{
        FileState::Unreadable, {}, QString::fromLocal8Bit(std::strerror(failure.code))};
}

} // namespace records
