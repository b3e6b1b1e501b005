// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solver/partition.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace solver {

// The group tables, as the solver reads them. They are made at build time and shipped
// in one file: a header (magic, format, the size and a checksum of the unpacked tables,
// the size of the packed ones) followed by the tables packed with zlib, preceded by
// their unpacked size as qCompress() writes it. A file that fails any check is refused
// as a whole. Reading unpacks straight into the tables' own memory, so the game never
// holds a second copy of them.
class PatternTables {
public:
    // Unreadable: no such file, no access, or no memory to hold the tables.
    enum class Refusal { None, Unreadable, BadHeader, WrongSize, Unpacked, BadChecksum, BadValues };

    struct Loaded {
        std::shared_ptr<const PatternTables> tables; // null when refused
        Refusal refusal = Refusal::None;
    };

    explicit PatternTables(const std::array<std::vector<std::uint8_t>, GroupCount> &tables);

    const std::uint8_t *table(int group) const
    {
        return m_memory.get() + std::size_t(group) * TableBytes;
    }
    static constexpr std::size_t bytes() { return std::size_t(GroupCount) * TableBytes; }
    // False when the memory for them could not be had.
    bool holdsTables() const { return m_memory != nullptr; }

    // The file's contents; and the tables read back from them, or why not.
    QByteArray toFile() const;
    static Loaded fromFile(const QByteArray &file);
    static Loaded load(const QString &path);

    // 64-bit FNV-1a: a cheap check that catches flipped and lost bytes.
    static std::uint64_t checksum(const char *data, std::size_t size);

private:
    PatternTables();
    // Fills up to the given number of bytes of the packed data; fewer at the file's end,
    // a negative count when it cannot be read.
    using Reader = std::function<qint64(char *, qint64)>;
    static Loaded read(qint64 fileSize, const Reader &reader);
    Refusal unpack(qint64 packedSize, const Reader &reader);

    struct Free {
        void operator()(std::uint8_t *memory) const;
    };
    // One block on huge pages where the system offers them: the search looks entries up
    // all over the tables, and small pages would make nearly every look-up miss the TLB.
    void allocate();

    std::unique_ptr<std::uint8_t, Free> m_memory;
};

} // namespace solver
