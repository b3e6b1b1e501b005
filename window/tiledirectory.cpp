// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tiledirectory.h"

// Sorts component positions by kind in one pass, giving the n-th panel, image and label to tile n.
// Panel, Image, Label, Panel yields panels 0 and 3, image 1 and label 2; entries never reached
// stay 0, which is also a valid position.
TileDirectory buildTileDirectory(const std::vector<ComponentKind> &components)
{
    TileDirectory directory;
    std::size_t panels = 0;
    std::size_t images = 0;
    std::size_t labels = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Positions are kept in one byte, so they are exact up to index 255.
        const auto position = static_cast<std::uint8_t>(i);
        switch (components[i]) {
        case ComponentKind::Panel:
            if (panels < directory.panels.size())
                directory.panels[panels++] = position;
            break;
        case ComponentKind::Image:
            if (images < directory.images.size())
                directory.images[images++] = position;
            break;
        case ComponentKind::Label:
            if (labels < directory.labels.size())
                directory.labels[labels++] = position;
            break;
        case ComponentKind::Other:
            break;
        }
    }
    return directory;
}
