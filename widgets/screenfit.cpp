// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/screenfit.h"

#include "widgets/label.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace ScreenFit {

int mulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int scaledFontPixelSize(int designPixelSize, int dpi)
{
    return mulDiv(designPixelSize, dpi, DesignDpi);
}

QRect scaledEdges(const QRect &rect, int numerator, int denominator)
{
    // QRect's right() and bottom() are inclusive; the edges here are the exclusive
    // ones, left + width and top + height.
    const int left = mulDiv(rect.left(), numerator, denominator);
    const int top = mulDiv(rect.top(), numerator, denominator);
    const int right = mulDiv(rect.left() + rect.width(), numerator, denominator);
    const int bottom = mulDiv(rect.top() + rect.height(), numerator, denominator);
    return QRect(left, top, right - left, bottom - top);
}

QSize scaledSize(const QSize &size, int numerator, int denominator)
{
    return QSize(mulDiv(size.width(), numerator, denominator),
                 mulDiv(size.height(), numerator, denominator));
}

QSize fitToScreen(QWidget *window, QSize designSize, SizeKind kind, qreal logicalDpi)
{
    const int dpi = qRound(logicalDpi);
    QSize size = designSize;
    if (dpi != DesignDpi && dpi > 0) {
        // The windows were designed with a font whose text is 22 pixels high; a stand-in
        // font's own height at the design size takes its place, or the controls would
        // shrink faster than the text they hold.
        const int designTextHeight = QFontMetrics(window->font()).height();
        QFont font = window->font();
        if (font.pixelSize() > 0) {
            font.setPixelSize(scaledFontPixelSize(font.pixelSize(), dpi));
            window->setFont(font);
        }
        const int textHeight = QFontMetrics(window->font()).height();

        // Only the named widgets are controls; the unnamed ones and Qt's own
        // "qt_"-named parts (scroll bars, viewports) follow their control.
        const QList<QWidget *> descendants = window->findChildren<QWidget *>();
        for (QWidget *control : descendants) {
            const QString name = control->objectName();
            if (control->isWindow() || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            control->setGeometry(scaledEdges(control->geometry(), textHeight, designTextHeight));
        }
        if (kind == SizeKind::ClientSize)
            size = scaledSize(designSize, textHeight, designTextHeight);
    }

    const QList<Label *> labels = window->findChildren<Label *>();
    for (Label *label : labels) {
        if (label->autoSize())
            label->setAutoSize(true);
    }
    if (kind == SizeKind::ClientSize)
        window->resize(size);
    return size;
}

qreal screenLogicalDpi(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : qreal(DesignDpi);
}

} // namespace ScreenFit
