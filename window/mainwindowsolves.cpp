// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's solves as the player meets them again: copied to the clipboard as a
// line, pasted from it, and replayed on the board while the game waits.
#include "window/mainwindow.h"

#include "game/gamerules.h"
#include "game/solvemoves.h"
#include "game/solvenotation.h"
#include "screenreader/boardclient.h"
#include "screenreader/boardsentences.h"
#include "startup/startup.h"
#include "widgets/windowtimer.h"
#include "window/hintcontroller.h"
#include "window/replaycontroller.h"
#include "window/replaywindow.h"
#include "window/solverecorder.h"
#include "window/solvewords.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

void TForm1::setLastSolve(const game::SolveLog &log)
{
    m_lastSolve = log;
    CopySolve1->setEnabled(true);
}

void TForm1::copy(const game::SolveLog &log)
{
    if (log.thinned())
        return warn(SolveWords::movesNotKept());
    const std::optional<board::Board> deal = game::dealOf(log);
    if (!deal || game::firstIllegalMove(*deal, log.moves))
        return warn(SolveWords::movesDoNotFit());
    QGuiApplication::clipboard()->setText(game::formatSolve(log));
}

void TForm1::PasteSolve1Click()
{
    const game::ParsedSolve parsed = game::parseSolve(QGuiApplication::clipboard()->text());
    if (!parsed.log)
        return warn(SolveWords::notationFault(parsed));
    QMessageBox ask(QMessageBox::Question, startup::applicationTitle(),
                    SolveWords::pasteQuestion(*parsed.log), QMessageBox::Cancel, this);
    QPushButton *const replayButton =
        ask.addButton(SolveWords::replayButton(), QMessageBox::AcceptRole);
    QPushButton *const playButton =
        ask.addButton(SolveWords::playDealButton(), QMessageBox::AcceptRole);
    replayButton->setObjectName(QStringLiteral("ReplayPasted"));
    playButton->setObjectName(QStringLiteral("PlayPasted"));
    // a new game waits for the one running, as Start does
    playButton->setEnabled(Start1->isEnabled());
    // a solve given up at its deal has no move to play back
    replayButton->setEnabled(!parsed.log->moves.empty());
    ask.setDefaultButton(replayButton->isEnabled() ? replayButton : playButton);
    ask.exec();
    if (ask.clickedButton() == replayButton)
        replay(*parsed.log);
    else if (ask.clickedButton() == playButton)
        playDeal(*parsed.log);
}

// The game is played with the pictures of its side, a photo's too once they are cut.
void TForm1::playDeal(const game::SolveLog &log)
{
    const std::optional<board::Board> deal = game::dealOf(log);
    if (log.side == m_client->grid().side())
        return startGame(deal);
    chooseSide(log.side, [this, deal] { startGame(deal); });
}

void TForm1::chooseSide(int side, std::function<void()> then)
{
    if (side == m_client->grid().side())
        return;
    m_afterPictures = [this, side, then = std::move(then)] {
        // a photo cut for a side the player left would play on the board of another
        if (then && m_client->grid().side() == side)
            then();
    };
    if (auto *const size = findChild<QAction *>(QStringLiteral("Size%1").arg(side)))
        size->trigger();
}

void TForm1::warn(const QString &message)
{
    QMessageBox::warning(this, startup::applicationTitle(), message);
}

void TForm1::setReplayClock(ReplayClock *clock)
{
    m_replay->setClock(clock);
}

bool TForm1::replaying() const
{
    return m_replay->active();
}

void TForm1::replay(const game::SolveLog &log)
{
    if (log.thinned())
        return warn(SolveWords::movesNotKept());
    std::optional<game::Replay> played = game::Replay::of(log);
    if (!played)
        return warn(SolveWords::movesDoNotFit());
    if (log.side == m_client->grid().side())
        return beginReplay(std::move(*played));
    // another side only between games, as Board Size; it plays once its pictures are cut
    if (playing())
        return warn(SolveWords::otherSideDuringGame(log.side));
    chooseSide(log.side, [this, cut = std::move(*played)] { beginReplay(cut); });
}

void TForm1::bindReplay()
{
    connect(m_replay, &ReplayController::started, this, &TForm1::showReplayStart);
    connect(m_replay, &ReplayController::stepPlayed, this, &TForm1::showReplayStep);
    connect(m_replay, &ReplayController::finishedPlaying, this, &TForm1::showReplayEnd);
    connect(m_replay, &ReplayController::stopped, this, &TForm1::restoreAfterReplay);
    connect(m_replay, &ReplayController::solveSecondsChanged, this, [this](std::int32_t seconds) {
        m_counters->showTime(seconds, gamerules::clockColour(seconds));
    });
}

void TForm1::beginReplay(game::Replay replay)
{
    // a hint found for the game's board must not slide a tile of it meanwhile, and the
    // board's last glide ends before its panels are taken over
    m_hint->cancel();
    settleBoard();
    if (!m_replayWindow) {
        m_replayWindow = new ReplayWindow(this);
        connect(m_replayWindow, &ReplayWindow::pauseToggled, m_replay,
                &ReplayController::setPaused);
        connect(m_replayWindow, &ReplayWindow::stepClicked, m_replay, &ReplayController::step);
        connect(m_replayWindow, &ReplayWindow::stopClicked, m_replay, &ReplayController::stop);
        connect(m_replayWindow, &ReplayWindow::paceChosen, m_replay, &ReplayController::setPace);
        connect(m_replay, &ReplayController::pausedChanged, m_replayWindow,
                &ReplayWindow::showPaused);
    }
    m_replay->begin(std::move(replay), m_replayWindow->pace());
}

void TForm1::showReplayStart()
{
    m_beforeReplay = BeforeReplay{m_view->shown(), m_counters->shown(), Timer1->interval(),
                                  m_client->currentCell()};
    // the game's clock waits while the board shows another game, and its solve's time too
    Timer1->setInterval(0);
    m_recorder->pause();
    const board::Board &deal = m_replay->replay().deal();
    m_view->showDeal(deal);
    m_view->setGapShown(false);
    m_counters->showStart();
    m_client->cellsChanged();
    m_client->announce(QString());
    m_replayWindow->showFinished(false);
    m_replayWindow->move(replayWindowPlace());
    m_replayWindow->show();
    // again once its frame is known
    m_replayWindow->move(replayWindowPlace());
    m_replayWindow->raise();
    m_replayWindow->activateWindow();
    m_replayWindow->findChild<QPushButton *>(QStringLiteral("ReplayPause"))->setFocus();
}

// A step shows as the player's slide showed: the tiles placed, the cue, the pictures, the
// move counter at the solve's count, and the sentence for a screen reader; the clock
// follows solveSecondsChanged.
void TForm1::showReplayStep(std::size_t k)
{
    const game::Replay &replay = m_replay->replay();
    const game::ReplayStep &step = replay.step(k);
    for (const game::TileSlide &moved : step.slides)
        m_view->placeTile(moved.slide.tile, moved.slide.to);
    const grid::SquareGrid &grid = replay.deal().grid();
    m_view->placeTile(grid.gapTile(), step.slides.back().slide.from);
    Sound(step.cue);
    for (const game::TileSlide &moved : step.slides)
        m_view->setPictureShown(moved.slide.tile, moved.pictureShown);
    const std::int32_t moves = replay.movesAfter(k + 1);
    m_counters->showMoves(std::int16_t(moves));
    m_client->cellsChanged();
    const QString sentence = step.slides.size() > 1
                                 ? BoardSentences::movedLine(step.slides, grid)
                                 : BoardSentences::moved(step.slides.front().slide,
                                                         step.slides.front().pictureShown, grid);
    m_client->announce(sentence + u' ' + BoardSentences::moveCount(std::int16_t(moves)));
}

// Beside the window, or as near it as the screen allows: a large window leaves no room.
QPoint TForm1::replayWindowPlace() const
{
    const QRect room = screen()->availableGeometry();
    QRect place(frameGeometry().topRight() + QPoint(8, 0), m_replayWindow->frameGeometry().size());
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    return {std::max(place.left(), room.left()), std::max(place.top(), room.top())};
}

void TForm1::showReplayEnd()
{
    const game::Replay &replay = m_replay->replay();
    if (const std::optional<game::Cue> cue = replay.endCue())
        Sound(*cue);
    if (board::isSolved(replay.boardAfter(replay.stepCount())))
        m_view->setGapShown(true);
    m_client->cellsChanged();
    m_replayWindow->showFinished(true);
}

void TForm1::endReplay()
{
    m_replay->stop();
}

void TForm1::restoreAfterReplay()
{
    if (!m_beforeReplay)
        return;
    const BeforeReplay before = *std::exchange(m_beforeReplay, std::nullopt);
    m_view->show(before.board);
    m_counters->show(before.counters);
    Timer1->setInterval(before.timerInterval);
    m_recorder->resume();
    m_replayWindow->hide();
    m_client->cellsChanged();
    m_client->announce(QString());
    m_client->setCurrentCell(before.currentCell);
    if (isVisible())
        m_client->setFocus(Qt::OtherFocusReason);
}
