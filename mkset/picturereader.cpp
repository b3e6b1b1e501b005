// SPDX-License-Identifier: GPL-3.0-or-later
#include "mkset/picturereader.h"

#include "files/regularfile.h"
#include "setformat/decodebudget.h"
#include "setformat/jpegframe.h"
#include "setformat/svgcontents.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <optional>

namespace mkset {

namespace {

// The size to decode a picture of the given size at: a vector picture exactly at the
// size it is needed at; one that its decoder can scale, no larger than needed.
QSize decodeSize(const QImageReader &reader, QSize size, int square, bool stretch)
{
    if (square <= 0 || !size.isValid())
        return {};
    if (setformat::isSvgFormat(reader.format()))
        return stretch ? QSize(square, square)
                       : size.scaled(square, square, Qt::KeepAspectRatioByExpanding);
    if (std::min(size.width(), size.height()) <= square ||
        !reader.supportsOption(QImageIOHandler::ScaledSize))
        return {};
    return size.scaled(square, square, Qt::KeepAspectRatioByExpanding);
}

quint32 littleEndian(QByteArrayView bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(bytes[at + i]);
    return value;
}

// The position after a run of GIF data sub-blocks, or -1 when the bytes end first.
qsizetype skipSubBlocks(QByteArrayView bytes, qsizetype at)
{
    while (at < bytes.size()) {
        const auto length = static_cast<uchar>(bytes[at]);
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return -1;
}

qsizetype colourTableSize(uchar flags)
{
    return (flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0;
}

bool isWholeGif(QByteArrayView bytes)
{
    constexpr qsizetype ScreenEnd = 13;
    if (bytes.size() < ScreenEnd)
        return false;
    qsizetype at = ScreenEnd + colourTableSize(static_cast<uchar>(bytes[10]));
    while (at >= 0 && at < bytes.size()) {
        const auto block = static_cast<uchar>(bytes[at]);
        if (block == 0x21) { // extension: label, then sub-blocks
            at = at + 2 <= bytes.size() ? skipSubBlocks(bytes, at + 2) : -1;
        } else if (block == 0x2c) { // image: descriptor, colours, code size, data
            constexpr qsizetype DescriptorSize = 10;
            if (at + DescriptorSize > bytes.size())
                return false;
            at += DescriptorSize + colourTableSize(static_cast<uchar>(bytes[at + 9])) + 1;
            return skipSubBlocks(bytes, at) >= 0;
        } else {
            return false;
        }
    }
    return false;
}

bool isWholeBitmap(QByteArrayView bytes)
{
    constexpr qsizetype InfoEnd = 34;
    if (bytes.size() < InfoEnd)
        return false;
    const quint32 compression = littleEndian(bytes, 30, 4);
    if (compression != 0 && compression != 3) // run-length coded ones end in markers
        return true;
    const qint64 width = qint32(littleEndian(bytes, 18, 4));
    const qint64 height = qint32(littleEndian(bytes, 22, 4));
    const qint64 bitsPerPixel = littleEndian(bytes, 28, 2);
    const qint64 rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
    return qint64(littleEndian(bytes, 10, 4)) + rowBytes * std::abs(height) <= bytes.size();
}

} // namespace

bool isWholePicture(QByteArrayView format, QByteArrayView bytes)
{
    if (format == "jpeg")
        return isWholeJpeg(bytes);
    if (format == "gif")
        return isWholeGif(bytes);
    if (format == "bmp")
        return isWholeBitmap(bytes);
    return true;
}

namespace {

// The whole file, by read(): a memory map of a file that shrinks while it is scanned
// kills the reader with SIGBUS. The decoder then reads these same bytes, so what it
// decodes is what was checked, whatever happens to the file meanwhile. Fewer bytes
// than the file held when opened means it was cut off while it was read.
std::optional<QByteArray> readWholeFile(const QByteArray &path, QString *reason)
{
    files::RegularFile file(path);
    std::optional<QByteArray> bytes = file.read(PictureFileLimit, files::Limit::AsOpened);
    if (bytes)
        return bytes;
    const files::FileError failure = file.error();
    switch (failure.kind) {
    case files::FileError::Kind::Missing:
        *reason = QStringLiteral("no such file");
        break;
    case files::FileError::Kind::NotRegular:
        *reason = QStringLiteral("not a file");
        break;
    case files::FileError::Kind::TooLarge:
        *reason =
            QStringLiteral("the file is too large (more than %1 MB)").arg(PictureFileLimit >> 20);
        break;
    case files::FileError::Kind::CutOff:
        *reason = QStringLiteral("the file is cut off");
        break;
    case files::FileError::Kind::None:
    case files::FileError::Kind::CannotOpen:
    case files::FileError::Kind::CannotRead:
        *reason = failure.systemText();
        break;
    }
    return std::nullopt;
}

} // namespace

QImage readPicture(const QByteArray &path, QString *error, int square, bool stretch)
{
    const auto fail = [&](const QString &reason) {
        *error =
            QStringLiteral("cannot read the picture %1: %2").arg(QFile::decodeName(path), reason);
        return QImage();
    };
    QString reason;
    std::optional<QByteArray> bytes = readWholeFile(path, &reason);
    if (!bytes)
        return fail(reason);
    QBuffer file(&*bytes);
    file.open(QIODevice::ReadOnly);

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    switch (setformat::svgContents(reader).value_or(setformat::SvgContents::SelfContained)) {
    case setformat::SvgContents::SelfContained:
        break;
    case setformat::SvgContents::ExternalReference:
        return fail(QStringLiteral("the SVG picture refers to another file, which is not read"));
    case setformat::SvgContents::Malformed:
        return fail(QStringLiteral("the SVG picture is not well-formed"));
    }
    const QSize size = reader.size();
    if (const QSize scaled = decodeSize(reader, size, square, stretch); scaled.isValid())
        reader.setScaledSize(scaled);
    const setformat::DecodeAdmission admission = setformat::admitDecode(reader);
    if (admission.refusal() == setformat::DecodeAdmission::Refusal::TooManyPixels ||
        admission.refusal() == setformat::DecodeAdmission::Refusal::TooMuchMemory)
        return fail(QStringLiteral("%1 x %2 pixels is too large (more than %3 million pixels "
                                   "or %4 MB to decode)")
                        .arg(admission.size().width())
                        .arg(admission.size().height())
                        .arg(setformat::MaxPicturePixels / 1000000)
                        .arg(setformat::DecodeBudgetBytes >> 20));
    if (!isWholePicture(reader.format(), *bytes))
        return fail(QStringLiteral("the file is cut off"));
    QImage picture;
    if (!reader.read(&picture))
        return fail(reader.errorString());
    if (picture.isNull())
        return fail(QStringLiteral("the picture is empty"));
    return picture;
}

} // namespace mkset
