// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's named handlers and operations: each asks the game controller what
// a command does and hands the answer to the parts that show it.
#include "window/mainwindow.h"

#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"
#include "game/gamerules.h"
#include "game/solvability.h"
#include "screenreader/boardclient.h"
#include "screenreader/boardsentences.h"
#include "sound/mediaplayer.h"
#include "startup/datafolders.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/boardview.h"
#include "window/gamewords.h"
#include "window/hintcontroller.h"
#include "window/hintmark.h"
#include "window/picturesource.h"
#include "window/recordkeeper.h"
#include "window/slideanimation.h"
#include "window/solvefigures.h"
#include "window/solverecorder.h"
#include "window/statuscounters.h"

#include <QAction>

namespace {

void showResult(TForm2 &dialog, const game::Result &result)
{
    const QString headline = GameWords::headline(result);
    dialog.label1()->setCaption(headline);
    dialog.label2()->setCaption(GameWords::timeLine(result.seconds));
    // The title bar stays empty, so the headline names the dialog for a screen reader,
    // which reads it and then the time line, a label of its own, when the dialog opens.
    dialog.setAccessibleName(headline);
}

} // namespace

void TForm1::FormCreate()
{
    m_game->loaded();
    GiveUp2->setEnabled(false); // and with it the button that shares the action
    Timer1->setInterval(0);
    Setpanel();
    // the preview's two seconds count from here, once every picture is loaded
    Timer1->setInterval(gamerules::PreviewInterval);
}

void TForm1::FormActivate()
{
    // The cue folder is looked up afresh each time, as the program may have moved.
    SoundDir = datafolders::soundFolder();
}

void TForm1::Setpanel()
{
    settleBoard();
    m_game->resetBoard();
    m_view->resetTiles();
    const TileResolution resolution{m_view->pictureSize(), m_view->pictureRatio()};
    m_view->showPictures(m_pictures->readSet(resolution.size), resolution);
    m_client->cellsChanged();
}

std::uint8_t TForm1::Where(int tile) const
{
    return std::uint8_t(m_view->cellOf(tile));
}

// The panel's cell is read once a glide has put it there.
void TForm1::PanelClick(int number)
{
    if (replaying())
        return;
    settleBoard();
    Changepos(Where(number - 1));
}

void TForm1::Changepos(std::uint8_t p)
{
    const int tile = game().board()[p];
    play(m_game->click(p), BoardSentences::cannotMove(tile));
}

// What a slide or a refusal did is told at once, with the counters.
void TForm1::play(const game::ClickOutcome &outcome, const QString &refusal)
{
    if (outcome.ignored)
        return;
    if (outcome.slide) {
        // a hint searched on the board before this slide no longer fits it
        m_hint->cancel();
        m_recorder->moved(outcome);
        AfterMove(outcome);
    } else if (outcome.cue)
        Sound(*outcome.cue); // the tile has no gap beside it
    m_client->cellsChanged();
    const grid::SquareGrid &grid = game().board().grid();
    const QString sentence =
        !outcome.slide ? refusal
        : outcome.slides.size() > 1
            ? BoardSentences::movedLine(outcome.slides, grid)
            : BoardSentences::moved(*outcome.slide, outcome.pictureShown, grid);
    m_client->announce(sentence + u' ' + BoardSentences::moveCount(moves()));
    Check();
}

void TForm1::settleBoard()
{
    m_slides->finish();
    m_hintMark->clear();
}

// A glide is drawing only: once it ends, the board says where every panel stands.
void TForm1::placeFromBoard()
{
    const board::Board &board = game().board();
    for (int p = 0; p < board.grid().cellCount(); ++p)
        m_view->placeTile(board[std::size_t(p)], p);
}

// The slid tiles and the gap are placed from the board, and the slid ones glide there
// when slides are animated; the one cue starts before the tiles' pictures change.
void TForm1::AfterMove(const game::ClickOutcome &outcome)
{
    std::vector<SlideAnimation::Glide> glides;
    for (const game::TileSlide &moved : outcome.slides) {
        QWidget *const panel = m_view->panel(moved.slide.tile);
        glides.push_back({panel, panel->pos()});
        m_view->placeTile(moved.slide.tile, moved.slide.to);
    }
    // the gap stands where the clicked tile stood
    m_view->placeTile(game().board().grid().gapTile(), outcome.slide->from);
    m_slides->glide(glides);
    Sound(*outcome.cue);
    for (const game::TileSlide &moved : outcome.slides)
        m_view->setPictureShown(moved.slide.tile, moved.pictureShown);
    m_counters->showMoves(moves());
}

void TForm1::Check()
{
    const records::Win played = m_records->winSoFar(game());
    const std::optional<game::Result> win = m_game->check();
    if (!win)
        return;
    const std::optional<game::SolveLog> solve = m_recorder->finish(game::SolveEnd::Solved);
    m_records->ended(records::Outcome::Won, played, solve);
    if (solve)
        m_figures->show(*solve);
    Sound(win->cue);
    showResult(*Form2, *win);
    m_view->setGapShown(true);
    Timer1->setInterval(0);
    m_client->cellsChanged();
    Form2->exec();
    m_game->winSeen();
    // said once the result dialog, which a screen reader reads whole, has closed
    if (solve)
        m_client->announce(SolveFigures::spoken(*solve));
    m_records->tellNotice();
}

void TForm1::Sound(game::Cue cue)
{
    const QString name = QString::fromLatin1(game::cueFileName(cue));
    Q_EMIT soundRequested(name);
    MediaPlayer1->setFileName(SoundDir + u'/' + name);
    if (MediaPlayer1->open())
        MediaPlayer1->play();
}

void TForm1::beginPreview()
{
    m_game->loaded();
    m_recorder->drop();
    // a preview still running keeps its own end: the interval is already set
    Timer1->setInterval(gamerules::PreviewInterval);
    m_view->setGapShown(true);
    m_counters->showPreview(moves(), seconds());
}

void TForm1::Panel17Click()
{
    endReplay();
    settleBoard();
    // not a win for the best times: the game counts as started only
    m_recorder->drop();
    m_records->ended(records::Outcome::Completed);
    m_game->completeNow();
    m_view->resetTiles();
    m_view->setPicturesShown(true);
    Check();
}

void TForm1::Timer1Timer()
{
    const game::TickOutcome tick = m_game->tick();
    if (tick.counted) {
        m_counters->showTime(seconds(), tick.colour);
        return;
    }
    // the end of a preview, or the first tick after a give-up
    m_view->setPicturesShown(false);
    Timer1->setInterval(0);
    m_client->cellsChanged();
}

void TForm1::Load1Click()
{
    settleBoard();
    m_pictures->choose();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Start1Click()
{
    startGame(std::nullopt);
}

void TForm1::startGame(const std::optional<board::Board> &deal)
{
    endReplay();
    m_afterPictures = {};
    settleBoard();
    // the game is played with the pictures it starts with
    m_pictures->cancelPhoto();
    m_counters->showStart();
    m_figures->clear();
    if (deal)
        m_game->startOn(*deal);
    else
        m_game->start();
    m_recorder->dealt(m_hint->solver());
    m_records->started(m_pictures->currentPicture(), !game::isSolvable(game().board()),
                       game().board().grid().side());
    m_view->showDeal(game().board());
    m_view->setGapShown(false);
    Timer1->setInterval(gamerules::ClockInterval);
    m_client->cellsChanged();
    // the game begins on the gap's cell, which the arrow keys slide tiles into
    m_client->announce(QString());
    m_client->setCurrentCell(game().positionOf(game().board().grid().gapTile()));
    m_client->setFocus(Qt::OtherFocusReason);
}

void TForm1::GiveUp2Click()
{
    endReplay();
    settleBoard();
    const game::Result result = m_game->giveUp();
    Sound(result.cue);
    showResult(*Form2, result);
    m_records->ended(records::Outcome::GivenUp, std::nullopt,
                     m_recorder->finish(game::SolveEnd::GivenUp));
    // the clock goes on behind the dialog: the game runs until it closes
    Form2->exec();
    m_game->giveUpClosed();
    m_client->cellsChanged();
    m_records->tellNotice();
}

void TForm1::Comment1Click()
{
    if (const std::optional<QStringList> lines = m_pictures->commentLines()) {
        Form3->setLines(*lines);
        Form3->exec();
    }
}

void TForm1::About1Click()
{
    AboutBox->exec();
}
