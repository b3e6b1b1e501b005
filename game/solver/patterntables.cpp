// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/patterntables.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <zlib.h>

namespace solver {

namespace {

constexpr char Magic[8] = {'Q', '1', '5', 'T', 'A', 'B', 'L', 'E'};
// The format, and with it the partition: a change to either makes old files foreign.
constexpr std::uint32_t Format = 3;

struct Header {
    std::uint32_t format;
    std::uint32_t groups;
    std::uint64_t unpackedSize;
    std::uint64_t checksum;
    std::uint64_t packedSize;
};
constexpr qsizetype HeaderSize = 8 + 4 + 4 + 8 + 8 + 8;
// qCompress() puts the unpacked size before zlib's stream
constexpr qsizetype SizePrefix = 4;
constexpr qint64 ChunkSize = 1 << 16;

template <typename T> void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T> T take(const char *&in)
{
    const T value = qFromLittleEndian<T>(in);
    in += sizeof(T);
    return value;
}

// zlib's stream, released however the unpacking ends.
class Inflater {
public:
    Inflater() { m_ready = inflateInit(&m_stream) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool ready() const { return m_ready; }
    z_stream &stream() { return m_stream; }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

} // namespace

void PatternTables::Free::operator()(std::uint8_t *memory) const
{
    std::free(memory);
}

PatternTables::PatternTables()
{
    allocate();
}

void PatternTables::allocate()
{
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    const std::size_t size = (bytes() + HugePage - 1) / HugePage * HugePage;
    m_memory.reset(static_cast<std::uint8_t *>(std::aligned_alloc(HugePage, size)));
#ifdef MADV_HUGEPAGE
    if (m_memory)
        madvise(m_memory.get(), size, MADV_HUGEPAGE); // only advice: small pages work too
#endif
}

PatternTables::PatternTables(const std::array<std::vector<std::uint8_t>, GroupCount> &tables)
{
    allocate();
    for (std::size_t g = 0; m_memory && g < GroupCount; ++g) {
        if (tables[g].size() != TableBytes) {
            m_memory.reset();
            return;
        }
        std::copy(tables[g].begin(), tables[g].end(), m_memory.get() + g * TableBytes);
    }
}

std::uint64_t PatternTables::checksum(const char *data, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

QByteArray PatternTables::toFile() const
{
    const QByteArray unpacked =
        QByteArray::fromRawData(reinterpret_cast<const char *>(m_memory.get()), qsizetype(bytes()));
    // zlib's default level: its best packs these 2 % tighter in four times as long
    const QByteArray packed = qCompress(unpacked);

    QByteArray file(Magic, sizeof Magic);
    put<std::uint32_t>(file, Format);
    put<std::uint32_t>(file, GroupCount);
    put<std::uint64_t>(file, std::uint64_t(unpacked.size()));
    put<std::uint64_t>(file, checksum(unpacked.constData(), std::size_t(unpacked.size())));
    put<std::uint64_t>(file, std::uint64_t(packed.size()));
    file.append(packed);
    return file;
}

PatternTables::Refusal PatternTables::unpack(qint64 packedSize, const Reader &reader)
{
    char prefix[SizePrefix];
    if (packedSize < SizePrefix || reader(prefix, SizePrefix) != SizePrefix ||
        qFromBigEndian<std::uint32_t>(prefix) != bytes())
        return Refusal::Unpacked;
    Inflater inflater;
    if (!inflater.ready())
        return Refusal::Unreadable;
    z_stream &stream = inflater.stream();
    stream.next_out = m_memory.get();
    stream.avail_out = uInt(bytes());

    // the stream must end exactly at the file's end, with every byte of the tables
    std::vector<char> chunk(ChunkSize);
    qint64 left = packedSize - SizePrefix;
    int status = Z_OK;
    while (status == Z_OK && left > 0) {
        const qint64 got = reader(chunk.data(), std::min(left, ChunkSize));
        if (got <= 0)
            return Refusal::Unreadable;
        left -= got;
        stream.next_in = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_in = uInt(got);
        // with the tables full, more data makes no progress: Z_BUF_ERROR
        while (status == Z_OK && stream.avail_in > 0)
            status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || left > 0 || stream.avail_in > 0 || stream.avail_out > 0)
        return Refusal::Unpacked;
    return Refusal::None;
}

PatternTables::Loaded PatternTables::read(qint64 fileSize, const Reader &reader)
{
    char raw[HeaderSize];
    if (fileSize < HeaderSize || reader(raw, HeaderSize) != HeaderSize ||
        std::memcmp(raw, Magic, sizeof Magic) != 0)
        return {nullptr, Refusal::BadHeader};
    const char *in = raw + sizeof Magic;
    Header header{};
    header.format = take<std::uint32_t>(in);
    header.groups = take<std::uint32_t>(in);
    header.unpackedSize = take<std::uint64_t>(in);
    header.checksum = take<std::uint64_t>(in);
    header.packedSize = take<std::uint64_t>(in);
    if (header.format != Format || header.groups != GroupCount || header.unpackedSize != bytes())
        return {nullptr, Refusal::BadHeader};
    if (header.packedSize != std::uint64_t(fileSize - HeaderSize))
        return {nullptr, Refusal::WrongSize};

    // private constructor: make_shared cannot reach it
    std::shared_ptr<PatternTables> tables(new PatternTables);
    if (!tables->holdsTables())
        return {nullptr, Refusal::Unreadable}; // no memory for them
    // zlib's own check fails on most damage; the size and checksum catch the rest
    if (const Refusal refusal = tables->unpack(qint64(header.packedSize), reader);
        refusal != Refusal::None)
        return {nullptr, refusal};
    const char *const unpacked = reinterpret_cast<const char *>(tables->m_memory.get());
    if (checksum(unpacked, bytes()) != header.checksum)
        return {nullptr, Refusal::BadChecksum};
    // every group at home costs nothing beyond its distance, which is none
    for (int g = 0; g < GroupCount; ++g) {
        const std::uint32_t home = placementIndex<GroupSize>(Groups[std::size_t(g)].tiles);
        if (excessAt(tables->table(g), home) != 0)
            return {nullptr, Refusal::BadValues};
    }
    return {std::move(tables), Refusal::None};
}

PatternTables::Loaded PatternTables::fromFile(const QByteArray &file)
{
    qint64 at = 0;
    return read(file.size(), [&file, &at](char *into, qint64 wanted) {
        const qint64 n = std::min(wanted, qint64(file.size()) - at);
        std::memcpy(into, file.constData() + at, std::size_t(n));
        at += n;
        return n;
    });
}

PatternTables::Loaded PatternTables::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, Refusal::Unreadable};
    return read(file.size(),
                [&file](char *into, qint64 wanted) { return file.read(into, wanted); });
}

} // namespace solver
