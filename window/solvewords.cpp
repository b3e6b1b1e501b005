// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/solvewords.h"

// Turns the outcome of reading, pasting or replaying a solve into translated sentences for the
// window to show. The functions are static and keep no state: each looks its text up through tr()
// at the moment of the call and fills in numbers taken from the parsed line, the log or the side
// passed in.
QString SolveWords::notationFault(const game::ParsedSolve &parsed)
{
    switch (parsed.fault) {
    case game::NotationFault::TooLong:
        return tr("The clipboard's text is too long to be a solve.");
    case game::NotationFault::Fields:
        return tr("The clipboard holds no solve: one line of the size, the deal, the moves "
                  "and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.");
    case game::NotationFault::Size:
        return tr("The solve's board size is not one from 3x3 to 10x10.");
    case game::NotationFault::Deal:
        return tr("The solve's deal does not hold every tile of its board once.");
    case game::NotationFault::Moves:
        return tr("The solve's moves may only be U, D, L and R, each with a count.");
    // The index counts from 0 and the sentence from 1, so a parsed.move of 0 reads "move 1".
    case game::NotationFault::IllegalMove:
        //: %1 counts the solve's moves from 1.
        return tr("The solve's move %1 has no tile to slide.").arg(parsed.move + 1);
    case game::NotationFault::Time:
        return tr("The solve's time is not a number of seconds.");
    }
    // A fault without a case above ends here as a null string, so a new NotationFault needs its
    // own sentence in the switch.
    return {};
}

// One arg() fills both places of %1. The count is the number of entries in log.moves, one a tile
// slid, not the summary's moveCount.
QString SolveWords::pasteQuestion(const game::SolveLog &log)
{
    //: %1 is the side of the board, %2 the number of moves.
    return tr("A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?")
        .arg(log.side)
        .arg(log.moves.size());
}

QString SolveWords::replayButton()
{
    return tr("Replay");
}

QString SolveWords::playDealButton()
{
    return tr("Play Deal");
}

QString SolveWords::movesNotKept()
{
    return tr("Only the summary of this solve is kept: its moves are gone.");
}

QString SolveWords::movesDoNotFit()
{
    return tr("This solve's moves do not play from its deal.");
}

QString SolveWords::otherSideDuringGame(int side)
{
    //: %1 is the side of the solve's board.
    return tr("This solve is on %1 x %1: finish or give up the game first.").arg(side);
}
