// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/decodebudget.h"

#include "setformat/jpegframe.h"
#include "setformat/svgcontents.h"

#include <QImage>
#include <QImageReader>
#include <QSemaphore>

#include <algorithm>
#include <mutex>

namespace setformat {

namespace {

constexpr qint64 MiB = qint64{1} << 20;
constexpr int BudgetMiB = static_cast<int>(DecodeBudgetBytes / MiB);

QSemaphore &budget()
{
    static QSemaphore shares(BudgetMiB);
    return shares;
}

void capReaderAllocations()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(BudgetMiB); });
}

qint64 pixelsOf(QSize size)
{
    return qint64{size.width()} * size.height();
}

// Bytes a pixel of the decoded picture takes: what the reader says it will produce,
// at least 32 bits; 64 when it cannot tell (a 16-bit PNG or TIFF may come out so).
qint64 bytesPerPixel(const QImageReader &reader)
{
    const QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid)
        return 8;
    return std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

// What decoding the picture of declared size takes at most, with scaled (when
// valid) as the size asked for.
qint64 decodeBytes(QImageReader &reader, QSize declared, QSize scaled)
{
    const QByteArray format = reader.format();
    const qint64 perPixel = bytesPerPixel(reader);
    const qint64 full = pixelsOf(declared);
    if (isSvgFormat(format))
        return pixelsOf(scaled.isValid() ? scaled : declared) * 4;
    if (!scaled.isValid())
        return full * perPixel;

    const qint64 wanted = pixelsOf(scaled);
    qint64 bytes = 0;
    if (format == "jpeg") {
        // libjpeg scales by 1/2, 1/4 or 1/8 to no less than asked, then Qt smooths
        // that down: at most four times the pixels asked for, or an eighth per side
        bytes = (std::max(4 * wanted, full / 64) + wanted) * perPixel;
    } else {
        // decoded at full size, then scaled
        bytes = (full + wanted) * perPixel;
    }
    return bytes;
}

qint64 extraBytes(QImageReader &reader, QSize declared)
{
    const QByteArray format = reader.format();
    if (format == "jpeg" && reader.device()) {
        const std::optional<JpegFrame> frame = readJpegFrame(*reader.device());
        // unreadable frame headers: reckon with four full-size components
        return frame ? frame->coefficientBytes : pixelsOf(declared) * 8;
    }
    if (format == "gif") // the canvas the frames are drawn on
        return pixelsOf(declared) * 4;
    return 0;
}

} // namespace

DecodeAdmission::DecodeAdmission(DecodeAdmission &&other) noexcept
    : m_refusal(other.m_refusal)
    , m_size(other.m_size)
    , m_bytes(other.m_bytes)
    , m_share(std::exchange(other.m_share, 0))
{}

DecodeAdmission &DecodeAdmission::operator=(DecodeAdmission &&other) noexcept
{
    if (this != &other) {
        if (m_share > 0)
            budget().release(m_share);
        m_refusal = other.m_refusal;
        m_size = other.m_size;
        m_bytes = other.m_bytes;
        m_share = std::exchange(other.m_share, 0);
    }
    return *this;
}

DecodeAdmission::~DecodeAdmission()
{
    if (m_share > 0)
        budget().release(m_share);
}

DecodeAdmission admitDecode(QImageReader &reader)
{
    capReaderAllocations();
    DecodeAdmission admission;
    const QSize declared = reader.size();
    const QSize scaled = reader.scaledSize();
    const bool vector = isSvgFormat(reader.format());
    admission.m_size = vector && scaled.isValid() ? scaled : declared;
    if (declared.isEmpty() || (vector && scaled.isValid() && scaled.isEmpty()))
        return admission;
    if (pixelsOf(admission.m_size) > MaxPicturePixels) {
        admission.m_refusal = DecodeAdmission::Refusal::TooManyPixels;
        return admission;
    }
    admission.m_bytes = decodeBytes(reader, declared, scaled) + extraBytes(reader, declared);
    if (admission.m_bytes > DecodeBudgetBytes) {
        admission.m_refusal = DecodeAdmission::Refusal::TooMuchMemory;
        return admission;
    }
    admission.m_share = static_cast<int>(std::max<qint64>(1, (admission.m_bytes + MiB - 1) / MiB));
    budget().acquire(admission.m_share);
    admission.m_refusal = DecodeAdmission::Refusal::None;
    return admission;
}

} // namespace setformat
