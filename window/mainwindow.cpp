// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's making and wiring: its parts, the actions, the menus and their
// connections, and the window's own events.
#include "window/mainwindow.h"

#include "game/board.h"
#include "picturesets/opendialog.h"
#include "screenreader/boardaccessible.h"
#include "screenreader/boardclient.h"
#include "screenreader/boardsentences.h"
#include "sound/mediaplayer.h"
#include "widgets/colours.h"
#include "widgets/designpalette.h"
#include "widgets/fonts.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/boardgeometry.h"
#include "window/boardsurround.h"
#include "window/boardview.h"
#include "window/hintcontroller.h"
#include "window/hintmark.h"
#include "window/optionsmenu.h"
#include "window/picturesource.h"
#include "window/recordkeeper.h"
#include "window/replaycontroller.h"
#include "window/replaywindow.h"
#include "window/slideanimation.h"
#include "window/solvefigures.h"
#include "window/solverecorder.h"
#include "window/statuscounters.h"
#include "window/toolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QSize ClientSize = boardgeometry::FirstClientSize;
static_assert(ClientSize == QSize(323, 386));
// Long enough for a window manager's drag to have moved on, short enough to read as
// the end of the resize.
constexpr int ResizeSettleMs = 150;

ComponentKind kindOf(QObject *component)
{
    if (qobject_cast<Panel *>(component))
        return ComponentKind::Panel;
    if (qobject_cast<Image *>(component))
        return ComponentKind::Image;
    if (qobject_cast<Label *>(component))
        return ComponentKind::Label;
    return ComponentKind::Other;
}

// An arrow key moves the tile beside the gap into it (Up the tile below the gap).
std::optional<board::Direction> directionOfKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return board::Direction::Up;
    case Qt::Key_Down:
        return board::Direction::Down;
    case Qt::Key_Left:
        return board::Direction::Left;
    case Qt::Key_Right:
        return board::Direction::Right;
    default:
        return std::nullopt;
    }
}

// The kept client size, when it is no smaller than the first and the screen's work
// area holds it with the menu bar; otherwise the first size.
QSize restoredClientSize(QSize kept, int menuBarHeight, const QScreen *screen)
{
    if (!kept.isValid() || kept.boundedTo(ClientSize) != ClientSize)
        return ClientSize;
    const QSize outer(kept.width(), kept.height() + menuBarHeight);
    if (screen && outer.boundedTo(screen->availableGeometry().size()) != outer)
        return ClientSize;
    return kept;
}

// The window's list of its components, in the order they were made.
void own(std::vector<QObject *> &list, const QObjectList &components)
{
    list.insert(list.end(), components.cbegin(), components.cend());
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_game(new GameController(this))
    , m_client(new BoardClient(this))
{
    setObjectName(QStringLiteral("Form1"));
    //: The main window's title: a name, kept unless your script needs it written otherwise.
    setWindowTitle(tr("Tilorama 15"));

    boardaccessible::install(m_client);
    m_client->setObjectName(QStringLiteral("Board"));
    //: What a screen reader calls the board.
    m_client->setAccessibleName(tr("Board"));
    m_client->setCellGeometry([this](int position) { return m_view->cellRect(position); });
    // the board takes the arrow keys while a game runs
    m_client->setFocusPolicy(Qt::StrongFocus);
    m_client->setAutoFillBackground(true);
    // the board, the bars and the counters keep their own colours on a dark desktop
    holdDesignColours(*m_client, colours::Grey);
    m_client->setFont(fonts::system(17));
    setCentralWidget(m_client);
    m_client->setMinimumSize(ClientSize);

    m_surround = new BoardSurround(m_client);
    m_view = new BoardView(m_client);
    own(m_components, m_view->components());
    m_slides = new SlideAnimation(this);
    m_hintMark = new HintMark(this);
    m_counters = new StatusCounters(m_client);
    own(m_components, m_counters->components());
    MediaPlayer1 = new MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    own(m_components, {MediaPlayer1});
    m_toolBar = new ToolBar(m_client);
    own(m_components, m_toolBar->components());
    createMenu();
    Timer1 = new WindowTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    own(m_components, {Timer1});
    m_pictures = new PictureSource(this);
    own(m_components, m_pictures->components());
    m_records = new RecordKeeper(this);
    m_replay = new ReplayController(this);
    setAcceptDrops(true);

    m_resizeSettled = new QTimer(this);
    m_resizeSettled->setObjectName(QStringLiteral("resizeSettled"));
    m_resizeSettled->setSingleShot(true);
    m_resizeSettled->setInterval(ResizeSettleMs);

    bindEvents();
    m_client->installEventFilter(this);
    restoreSize();
    layOut();

    std::vector<ComponentKind> kinds;
    for (QObject *component : m_components)
        kinds.push_back(kindOf(component));
    m_directory = buildTileDirectory(kinds);
    // the board the options keep, before the first picture is read for it
    setSide(m_optionsMenu->options().side, false);
    bindOptions();
    FormCreate();
}

void TForm1::createMenu()
{
    auto *const mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(mainMenu);
    own(m_components, {mainMenu});
    const auto menu = [this, mainMenu](const QString &name, const QString &caption) {
        auto *const made = new QMenu(caption, mainMenu);
        made->setObjectName(name);
        mainMenu->addMenu(made);
        own(m_components, {made});
        return made;
    };
    const auto item = [this](QAction *action, const QString &name) {
        action->setObjectName(name);
        own(m_components, {action});
        return action;
    };
    QMenu *const file = menu(QStringLiteral("File1"), tr("&File"));
    Load1 = item(file->addAction(tr("&Load")), QStringLiteral("Load1"));
    item(file->addSeparator(), QStringLiteral("N1"));
    Exit1 = item(file->addAction(tr("E&xit")), QStringLiteral("Exit1"));
    QMenu *const gameMenu = menu(QStringLiteral("Game1"), tr("&Game"));
    Start1 = item(gameMenu->addAction(tr("&Start")), QStringLiteral("Start1"));
    GiveUp2 = item(gameMenu->addAction(tr("&Give Up")), QStringLiteral("GiveUp2"));
    item(gameMenu->addSeparator(), QStringLiteral("N2"));
    Comment1 = item(gameMenu->addAction(tr("&Comment")), QStringLiteral("Comment1"));
    //: A command of its own on the menu bar, which shows the about box.
    About1 = item(mainMenu->addAction(tr("&About")), QStringLiteral("About1"));

    // Game items beyond the window's own, after a separator of their own.
    gameMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    Hint1 = gameMenu->addAction(tr("&Hint"));
    Hint1->setObjectName(QStringLiteral("Hint1"));
    Hint1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Hint1->setEnabled(false);
    Undo1 = gameMenu->addAction(tr("&Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Undo1->setEnabled(false);
    BestTimes1 = gameMenu->addAction(tr("&Best Times"));
    BestTimes1->setObjectName(QStringLiteral("BestTimes1"));
    // File's own beyond the window's, after a separator of their own, so the window's
    // items keep their places, by mouse and by arrow key alike.
    file->addSeparator()->setObjectName(QStringLiteral("N5"));
    LoadPhoto1 = file->addAction(tr("Load &Photo..."));
    LoadPhoto1->setObjectName(QStringLiteral("LoadPhoto1"));
    m_hint = new HintController(m_game->model(), m_toolBar->bar(), this);
    m_figures = new SolveFigures(m_toolBar->bar());
    m_recorder = new SolveRecorder(m_game->model(), this);
    m_hint->setGiveUp(GiveUp2);
    m_optionsMenu = new OptionsMenu(gameMenu, settings::OptionStore::standardFolder(), this);

    gameMenu->addSeparator()->setObjectName(QStringLiteral("N5"));
    //: Puts the solve finished last on the clipboard as one line of text.
    CopySolve1 = gameMenu->addAction(tr("C&opy Last Solve"));
    CopySolve1->setObjectName(QStringLiteral("CopySolve1"));
    CopySolve1->setEnabled(false);
    //: Reads a solve's line from the clipboard, to replay it or play its deal.
    PasteSolve1 = gameMenu->addAction(tr("Pas&te Solve"));
    PasteSolve1->setObjectName(QStringLiteral("PasteSolve1"));
}

void TForm1::bindEvents()
{
    m_toolBar->setCommands(Load1, Start1, GiveUp2, Exit1);
    connect(Load1, &QAction::triggered, this, &TForm1::Load1Click);
    connect(LoadPhoto1, &QAction::triggered, m_pictures, &PictureSource::choosePhoto);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(GiveUp2, &QAction::triggered, this, &TForm1::GiveUp2Click);
    connect(Comment1, &QAction::triggered, this, &TForm1::Comment1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Hint1, &QAction::triggered, this, [this] {
        endReplay();
        settleBoard();
        if (!playing())
            return;
        m_game->hintRequested();
        m_hint->ask();
    });
    connect(Undo1, &QAction::triggered, this, [this] {
        endReplay();
        settleBoard();
        play(m_game->undo(), BoardSentences::nothingToUndo());
    });
    connect(BestTimes1, &QAction::triggered, this, [this] {
        m_records->showBestTimes(m_pictures->currentPicture(), m_client->grid().side());
    });
    connect(CopySolve1, &QAction::triggered, this, [this] {
        if (m_lastSolve)
            copy(*m_lastSolve);
    });
    connect(PasteSolve1, &QAction::triggered, this, &TForm1::PasteSolve1Click);
    connect(m_records, &RecordKeeper::replayRequested, this, &TForm1::replay);
    connect(m_records, &RecordKeeper::copyRequested, this, &TForm1::copy);
    connect(Timer1, &WindowTimer::timeout, this, &TForm1::Timer1Timer);
    connect(m_recorder, &SolveRecorder::solveFinished, this, &TForm1::solveFinished);
    connect(m_recorder, &SolveRecorder::solveFinished, this, &TForm1::setLastSolve);
    connect(m_resizeSettled, &QTimer::timeout, this, &TForm1::resamplePictures);

    // Each pair's menu item and tool-bar button share one action, so they switch together.
    for (QAction *const betweenGames : {Load1, Exit1, Start1, LoadPhoto1})
        connect(m_game, &GameController::playingChanged, betweenGames,
                [betweenGames](bool playing) { betweenGames->setEnabled(!playing); });
    for (QAction *const inGame : {GiveUp2, Hint1, Undo1})
        connect(m_game, &GameController::playingChanged, inGame, &QAction::setEnabled);
    // a new size would end the game running: it waits, as Load does
    connect(m_game, &GameController::playingChanged, m_optionsMenu, &OptionsMenu::setPlaying);

    connect(m_view, &BoardView::tileClicked, this, &TForm1::PanelClick);
    connect(m_counters, &StatusCounters::stripClicked, this, &TForm1::Panel17Click);
    m_client->setCellReader([this](int position) {
        // a replay's board is read as the board of a game
        const game::CellFacts cell =
            replaying() ? game::GameModel::cellFacts(
                              m_replay->replay().boardAfter(m_replay->played()), position, true)
                        : game().cellAt(position);
        return BoardClient::CellText{
            BoardSentences::cellName(cell),
            cell.gap ? QString() : BoardSentences::pictureState(m_view->showsPicture(cell.tile))};
    });
    m_client->setCountersReader([this] { return m_counters->spoken(); });
    connect(m_hint, &HintController::slideFound, this, [this](std::uint8_t p) {
        settleBoard();
        // marked first, as the slide's win test may hold the window in the result dialog
        m_hintMark->mark(m_view->panel(game().board()[p]));
        Changepos(p);
    });
    connect(m_slides, &SlideAnimation::finished, this, &TForm1::placeFromBoard);
    // a slide cancels the hint in play(); every other change of the board here
    connect(m_game, &GameController::boardReplaced, m_hint, &HintController::cancel);
    connect(m_hint, &HintController::movesLeftChanged, this, [this](const QString &text) {
        m_client->setAccessibleDescription(text);
        Hint1->setStatusTip(text);
    });
    m_pictures->setPhotoTileSize([this] {
        return TileResolution{m_view->pictureSize(), m_view->pictureRatio()};
    });
    connect(m_pictures, &PictureSource::resampled, this,
            [this](const std::vector<std::optional<QImage>> &tiles, TileResolution madeFor) {
                m_view->replacePictures(tiles, madeFor);
                resampleOnceSettled();
            });
    connect(m_pictures, &PictureSource::setChosen, this, [this] {
        endReplay();
        Setpanel();
        beginPreview();
        if (const std::function<void()> next = std::exchange(m_afterPictures, {}))
            next();
    });
    connect(m_pictures, &PictureSource::photoChosen, this,
            [this](const std::vector<std::optional<QImage>> &tiles, TileResolution madeFor) {
                endReplay();
                settleBoard();
                m_game->resetBoard();
                m_view->resetTiles();
                m_view->showPictures(tiles, madeFor);
                resampleOnceSettled();
                m_client->cellsChanged();
                beginPreview();
                if (const std::function<void()> next = std::exchange(m_afterPictures, {}))
                    next();
            });
    bindReplay();
}

// The options as kept, then each change the player makes.
void TForm1::bindOptions()
{
    const settings::Options &kept = m_optionsMenu->options();
    m_game->setLineSlides(kept.slideWholeLines);
    m_game->setSolvableDealsOnly(kept.solvableDealsOnly);
    m_view->setPicturesOnEveryTile(kept.picturesOnEveryTile);
    m_slides->setEnabled(kept.animateSlides);
    connect(m_optionsMenu, &OptionsMenu::sideChosen, this,
            [this](int side) { setSide(side, true); });
    connect(m_optionsMenu, &OptionsMenu::slideWholeLinesChanged, m_game,
            &GameController::setLineSlides);
    connect(m_optionsMenu, &OptionsMenu::solvableDealsOnlyChanged, m_game,
            &GameController::setSolvableDealsOnly);
    connect(m_optionsMenu, &OptionsMenu::picturesOnEveryTileChanged, this,
            &TForm1::setPicturesOnEveryTile);
    connect(m_optionsMenu, &OptionsMenu::animateSlidesChanged, this, [this](bool on) {
        settleBoard();
        m_slides->setEnabled(on);
    });
}

void TForm1::setSide(int side, bool cutPicture)
{
    const grid::SquareGrid grid(side);
    if (grid == m_client->grid())
        return;
    endReplay();
    settleBoard();
    m_recorder->drop();
    const auto made = m_components.begin();
    m_components.erase(made, made + qsizetype(m_view->components().size()));
    m_game->setGrid(grid);
    m_view->setGrid(grid);
    const QObjectList tiles = m_view->components();
    m_components.insert(m_components.begin(), tiles.cbegin(), tiles.cend());
    m_client->setGrid(grid);
    layOut();
    m_pictures->setGrid(grid);
    if (cutPicture)
        m_pictures->cutAgain();
}

// Off during a game, the pictures of the tiles away from home go; between games
// they stay as the preview left them.
void TForm1::setPicturesOnEveryTile(bool on)
{
    // the pictures kept for the game's board would not follow the switch
    endReplay();
    m_view->setPicturesOnEveryTile(on);
    if (!on && playing()) {
        for (int t = 0; t < game().board().grid().cellCount(); ++t)
            m_view->setPictureShown(t, game().isHome(t));
    }
    m_client->cellsChanged();
}

void TForm1::restoreSize()
{
    const settings::Options &kept = m_optionsMenu->options();
    const int menuBarHeight = menuBar()->sizeHint().height();
    const QSize client = restoredClientSize(kept.windowSize, menuBarHeight, screen());
    resize(client.width(), client.height() + menuBarHeight);
    if (kept.windowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The tool bar keeps to the top edge and the status bar to the bottom edge; both span
// the width. The board is the largest square between them, its surround dark.
void TForm1::layOut()
{
    const QSize size = m_client->size();
    m_toolBar->bar()->setGeometry(0, 0, size.width(), boardgeometry::ToolBarHeight);
    const int statusTop = size.height() - boardgeometry::StatusBarHeight;
    m_counters->setGeometry({0, statusTop, size.width(), boardgeometry::StatusBarHeight});
    const QRect board = boardgeometry::boardRect(size, m_view->grid());
    const QRect room(0, boardgeometry::ToolBarHeight, size.width(),
                     statusTop - boardgeometry::ToolBarHeight);
    m_surround->setBoard(room, board);
    // a glide runs to the cells of the old size, and the hint's mark has the old tile's:
    // both end first
    settleBoard();
    m_view->setBoardRect(board);
    resampleOnceSettled();
}

// The tiles have another size than their pictures were read for: resized, or resized
// again while they were read.
void TForm1::resampleOnceSettled()
{
    if (m_view->pictureSize() != m_view->picturesMadeFor())
        m_resizeSettled->start();
}

void TForm1::resamplePictures()
{
    if (m_view->pictureSize() == m_view->picturesMadeFor())
        return;
    m_pictures->resample({m_view->pictureSize(), m_view->pictureRatio()});
}

// The size while not maximised, which a maximised window keeps as its normal
// geometry; the first size is kept as none.
void TForm1::keepSize()
{
    const int menuBarHeight = m_client->y();
    QSize normal = m_client->size();
    if (isMaximized()) {
        const QRect geometry = normalGeometry();
        normal = geometry.isValid() ? QSize(geometry.width(), geometry.height() - menuBarHeight)
                                    : m_optionsMenu->options().windowSize;
    }
    m_optionsMenu->keepWindow(normal == ClientSize ? QSize() : normal, isMaximized());
}

void TForm1::attachSecondaryWindows(WindowOnDemand<TAboutBox> aboutBox,
                                    WindowOnDemand<TForm2> form2, WindowOnDemand<TForm3> form3)
{
    AboutBox = std::move(aboutBox);
    Form2 = std::move(form2);
    Form3 = std::move(form3);
}

Panel *TForm1::tilePanel(int tile) const
{
    return m_view->panel(tile);
}

Label *TForm1::tileLabel(int tile) const
{
    return m_view->label(tile);
}

Image *TForm1::tileImage(int tile) const
{
    return m_view->image(tile);
}

QString TForm1::baseName() const
{
    return m_pictures->baseName();
}

OpenDialog *TForm1::openDialog() const
{
    return m_pictures->openDialog();
}

void TForm1::setSolverTables(const QString &path)
{
    m_hint->setSolverTables(path);
}

bool TForm1::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// The board takes the arrow keys.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    if (watched == m_client && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // the board's keys do not act on the game while it shows a replay
        if (replaying() && directionOfKey(key->key()) && !(key->modifiers() & Qt::ControlModifier))
            return true;
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const Qt::KeyboardModifiers shift = modifiers & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
            if (const auto direction = directionOfKey(key->key())) {
                settleBoard();
                play(m_game->slide(*direction), BoardSentences::nothingToSlide(*direction));
                return true;
            }
        } else if (shift == Qt::ShiftModifier && game().lineSlides()) {
            // Shift pushes the whole line from the board's edge
            if (const auto direction = directionOfKey(key->key())) {
                settleBoard();
                play(m_game->slideToEdge(*direction), BoardSentences::nothingToSlide(*direction));
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A list file or a picture dropped on the window is loaded as Load would.
void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (Load1->isEnabled() && !PictureSource::droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QByteArray nativePath = PictureSource::droppedFile(event->mimeData());
    if (!Load1->isEnabled() || nativePath.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends here, so the program it came from is not kept waiting; the load
    // and any message about it follow from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, nativePath] {
            if (Load1->isEnabled())
                m_pictures->loadDropped(nativePath);
        },
        Qt::QueuedConnection);
}

// A game left running when the window closes still counts as started.
void TForm1::closeEvent(QCloseEvent *event)
{
    endReplay();
    m_recorder->drop();
    settleBoard();
    keepSize();
    m_records->ended(records::Outcome::Left);
    QMainWindow::closeEvent(event);
}
