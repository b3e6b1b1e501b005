// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/boardsentences.h"

namespace {

board::Direction directionOf(const game::Slide &slide)
{
    const int step = slide.to - slide.from;
    if (step == -1)
        return board::Direction::Left;
    if (step == 1)
        return board::Direction::Right;
    return step < 0 ? board::Direction::Up : board::Direction::Down;
}

} // namespace

QString BoardSentences::cellName(const game::CellFacts &cell)
{
    // a screen reader tells the row and column of a table cell itself
    return cell.gap ? tr("gap") : QString::number(cell.tile + 1);
}

QString BoardSentences::pictureState(bool shown)
{
    return shown ? tr("shows its picture") : tr("shows its number");
}

QString BoardSentences::moved(const game::Slide &slide, bool home)
{
    // counted from 1, as a player reads them
    const int row = grid::Standard.rowOf(slide.to) + 1;
    const int column = grid::Standard.columnOf(slide.to) + 1;
    const int number = slide.tile + 1;
    QString sentence;
    switch (directionOf(slide)) {
    case board::Direction::Left:
        sentence = tr("%1 moved left, to row %2, column %3.");
        break;
    case board::Direction::Right:
        sentence = tr("%1 moved right, to row %2, column %3.");
        break;
    case board::Direction::Up:
        sentence = tr("%1 moved up, to row %2, column %3.");
        break;
    case board::Direction::Down:
        sentence = tr("%1 moved down, to row %2, column %3.");
        break;
    }
    sentence = sentence.arg(number).arg(row).arg(column);
    if (home)
        sentence += u' ' + tr("%1 is home.").arg(number);
    return sentence;
}

QString BoardSentences::nothingToSlide(board::Direction direction)
{
    // the key names the way a tile would move: Up takes the tile below the gap
    switch (direction) {
    case board::Direction::Up:
        return tr("Nothing below the gap.");
    case board::Direction::Down:
        return tr("Nothing above the gap.");
    case board::Direction::Left:
        return tr("Nothing right of the gap.");
    case board::Direction::Right:
        return tr("Nothing left of the gap.");
    }
    return {};
}

QString BoardSentences::nothingToUndo()
{
    return tr("Nothing to undo.");
}

QString BoardSentences::cannotMove(int tile)
{
    return tr("%1 is not beside the gap.").arg(tile + 1);
}

QString BoardSentences::counters(const QString &moveCaption, const QString &timeCaption)
{
    return tr("%1, %2.").arg(moveCaption, timeCaption);
}

QString BoardSentences::moveCount(int moves)
{
    return tr("Move %1.").arg(moves);
}
