// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BoardClient;

// What a screen reader sees of the main window's client area: the tool bar, the board
// as a table of sixteen cells and the status bar, side by side. The cells are no
// widgets of their own (a tile's panel moves from cell to cell); each stands for a
// position and reads its text from the client area.
namespace boardaccessible {

// Makes Qt use these interfaces for every client area; later calls do nothing.
void install();

// The focus is on the cell at position.
void cellFocused(BoardClient *client, int position);
// The cells' names or descriptions may have changed.
void cellsChanged(BoardClient *client);
// The client area's announcement changed: a screen reader speaks it now.
void announced(BoardClient *client);

} // namespace boardaccessible
