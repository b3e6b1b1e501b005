// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game flow: Start, the clock, Give Up, the win test and the
// instant completion, as the game model decides them.
#include "app/boardclient.h"
#include "app/boardsentences.h"
#include "app/gamewords.h"
#include "app/mainwindow.h"
#include "dialogs/resultdialog.h"
#include "game/solvability.h"
#include "picturesets/photoloader.h"
#include "widgets/colours.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"

#include <QAction>

namespace {

QColor colourOf(gamerules::ClockColour colour)
{
    switch (colour) {
    case gamerules::ClockColour::Green:
        return colours::Green;
    case gamerules::ClockColour::Yellow:
        return colours::Yellow;
    case gamerules::ClockColour::Red:
        return colours::Red;
    }
    return colours::Green;
}

} // namespace

// Each pair's menu item and tool-bar button share one action, so they switch together.
void TForm1::EnableCommands(CommandState state)
{
    const bool idle = state == CommandState::Idle;
    Load1->setEnabled(idle);
    Exit1->setEnabled(idle);
    Start1->setEnabled(idle);
    GiveUp2->setEnabled(!idle);
    Hint1->setEnabled(!idle);
    Undo1->setEnabled(!idle);
}

void TForm1::Undo1Click()
{
    play(m_game.undo(), BoardSentences::nothingToUndo());
}

void TForm1::Start1Click()
{
    cancelHint();
    // the game is played with the pictures it starts with
    m_photoLoader->cancel();
    Panel19->setFontColor(colours::Black);
    Panel19->setCaption(GameWords::moveCaption(0));
    Panel20->setFontColor(colours::Green);
    Panel20->setCaption(GameWords::timeCaption(0));
    EnableCommands(CommandState::Playing);

    // a fresh time-of-day seed for every game, unless a test supplies the draws
    board::TimeSeededDraw timeSeeded;
    m_game.start(m_tileDraw ? m_tileDraw : board::TileDraw(std::ref(timeSeeded)));
    m_unfinished = records::GameEnd{currentPicture(), !game::isSolvable(m_game.board()),
                                    records::Outcome::Left, std::nullopt};
    for (int i = 0; i < grid::Standard.cellCount(); ++i) {
        const int t = m_game.board()[i];
        placeTile(t, i);
        tileImage(t)->setVisible(t == i);
    }
    tilePanel(grid::Standard.gapTile())->hide();
    Timer1->setInterval(gamerules::ClockInterval);
    describeBoard();
    // the game begins on the gap's cell, which the arrow keys slide tiles into
    m_client->announce(QString());
    m_client->setCurrentCell(m_game.positionOf(grid::Standard.gapTile()));
    m_client->setFocus(Qt::OtherFocusReason);
}

void TForm1::Timer1Timer()
{
    const game::TickOutcome tick = m_game.tick();
    if (tick.counted) {
        Panel20->setFontColor(colourOf(tick.colour));
        Panel20->setCaption(GameWords::timeCaption(m_game.seconds()));
        return;
    }
    // the end of a preview, or the first tick after a give-up
    for (int t = 0; t < grid::Standard.cellCount(); ++t)
        tileImage(t)->hide();
    Timer1->setInterval(0);
    describeBoard();
}

void TForm1::showResult(const game::Result &result)
{
    const QString headline = GameWords::headline(result);
    const QString timeLine = GameWords::timeLine(result.seconds);
    Form2->label1()->setCaption(headline);
    Form2->label2()->setCaption(timeLine);
    // The title bar stays empty, so the headline names the dialog for a screen reader,
    // which reads it and then the time line, a label of its own, when the dialog opens.
    Form2->setAccessibleName(headline);
}

void TForm1::GiveUp2Click()
{
    cancelHint();
    const game::Result result = m_game.giveUp();
    Sound(result.cue);
    EnableCommands(CommandState::Idle);
    showResult(result);
    recordGameEnd(records::Outcome::GivenUp);
    // the clock goes on behind the dialog: the game runs until it closes
    Form2->exec();
    m_game.giveUpClosed();
    describeBoard();
    tellRecordNotice();
}

void TForm1::Check()
{
    const records::Win played = winSoFar();
    const std::optional<game::Result> win = m_game.check();
    if (!win)
        return;
    recordGameEnd(records::Outcome::Won, played);
    Sound(win->cue);
    showResult(*win);
    tilePanel(grid::Standard.gapTile())->show();
    Timer1->setInterval(0);
    describeBoard();
    Form2->exec();
    EnableCommands(CommandState::Idle);
    tellRecordNotice();
}

void TForm1::Panel17Click()
{
    // not a win for the best times: the game counts as started only
    recordGameEnd(records::Outcome::Completed);
    m_game.completeNow();
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        placeTile(p, p);
        tileImage(p)->show();
    }
    Check();
}
