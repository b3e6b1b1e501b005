// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>

#include <cmath>
#include <cstdint>
#include <optional>

// The records file's counts as JSON numbers.
namespace records::json {

// Counts beyond 2^53 do not survive a JSON number.
inline constexpr std::int64_t MaxCount = std::int64_t(1) << 53;

// A whole number in 0..max, or nothing: a fraction, a negative count or a string is
// not a count.
inline std::optional<std::int64_t> count(const QJsonValue &value, std::int64_t max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0) || number > double(max) || std::floor(number) != number)
        return std::nullopt;
    return std::int64_t(number);
}

} // namespace records::json
