// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/svgcontents.h"

#include <QXmlStreamReader>

#include <zlib.h>

#include <array>

namespace setformat {

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// Far above any drawing's source; a compressed document that inflates beyond this is
// not read to its end.
constexpr qint64 DocumentLimit = qint64{64} * 1024 * 1024;

bool isCompressed(QIODevice &device)
{
    return device.peek(2) == QByteArrayView("\x1f\x8b", 2);
}

// Feeds the document to the XML reader a chunk at a time, inflating it on the way
// when it is compressed, so no more than a chunk of it is held.
class DocumentStream {
public:
    explicit DocumentStream(QIODevice &device)
        : m_device(device)
        , m_compressed(isCompressed(device))
    {
        if (m_compressed)
            m_ok = inflateInit2(&m_zlib, 16 + MAX_WBITS) == Z_OK; // gzip wrapping
    }
    ~DocumentStream()
    {
        if (m_compressed && m_ok)
            inflateEnd(&m_zlib);
    }
    DocumentStream(const DocumentStream &) = delete;
    DocumentStream &operator=(const DocumentStream &) = delete;

    // The next part of the document: empty at its end; false on a read or inflate error.
    bool next(QByteArray *part)
    {
        part->clear();
        if (!m_ok)
            return false;
        if (!m_compressed) {
            *part = m_device.read(ChunkBytes);
            if (part->isEmpty() && !m_device.atEnd())
                return false;
            m_total += part->size();
            return m_total <= DocumentLimit;
        }
        if (m_finished)
            return true;
        if (m_zlib.avail_in == 0) {
            m_input = m_device.read(ChunkBytes);
            if (m_input.isEmpty())
                return false; // the stream ends before its end mark
            m_zlib.next_in = reinterpret_cast<Bytef *>(m_input.data());
            m_zlib.avail_in = static_cast<uInt>(m_input.size());
        }
        part->resize(ChunkBytes);
        m_zlib.next_out = reinterpret_cast<Bytef *>(part->data());
        m_zlib.avail_out = static_cast<uInt>(ChunkBytes);
        const int status = inflate(&m_zlib, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return false;
        m_finished = status == Z_STREAM_END;
        part->resize(ChunkBytes - m_zlib.avail_out);
        m_total += part->size();
        return m_total <= DocumentLimit;
    }

    bool atEnd() const { return m_compressed ? m_finished : m_device.atEnd(); }

private:
    QIODevice &m_device;
    const bool m_compressed;
    bool m_ok = true;
    bool m_finished = false;
    qint64 m_total = 0;
    z_stream m_zlib{};
    QByteArray m_input;
};

bool isInternal(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#') ||
           trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// href under any prefix: the renderer reads xlink:href by its written name, whatever
// namespace the prefix is bound to, and a later renderer reads plain href.
bool refersOutside(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const qsizetype colon = name.lastIndexOf(u':');
        if (name.sliced(colon + 1) == QLatin1String("href") && !isInternal(attribute.value()))
            return true;
    }
    return false;
}

SvgContents scan(QIODevice &device)
{
    DocumentStream stream(device);
    QXmlStreamReader xml;
    // as the renderer reads it: prefixes are taken as written
    xml.setNamespaceProcessing(false);
    int depth = 0;
    bool rootClosed = false;
    QByteArray part;
    do {
        if (!stream.next(&part))
            return SvgContents::Malformed;
        xml.addData(part);
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (refersOutside(xml.attributes()))
                    return SvgContents::ExternalReference;
                break;
            case QXmlStreamReader::EndElement:
                rootClosed = --depth == 0;
                break;
            default:
                break;
            }
        }
        if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return xml.hasError() ? SvgContents::Malformed : SvgContents::SelfContained;
    } while (!stream.atEnd());
    // all of it read: whole when its root element was closed
    return rootClosed ? SvgContents::SelfContained : SvgContents::Malformed;
}

// Reads the SVG document in device (plain, or gzip-compressed as in .svgz) from its
// current position to its end, and returns there. Every href (of any namespace) must
// be empty, point into the document ("#id") or carry a data: URI.
SvgContents checkSvg(QIODevice &device)
{
    const qint64 start = device.pos();
    const SvgContents contents = scan(device);
    device.seek(start);
    return contents;
}

} // namespace

bool isSvgFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

std::optional<SvgContents> svgContents(QImageReader &reader)
{
    if (!isSvgFormat(reader.format()) || !reader.device())
        return std::nullopt;
    return checkSvg(*reader.device());
}

bool mayDecode(QImageReader &reader)
{
    return svgContents(reader).value_or(SvgContents::SelfContained) == SvgContents::SelfContained;
}

} // namespace setformat
