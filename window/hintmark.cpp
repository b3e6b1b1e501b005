// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/hintmark.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace {

// A ring just inside the tile in the desktop's selection colour, edged on both sides
// with the colour the desktop writes on it: one of the pair stands out on white, on
// black and on any picture, and a high-contrast scheme picks both. It is as wide as
// the tile allows, and never thinner than two pixels of colour between its edges.
class TileFrame : public QWidget {
public:
    explicit TileFrame(QWidget *panel)
        : QWidget(panel)
    {
        setObjectName(QStringLiteral("HintMark"));
        // a click goes to the tile beneath, as if the frame were not there
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(panel->rect());
    }

    static int ringWidth(int tileSize) { return std::max(4, tileSize / 12); }

    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        const int ring = ringWidth(std::min(width(), height()));
        painter.setClipRegion(between(0, ring));
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::HighlightedText));
        painter.setClipRegion(between(1, ring - 1));
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }

private:
    // The pixels from outer to inner pixels in from the rim.
    QRegion between(int outer, int inner) const
    {
        const QRect r = rect();
        return QRegion(r.adjusted(outer, outer, -outer, -outer))
            .subtracted(QRegion(r.adjusted(inner, inner, -inner, -inner)));
    }

    qreal m_opacity = 1;
};

} // namespace

HintMark::HintMark(QObject *parent)
    : QObject(parent)
    , m_moment(new QVariantAnimation(this))
{
    m_moment->setDuration(Duration);
    // whole for most of the moment, then fading out
    m_moment->setKeyValueAt(0, 1.0);
    m_moment->setKeyValueAt(0.75, 1.0);
    m_moment->setKeyValueAt(1, 0.0);
    connect(m_moment, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (auto *const frame = static_cast<TileFrame *>(m_frame.data()))
            frame->setOpacity(value.toReal());
    });
    connect(m_moment, &QAbstractAnimation::finished, this, &HintMark::clear);
}

void HintMark::mark(QWidget *panel)
{
    clear();
    m_frame = new TileFrame(panel);
    m_frame->show();
    m_moment->start();
}

void HintMark::clear()
{
    m_moment->stop();
    delete m_frame.data();
}
