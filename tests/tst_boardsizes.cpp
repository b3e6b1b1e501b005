// SPDX-License-Identifier: GPL-3.0-or-later
// Boards of other sides and the options, through the real window: Game > Board Size and
// the switches, clicks, line slides, Shift with an arrow, Undo, the records of the side
// played and the settings file a second window reads.
#include "app/programwindows.h"
#include "fixtures/boardfixture.h"
#include "fixtures/budgethold.h"
#include "fixtures/controls.h"
#include "fixtures/dropdriver.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "records/recordstore.h"
#include "screenreader/boardclient.h"
#include "settings/optionstore.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "window/boardgeometry.h"
#include "window/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using board::Board;

namespace {

QAction *action(TForm1 &form, const char *name)
{
    return form.findChild<QAction *>(QString::fromLatin1(name));
}

QString settingsFile()
{
    return settings::OptionStore(settings::OptionStore::standardFolder()).filePath();
}

// Home order on a board of this grid, with the gap moved left along the bottom row by
// steps cells: the tiles it passed stand one cell right of home.
Board gapMovedLeft(const grid::SquareGrid &grid, int steps)
{
    Board b = board::homeOrder(grid);
    const int gap = grid.gapTile();
    for (int s = 0; s < steps; ++s)
        std::swap(b[std::size_t(gap - s)], b[std::size_t(gap - s - 1)]);
    return b;
}

// A PNG file's signature and its header chunk, which gives the picture's size.
constexpr int PngHeaderSize = 8 + 25;

} // namespace

class TestBoardSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void threeByThreeWonByClicks();
    void sixBySixLineSlideUndoAndShiftArrow();
    void sizesWaitWhileAGameRuns();
    void startDealsEverySide_data();
    void startDealsEverySide();
    void picturesOnEveryTile();
    void picturesOnEveryTileBetweenGames_data();
    void picturesOnEveryTileBetweenGames();
    void photoCutForTheSide();
    void sideChosenWhileAPhotoIsRead_data();
    void sideChosenWhileAPhotoIsRead();
    void optionsKeptForTheNextWindow();
    void nothingWrittenWithoutAChange();
    void optionsThatCannotBeSavedAreTold();

private:
    TForm1 &form() { return m_program->form(); }
    BoardClient *client() { return qobject_cast<BoardClient *>(form().centralWidget()); }
    // In the status bar: a board of more than sixteen tiles has a tile named Panel19 too.
    QString moveCounter()
    {
        return client()->statusBar()->findChild<Panel *>(QStringLiteral("Panel19"))->caption();
    }
    void expectPlaced(const grid::SquareGrid &grid);
    void restart();

    QTemporaryDir m_home;
    std::unique_ptr<ProgramFixture> m_program;
};

// The options and records of these cases are their own, not the test home's that other
// tests running at the same time start from.
void TestBoardSizes::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toUtf8());
    startup::configureApplication(*qApp);
}

// Each case begins with no options file and no records: the defaults, a 4 x 4 board.
void TestBoardSizes::init()
{
    QFile::remove(settingsFile());
    QFile::remove(settings::OptionStore::standardFolder()); // a file in the folder's place
    QFile::remove(
        QDir(records::RecordStore::standardFolder()).filePath(QStringLiteral("records.json")));
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
}

void TestBoardSizes::cleanup()
{
    m_program.reset();
}

void TestBoardSizes::restart()
{
    m_program.reset();
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
}

// Every tile's panel on the cell the board has it on, at the side's tile size.
void TestBoardSizes::expectPlaced(const grid::SquareGrid &grid)
{
    const int size = boardgeometry::tileSize(grid);
    for (int p = 0; p < grid.cellCount(); ++p) {
        const Panel *panel = form().tilePanel(form().boardState()[std::size_t(p)]);
        QCOMPARE(panel->pos(), boardgeometry::cellCorner(p, grid));
        QCOMPARE(panel->size(), QSize(size, size));
    }
}

void TestBoardSizes::threeByThreeWonByClicks()
{
    const grid::SquareGrid three(3);
    choose(form(), "Size3");
    QVERIFY(action(form(), "Size3")->isChecked());
    QCOMPARE(form().boardState().grid(), three);
    QCOMPARE(form().tilePanel(8)->objectName(), QStringLiteral("TilePanel9"));
    QCOMPARE(boardgeometry::tileSize(three), 107);
    // the set's corners are the picture's corners
    for (const auto &[tile, setTile] : {std::pair{0, 0}, {2, 3}, {6, 12}, {8, 15}})
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(tile)),
                 PictureSetFixture::tileColour(setTile));

    startWith(form(), gapMovedLeft(three, 2)); // 0 1 2 / 3 4 5 / gap 6 7
    expectPlaced(three);
    QSignalSpy asked(&form(), &TForm1::soundRequested);
    clickTile(form(), 6);
    expectPlaced(three);
    QVERIFY(form().tileImage(6)->isVisible());
    QCOMPARE(moveCounter(), QStringLiteral("Move:  1"));
    acceptNextModal();
    clickTile(form(), 7);
    QCOMPARE(cueNames(asked), QStringList({"Ding.wav", "Ding.wav", "Tada.wav"}));
    QVERIFY(!form().playing());
    QCOMPARE(moveCounter(), QStringLiteral("Move:  2"));

    const records::Records kept =
        records::RecordStore(records::RecordStore::standardFolder()).load().records;
    QCOMPARE(kept.puzzles.size(), std::size_t(1));
    QCOMPARE(kept.puzzles.cbegin()->first.side, 3);
    QCOMPARE(kept.puzzles.cbegin()->second.best.size(), 1);
    QCOMPARE(kept.puzzles.cbegin()->second.best.first().side, 3);
    QCOMPARE(kept.puzzles.cbegin()->second.best.first().moves, 2);

    // Best Times shows the side played, the win just made marked as the latest
    QStringList rows; // rank|time|moves|notes
    whenModalOpens([&rows](QWidget *modal) {
        const auto *list = modal->findChild<QTreeWidget *>(QStringLiteral("PictureTimes"));
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            rows << QStringList{row->text(0), row->text(1), row->text(2), row->text(4)}.join(u'|');
        }
        closeModal(modal);
    });
    choose(form(), "BestTimes1");
    QCOMPARE(rows, QStringList{QStringLiteral("1|00:00:00|2|new")});
}

void TestBoardSizes::sixBySixLineSlideUndoAndShiftArrow()
{
    const grid::SquareGrid six(6);
    choose(form(), "SlideWholeLines1");
    choose(form(), "Size6");
    QCOMPARE(form().boardState().grid(), six);
    const Board deal = gapMovedLeft(six, 5); // the gap at the bottom row's left end
    startWith(form(), deal);
    const QAccessibleInterface *boardInterface = QAccessible::queryAccessibleInterface(client());
    QAccessibleInterface *table = nullptr;
    for (int i = 0; i < boardInterface->childCount(); ++i)
        if (boardInterface->child(i)->role() == QAccessible::Table)
            table = boardInterface->child(i);
    QVERIFY(table);
    QCOMPARE(table->childCount(), 36);
    QCOMPARE(table->tableInterface()->rowCount(), 6);
    QCOMPARE(table->tableInterface()->cellAt(5, 5)->tableCellInterface()->rowIndex(), 5);

    QSignalSpy spoken(client(), &BoardClient::announced);
    QSignalSpy asked(&form(), &TForm1::soundRequested);
    clickTile(form(), 32); // on cell 33: tiles 30, 31 and 32 slide left, one each
    QCOMPARE(form().boardState()[33], six.gapTile());
    expectPlaced(six);
    QCOMPARE(form().moves(), std::int16_t(3));
    QCOMPARE(cueNames(asked), QStringList({"Ding.wav"}));
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken.first().first().toString(),
             QStringLiteral("Tiles 31, 32, 33 moved left, 33 to row 6, column 3. 31 is home. "
                            "32 is home. 33 is home. Move 3."));
    for (int tile : {30, 31, 32})
        QVERIFY(form().tileImage(tile)->isVisible());

    choose(form(), "Undo1");
    QCOMPARE(form().boardState(), deal);
    expectPlaced(six);
    QCOMPARE(form().moves(), std::int16_t(0));
    for (int tile : {30, 31, 32})
        QVERIFY(!form().tileImage(tile)->isVisible());

    acceptNextModal();
    QTest::keyClick(client(), Qt::Key_Left, Qt::ShiftModifier); // the whole row from the edge
    QVERIFY(!form().playing());
    expectPlaced(six);
    QCOMPARE(moveCounter(), QStringLiteral("Move:  5"));
    const records::Records kept =
        records::RecordStore(records::RecordStore::standardFolder()).load().records;
    QCOMPARE(kept.puzzles.cbegin()->first.side, 6);
    QVERIFY(kept.puzzles.cbegin()->second.best.first().undoUsed);
}

// A new size waits for the game to end, as Load does: its items are off meanwhile.
void TestBoardSizes::sizesWaitWhileAGameRuns()
{
    startWith(form(), boardfixture::homeWithGapAt(14));
    for (int side = 3; side <= 10; ++side)
        QVERIFY(!form().findChild<QAction *>(QStringLiteral("Size%1").arg(side))->isEnabled());
    choose(form(), "Size5");
    QCOMPARE(form().boardState().grid(), grid::Standard);
    QVERIFY(form().playing());
    acceptNextModal();
    choose(form(), "GiveUp2");
    QVERIFY(action(form(), "Size5")->isEnabled());
    choose(form(), "Size5");
    QCOMPARE(form().boardState().grid(), grid::SquareGrid(5));
    QCOMPARE(form().tilePanel(24)->objectName(), QStringLiteral("TilePanel25"));
    // no tile takes the status bar's name
    QCOMPARE(form().findChildren<Panel *>(QStringLiteral("Panel17")).size(), 1);
}

void TestBoardSizes::startDealsEverySide_data()
{
    QTest::addColumn<int>("side");
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side)
        QTest::addRow("%d x %d", side, side) << side;
}

// Start deals from the time-seeded shuffle, as a player's game does: every tile of the
// side once, whatever the side.
void TestBoardSizes::startDealsEverySide()
{
    QFETCH(int, side);
    choose(form(), QByteArray("Size" + QByteArray::number(side)).constData());
    choose(form(), "Start1");
    QVERIFY(form().playing());
    std::vector<std::int16_t> tiles(form().boardState().begin(), form().boardState().end());
    std::ranges::sort(tiles);
    QCOMPARE(tiles, grid::SquareGrid(side).homeOrder());
}

void TestBoardSizes::picturesOnEveryTile()
{
    const Board deal = {3, 1, 15, 0, 4, 14, 6, 2, 8, 9, 10, 11, 12, 13, 7, 5};
    choose(form(), "PicturesOnEveryTile1");
    startWith(form(), deal);
    for (int t = 0; t < grid::Standard.gapTile(); ++t) {
        QVERIFY(form().tileImage(t)->isVisible());
        // the number stays legible above the picture, in a corner
        const Label *number = form().tileLabel(t);
        QVERIFY(number->isVisible());
        QVERIFY(number->geometry().right() < boardgeometry::TileSize / 2);
        const QList<QObject *> above = form().tilePanel(t)->children();
        QVERIFY(above.indexOf(number) > above.indexOf(form().tileImage(t)));
    }
    choose(form(), "PicturesOnEveryTile1"); // off again: the rule of home
    for (int t = 0; t < grid::Standard.gapTile(); ++t)
        QCOMPARE(form().tileImage(t)->isVisible(), form().game().isHome(t));
}

void TestBoardSizes::picturesOnEveryTileBetweenGames_data()
{
    QTest::addColumn<bool>("previewEnded");
    QTest::newRow("during the preview") << false;
    QTest::newRow("after the preview") << true;
}

// The switch turned on and off again between games leaves the pictures as the preview
// shows them or, once it has ended, hides them, so the numbers show.
void TestBoardSizes::picturesOnEveryTileBetweenGames()
{
    QFETCH(bool, previewEnded);
    if (previewEnded)
        tick(form());
    choose(form(), "PicturesOnEveryTile1");
    for (int t = 0; t < grid::Standard.cellCount(); ++t)
        QVERIFY(form().tileImage(t)->isVisible());
    choose(form(), "PicturesOnEveryTile1");
    for (int t = 0; t < grid::Standard.cellCount(); ++t)
        QCOMPARE(form().tileImage(t)->isVisible(), !previewEnded);
}

// A photo's centred square, cut for the side played, and again for a new side: red on
// the left, blue on the right, and green outside the square, which no tile shows. (A
// photo's colours are its own only in their hue.)
void TestBoardSizes::photoCutForTheSide()
{
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QPainter(&photo).fillRect(50, 0, 100, 200, Qt::red);
    QPainter(&photo).fillRect(150, 0, 100, 200, Qt::blue);
    const QString path = m_program->pictures().filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(path));
    choose(form(), "Size3");
    QVERIFY(dropFile(form(), path).dropped);
    // the set's tiles showed before, at the same size
    QTRY_COMPARE(PictureSetFixture::centreColour(form().tileImage(8)).hue(),
                 QColor(Qt::blue).hue());
    QVERIFY(photoLoadEnded(form()));
    QCOMPARE(form().tileImage(8)->picture().size(), QSize(107, 107));
    for (const auto &[tile, colour] : {std::pair{0, QColor(Qt::red)},
                                       {2, QColor(Qt::blue)},
                                       {6, QColor(Qt::red)},
                                       {8, QColor(Qt::blue)}})
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(tile)).hue(), colour.hue());

    choose(form(), "Size5");
    QTRY_COMPARE(form().tileImage(24)->picture().size(), QSize(63, 63));
    QTRY_VERIFY(photoLoadEnded(form()));
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(20)).hue(), QColor(Qt::red).hue());
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(24)).hue(), QColor(Qt::blue).hue());
}

void TestBoardSizes::sideChosenWhileAPhotoIsRead_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QColor>("shown");
    // the latest choice, cut for the new side; a choice that cannot be read leaves the
    // photo before it, cut for the new side too
    QTest::newRow("the new photo") << true << QColor(Qt::blue);
    QTest::newRow("a photo refused") << false << QColor(Qt::green);
}

// A green photo shows; a blue one is dropped and a new side chosen while it is read.
void TestBoardSizes::sideChosenWhileAPhotoIsRead()
{
    QFETCH(bool, readable);
    QFETCH(QColor, shown);
    const PictureSetFixture &pictures = m_program->pictures();
    QImage green(120, 120, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(pictures.filePath(QStringLiteral("green.png"))));
    QImage blue(120, 120, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && blue.save(&buffer, "PNG"));
    if (!readable)
        bytes.truncate(PngHeaderSize); // its size is read, then no pixels
    QFile blueFile(pictures.filePath(QStringLiteral("blue.png")));
    QVERIFY(blueFile.open(QIODevice::WriteOnly) && blueFile.write(bytes) == bytes.size());
    blueFile.close();

    QVERIFY(dropFile(form(), pictures.filePath(QStringLiteral("green.png"))).dropped);
    QTRY_COMPARE(PictureSetFixture::centreColour(form().tileImage(15)).hue(),
                 QColor(Qt::green).hue());
    QTRY_VERIFY(photoLoadEnded(form()));
    {
        BudgetHold hold(std::chrono::seconds(20));
        QVERIFY(hold.holdsAll());
        QVERIFY(dropFile(form(), blueFile.fileName()).dropped);
        QTRY_VERIFY(!photoLoadEnded(form()));
        choose(form(), "Size5");
    }
    if (!readable) {
        bool refused = false;
        acceptNextModal([&refused](QWidget *modal) {
            refused = qobject_cast<QMessageBox *>(modal) != nullptr;
        });
        QTRY_VERIFY(refused);
    }
    QTRY_COMPARE(form().tileImage(24)->picture().size(), QSize(63, 63));
    QTRY_VERIFY(photoLoadEnded(form()));
    // shown as a picture chosen is, for the preview's two seconds
    for (const int tile : {0, 12, 24}) {
        QVERIFY(form().tileImage(tile)->isVisible());
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(tile)).hue(), shown.hue());
    }
}

void TestBoardSizes::optionsKeptForTheNextWindow()
{
    choose(form(), "Size5");
    choose(form(), "SlideWholeLines1");
    choose(form(), "SolvableDealsOnly1");
    QVERIFY(QFile::exists(settingsFile()));
    restart();
    QVERIFY(action(form(), "Size5")->isChecked());
    QVERIFY(!action(form(), "Size4")->isChecked());
    QCOMPARE(form().boardState().grid(), grid::SquareGrid(5));
    QVERIFY(action(form(), "SlideWholeLines1")->isChecked());
    QVERIFY(!action(form(), "PicturesOnEveryTile1")->isChecked());
    QVERIFY(action(form(), "SolvableDealsOnly1")->isChecked());
    QVERIFY(form().game().lineSlides());
    QVERIFY(form().game().solvableDealsOnly());
    QCOMPARE(form().tilePanel(24)->pos(), boardgeometry::cellCorner(24, grid::SquareGrid(5)));
}

void TestBoardSizes::nothingWrittenWithoutAChange()
{
    choose(form(), "Size4"); // the side already played
    startWith(form(), boardfixture::homeWithGapAt(14));
    acceptNextModal();
    clickTile(form(), 14);
    restart();
    QVERIFY(!QFile::exists(settingsFile()));
    QVERIFY(action(form(), "Size4")->isChecked());
}

// The change holds for the game running, and the player hears that it was not kept.
void TestBoardSizes::optionsThatCannotBeSavedAreTold()
{
    m_program.reset();
    const QString folder = settings::OptionStore::standardFolder();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocking(folder);
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    restart();
    QString told;
    whenModalOpens([&told](QWidget *modal) {
        if (const auto *box = qobject_cast<QMessageBox *>(modal))
            told = box->text();
        closeModal(modal);
    });
    choose(form(), "SlideWholeLines1");
    QVERIFY2(told.startsWith(QStringLiteral("The options could not be saved in ")),
             qPrintable(told));
    QVERIFY(form().game().lineSlides());
    QVERIFY(QFile::remove(folder));
    // the next change that can be written keeps the one that could not
    choose(form(), "AnimateSlides1");
    QVERIFY(QFile::exists(settingsFile()));
    restart();
    QVERIFY(action(form(), "AnimateSlides1")->isChecked());
    QVERIFY(action(form(), "SlideWholeLines1")->isChecked());
    QVERIFY(form().game().lineSlides());
}

QTEST_MAIN(TestBoardSizes)
#include "tst_boardsizes.moc"
