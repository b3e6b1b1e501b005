// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QVariantAnimation;
class QWidget;

// The tile a hint slid, framed for a moment, so the player sees what moved without
// comparing the whole board. The frame lies on the tile's panel, above its number and
// picture, and so travels with it while the slide glides; it fades at the end.
class HintMark : public QObject {
    Q_OBJECT
public:
    // Long enough to catch the eye after a tenth of a second's slide, gone before the
    // player's next move.
    static constexpr int Duration = 600;

    explicit HintMark(QObject *parent);

    // Frames this tile's panel, instead of any tile framed before.
    void mark(QWidget *panel);
    void clear();

private:
    QPointer<QWidget> m_frame; // the panel may go with its board, and the frame with it
    // On the animations' clock, as the slide it follows is: a timer of its own would
    // keep other time.
    QVariantAnimation *m_moment;
};
