// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/optionsfile.h"

#include "files/regularfile.h"

#include <QFile>
#include <QJsonDocument>

#include <cmath>

namespace settings {

namespace {

const QString SideKey = QStringLiteral("boardSide");
const QString WidthKey = QStringLiteral("windowWidth");
const QString HeightKey = QStringLiteral("windowHeight");
const QString MaximizedKey = QStringLiteral("windowMaximized");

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
std::optional<int> wholeNumber(const QJsonValue &value, int least, int most)
{
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number || number < least || number > most)
        return std::nullopt;
    return int(number);
}

std::optional<int> side(const QJsonValue &value)
{
    return wholeNumber(value, grid::SquareGrid::MinSide, grid::SquareGrid::MaxSide);
}

// The window's size is no choice the player sees in a menu: a size that cannot be used
// leaves the first size, and the options with it are kept.
void readWindow(QJsonObject &object, Options &options)
{
    const QJsonValue width = object.take(WidthKey);
    const QJsonValue height = object.take(HeightKey);
    const QJsonValue maximized = object.take(MaximizedKey);
    const auto w = wholeNumber(width, 1, MaxWindowSide);
    const auto h = wholeNumber(height, 1, MaxWindowSide);
    if (w && h)
        options.windowSize = QSize(*w, *h);
    options.windowMaximized = maximized.toBool(false);
}

} // namespace

QByteArray toJson(const Options &options, const QJsonObject &unknown)
{
    QJsonObject object = unknown;
    object.insert(SideKey, options.side);
    for (const Switch &each : Switches)
        object.insert(QLatin1String(each.key), options.*each.value);
    if (options.windowSize.isValid()) {
        object.insert(WidthKey, options.windowSize.width());
        object.insert(HeightKey, options.windowSize.height());
    }
    if (options.windowMaximized)
        object.insert(MaximizedKey, true);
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
    readWindow(result.unknown, result.options);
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
