// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/optionsfile.h"

#include "files/regularfile.h"

#include <QFile>
#include <QJsonDocument>

#include <cmath>

namespace settings {

namespace {

const QString SideKey = QStringLiteral("boardSide");

// The switches, each a key of its own.
struct Switch {
    const char *key;
    bool Options::*value;
};
constexpr Switch Switches[] = {
    {"slideWholeLines", &Options::slideWholeLines},
    {"picturesOnEveryTile", &Options::picturesOnEveryTile},
    {"solvableDealsOnly", &Options::solvableDealsOnly},
    {"animateSlides", &Options::animateSlides},
};

ReadResult bad()
{
    return {FileState::Bad, {}, {}};
}

// A side a board can have, as a whole number: "5", 4.5 or 11 is none.
std::optional<int> side(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number || number < grid::SquareGrid::MinSide ||
        number > grid::SquareGrid::MaxSide)
        return std::nullopt;
    return int(number);
}

} // namespace

QByteArray toJson(const Options &options, const QJsonObject &unknown)
{
    QJsonObject object = unknown;
    object.insert(SideKey, options.side);
    for (const Switch &each : Switches)
        object.insert(QLatin1String(each.key), options.*each.value);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// A key left out keeps its default (a file of an earlier version has fewer); a key of
// the wrong kind spoils the whole file, as nothing in it can then be trusted.
ReadResult fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return bad();
    ReadResult result{FileState::Readable, {}, document.object()};
    if (result.unknown.contains(SideKey)) {
        const auto read = side(result.unknown.take(SideKey));
        if (!read)
            return bad();
        result.options.side = *read;
    }
    for (const Switch &each : Switches) {
        const QString key = QLatin1String(each.key);
        if (!result.unknown.contains(key))
            continue;
        const QJsonValue value = result.unknown.take(key);
        if (!value.isBool())
            return bad();
        result.options.*each.value = value.toBool();
    }
    return result;
}

ReadResult readFile(const QString &path)
{
    files::RegularFile file(QFile::encodeName(path));
    if (!file.isOpen())
        return file.error().kind == files::FileError::Kind::Missing ? ReadResult{} : bad();
    const std::optional<QByteArray> bytes = file.read(MaxFileSize, files::Limit::Whole);
    return bytes ? fromJson(*bytes) : bad();
}

} // namespace settings
