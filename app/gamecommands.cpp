// The main window's game flow: Start, the clock, Give Up, the win test and the
// instant completion.
#include "widgets/colours.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "app/mainwindow.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/windowtimer.h"
#include "game/countertext.h"
#include "game/gamerules.h"
#include "dialogs/resultdialog.h"

#include <QAction>

namespace {

using colours::Black;
using colours::Green;
using colours::Red;
using colours::Yellow;

QColor colourOf(gamerules::ClockColour colour)
{
    switch (colour) {
    case gamerules::ClockColour::Green:
        return Green;
    case gamerules::ClockColour::Yellow:
        return Yellow;
    case gamerules::ClockColour::Red:
        return Red;
    }
    return Green;
}

} // namespace

void TForm1::EnableCommands(CommandState state)
{
    const bool idle = state == CommandState::Idle;
    Load1->setEnabled(idle);
    LoadBtn->setEnabled(idle);
    Exit1->setEnabled(idle);
    ExitBtn->setEnabled(idle);
    Start1->setEnabled(idle);
    StartBtn->setEnabled(idle);
    GiveUp2->setEnabled(!idle);
    GiveUpbtn->setEnabled(!idle);
}

void TForm1::Start1Click()
{
    Seconds = 0;
    Moves = 0;
    Panel19->setFontColor(Black);
    Panel19->setCaption(moveCaption(Moves));
    Panel20->setFontColor(Green);
    Panel20->setCaption(timeCaption(Seconds));
    EnableCommands(CommandState::Playing);

    // a fresh time-of-day seed for every game, unless a test supplies the draws
    board::TimeSeededDraw timeSeeded;
    const board::TileDraw draw = m_tileDraw ? m_tileDraw : board::TileDraw(std::ref(timeSeeded));
    Board = board::shuffled(draw);
    for (int i = 0; i < board::CellCount; ++i) {
        const int t = Board[i];
        placeTile(t, i);
        tileImage(t)->setVisible(t == i);
    }
    tilePanel(board::GapTile)->hide();
    Playing = true;
    Timer1->setInterval(gamerules::ClockInterval);
}

void TForm1::Timer1Timer()
{
    if (Playing) {
        ++Seconds;
        Panel20->setFontColor(colourOf(gamerules::clockColour(Seconds)));
        Panel20->setCaption(timeCaption(Seconds));
        return;
    }
    // the end of a preview, or the first tick after a give-up
    for (int t = 0; t < board::CellCount; ++t)
        tileImage(t)->hide();
    Timer1->setInterval(0);
}

void TForm1::GiveUp2Click()
{
    Sound(QStringLiteral("Chimes.wav"));
    EnableCommands(CommandState::Idle);
    Form2->label1()->setCaption(gamerules::giveUpHeadline(Seconds));
    Form2->label2()->setCaption(gamerules::timeLine(Seconds));
    // the clock goes on behind the dialog: Playing is still set until it closes
    Form2->exec();
    Seconds = 0;
    Moves = 0;
    Playing = false;
}

void TForm1::Check()
{
    if (!board::isSolved(Board))
        return;
    Sound(QStringLiteral("Tada.wav"));
    Form2->label1()->setCaption(gamerules::winHeadline());
    Form2->label2()->setCaption(gamerules::timeLine(Seconds));
    tilePanel(board::GapTile)->show();
    Moves = 0;
    Seconds = 0;
    Playing = false;
    Timer1->setInterval(0);
    Form2->exec();
    EnableCommands(CommandState::Idle);
}

void TForm1::Panel17Click()
{
    for (int p = 0; p < board::CellCount; ++p) {
        Board[p] = static_cast<std::int16_t>(p);
        placeTile(p, p);
        tileImage(p)->show();
    }
    Check();
}
