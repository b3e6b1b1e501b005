// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "dialogs/resultdialog.h"
#include "fixtures/boardfixture.h"
#include "fixtures/controls.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "screenreader/boardclient.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "window/boardgeometry.h"
#include "window/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using board::Board;
using boardfixture::homeWithGapAt;

namespace {

QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *const interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(kind) : QStringLiteral("<no interface>");
}

QAccessibleInterface *childWithRole(QAccessibleInterface *parent, QAccessible::Role role)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->role() == role)
            return parent->child(i);
    }
    return nullptr;
}

} // namespace

// The board played by keyboard, and what it tells a screen reader.
class TestBoardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { startup::configureApplication(*qApp); }
    void init();
    void cleanup();
    void arrowKeysSlideTheTileBesideTheGap_data();
    void arrowKeysSlideTheTileBesideTheGap();
    void arrowKeysWinAGameOneMoveFromHome();
    void keysDoNothingOutsideAGame();
    void boardIsATableOfSixteenCells();
    void tilesTellTheirNumberCellAndPicture();
    void countersAndResultAreReadable();
    void aTileComingHomeIsTold();
    void theSameRefusalIsToldAgain();
    void clicksAreTold();
    void currentCellHasTheFocusAndMovesByCtrlArrows();
    void aDealUnderTheFocusedCellGivesANewCell();
    void whereAmITellsTheCounters();

private:
    TForm1 &form() { return m_program->form(); }
    QWidget *board() { return form().centralWidget(); }
    void start(const Board &arrangement);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QAccessibleInterface *table()
    {
        return childWithRole(QAccessible::queryAccessibleInterface(board()), QAccessible::Table);
    }
    QAccessibleInterface *cell(int position)
    {
        return table()->tableInterface()->cellAt(position / grid::Standard.side(),
                                                 position % grid::Standard.side());
    }

    std::unique_ptr<ProgramFixture> m_program;
    // what a screen reader was told
    struct Heard {
        QStringList notifications;
        QList<int> focusedCells;
    } m_heard;
};

void TestBoardAccess::init()
{
    m_heard = {};
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    auto *client = qobject_cast<BoardClient *>(board());
    QVERIFY(client);
    connect(client, &BoardClient::announced, this,
            [this](const QString &sentence) { m_heard.notifications << sentence; });
    connect(client, &BoardClient::cellFocused, this,
            [this](int position) { m_heard.focusedCells << position; });
}

void TestBoardAccess::cleanup()
{
    m_program.reset();
}

void TestBoardAccess::start(const Board &arrangement)
{
    form().setTileDraw(boardfixture::drawsFor(arrangement));
    board()->clearFocus(); // as after a dialog, say: nothing has the keys
    form().findChild<QAction *>(QStringLiteral("Start1"))->trigger();
    // the board takes the keys as soon as the game starts
    QCOMPARE(QApplication::focusWidget(), board());
}

void TestBoardAccess::arrowKeysSlideTheTileBesideTheGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");     // -1: no tile on that side, the key is refused
    QTest::addColumn<QString>("told"); // to a screen reader
    QTest::newRow("Up takes the tile below")
        << 5 << int(Qt::Key_Up) << 9 << QStringLiteral("10 moved up, to row 2, column 2. Move 1.");
    QTest::newRow("Down takes the tile above")
        << 5 << int(Qt::Key_Down) << 1
        << QStringLiteral("2 moved down, to row 2, column 2. Move 1.");
    QTest::newRow("Left takes the tile to the right")
        << 5 << int(Qt::Key_Left) << 6
        << QStringLiteral("7 moved left, to row 2, column 2. Move 1.");
    QTest::newRow("Right takes the tile to the left")
        << 5 << int(Qt::Key_Right) << 4
        << QStringLiteral("5 moved right, to row 2, column 2. Move 1.");
    QTest::newRow("Right at the left edge: no wrap")
        << 4 << int(Qt::Key_Right) << -1 << QStringLiteral("Nothing left of the gap. Move 0.");
    QTest::newRow("Left at the right edge: no wrap")
        << 3 << int(Qt::Key_Left) << -1 << QStringLiteral("Nothing right of the gap. Move 0.");
    QTest::newRow("Up on the bottom row")
        << 13 << int(Qt::Key_Up) << -1 << QStringLiteral("Nothing below the gap. Move 0.");
    QTest::newRow("Down on the top row")
        << 2 << int(Qt::Key_Down) << -1 << QStringLiteral("Nothing above the gap. Move 0.");
}

void TestBoardAccess::arrowKeysSlideTheTileBesideTheGap()
{
    QFETCH(int, gap);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(QString, told);
    start(homeWithGapAt(gap));
    const Board before = form().boardState();
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    m_heard = {};
    press(Qt::Key(key));
    QCOMPARE(m_heard.notifications, QStringList{told});
    if (from < 0) {
        QCOMPARE(form().boardState(), before);
        QCOMPARE(form().moves(), std::int16_t(0));
        QCOMPARE(cues.count(), 1);
        QCOMPARE(cues.at(0).at(0).toString(), QStringLiteral("Chord.wav"));
        return;
    }
    const int tile = before[from];
    QCOMPARE(form().boardState()[gap], std::int16_t(tile));
    QCOMPARE(form().boardState()[from], grid::Standard.gapTile());
    QCOMPARE(form().tilePanel(tile)->pos(), boardgeometry::cellCorner(gap));
    QCOMPARE(form().moves(), std::int16_t(1));
    QCOMPARE(cues.at(0).at(0).toString(),
             tile == gap ? QStringLiteral("Ding.wav") : QStringLiteral("Click.wav"));
}

void TestBoardAccess::arrowKeysWinAGameOneMoveFromHome()
{
    Board oneMove = board::homeOrder();
    std::swap(oneMove[14], oneMove[15]); // tile 14 right of its home, the gap on it
    start(oneMove);
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QString headline;
    acceptNextModal([&](QWidget *modal) {
        headline = qobject_cast<TForm2 *>(modal)->label1()->text();
        // the result is read out: the headline names the untitled dialog
        QCOMPARE(accessibleText(modal, QAccessible::Name), headline);
    });
    press(Qt::Key_Left);
    QCOMPARE(headline, QStringLiteral("You Success! Congratulation!"));
    QCOMPARE(form().boardState(), board::homeOrder());
    QVERIFY(!form().playing());
    QCOMPARE(cues.count(), 2); // the home-coming Ding, then Tada
}

void TestBoardAccess::keysDoNothingOutsideAGame()
{
    board()->setFocus();
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(board(), key);
    QCOMPARE(form().boardState(), board::homeOrder());
    QCOMPARE(cues.count(), 0);
}

void TestBoardAccess::boardIsATableOfSixteenCells()
{
    QAccessibleInterface *const grid = table();
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Board"));
    QCOMPARE(grid->tableInterface()->rowCount(), 4);
    QCOMPARE(grid->tableInterface()->columnCount(), 4);
    QCOMPARE(grid->childCount(), grid::Standard.cellCount());
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        QAccessibleInterface *const c = cell(p);
        QCOMPARE(c->role(), QAccessible::Cell);
        QCOMPARE(grid->indexOfChild(c), p);
        QCOMPARE(c->parent(), grid);
        QCOMPARE(c->tableCellInterface()->rowIndex(), p / grid::Standard.side());
        QCOMPARE(c->tableCellInterface()->columnIndex(), p % grid::Standard.side());
        // the cell lies where its tile is drawn
        const QPoint corner = boardgeometry::cellCorner(p);
        QCOMPARE(c->rect().topLeft(), board()->mapToGlobal(corner));
        QCOMPARE(grid->childAt(c->rect().center().x(), c->rect().center().y()), c);
    }
    // the tool bar and the status bar stand beside the table, not inside it
    QAccessibleInterface *const client = QAccessible::queryAccessibleInterface(board());
    QVERIFY(childWithRole(client, QAccessible::StatusBar));
    QCOMPARE(childWithRole(client, QAccessible::StatusBar)->object(),
             form().findChild<Panel *>(QStringLiteral("Panel17")));
}

void TestBoardAccess::tilesTellTheirNumberCellAndPicture()
{
    // tile 6 (number 7) at position 4 is away from home; tile 4 stands in the gap's home
    Board arrangement = board::homeOrder();
    std::swap(arrangement[4], arrangement[6]);
    std::swap(arrangement[6], arrangement[15]);
    start(arrangement);
    QCOMPARE(cell(4)->text(QAccessible::Name), QStringLiteral("7"));
    QVERIFY(cell(4)->text(QAccessible::Description).startsWith(u"shows its number"));
    QCOMPARE(cell(0)->text(QAccessible::Name), QStringLiteral("1"));
    QVERIFY(cell(0)->text(QAccessible::Description).startsWith(u"shows its picture"));
    QCOMPARE(cell(6)->text(QAccessible::Name), QStringLiteral("gap"));

    // tile 5 slides right into the gap: the cells tell the tiles now on them
    QTest::mouseClick(form().tilePanel(5), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(cell(6)->text(QAccessible::Name), QStringLiteral("6"));
    QCOMPARE(cell(5)->text(QAccessible::Name), QStringLiteral("gap"));
    // outside a game the gap tile is a tile like the others
    acceptNextModal();
    form().findChild<QAction *>(QStringLiteral("GiveUp2"))->trigger();
    QCOMPARE(cell(5)->text(QAccessible::Name), QStringLiteral("16"));
}

void TestBoardAccess::countersAndResultAreReadable()
{
    start(homeWithGapAt(0));
    press(Qt::Key_Left);
    const auto text = [](const char *name) {
        QAccessibleInterface *const field = QAccessible::queryAccessibleInterface(
            qApp->activeWindow()->findChild<Panel *>(QLatin1String(name)));
        QAccessibleTextInterface *const content = field->textInterface();
        return content ? content->text(0, content->characterCount()) : QStringLiteral("<no text>");
    };
    QCOMPARE(text("Panel19"), QStringLiteral("Move:  1"));
    tick(form());
    QCOMPARE(text("Panel20"), QStringLiteral("Time:00:00:01"));
    QString named;
    acceptNextModal([&](QWidget *modal) { named = accessibleText(modal, QAccessible::Name); });
    form().findChild<QAction *>(QStringLiteral("GiveUp2"))->trigger();
    QCOMPARE(named, QStringLiteral("もうギブアップ？"));
}

void TestBoardAccess::aTileComingHomeIsTold()
{
    Board homeComing = board::homeOrder(); // tile 5 right of its home, the gap on it
    homeComing[5] = grid::Standard.gapTile();
    homeComing[6] = 5;
    homeComing[15] = 6;
    start(homeComing);
    m_heard = {};
    press(Qt::Key_Left);
    QCOMPARE(m_heard.notifications,
             QStringList{QStringLiteral("6 moved left, to row 2, column 2. 6 is home. Move 1.")});
}

// with nothing changed in between, a screen reader still hears the second refusal
void TestBoardAccess::theSameRefusalIsToldAgain()
{
    start(homeWithGapAt(13));
    m_heard = {};
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(m_heard.notifications.size(), 2);
}

void TestBoardAccess::clicksAreTold()
{
    start(homeWithGapAt(5));
    m_heard = {};
    QTest::mouseClick(form().tilePanel(0), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(form().tilePanel(4), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_heard.notifications,
             (QStringList{QStringLiteral("1 is not beside the gap. Move 0."),
                          QStringLiteral("5 moved right, to row 2, column 2. Move 1.")}));
}

void TestBoardAccess::currentCellHasTheFocusAndMovesByCtrlArrows()
{
    start(homeWithGapAt(5));
    // Start puts the focus on the gap's cell, where the keys slide the tiles to
    QTRY_COMPARE(m_heard.focusedCells.value(m_heard.focusedCells.size() - 1, -1), 5);
    QVERIFY(cell(5)->state().focused);
    QVERIFY(!cell(6)->state().focused);
    m_heard = {};
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                              Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
        press(key, Qt::ControlModifier);
    // no wrap: at an edge the cell stays where it is
    QCOMPARE(m_heard.focusedCells, (QList<int>{6, 10, 9, 8, 8, 4, 0, 0}));
    QCOMPARE(form().boardState(), homeWithGapAt(5)); // nothing slid
    QVERIFY(cell(0)->state().focused);
    QCOMPARE(table()->focusChild(), cell(0));
    // the cells keep their places while the tiles slide
    press(Qt::Key_Up);
    QVERIFY(cell(0)->state().focused);
}

// A screen reader says nothing when the focus moves to the object it is on: a deal
// that puts the gap under the focused cell gives that place a new cell to focus.
void TestBoardAccess::aDealUnderTheFocusedCellGivesANewCell()
{
    start(homeWithGapAt(5));
    QTRY_VERIFY(cell(5)->state().focused);
    const QAccessible::Id before = QAccessible::uniqueId(cell(5));
    const QAccessible::Id neighbour = QAccessible::uniqueId(cell(6));
    QAction *const giveUp = form().findChild<QAction *>(QStringLiteral("GiveUp2"));
    QVERIFY(giveUp);
    acceptNextModal();
    giveUp->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), board());
    m_heard = {};
    form().setTileDraw(boardfixture::drawsFor(homeWithGapAt(5)));
    form().findChild<QAction *>(QStringLiteral("Start1"))->trigger();
    QCOMPARE(form().boardState(), homeWithGapAt(5));
    QCOMPARE(m_heard.focusedCells, QList<int>{5});
    QVERIFY(QAccessible::uniqueId(cell(5)) != before);
    QVERIFY(cell(5)->state().focused);
    QCOMPARE(cell(5)->text(QAccessible::Name), QStringLiteral("gap"));
    // a move to another cell keeps the cells as they are
    const QAccessible::Id renewed = QAccessible::uniqueId(cell(6));
    QVERIFY(renewed != neighbour);
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(QAccessible::uniqueId(cell(6)), renewed);
}

void TestBoardAccess::whereAmITellsTheCounters()
{
    start(homeWithGapAt(5));
    press(Qt::Key_Left);
    tick(form());
    QCOMPARE(cell(5)->text(QAccessible::Description),
             QStringLiteral("shows its number. Move:  1, Time:00:00:01."));
    QCOMPARE(cell(0)->text(QAccessible::Description), QStringLiteral("shows its picture"));
    QCOMPARE(cell(6)->text(QAccessible::Description), QString()); // the gap
}

QTEST_MAIN(TestBoardAccess)
#include "tst_boardaccess.moc"
