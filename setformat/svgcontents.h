// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImageReader>

#include <optional>

namespace setformat {

// What an SVG document draws from. Qt's SVG renderer opens any file an <image> names,
// so a picture could pull another local file into a set or onto the board; only
// pictures that draw from their own bytes are drawn.
enum class SvgContents {
    SelfContained,     // every reference is to a part of the document or inline data
    ExternalReference, // some element names a file or an address
    Malformed,         // not XML to its end (or too large), so not looked at further
};

// Whether a picture reader's format names an SVG document, plain or compressed.
bool isSvgFormat(const QByteArray &format);

// What the picture reader is about to decode draws from, when it is an SVG; nothing
// for any other format. Leaves the reader's device where it was.
std::optional<SvgContents> svgContents(QImageReader &reader);

// Whether reader's picture may be decoded: every format may, but an SVG only when it
// is self-contained.
bool mayDecode(QImageReader &reader);

} // namespace setformat
