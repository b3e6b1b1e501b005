// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// What every benchmark reports: medians of its rounds and a process's memory.
namespace benchstats {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A field of /proc/<pid>/status in kilobytes ("VmHWM:", "VmRSS:"); "self" by default.
inline std::optional<long> statusKilobytes(const std::string &field,
                                           const std::string &pid = "self")
{
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    }
    return std::nullopt;
}

} // namespace benchstats
