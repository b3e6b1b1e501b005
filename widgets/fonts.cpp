// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fonts.h"

#include <QStringList>

namespace fonts {

namespace {

const QString Gothic = QStringLiteral("ＭＳ ゴシック");
const QString Mincho = QStringLiteral("ＤＦ極太明朝体");
const QString System = QStringLiteral("System");

ScriptFamilies &scriptFamilies()
{
    static ScriptFamilies families;
    return families;
}

QFont font(const QString &family, const QStringList &before, int pixelHeight, QFont::Weight weight)
{
    QFont f(family);
    if (!before.isEmpty())
        f.setFamilies(before + QStringList{family});
    f.setPixelSize(pixelHeight);
    f.setWeight(weight);
    f.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    return f;
}

} // namespace

QFont gothic(int pixelHeight, bool bold)
{
    return font(Gothic, scriptFamilies().gothic, pixelHeight, bold ? QFont::Bold : QFont::Normal);
}

QFont gothicDigits(int pixelHeight, bool bold)
{
    return font(Gothic, {}, pixelHeight, bold ? QFont::Bold : QFont::Normal);
}

// The family is black by design; the stand-in Mincho has only one weight.
QFont extraBoldMincho(int pixelHeight)
{
    return font(Mincho, scriptFamilies().mincho, pixelHeight, QFont::Normal);
}

QFont system(int pixelHeight)
{
    return font(System, scriptFamilies().system, pixelHeight, QFont::Normal);
}

// A font tries its own family before any substitute, so a desktop that has the
// designed family keeps it. Asking the font database first would load it, and match
// the family's aliases, before the first frame.
void installSubstitutes()
{
    QFont::insertSubstitutions(Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                        QStringLiteral("Noto Sans Mono CJK JP"),
                                        QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(Mincho, {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                        QStringLiteral("Noto Serif CJK JP"),
                                        QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(System, {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic"),
                                        QStringLiteral("Noto Sans CJK JP")});
}

void setScriptFamilies(const ScriptFamilies &families)
{
    scriptFamilies() = families;
}

} // namespace fonts
