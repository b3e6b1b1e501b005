// SPDX-License-Identifier: GPL-3.0-or-later
// The set names on any text: a base name is what is left after four code points,
// never half a surrogate pair, and the names built from a base give that base back.
#include "setformat/setnames.h"
#include "check.h"

#include <QList>
#include <QString>

namespace {

qsizetype codePoints(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString fileName = fileNameOfPath(text);
    FUZZ_CHECK(!fileName.contains(u'/') && text.endsWith(fileName));
    FUZZ_CHECK(fileName.size() == text.size() ||
               text.at(text.size() - fileName.size() - 1) == u'/');

    const QString base = baseNameOf(text);
    FUZZ_CHECK(text.startsWith(base));
    FUZZ_CHECK(codePoints(text) - codePoints(base) == std::min<qsizetype>(4, codePoints(text)));
    FUZZ_CHECK(base.isEmpty() || !base.back().isHighSurrogate() ||
               !text.at(base.size()).isLowSurrogate());

    FUZZ_CHECK(baseNameOf(listFileName(text)) == text);
    const int tile = size > 0 ? data[0] % 16 : 0;
    const QString picture = pictureFileName(text, tile);
    FUZZ_CHECK(picture.endsWith(QStringLiteral(".BMP")));
    FUZZ_CHECK(baseNameOf(picture) == text + QString::number(tile).rightJustified(2, u'0'));
    return 0;
}
