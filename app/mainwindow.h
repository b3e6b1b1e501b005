// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/boardclient.h"
#include "app/tiledirectory.h"
#include "game/gamemodel.h"
#include "records/recordstore.h"
#include "widgets/windowondemand.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class HintDialog;
class HintSearch;
class Image;
class Label;
class MediaPlayer;
class OpenDialog;
class PhotoLoader;
struct PhotoTiles;
class Panel;
class QAction;
class QMenu;
class QMenuBar;
class SpeedButton;
class BestTimesWindow;
class TAboutBox;
class TForm2;
class TForm3;
class WindowTimer;

enum class CommandState { Idle, Playing };

// The main window: tool bar, board, status bar and menu, and every command of the
// game. It is laid out in screen pixels and never scaled.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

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

    const game::GameModel &game() const { return m_game; }
    bool playing() const { return m_game.playing(); }
    std::int32_t seconds() const { return m_game.seconds(); }
    std::int16_t moves() const { return m_game.moves(); }
    const board::Board &boardState() const { return m_game.board(); }
    QString baseName() const { return BaseName; }
    QString soundDir() const { return SoundDir; }
    WindowTimer *timer() const { return Timer1; }
    OpenDialog *openDialog() const { return OpenDialog1; }

    // Where Start draws its tiles from; tests supply their own draws.
    void setTileDraw(board::TileDraw draw) { m_tileDraw = std::move(draw); }
    // Where Hint reads the solver's tables; tests supply damaged ones.
    void setSolverTables(const QString &path);

Q_SIGNALS:
    // Every cue asked for, whether or not it can be heard.
    void soundRequested(const QString &name);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A list file or a picture dropped on the window is loaded as Load would.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Named operations of the window.
    void Setpanel();
    std::uint8_t Where(const QString &panelName) const;
    void Changepos(std::uint8_t p);
    void Check();
    void Sound(const QString &name);
    void Sound(game::Cue cue);
    void EnableCommands(CommandState state);

    // Event handlers.
    void FormCreate();
    void FormActivate();
    void PanelClick(int number); // tile panel, label or picture number 1..15
    void Panel17Click();
    void Timer1Timer();
    // Each tool-bar button shares its menu item's action, so it does what the menu
    // command does by construction.
    void Load1Click();
    void Exit1Click();
    void Start1Click();
    void GiveUp2Click();
    void Comment1Click();
    void About1Click();

    // Replaces the lines of the comment window and shows it until it is closed.
    void showComment(const QStringList &lines);

    template <typename T> T *own(T *component, const QString &name);
    void createTiles(QWidget *client);
    void createStatusBar(QWidget *client);
    void createToolBar(QWidget *client);
    void createMenu();
    void createGameAids();
    void createHintSearch();
    void cancelHint();
    void Hint1Click();
    void Undo1Click();
    void hintFound(const board::Board &searched, int click, int length);
    void showHintMessage(const QStringList &lines);
    void showMovesLeft(std::optional<int> moves);
    void bindEvents();
    void buildTileDirectory();
    void alignBars();
    void play(const game::ClickOutcome &outcome, const QString &refusal);
    void AfterMove(const game::ClickOutcome &outcome);
    bool boardKeyPressed(int key);
    void describeBoard();
    BoardClient::CellText cellText(int position) const;
    void placeTile(int tile, int position);
    void showResult(const game::Result &result);
    void resetTiles();
    void applyPictures(const std::vector<std::optional<QImage>> &pictures, int ratio);
    int pictureRatio() const;
    void loadChosen(const QString &path);
    void loadPhoto(const QString &path);
    void showPhoto(const QString &path, const PhotoTiles &photo);
    void refusePhoto(const QString &path, const QString &reason);
    void loadDropped(const QByteArray &nativePath);
    void beginPreview();

    void BestTimes1Click();
    QString currentPicture() const;
    records::Win winSoFar() const;
    // Adds the game being played, which ended so, to the records (once).
    void recordGameEnd(records::Outcome outcome, std::optional<records::Win> win = {});
    // Tells of a records file set aside or a result not kept, once.
    void tellRecordNotice(QWidget *over = nullptr);
    void showRecords();
    void clearRecords();

    std::vector<QObject *> m_components;
    TileDirectory m_directory;
    board::TileDraw m_tileDraw;

    // The board and the game state; the panels are placed from its board.
    game::GameModel m_game;
    // The current picture set and the folder of the cues.
    QString BaseName;
    // A photo loaded in place of a set: what Comment tells of it.
    struct Photo {
        QString fileName;
        QSize pixelSize;
        QString folder;
    };
    std::optional<Photo> m_photo;
    // Reads a chosen photo off the window's thread; a later choice or Start drops it.
    PhotoLoader *m_photoLoader = nullptr;
    QString SoundDir;

    BoardClient *m_client = nullptr;
    Panel *Panel17 = nullptr;
    Panel *Panel18 = nullptr;
    Panel *Panel19 = nullptr;
    Panel *Panel20 = nullptr;
    MediaPlayer *MediaPlayer1 = nullptr;
    SpeedButton *LoadBtn = nullptr;
    SpeedButton *StartBtn = nullptr;
    SpeedButton *GiveUpbtn = nullptr;
    SpeedButton *ExitBtn = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *Load1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Game1 = nullptr;
    QAction *Start1 = nullptr;
    QAction *GiveUp2 = nullptr;
    QAction *Comment1 = nullptr;
    QAction *About1 = nullptr;
    // Added after the window's own components, and not among them.
    QAction *Hint1 = nullptr;
    QAction *Undo1 = nullptr;
    Label *m_movesLeft = nullptr;
    HintSearch *m_hintSearch = nullptr;
    HintDialog *m_hintDialog = nullptr;
    WindowTimer *Timer1 = nullptr;
    OpenDialog *OpenDialog1 = nullptr;

    WindowOnDemand<TAboutBox> AboutBox;
    WindowOnDemand<TForm2> Form2;
    WindowOnDemand<TForm3> Form3;

    // The best times and counts, and what the game being played adds to them.
    QAction *BestTimes1 = nullptr;
    BestTimesWindow *m_bestTimes = nullptr;
    records::RecordStore m_records;
    std::optional<records::GameEnd> m_unfinished;
    std::optional<records::Win> m_latestWin;
    std::optional<records::SaveResult> m_recordNotice;
};
