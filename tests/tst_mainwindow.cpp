// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "fixtures/bitmapfixture.h"
#include "fixtures/boardfixture.h"
#include "fixtures/budgethold.h"
#include "fixtures/controls.h"
#include "fixtures/loaddialogdriver.h"
#include "fixtures/modaldriver.h"
#include "fixtures/picturesetfixture.h"
#include "setformat/setnames.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/windowtimer.h"
#include "window/boardgeometry.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

QStringList expectedComponentNames()
{
    QStringList names;
    for (int n = 1; n <= 16; ++n)
        names << QStringLiteral("Panel%1").arg(n) << QStringLiteral("Label%1").arg(n)
              << QStringLiteral("Image%1").arg(n);
    names << "Panel17"
          << "Panel19"
          << "Panel20"
          << "MediaPlayer1"
          << "Panel18"
          << "LoadBtn"
          << "StartBtn"
          << "GiveUpbtn"
          << "ExitBtn"
          << "MainMenu1"
          << "File1"
          << "Load1"
          << "N1"
          << "Exit1"
          << "Game1"
          << "Start1"
          << "GiveUp2"
          << "N2"
          << "Comment1"
          << "About1"
          << "Timer1"
          << "OpenDialog1";
    return names;
}

// A bitmap header claiming 60000 x 60000 pixels of 32 bits: far beyond any photo.
QByteArray absurdBitmapHeader()
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    setField32(bytes, 2, 54);
    setField32(bytes, 10, 54);
    setField32(bytes, 14, 40);
    setField32(bytes, 18, 60000);
    setField32(bytes, 22, 60000);
    bytes[26] = 1;
    bytes[28] = 32;
    return bytes;
}

// How long the tile pictures of a slow set wait before they can be read.
constexpr std::chrono::milliseconds SlowReading(800);

// A set whose pictures wait SlowReading to be read: PNG files under the bitmaps' names,
// decoded only within the one decode budget, which a picture being decoded elsewhere
// holds whole for that long from now. The hold ends with the object.
class SlowSet {
public:
    SlowSet(PictureSetFixture &fixture, const QString &base)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (int t = 0; t < 16; ++t)
            fixture.writeFile(pictureFileName(base, t), encodedPicture(picture, "PNG"));
        fixture.writeFile(listFileName(base), "slow\r\n");
    }
    bool holdsAll() const { return m_hold.holdsAll(); }

private:
    BudgetHold m_hold{SlowReading};
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void componentsInCreationOrder();
    void directoryMapsTilesByNumber();
    void cellGeometryHasOnePixelLines();
    void layoutOfTheBars();
    void layoutOfTheTiles();
    void menuAndCommandStates();
    void barsFollowTheEdgesWhenResized();
    void setpanelLoadsEveryPicture();
    void setpanelWithoutFilesShowsNumbers();
    void setpanelKeepsOldPicturesOfMissingOrBrokenFiles();
    void setpanelFindsNamesInOtherLetterCase();
    void previewEndsAtTheFirstTick();
    void previewTimerIsArmedForTwoSeconds();
    void previewCountsFromTheEndOfLoading_data();
    void previewCountsFromTheEndOfLoading();
    void soundFolderFollowsActivation();
    void missingCueIsSilent();
    void closingTheWindowDuringAGameAsksNothing();
    void secondaryWindowsAreMadeOnFirstUse();

private:
    std::unique_ptr<ProgramWindows> makeWindows();
};

void TestMainWindow::initTestCase()
{
    startup::configureApplication(*qApp);
}

std::unique_ptr<ProgramWindows> TestMainWindow::makeWindows()
{
    auto windows = std::make_unique<ProgramWindows>();
    windows->form1().show();
    if (!QTest::qWaitForWindowExposed(&windows->form1()))
        return nullptr;
    return windows;
}

void TestMainWindow::componentsInCreationOrder()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    const TForm1 &form = windows->form1();
    QCOMPARE(form.componentCount(), 70);
    QStringList names;
    for (int i = 0; i < form.componentCount(); ++i)
        names << form.component(i)->objectName();
    QCOMPARE(names, expectedComponentNames());
    // every control is found under its name at run time
    QVERIFY(form.findChild<Panel *>(QStringLiteral("Panel7")));
    QVERIFY(form.findChild<Image *>(QStringLiteral("Image16")));
}

void TestMainWindow::directoryMapsTilesByNumber()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    const TForm1 &form = windows->form1();
    for (int t = 0; t < 16; ++t) {
        const QString number = QString::number(t + 1);
        QCOMPARE(form.tilePanel(t)->objectName(), QStringLiteral("Panel") + number);
        QCOMPARE(form.tileLabel(t)->objectName(), QStringLiteral("Label") + number);
        QCOMPARE(form.tileImage(t)->objectName(), QStringLiteral("Image") + number);
        QCOMPARE(form.tileLabel(t)->parent(), form.tilePanel(t));
        QCOMPARE(form.tileImage(t)->parent(), form.tilePanel(t));
    }
}

// The board's cells in the client area: tiles one pixel apart, below the tool bar.
void TestMainWindow::cellGeometryHasOnePixelLines()
{
    const int lefts[] = {0, 81, 162, 243};
    const int tops[] = {32, 113, 194, 275};
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        QCOMPARE(boardgeometry::cellLeft(p), lefts[p % 4]);
        QCOMPARE(boardgeometry::cellTop(p), tops[p / 4]);
    }
}

void TestMainWindow::layoutOfTheBars()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    QCOMPARE(form.windowTitle(), QStringLiteral("Tilorama 15"));
    QCOMPARE(form.centralWidget()->size(), QSize(323, 386));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(128, 128, 128));

    const auto *toolBar = form.findChild<Panel *>(QStringLiteral("Panel18"));
    QCOMPARE(toolBar->geometry(), QRect(0, 0, 323, 32));
    const auto *statusBar = form.findChild<Panel *>(QStringLiteral("Panel17"));
    QCOMPARE(statusBar->geometry(), QRect(0, 356, 323, 30));

    const auto *moves = form.findChild<Panel *>(QStringLiteral("Panel19"));
    const auto *clock = form.findChild<Panel *>(QStringLiteral("Panel20"));
    QCOMPARE(moves->parent(), statusBar);
    QCOMPARE(moves->geometry(), QRect(5, 3, 156, 24));
    QCOMPARE(clock->geometry(), QRect(164, 3, 154, 24));
    QCOMPARE(moves->caption(), QStringLiteral("Move:  0"));
    QCOMPARE(clock->caption(), QStringLiteral("Time:00:00:00"));
    for (const Panel *field : {moves, clock}) {
        QCOMPARE(field->fontColor(), QColor(0, 0, 255));
        QCOMPARE(field->font().pixelSize(), 17);
        QVERIFY(field->font().bold());
        QCOMPARE(field->bevelOuter(), Panel::Bevel::None);
        QCOMPARE(field->bevelInner(), Panel::Bevel::Lowered);
    }

    const struct {
        const char *name;
        int left;
        const char *hint;
    } buttons[] = {{"LoadBtn", 5, "File Open"},
                   {"StartBtn", 29, "Game Start"},
                   {"GiveUpbtn", 53, "Give Up"},
                   {"ExitBtn", 77, "Exit"}};
    for (const auto &b : buttons) {
        const auto *button = form.findChild<SpeedButton *>(QString::fromLatin1(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->parent(), toolBar);
        QCOMPARE(button->geometry(), QRect(b.left, 4, 25, 25));
        QCOMPARE(button->toolTip(), QString::fromLatin1(b.hint));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void TestMainWindow::layoutOfTheTiles()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    const TForm1 &form = windows->form1();
    for (int t = 0; t < 16; ++t) {
        const Panel *panel = form.tilePanel(t);
        QCOMPARE(panel->geometry(), QRect(81 * (t % 4), 32 + 81 * (t / 4), 80, 80));
        QCOMPARE(panel->color(), QColor(255, 255, 255));
        QCOMPARE(panel->bevelOuter(), Panel::Bevel::Raised);
        QCOMPARE(panel->bevelInner(), Panel::Bevel::None);
        QVERIFY(panel->caption().isEmpty());
        const Label *label = form.tileLabel(t);
        QCOMPARE(label->text(), QString::number(t + 1));
        QCOMPARE(label->geometry(), t < 9 ? QRect(32, 26, 16, 27) : QRect(26, 26, 31, 27));
        QCOMPARE(label->font().pixelSize(), 27);
        QVERIFY(label->font().bold());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 t == 15 ? Qt::AlignRight : Qt::AlignLeft);
        const Image *image = form.tileImage(t);
        QCOMPARE(image->geometry(), QRect(0, 0, 80, 80));
        // the picture lies above the number
        const QObjectList children = panel->children();
        QVERIFY(children.indexOf(const_cast<Image *>(image)) >
                children.indexOf(const_cast<Label *>(label)));
    }
}

void TestMainWindow::menuAndCommandStates()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    const TForm1 &form = windows->form1();
    const auto *menuBar = form.findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    QVERIFY(menuBar);
    QStringList topLevel;
    for (const QAction *action : menuBar->actions())
        topLevel << action->text();
    QCOMPARE(topLevel, QStringList({"&File", "&Game", "&About"}));

    // the Game menu's items are tst_gameaids' to check; the File menu's have no
    // shortcut keys, and the window's own come first, where they always were
    QStringList items;
    for (const QAction *action : form.findChild<QMenu *>(QStringLiteral("File1"))->actions()) {
        QVERIFY(action->shortcut().isEmpty());
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(items, QStringList({"&Load", "-", "E&xit", "-", "Load &Photo..."}));

    const QStringList disabled = {"GiveUp2", "GiveUpbtn"};
    for (const char *name : {"Load1", "Exit1", "Start1", "GiveUp2", "Comment1", "About1"}) {
        const auto *action = form.findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        QCOMPARE(action->isEnabled(), !disabled.contains(QString::fromLatin1(name)));
    }
    for (const char *name : {"LoadBtn", "StartBtn", "GiveUpbtn", "ExitBtn"}) {
        const auto *button = form.findChild<SpeedButton *>(QString::fromLatin1(name));
        QCOMPARE(button->isEnabled(), !disabled.contains(QString::fromLatin1(name)));
    }
}

void TestMainWindow::barsFollowTheEdgesWhenResized()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    const int menuHeight = form.height() - 386;
    // asked for, got (a window is never smaller than its first size), the first tile's
    // corner and the last tile's
    struct Case {
        QSize asked, client;
        QPoint first, last;
    };
    for (const Case &c : {Case{{500, 600}, {500, 600}, {0, 51}, {375, 426}},
                          Case{{200, 150}, {323, 386}, {0, 32}, {243, 275}}}) {
        form.resize(c.asked.width(), c.asked.height() + menuHeight);
        QTRY_COMPARE(form.centralWidget()->size(), c.client);
        QCOMPARE(form.findChild<Panel *>(QStringLiteral("Panel18"))->geometry(),
                 QRect(0, 0, c.client.width(), 32));
        QCOMPARE(form.findChild<Panel *>(QStringLiteral("Panel17"))->geometry(),
                 QRect(0, c.client.height() - 30, c.client.width(), 30));
        QCOMPARE(form.tilePanel(0)->pos(), c.first);
        QCOMPARE(form.tilePanel(15)->pos(), c.last);
    }
}

void TestMainWindow::setpanelLoadsEveryPicture()
{
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    const auto windows = makeWindows();
    QVERIFY(windows);
    const TForm1 &form = windows->form1();
    QCOMPARE(form.baseName(), QStringLiteral("hi"));
    for (int t = 0; t < 16; ++t) {
        QCOMPARE(form.boardState()[t], std::int16_t(t));
        const Image *image = form.tileImage(t);
        QVERIFY(image->isVisible());
        QVERIFY(form.tileLabel(t)->isVisible());
        // any size is stretched to the tile, and only the stretched picture is kept
        QCOMPARE(image->picture().size(), QSize(80, 80));
        QCOMPARE(PictureSetFixture::centreColour(image), PictureSetFixture::tileColour(t));
    }
}

void TestMainWindow::setpanelWithoutFilesShowsNumbers()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    for (int t = 0; t < 16; ++t) {
        QVERIFY(windows->form1().tileImage(t)->isVisible());
        QVERIFY(!windows->form1().tileImage(t)->hasPicture());
    }
}

void TestMainWindow::setpanelKeepsOldPicturesOfMissingOrBrokenFiles()
{
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();

    // a second set where tile 3 is broken, tile 5 missing and tile 7 is an empty file
    fixture.writeSet(QStringLiteral("hi"), 180);
    fixture.writeFile(QStringLiteral("hi03.BMP"), QByteArray("BM this is no bitmap"));
    QVERIFY(QFile::remove(fixture.filePath(QStringLiteral("hi05.BMP"))));
    fixture.writeFile(QStringLiteral("hi07.BMP"), QByteArray());
    fixture.writeFile(QStringLiteral("hi09.BMP"), absurdBitmapHeader());
    fixture.writeFile(QStringLiteral("hi.LST"), "hi\r\n");
    chooseInLoadDialog(form, fixture.filePath(QStringLiteral("hi.LST")));
    for (int t = 0; t < 16; ++t) {
        const bool kept = t == 3 || t == 5 || t == 7 || t == 9;
        QCOMPARE(PictureSetFixture::centreColour(form.tileImage(t)),
                 PictureSetFixture::tileColour(t, kept ? 0 : 180));
        QVERIFY(form.tileImage(t)->isVisible());
    }
}

void TestMainWindow::setpanelFindsNamesInOtherLetterCase()
{
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    QVERIFY(QFile::rename(fixture.filePath(QStringLiteral("hi04.BMP")),
                          fixture.filePath(QStringLiteral("HI04.bmp"))));
    const auto windows = makeWindows();
    QVERIFY(windows);
    QCOMPARE(PictureSetFixture::centreColour(windows->form1().tileImage(4)),
             PictureSetFixture::tileColour(4));
}

void TestMainWindow::previewEndsAtTheFirstTick()
{
    PictureSetFixture fixture;
    fixture.writeSet(QStringLiteral("hi"));
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    tick(form);
    for (int t = 0; t < 16; ++t) {
        QVERIFY(!form.tileImage(t)->isVisible());
        QVERIFY(form.tileLabel(t)->isVisible());
        QVERIFY(form.tilePanel(t)->isVisible());
    }
    QCOMPARE(form.timer()->interval(), 0);
    QVERIFY(!form.timer()->isActive());
}

void TestMainWindow::previewTimerIsArmedForTwoSeconds()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    QCOMPARE(form.timer()->interval(), 2000);
    QVERIFY(form.timer()->isActive());
    QVERIFY(!form.playing());
    // the real tick ends the preview on its own
    QTRY_VERIFY_WITH_TIMEOUT(!form.tileImage(0)->isVisible(), 4000);
    QVERIFY(!form.timer()->isActive());
}

void TestMainWindow::previewCountsFromTheEndOfLoading_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("start-up") << true;
    QTest::newRow("Load") << false;
}

void TestMainWindow::previewCountsFromTheEndOfLoading()
{
    QFETCH(bool, atStartUp);
    PictureSetFixture fixture;
    const QString base = atStartUp ? QStringLiteral("hi") : QStringLiteral("slow");
    std::unique_ptr<ProgramWindows> windows;
    if (!atStartUp) {
        fixture.writeSet(QStringLiteral("hi"));
        windows = makeWindows();
        QVERIFY(windows);
        tick(windows->form1()); // the start-up preview ends
        QVERIFY(!windows->form1().timer()->isActive());
    }
    QElapsedTimer clock;
    clock.start();
    const SlowSet slow(fixture, base);
    QVERIFY(slow.holdsAll());
    if (atStartUp)
        windows = std::make_unique<ProgramWindows>();
    else
        chooseInLoadDialog(windows->form1(), fixture.filePath(listFileName(base)));
    QCOMPARE(windows->form1().baseName(), base);
    const qint64 loading = clock.elapsed();
    QVERIFY2(loading >= SlowReading.count(), qPrintable(QString::number(loading)));
    // Armed once the pictures were read, the timer has nearly all of its two seconds
    // left; armed before, it would have lost most of the wait.
    const int remaining = windows->form1().timer()->remainingTime();
    QVERIFY2(remaining >= 2000 - SlowReading.count() / 2,
             qPrintable(
                 QStringLiteral("%1 ms left after %2 ms of loading").arg(remaining).arg(loading)));
    QCOMPARE(PictureSetFixture::centreColour(windows->form1().tileImage(0)), QColor(Qt::darkCyan));
    QVERIFY(windows->form1().tileImage(0)->isVisibleTo(&windows->form1()));
}

void TestMainWindow::soundFolderFollowsActivation()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    activate(form);
    QVERIFY(form.soundDir().endsWith(QStringLiteral("/share/quadrelle/sounds")));
    QVERIFY(QFileInfo(form.soundDir() + QStringLiteral("/Click.wav")).isFile());
}

void TestMainWindow::missingCueIsSilent()
{
    PictureSetFixture fixture;
    // not yet shown, so never activated, the window knows no cue folder: no cue is found
    ProgramWindows windows;
    TForm1 &form = windows.form1();
    QVERIFY(form.soundDir().isEmpty());
    form.setTileDraw(boardfixture::drawsFor(boardfixture::homeWithGapAt(10)));
    choose(form, "Start1");
    QSignalSpy asked(&form, &TForm1::soundRequested);
    clickTile(form, 0); // no gap beside it: the refusal cue
    QCOMPARE(asked.count(), 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QWidgetList windowsShown = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windowsShown.cbegin(), windowsShown.cend(),
                         [](const QWidget *window) { return window->isVisible(); }));
}

void TestMainWindow::closingTheWindowDuringAGameAsksNothing()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    choose(form, "Start1");
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("Exit1"))->isEnabled());
    // the frame still closes it, with no question asked; being the last window shown,
    // its closing ends the event loop (checked for real by the end-to-end test)
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(qApp->quitOnLastWindowClosed());
}

// Start-up makes the main window alone; each other window is made when it is first
// reached, by its command or its getter, and that one window is reached ever after.
void TestMainWindow::secondaryWindowsAreMadeOnFirstUse()
{
    PictureSetFixture fixture;
    const auto windows = makeWindows();
    QVERIFY(windows);
    TForm1 &form = windows->form1();
    QCOMPARE(form.findChildren<QDialog *>().size(), 0);
    QList<QPointer<QWidget>> shown;
    for (int i = 0; i < 2; ++i) {
        acceptNextModal([&shown](QWidget *modal) { shown << modal; });
        choose(form, "About1");
    }
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).data(), &windows->aboutBox());
    QCOMPARE(shown.at(1).data(), &windows->aboutBox());
    QCOMPARE(form.findChildren<QDialog *>().size(), 1);
    QCOMPARE(&windows->form3(), &windows->form3());
    QCOMPARE(form.findChildren<TForm3 *>().size(), 1);
    QCOMPARE(form.findChildren<QDialog *>().size(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
