// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringDecoder>

// Well-formed UTF-8 as Qt's own strict decoder judges it, the whole of it: a sequence
// cut off at the end is an error too.
inline bool isWellFormedUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // the decoding happens when the result becomes a string
    const QString text = utf8.decode(bytes);
    Q_UNUSED(text);
    return !utf8.hasError();
}
