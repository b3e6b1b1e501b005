// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QRect>

// The "OK" button of the secondary windows: a green check mark beside the caption.
// Pressing it accepts the dialog it sits in. It is that dialog's default button, so
// Enter presses it unless the focused control takes Enter itself.
class OkButton : public QPushButton {
    Q_OBJECT
public:
    enum class GlyphPlacement {
        WithCaption, // glyph and caption centred together, 4 px apart
        LeftEdge,    // glyph 2 px from the left edge, caption centred in the rest
    };

    static constexpr int GlyphSize = 18;
    static constexpr int Spacing = 4;
    static constexpr int Margin = 2;

    explicit OkButton(QWidget *parent = nullptr,
                      GlyphPlacement placement = GlyphPlacement::WithCaption);

    GlyphPlacement glyphPlacement() const { return m_placement; }

    struct Layout {
        QRect glyph;
        QRect caption;
    };
    // Where glyph and caption go inside a button of the given size (unpressed).
    static Layout layout(QSize buttonSize, QSize captionSize, GlyphPlacement placement);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GlyphPlacement m_placement;
};
