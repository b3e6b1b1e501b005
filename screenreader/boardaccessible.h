// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BoardClient;

// What a screen reader sees of the main window's client area: the tool bar, the board
// as a table of sixteen cells and the status bar, side by side. The cells are no
// widgets of their own (a tile's panel moves from cell to cell); each stands for a
// position and reads its text from the client area.
namespace boardaccessible {

// Makes Qt use these interfaces for every client area, and tells a screen reader what
// this client area's signals say: the focus on a cell, the cells' texts changed, the
// announcement (spoken at once). The client area knows nothing of this.
void install(BoardClient *client);

} // namespace boardaccessible
