// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/gamewords.h"

#include "game/countertext.h"
#include "game/gamerules.h"

QString GameWords::moveCaption(std::int16_t moves)
{
    //: The move counter in the status bar; %1 is the count, three characters wide.
    return tr("Move:%1").arg(SpacePad(moves, 3));
}

QString GameWords::timeCaption(std::int32_t seconds)
{
    //: The clock in the status bar; %1 is hours:minutes:seconds.
    return tr("Time:%1").arg(TimeText(seconds));
}

QString GameWords::headline(const game::Result &result)
{
    if (result.ending == game::Ending::Win)
        //: Headline of the result dialog when the puzzle is solved.
        return tr("You Success! Congratulation!");
    if (gamerules::isEarlyGiveUp(result.seconds))
        //: Headline after Give Up within the first five minutes ("giving up already?").
        return tr("もうギブアップ？");
    //: Headline after Give Up after more than five minutes ("try harder next time!").
    return tr("次はがんばってね！");
}

QString GameWords::timeLine(std::int32_t seconds)
{
    //: The result dialog's second line; %1 is hours:minutes:seconds.
    return tr("Time is %1").arg(TimeText(seconds));
}

// The Hint's texts keep the main window's context, where the translations have them.

QStringList GameWords::hintUnavailableLines()
{
    return {QCoreApplication::translate("TForm1", "Hint is not available:"),
            QCoreApplication::translate("TForm1", "the solver's tables are missing or damaged."),
            QCoreApplication::translate("TForm1", "Reinstalling the game restores them.")};
}

QStringList GameWords::unsolvableLines(int first, int second)
{
    return {
        QCoreApplication::translate("TForm1", "This deal cannot be solved by sliding."),
        QCoreApplication::translate("TForm1", "Swapping tiles %1 and %2 would make it solvable.")
            .arg(first + 1)
            .arg(second + 1),
        QCoreApplication::translate("TForm1", "Give Up ends this game.")};
}

QString GameWords::movesLeftCaption(int moves)
{
    return QCoreApplication::translate("TForm1", "%n move(s) left at best", nullptr, moves);
}
