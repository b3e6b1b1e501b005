// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Animate Slides and the mark of a hint's tile, through the real window: keys,
// clicks, Undo and Hint, timed by the animations' own clock, which the test moves.
#include "app/programwindows.h"
#include "fixtures/animationclock.h"
#include "fixtures/boardfixture.h"
#include "fixtures/colourcontrast.h"
#include "fixtures/controls.h"
#include "fixtures/loaddialogdriver.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "fixtures/solverboards.h"
#include "game/gamemodel.h"
#include "screenreader/boardclient.h"
#include "settings/optionstore.h"
#include "startup/startup.h"
#include "widgets/panel.h"
#include "window/boardgeometry.h"
#include "window/hintmark.h"
#include "window/mainwindow.h"
#include "window/slideanimation.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

using board::Board;
using board::Direction;
using boardfixture::homeWithGapAt;

using colourcontrast::contrast;

namespace {

enum class Input {
    Key,
    LineKey, // Shift with an arrow, the whole line
    Click,
    ClickGliding, // the tile still gliding
    Undo,
    Hint,
    GiveUp,
    Strip,
    AnimationOff,
    Close,
    Replay,    // a solve played back, then stopped
    Resize,    // the window made larger
    Start,     // after the win of the slide gliding
    Load,      // likewise
    BoardSize, // likewise
};

enum class Colours { Desktop, HighContrastDark, HighContrastLight };

QString settingsFile()
{
    return settings::OptionStore(settings::OptionStore::standardFolder()).filePath();
}

// Home order with three tiles of the bottom-right 2 x 2 block turned round it, the gap
// in the corner: four moves from home, and neither first move of a shortest way brings
// a tile home, so the tile a hint slides shows its number (without pictures everywhere).
Board turnedCorner(const grid::SquareGrid &grid)
{
    Board b = board::homeOrder(grid);
    const int n = grid.cellCount();
    const int a = n - grid.side() - 2;
    const int c = n - grid.side() - 1;
    const int d = n - 2;
    b[std::size_t(a)] = std::int16_t(c);
    b[std::size_t(c)] = std::int16_t(d);
    b[std::size_t(d)] = std::int16_t(a);
    return b;
}

// Schemes as a desktop's high-contrast themes set them.
QPalette highContrast(bool dark)
{
    const QColor ground = dark ? Qt::black : Qt::white;
    const QColor ink = dark ? Qt::white : Qt::black;
    QPalette palette(ink, ground);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, ink);
    palette.setColor(QPalette::Highlight, dark ? QColor(0x1a, 0xeb, 0xff) : QColor(0x37, 0, 0x6e));
    palette.setColor(QPalette::HighlightedText, ground);
    return palette;
}

int positionOf(const Board &board, int tile)
{
    return int(std::ranges::find(board, tile) - board.begin());
}

// The tile that a key of this direction slides.
int tileFor(const Board &board, Direction d)
{
    return board[std::size_t(board::tileSlidingIntoGap(board, d).value())];
}

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Colours)

class TestSlideAnimation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everySlideGlides_data();
    void everySlideGlides();
    void queuedKeysAreAllApplied_data();
    void queuedKeysAreAllApplied();
    void inputMidGlideFinishesIt_data();
    void inputMidGlideFinishesIt();
    void optionKeptForTheNextWindow();
    void hintMarksTheTileItMoved_data();
    void hintMarksTheTileItMoved();
    void hintMarkGoesAtTheNextInput_data();
    void hintMarkGoesAtTheNextInput();

private:
    TForm1 &form() { return m_program->form(); }
    BoardClient *client() { return qobject_cast<BoardClient *>(form().centralWidget()); }
    QAbstractAnimation *glide()
    {
        return form().findChild<QAbstractAnimation *>(QStringLiteral("SlideAnimation"));
    }
    bool gliding() { return glide()->state() == QAbstractAnimation::Running; }
    QList<QWidget *> marks() { return form().findChildren<QWidget *>(QStringLiteral("HintMark")); }
    void setOption(const char *name, bool on);
    // on the board as large as the window makes it
    QPoint corner(int position)
    {
        const QRect board = boardgeometry::boardRect(form().centralWidget()->size(), m_grid);
        return boardgeometry::cellRect(position, m_grid, board).topLeft();
    }
    // Every tile's panel where the board has it, or, for the tiles a glide just began
    // to move, where they stood on the board before.
    void expectPlaced(const std::optional<Board> &before = std::nullopt);
    // Hint, and its slide, which comes through the event loop.
    void hintSlide();
    void input(Input what);

    QTemporaryDir m_home;
    QPalette m_desktop;
    grid::SquareGrid m_grid = grid::Standard;
    std::unique_ptr<AnimationClock> m_clock;
    std::unique_ptr<ProgramFixture> m_program;
};

// The options of these cases are their own, not those of the test home that other
// tests running at the same time start from.
void TestSlideAnimation::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toUtf8());
    startup::configureApplication(*qApp);
    m_desktop = QApplication::palette();
}

void TestSlideAnimation::init()
{
    QFile::remove(settingsFile());
    m_grid = grid::Standard;
    m_clock = std::make_unique<AnimationClock>();
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
}

void TestSlideAnimation::cleanup()
{
    m_program.reset();
    m_clock.reset();
    QApplication::setPalette(m_desktop);
}

void TestSlideAnimation::setOption(const char *name, bool on)
{
    auto *const option = form().findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(option);
    if (option->isChecked() != on)
        option->trigger();
    QCOMPARE(option->isChecked(), on);
}

void TestSlideAnimation::expectPlaced(const std::optional<Board> &before)
{
    const Board &board = form().boardState();
    for (int p = 0; p < m_grid.cellCount(); ++p) {
        const int tile = board[std::size_t(p)];
        const int stood = before && tile != m_grid.gapTile() ? positionOf(*before, tile) : p;
        QVERIFY2(form().tilePanel(tile)->pos() == corner(stood),
                 qPrintable(QStringLiteral("tile %1 off its cell").arg(tile + 1)));
    }
}

void TestSlideAnimation::hintSlide()
{
    const int moves = form().moves();
    choose(form(), "Hint1");
    // a first search reads the solver's tables, which takes a while on a busy machine
    QTRY_VERIFY_WITH_TIMEOUT(form().moves() != moves || !form().playing(), 30000);
}

void TestSlideAnimation::input(Input what)
{
    switch (what) {
    case Input::Key:
        QTest::keyClick(client(), Qt::Key_Left);
        break;
    case Input::LineKey:
        QTest::keyClick(client(), Qt::Key_Left, Qt::ShiftModifier);
        break;
    case Input::Click:
        clickTile(form(), tileFor(form().boardState(), Direction::Down));
        break;
    case Input::ClickGliding:
        break;
    case Input::Undo:
        choose(form(), "Undo1");
        break;
    case Input::Hint:
        hintSlide();
        break;
    case Input::Start:
        startWith(form(), homeWithGapAt(5));
        break;
    case Input::GiveUp:
        acceptNextModal([this](QWidget *) { expectPlaced(); });
        choose(form(), "GiveUp2");
        break;
    case Input::Strip:
        acceptNextModal([this](QWidget *) { expectPlaced(); });
        clickStatusStrip(form());
        break;
    case Input::AnimationOff:
        setOption("AnimateSlides1", false);
        break;
    case Input::Close:
        form().close();
        break;
    case Input::Replay: {
        // one move from home: the last tile slides left into the gap
        game::SolveLog log;
        log.side = m_grid.side();
        const Board deal = homeWithGapAt(m_grid.cellCount() - 2, m_grid);
        log.deal.assign(deal.begin(), deal.end());
        log.moves = {{Direction::Left, 0}};
        log.moveCount = 1;
        form().replay(log);
        QVERIFY(form().replaying());
        for (int p = 0; p < m_grid.cellCount(); ++p)
            QCOMPARE(form().tilePanel(deal[std::size_t(p)])->pos(), corner(p));
        QTest::mouseClick(form().findChild<QPushButton *>(QStringLiteral("ReplayStop")),
                          Qt::LeftButton);
        QVERIFY(!form().replaying());
        break;
    }
    case Input::Resize: {
        const int menu = form().height() - form().centralWidget()->height();
        form().resize(700, 900 + menu);
        QTRY_COMPARE(form().centralWidget()->size(), QSize(700, 900));
        break;
    }
    case Input::Load:
        chooseInLoadDialog(form(), QString()); // looked at, and cancelled
        break;
    case Input::BoardSize:
        choose(form(), "Size5");
        m_grid = grid::SquareGrid(5);
        break;
    }
}

void TestSlideAnimation::everySlideGlides_data()
{
    QTest::addColumn<Input>("slide");
    QTest::addColumn<bool>("animated");
    const struct {
        const char *name;
        Input slide;
    } slides[] = {
        {"a click", Input::Click}, {"an arrow key", Input::Key}, {"a line", Input::LineKey},
        {"Undo", Input::Undo},     {"Hint", Input::Hint},
    };
    for (const auto &each : slides) {
        QTest::addRow("%s, jumping", each.name) << each.slide << false;
        QTest::addRow("%s, gliding", each.name) << each.slide << true;
    }
}

// Each kind of slide changes the board, the counter, the cue and the sentence at once;
// animated, its tiles then glide from their old cells to their new ones over a tenth of
// a second, a line of them as one, and the glide ends with every panel on its cell. Not
// animated, the panels stand on their new cells at once and nothing moves after.
void TestSlideAnimation::everySlideGlides()
{
    QFETCH(Input, slide);
    QFETCH(bool, animated);
    setOption("AnimateSlides1", animated);
    setOption("SlideWholeLines1", slide == Input::LineKey);
    // the gap on the second row's left end; the tile right of it is one from home
    const Board deal = solverboards::gapWalk({14, 13, 12, 8, 4});
    startWith(form(), deal);
    if (slide == Input::Undo) {
        input(Input::Key);
        m_clock->advanceBy(SlideAnimation::Duration);
        expectPlaced();
    }
    const Board before = form().boardState();
    const int moves = form().moves();
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QSignalSpy spoken(client(), &BoardClient::announced);
    QSignalSpy ended(glide(), &QAbstractAnimation::finished);

    input(slide);
    const Board after = form().boardState();
    std::vector<int> slid;
    for (int t = 0; t < m_grid.gapTile(); ++t) {
        if (positionOf(before, t) != positionOf(after, t))
            slid.push_back(t);
    }
    QCOMPARE(slid.size(), std::size_t(slide == Input::LineKey ? 3 : 1));
    QCOMPARE(std::abs(form().moves() - moves), int(slid.size()));
    QCOMPARE(cues.size(), 1);
    QCOMPARE(spoken.size(), 1);

    if (!animated) {
        QVERIFY(!gliding());
        expectPlaced();
        m_clock->advanceBy(SlideAnimation::Duration / 2);
        expectPlaced();
        QCOMPARE(ended.size(), 0);
        return;
    }
    QVERIFY(gliding());
    expectPlaced(before);
    m_clock->advanceBy(SlideAnimation::Duration / 2);
    // half-way, each slid tile between its cells, a line's tiles all as far on
    std::optional<QPoint> travelled;
    for (const int t : slid) {
        const QPoint from = corner(positionOf(before, t));
        const QPoint to = corner(positionOf(after, t));
        const QPoint at = form().tilePanel(t)->pos();
        QVERIFY2(at != from && at != to, qPrintable(QStringLiteral("tile %1").arg(t + 1)));
        QCOMPARE(QPoint(std::clamp(at.x(), std::min(from.x(), to.x()), std::max(from.x(), to.x())),
                        std::clamp(at.y(), std::min(from.y(), to.y()), std::max(from.y(), to.y()))),
                 at);
        if (travelled)
            QCOMPARE(at - from, *travelled);
        travelled = at - from;
    }
    QCOMPARE(ended.size(), 0);
    m_clock->advanceBy(SlideAnimation::Duration);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!gliding());
    expectPlaced();
    QCOMPARE(cues.size(), 1);
    QCOMPARE(form().boardState(), after);
}

void TestSlideAnimation::queuedKeysAreAllApplied_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<int>("keys");
    QTest::newRow("4 x 4, arrows") << 4 << false << 60;
    QTest::newRow("4 x 4, arrows and Shift arrows") << 4 << true << 60;
    QTest::newRow("10 x 10, arrows and Shift arrows") << 10 << true << 120;
}

// A player's keys, waiting all at once in the window's queue while slides glide: every
// one is applied, in order, with its cue and its sentence, as without animation; each
// glide is finished by the next key, and the last one ends on the board.
void TestSlideAnimation::queuedKeysAreAllApplied()
{
    QFETCH(int, side);
    QFETCH(bool, lines);
    QFETCH(int, keys);
    setOption("AnimateSlides1", true);
    setOption("SlideWholeLines1", lines);
    choose(form(), QByteArray("Size" + QByteArray::number(side)).constData());
    m_grid = grid::SquareGrid(side);
    const Board deal = turnedCorner(m_grid);
    startWith(form(), deal);

    // the same keys on the model alone: the board, moves and slides they must come to
    game::GameModel model(m_grid);
    model.setLineSlides(lines);
    model.start(boardfixture::drawsFor(deal));
    std::mt19937 engine(unsigned(side * 100 + keys));
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    const Direction directions[] = {Direction::Up, Direction::Down, Direction::Left,
                                    Direction::Right};
    int slides = 0;
    for (int k = 0; k < keys; ++k) {
        const std::size_t which = engine() % 4;
        const bool shift = lines && engine() % 3 == 0;
        const game::ClickOutcome outcome =
            shift ? model.slideToEdge(directions[which]) : model.slide(directions[which]);
        slides += outcome.slide ? 1 : 0;
        QVERIFY2(!model.check(), "the keys must not win: the game would stop taking them");
        QCoreApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyPress, arrows[which],
                                                  shift ? Qt::ShiftModifier : Qt::NoModifier));
    }
    QVERIFY(slides > keys / 2);

    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QSignalSpy spoken(client(), &BoardClient::announced);
    QSignalSpy ended(glide(), &QAbstractAnimation::finished);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form().boardState(), model.board());
    QCOMPARE(form().moves(), model.moves());
    QCOMPARE(cues.size(), keys);
    QCOMPARE(spoken.size(), keys);
    // every glide but the last was finished by a key after it
    QCOMPARE(ended.size(), slides - 1);
    QVERIFY(gliding());
    m_clock->advanceBy(SlideAnimation::Duration);
    QCOMPARE(ended.size(), slides);
    expectPlaced();
}

void TestSlideAnimation::inputMidGlideFinishesIt_data()
{
    QTest::addColumn<Input>("next");
    QTest::addColumn<bool>("glidesAgain");
    QTest::newRow("an arrow key") << Input::Key << true;
    QTest::newRow("a click on another tile") << Input::Click << true;
    QTest::newRow("a click on the gliding tile") << Input::ClickGliding << true;
    QTest::newRow("Undo") << Input::Undo << true;
    QTest::newRow("Hint") << Input::Hint << true;
    QTest::newRow("Give Up") << Input::GiveUp << false;
    QTest::newRow("the status-bar strip") << Input::Strip << false;
    QTest::newRow("Animate Slides off") << Input::AnimationOff << false;
    QTest::newRow("closing the window") << Input::Close << false;
    QTest::newRow("a replay") << Input::Replay << false;
    QTest::newRow("a resize") << Input::Resize << false;
    QTest::newRow("Start, after the winning slide") << Input::Start << false;
    QTest::newRow("Load, after the winning slide") << Input::Load << false;
    QTest::newRow("a board size, after the winning slide") << Input::BoardSize << false;
}

// Whatever the player does next while a slide glides, the glide ends first, with every
// panel on the cell the board has it on (seen inside a dialog the input opens, too); a
// slide that follows glides from there.
void TestSlideAnimation::inputMidGlideFinishesIt()
{
    QFETCH(Input, next);
    QFETCH(bool, glidesAgain);
    setOption("AnimateSlides1", true);
    const bool afterWin = next >= Input::Start;
    // the gap in the middle; or one move from home, the tile right of the gap
    startWith(form(), afterWin ? homeWithGapAt(14) : solverboards::gapWalk({14, 13, 9, 5}));
    if (afterWin)
        acceptNextModal();
    QTest::keyClick(client(), Qt::Key_Left);
    QCOMPARE(form().playing(), !afterWin);
    const Board slid = form().boardState();
    m_clock->advanceBy(SlideAnimation::Duration / 2);
    QVERIFY(gliding());
    QSignalSpy ended(glide(), &QAbstractAnimation::finished);

    if (next == Input::ClickGliding) {
        // Left slid the tile right of the gap, which the gap now has on its right
        clickTile(form(), tileFor(form().boardState(), Direction::Right));
        // it was read on the cell it glides to, so it slid back to where it came from
        QCOMPARE(form().moves(), std::int16_t(2));
    } else if (next == Input::Hint) {
        // at once, not only when the answer comes
        choose(form(), "Hint1");
        QCOMPARE(ended.size(), 1);
        expectPlaced();
        QTRY_VERIFY_WITH_TIMEOUT(form().moves() == 2, 30000);
    } else {
        input(next);
    }
    QCOMPARE(ended.size(), 1);
    if (glidesAgain) {
        QVERIFY(form().boardState() != slid);
        QVERIFY(gliding());
        expectPlaced(slid);
        m_clock->advanceBy(SlideAnimation::Duration);
    } else {
        QVERIFY(!gliding());
    }
    expectPlaced();
}

// Off by default; once chosen it is kept, and the next window glides.
void TestSlideAnimation::optionKeptForTheNextWindow()
{
    auto *option = form().findChild<QAction *>(QStringLiteral("AnimateSlides1"));
    QVERIFY(option && option->isCheckable() && !option->isChecked());
    option->trigger();
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"animateSlides\": true"));

    m_program.reset();
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    QVERIFY(form().findChild<QAction *>(QStringLiteral("AnimateSlides1"))->isChecked());
    startWith(form(), homeWithGapAt(5));
    QTest::keyClick(client(), Qt::Key_Up);
    QVERIFY(gliding());
}

void TestSlideAnimation::hintMarksTheTileItMoved_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("pictures"); // on every tile; else the hint's tile shows a number
    QTest::addColumn<Colours>("colours");
    QTest::addColumn<bool>("animated");
    QTest::newRow("3 x 3, number") << 3 << false << Colours::Desktop << false;
    QTest::newRow("3 x 3, picture, high contrast")
        << 3 << true << Colours::HighContrastDark << true;
    QTest::newRow("4 x 4, number, high contrast")
        << 4 << false << Colours::HighContrastDark << false;
    QTest::newRow("4 x 4, number, gliding") << 4 << false << Colours::Desktop << true;
    QTest::newRow("4 x 4, picture, light high contrast")
        << 4 << true << Colours::HighContrastLight << false;
    QTest::newRow("10 x 10, number, light high contrast")
        << 10 << false << Colours::HighContrastLight << true;
    QTest::newRow("10 x 10, picture") << 10 << true << Colours::Desktop << false;
}

// After a hint, the tile it slid, and only that one, carries a frame that stands out
// from the tile beneath at its rim on all four sides, at least two pixels wide, however
// small the tile and whatever the desktop's colours; the tile's face is left as it is.
// It goes after a moment.
void TestSlideAnimation::hintMarksTheTileItMoved()
{
    QFETCH(int, side);
    QFETCH(bool, pictures);
    QFETCH(Colours, colours);
    QFETCH(bool, animated);
    if (colours != Colours::Desktop) {
        // the desktop's scheme, as the game starts in it
        QApplication::setPalette(highContrast(colours == Colours::HighContrastDark));
        m_program.reset();
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->start());
    }
    setOption("AnimateSlides1", animated);
    setOption("PicturesOnEveryTile1", pictures);
    choose(form(), QByteArray("Size" + QByteArray::number(side)).constData());
    m_grid = grid::SquareGrid(side);
    const Board deal = turnedCorner(m_grid);
    startWith(form(), deal);
    QVERIFY(marks().isEmpty());

    hintSlide();
    QCOMPARE(form().moves(), std::int16_t(1));
    const Board after = form().boardState();
    // the tile slid into the gap's corner
    const int tile = after[std::size_t(m_grid.cellCount() - 1)];
    QCOMPARE(marks().size(), 1);
    QCOMPARE(marks().first()->parentWidget(), form().tilePanel(tile));
    QVERIFY(marks().first()->isVisible());
    if (animated) {
        m_clock->advanceBy(SlideAnimation::Duration);
        QCOMPARE(marks().size(), 1);
    }
    expectPlaced();
    Panel *const panel = form().tilePanel(tile);
    const QImage marked = panel->grab().toImage();
    m_clock->advanceBy(HintMark::Duration);
    QVERIFY(marks().isEmpty());
    const QImage plain = panel->grab().toImage();
    QCOMPARE(marked.size(), plain.size());

    const int size = plain.width();
    const QPoint middle(size / 2, size / 2);
    QCOMPARE(marked.pixelColor(middle), plain.pixelColor(middle));
    // inwards from the middle of each edge, to a sixth of the tile
    const QPoint rims[] = {
        {size / 2, 0}, {size - 1, size / 2}, {size / 2, size - 1}, {0, size / 2}};
    const QPoint inwards[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int edge = 0; edge < 4; ++edge) {
        int standingOut = 0;
        for (int step = 0; step < size / 6; ++step) {
            const QPoint at = rims[edge] + inwards[edge] * step;
            if (contrast(marked.pixelColor(at), plain.pixelColor(at)) >= 3.0)
                ++standingOut;
        }
        QVERIFY2(
            standingOut >= 2,
            qPrintable(QStringLiteral("edge %1: %2 pixels stand out").arg(edge).arg(standingOut)));
    }
}

void TestSlideAnimation::hintMarkGoesAtTheNextInput_data()
{
    QTest::addColumn<Input>("next");
    QTest::addColumn<bool>("animated");
    QTest::newRow("an arrow key") << Input::Key << false;
    QTest::newRow("an arrow key, gliding") << Input::Key << true;
    QTest::newRow("a click") << Input::Click << false;
    QTest::newRow("Undo") << Input::Undo << true;
    QTest::newRow("Hint") << Input::Hint << false;
    QTest::newRow("Give Up") << Input::GiveUp << false;
    QTest::newRow("the status-bar strip") << Input::Strip << true;
    QTest::newRow("a replay") << Input::Replay << false;
    QTest::newRow("a replay, gliding") << Input::Replay << true;
    QTest::newRow("a resize") << Input::Resize << false;
}

// The mark is for the hint's slide alone: the next input takes it away at once; a second
// hint marks its own tile.
void TestSlideAnimation::hintMarkGoesAtTheNextInput()
{
    QFETCH(Input, next);
    QFETCH(bool, animated);
    setOption("AnimateSlides1", animated);
    startWith(form(), turnedCorner(m_grid));
    hintSlide();
    QCOMPARE(marks().size(), 1);
    const Board hinted = form().boardState();
    if (next == Input::GiveUp || next == Input::Strip) {
        acceptNextModal([this](QWidget *) { QVERIFY(marks().isEmpty()); });
        if (next == Input::GiveUp)
            choose(form(), "GiveUp2");
        else
            clickStatusStrip(form());
    } else {
        input(next);
    }
    if (next == Input::Hint) {
        QCOMPARE(marks().size(), 1);
        // the second hint's tile stood where the gap is now
        const int tile = hinted[std::size_t(positionOf(form().boardState(), m_grid.gapTile()))];
        QCOMPARE(marks().first()->parentWidget(), form().tilePanel(tile));
    } else {
        QVERIFY(marks().isEmpty());
    }
}

QTEST_MAIN(TestSlideAnimation)
#include "tst_slideanimation.moc"
