// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/replay.h"
#include "game/solvelog.h"
#include "widgets/windowondemand.h"
#include "window/boardview.h"
#include "window/gamecontroller.h"
#include "window/statuscounters.h"
#include "window/tiledirectory.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class BoardClient;
class BoardSurround;
class BoardView;
class HintController;
class HintMark;
class Image;
class Label;
class MediaPlayer;
class OpenDialog;
class OptionsMenu;
class Panel;
class PictureSource;
class QAction;
class QTimer;
class RecordKeeper;
class ReplayClock;
class ReplayController;
class ReplayWindow;
class SolveFigures;
class SolveRecorder;
class SlideAnimation;
class TAboutBox;
class TForm2;
class TForm3;
class ToolBar;
class WindowTimer;

// The main window, in screen pixels and never scaled: its actions and menus, connected
// to the parts that do the work (board view, counters, hint, pictures, records).
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    // The secondary windows, made by their owner when first shown.
    void attachSecondaryWindows(WindowOnDemand<TAboutBox> aboutBox, WindowOnDemand<TForm2> form2,
                                WindowOnDemand<TForm3> form3);

    // The components the window owns, in the order they were made.
    int componentCount() const { return static_cast<int>(m_components.size()); }
    QObject *component(int position) const { return m_components.at(position); }
    const TileDirectory &tileDirectory() const { return m_directory; }
    Panel *tilePanel(int tile) const;
    Label *tileLabel(int tile) const;
    Image *tileImage(int tile) const;

    const game::GameModel &game() const { return m_game->model(); }
    bool playing() const { return game().playing(); }
    std::int32_t seconds() const { return game().seconds(); }
    std::int16_t moves() const { return game().moves(); }
    const board::Board &boardState() const { return game().board(); }
    QString baseName() const;
    QString soundDir() const { return SoundDir; }
    WindowTimer *timer() const { return Timer1; }
    OpenDialog *openDialog() const;

    // Tests supply the draws Start deals from, and damaged tables for Hint.
    void setTileDraw(board::TileDraw draw) { m_game->setTileDraw(std::move(draw)); }
    void setSolverTables(const QString &path);
    // Tests keep a replay's time by a clock of their own.
    void setReplayClock(ReplayClock *clock);
    // Whether the board shows a replay rather than the game.
    bool replaying() const;
    // What logs every game move by move; tests give it their clock.
    SolveRecorder *solveRecorder() const { return m_recorder; }

public Q_SLOTS:
    // The solve just finished: Copy Last Solve copies it from now on.
    void setLastSolve(const game::SolveLog &log);
    // Plays the solve back on the board from its deal, the game kept as it is meanwhile.
    void replay(const game::SolveLog &log);
    // Puts the solve on the clipboard as its line of text.
    void copy(const game::SolveLog &log);

Q_SIGNALS:
    // Every cue asked for, whether or not it can be heard.
    void soundRequested(const QString &name);
    // A game won by sliding or given up, move by move, as the records keep it.
    void solveFinished(const game::SolveLog &log);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void bindEvents();
    void bindOptions();
    // The window at the size the options keep; the bars, the board and its surround
    // fitted to the client area; the size kept again.
    void restoreSize();
    void layOut();
    void resamplePictures();
    void resampleOnceSettled();
    void keepSize();

    // Named operations and handlers of the window.
    void FormCreate();
    void FormActivate();
    void Setpanel();
    std::uint8_t Where(int tile) const;
    void PanelClick(int number); // tile number 1..15, by its panel, label or picture
    void Changepos(std::uint8_t p);
    // What comes first of every input: a slide still gliding ends, and the hint's mark goes.
    void settleBoard();
    // Every tile's panel on the cell the board has it on.
    void placeFromBoard();
    // A board of this side, its tiles made afresh, no game; the picture is cut again
    // when cutPicture (at start-up the first Setpanel reads it).
    void setSide(int side, bool cutPicture);
    void setPicturesOnEveryTile(bool on);
    void play(const game::ClickOutcome &outcome, const QString &refusal);
    void AfterMove(const game::ClickOutcome &outcome);
    void Check();
    void Sound(game::Cue cue);
    void beginPreview();
    void Panel17Click();
    void Timer1Timer();
    void Load1Click();
    void Exit1Click();
    void Start1Click();
    void GiveUp2Click();
    void Comment1Click();
    void About1Click();
    void PasteSolve1Click();
    // A new game on the solve's deal, on a board of its side.
    void playDeal(const game::SolveLog &log);
    // Start, on a deal the draws give or on exactly this one.
    void startGame(const std::optional<board::Board> &deal);
    // The board of this side, as Board Size chooses it; then, once its pictures are cut
    // (a photo's come later), what waits for them, unless another side came meanwhile.
    void chooseSide(int side, std::function<void()> then);
    void warn(const QString &message);
    void bindReplay();
    void beginReplay(game::Replay replay);
    void showReplayStart();
    QPoint replayWindowPlace() const;
    void showReplayStep(std::size_t k);
    void showReplayEnd();
    // Any command of the game ends a replay first, and the board shows the game again.
    void endReplay();
    void restoreAfterReplay();

    std::vector<QObject *> m_components;
    TileDirectory m_directory;
    GameController *m_game;
    BoardClient *m_client;
    BoardView *m_view = nullptr;
    BoardSurround *m_surround = nullptr;
    // a resize settles before the pictures are read again for the tiles' new size
    QTimer *m_resizeSettled = nullptr;
    StatusCounters *m_counters = nullptr;
    MediaPlayer *MediaPlayer1 = nullptr;
    ToolBar *m_toolBar = nullptr;
    QAction *Load1 = nullptr, *Exit1 = nullptr, *Start1 = nullptr, *GiveUp2 = nullptr;
    QAction *Comment1 = nullptr, *About1 = nullptr;
    // Added after the window's own components, and not among them.
    QAction *Hint1 = nullptr, *Undo1 = nullptr, *BestTimes1 = nullptr;
    QAction *CopySolve1 = nullptr, *PasteSolve1 = nullptr;
    QAction *LoadPhoto1 = nullptr;
    HintController *m_hint = nullptr;
    HintMark *m_hintMark = nullptr;
    SlideAnimation *m_slides = nullptr;
    OptionsMenu *m_optionsMenu = nullptr;
    WindowTimer *Timer1 = nullptr;
    PictureSource *m_pictures = nullptr;
    RecordKeeper *m_records = nullptr;
    ReplayController *m_replay = nullptr;
    ReplayWindow *m_replayWindow = nullptr; // made at the first replay
    std::optional<game::SolveLog> m_lastSolve;
    // What the window showed when the replay began, shown again when it ends.
    struct BeforeReplay {
        BoardView::Shown board;
        StatusCounters::Shown counters;
        int timerInterval;
        int currentCell;
    };
    std::optional<BeforeReplay> m_beforeReplay;
    // What waits for the pictures cut for a new side (a photo's come later).
    std::function<void()> m_afterPictures;
    SolveRecorder *m_recorder = nullptr;
    SolveFigures *m_figures = nullptr;
    QString SoundDir; // the cues' folder, looked up at every activation
    WindowOnDemand<TAboutBox> AboutBox;
    WindowOnDemand<TForm2> Form2;
    WindowOnDemand<TForm3> Form3;
};
