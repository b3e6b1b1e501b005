// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Qt's accessibility bridge hands every key to the screen reader's key listener first
// and waits 100 ms for its answer (a fixed limit inside Qt 6.4). Orca, a Python
// program busy speaking, often answers later; Qt then delivers the key itself, so no
// key is lost, but it warns on the terminal for each one ("keyEventError ... NoReply",
// and "no queued key" when the late answer comes). Those two warnings are dropped;
// everything else goes on to the handler installed before.
namespace screenreadermessages {

// True for the two warnings of the bridge's late key answers.
bool isLateKeyAnswer(const QString &message);

// Installs the filter once; later calls do nothing.
void installFilter();

} // namespace screenreadermessages
