// SPDX-License-Identifier: GPL-3.0-or-later
// The Best Times window given records with kept solves, as the records file will hold
// them: the statistics shown for the picture and for all pictures, the chart's summary,
// a solve chosen by click or key and handed on by Replay and Copy, and the window inside
// the screen it is on (run on screens of several sizes and resolutions).
#include "dialogs/besttimeswindow.h"
#include "records/ranking.h"
#include "widgets/label.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using records::Solve;

Q_DECLARE_METATYPE(records::Solve)

namespace {

const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
const QString Flower = QStringLiteral("/home/ann/puzzles/flower.LST");
const QString Garden = QStringLiteral("/home/ann/photos/garden.png");

// A solve of ms milliseconds and as many moves as tenths of a second, its moves kept
// unless thinned; minutes after Day.
Solve solve(int minutes, int ms, bool givenUp = false, bool hint = false, bool thinned = false)
{
    Solve made;
    made.date = Day.addSecs(60 * minutes);
    made.log.ms = ms;
    made.log.moveCount = ms / 100;
    made.log.end = givenUp ? game::SolveEnd::GivenUp : game::SolveEnd::Solved;
    made.log.hintUsed = hint;
    made.log.shortest = 30;
    if (!thinned)
        made.log.moves.resize(std::size_t(made.log.moveCount), {grid::Direction::Left, 0});
    return made;
}

// Flower: 10, 8, given up, 12 (hint), 9, 11, 7 (thinned) seconds; the garden photo one
// of 5 seconds between them; a 3 x 3 solve of 1 second.
records::Records kept()
{
    records::Records records;
    records.puzzles[{Flower, 4}].solves = {solve(0, 10000),
                                           solve(1, 8000),
                                           solve(2, 30000, true),
                                           solve(3, 12000, false, true),
                                           solve(4, 9000),
                                           solve(6, 11000),
                                           solve(7, 7000, false, false, true)};
    records.puzzles[{Garden, 4}].solves = {solve(5, 5000)};
    records.puzzles[{Flower, 3}].solves = {solve(8, 1000)};
    return records;
}

QStringList column(const QTreeWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->topLevelItemCount(); ++row)
        texts << table->topLevelItem(row)->text(column);
    return texts;
}

QTabBar *tabBar(BestTimesWindow &window)
{
    return window.findChild<QTabWidget *>()->tabBar();
}

// The page by a click on its tab, as a player chooses it.
void clickTab(BestTimesWindow &window, int index)
{
    QTabBar *bar = tabBar(window);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(bar->currentIndex(), index);
}

void clickRow(QTreeView *list, int row)
{
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QVERIFY(!cell.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

QDateTime dateOf(const QSignalSpy &spy, int at)
{
    return spy.at(at).at(0).value<Solve>().date;
}

} // namespace

class TestBestTimesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statisticsOfThePictureAndOfAll();
    void chartSummary();
    void chosenSolveIsHandedOn();
    void emptyRecordsReadAsSentences();
    void everyControlByKeyAndNamed();
    void fitsTheScreen();

private:
    void show(BestTimesWindow &window, const records::Records &records,
              const QString &picture = Flower, int side = 4)
    {
        window.showRecords(records, picture, std::nullopt, false, side);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Flower's counted solves: 10, 8, DNF, 9, 11, 7 (the hint's 12 left out); all pictures
// add the garden's 5 between 9 and 11.
void TestBestTimesWindow::statisticsOfThePictureAndOfAll()
{
    BestTimesWindow window;
    show(window, kept());
    const auto *table = window.findChild<QTreeWidget *>(QStringLiteral("StatisticsTable"));
    QVERIFY(table);
    const QStringList flower = column(table, 1);
    const QStringList all = column(table, 2);
    const QString dash = QStringLiteral("\u2013");
    // best time, fewest moves, best TPS (10 a second each), then ao5 current and best,
    // ao12, ao50 and ao100
    // ao5: 10 8 DNF 9 11 -> 10.000, 8 DNF 9 11 7 -> 9.333, each with DNF set aside
    QCOMPARE(flower.mid(0, 5), QStringList({"7.000", "70", "10.00", "9.333", "9.333"}));
    QCOMPARE(flower.mid(5), QStringList(6, dash));
    // all: 10 8 DNF 9 5 11 7: last five DNF 9 5 11 7 -> 9.000; 10 8 DNF 9 5 -> 9.000
    QCOMPARE(all.mid(0, 5), QStringList({"5.000", "50", "10.00", "9.000", "9.000"}));
    QCOMPARE(all.mid(5), QStringList(6, dash));

    // two given up in the last five: did not finish
    records::Records records = kept();
    records.puzzles[{Flower, 4}].solves << solve(9, 30000, true);
    show(window, records);
    QCOMPARE(column(table, 1).at(3), QStringLiteral("DNF"));
    QCOMPARE(column(table, 1).at(4), QStringLiteral("9.333"));
    // another side: its own solves only
    show(window, kept(), Flower, 3);
    QCOMPARE(column(table, 1).mid(0, 4), QStringList({"1.000", "10", "10.00", dash}));
}

void TestBestTimesWindow::chartSummary()
{
    BestTimesWindow window;
    show(window, kept());
    const auto *chart = window.findChild<QWidget *>(QStringLiteral("SolvesChart"));
    QVERIFY(chart);
    QCOMPARE(chart->accessibleName(), QStringLiteral("Times of the last solves, in seconds"));
    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("6 solves: fastest 7.000 s, slowest 12.000 s, latest 7.000 s; 1 "
                            "helped by Hint or Undo."));
    QVERIFY(chart->focusPolicy() & Qt::TabFocus);
    show(window, {});
    QCOMPARE(chart->accessibleDescription(), QStringLiteral("No solves yet."));
}

// The latest solve is chosen at first; a click or the arrow keys choose another; Replay
// and Copy hand on the chosen one, by click and by mnemonic, and are off for one whose
// moves were thinned away.
void TestBestTimesWindow::chosenSolveIsHandedOn()
{
    qRegisterMetaType<records::Solve>();
    BestTimesWindow window;
    show(window, kept());
    QSignalSpy replays(&window, &BestTimesWindow::replayRequested);
    QSignalSpy copies(&window, &BestTimesWindow::copyRequested);
    clickTab(window, 2);
    auto *list = window.findChild<QTreeView *>(QStringLiteral("SolvesList"));
    auto *replay = window.findChild<QPushButton *>(QStringLiteral("ReplayButton"));
    auto *copy = window.findChild<QPushButton *>(QStringLiteral("CopyButton"));
    QVERIFY(list && replay && copy);
    QCOMPARE(list->model()->rowCount(), 7);
    // the latest first: thinned, so neither can take it
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(!replay->isEnabled());
    QVERIFY(!copy->isEnabled());
    QTest::mouseClick(replay, Qt::LeftButton);
    QCOMPARE(replays.size(), 0);

    clickRow(list, 1); // minute 6, 11 s
    QVERIFY(replay->isEnabled() && copy->isEnabled());
    QTest::mouseClick(replay, Qt::LeftButton);
    QCOMPARE(replays.size(), 1);
    QCOMPARE(dateOf(replays, 0), Day.addSecs(6 * 60));
    QCOMPARE(replays.at(0).at(0).value<Solve>(), kept().puzzles.at({Flower, 4}).solves.at(5));

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down); // minute 4
    QTest::keyClick(list, Qt::Key_Down); // minute 3, the hint's
    // a mnemonic clicks its button a moment later, as it shows it pressed
    QTest::keyClick(list, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(copies.size(), 1);
    QCOMPARE(dateOf(copies, 0), Day.addSecs(3 * 60));
    QTest::keyClick(list, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(replays.size(), 2);
    QCOMPARE(dateOf(replays, 1), Day.addSecs(3 * 60));

    // the list shows what was kept: date, time, moves, tps, shortest and notes
    const QAbstractItemModel *model = list->model();
    QStringList row;
    for (int c = 1; c < model->columnCount(); ++c)
        row << model->index(3, c).data().toString();
    QCOMPARE(row, QStringList({"12.000", "120", "10.00", "30 (+90)", "Hint"}));
    QCOMPARE(model->index(4, 5).data().toString(), QStringLiteral("Given up"));
}

void TestBestTimesWindow::emptyRecordsReadAsSentences()
{
    BestTimesWindow window;
    show(window, {});
    for (const char *name : {"PictureEmpty", "OverallEmpty"}) {
        const auto *note = window.findChild<Label *>(QLatin1String(name));
        QVERIFY2(note && note->isVisible(), name);
        QCOMPARE(note->text(),
                 QStringLiteral("No wins yet: a game won by sliding shows its time here."));
    }
    QVERIFY(!window.findChild<QTreeWidget *>(QStringLiteral("PictureTimes"))->isVisible());
    clickTab(window, 2);
    QVERIFY(window.findChild<Label *>(QStringLiteral("SolvesEmpty"))->isVisible());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("ReplayButton"))->isEnabled());

    // once there are wins, the lists come back
    records::Records records;
    records::add(records, {Flower, false, records::Outcome::Won,
                           records::Win{Flower, 5, 9, Day, false, false, 4}, 4, std::nullopt});
    show(window, records);
    clickTab(window, 0);
    QVERIFY(window.findChild<QTreeWidget *>(QStringLiteral("PictureTimes"))->isVisible());
    QVERIFY(!window.findChild<Label *>(QStringLiteral("PictureEmpty"))->isVisible());
}

// The pages' mnemonics turn them and Tab reaches every control on them; a screen reader gets
// a name for each, and the chart's summary as its description.
void TestBestTimesWindow::everyControlByKeyAndNamed()
{
    records::Records records = kept();
    records.puzzles[{Flower, 4}].solves << solve(9, 6000);
    records::add(records, {Flower, false, records::Outcome::Won,
                           records::Win{Flower, 6, 60, Day, false, false, 4}, 4, std::nullopt});
    BestTimesWindow window;
    show(window, records);
    QSet<QString> reached;
    // each page by its mnemonic, then Tab through the window
    for (const Qt::Key page : {Qt::Key_T, Qt::Key_S, Qt::Key_O}) {
        QTest::keyClick(QApplication::focusWidget(), page, Qt::AltModifier);
        for (int step = 0; step < 12; ++step) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            reached << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }
    QCOMPARE(tabBar(window)->currentIndex(), 2);
    const QStringList controls{"PictureTimes", "OverallTimes", "StatisticsTable",
                               "SolvesChart",  "SolvesList",   "ReplayButton",
                               "CopyButton",   "ClearButton",  "BitBtn1"};
    for (const QString &name : controls) {
        QVERIFY2(reached.contains(name), qPrintable(name));
        const QAccessibleInterface *control =
            QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(name));
        QVERIFY2(control && !control->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window.findChild<QWidget *>("PictureTimes"))
                 ->text(QAccessible::Name),
             QStringLiteral("This picture: flower"));
    const QAccessibleInterface *chart =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget *>("SolvesChart"));
    QVERIFY(chart->text(QAccessible::Description).startsWith(QStringLiteral("7 solves:")));
    // the pages by their names
    const QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabBar(window));
    QStringList pages;
    for (int i = 0; i < bar->childCount(); ++i) {
        if (bar->child(i)->role() == QAccessible::PageTab)
            pages << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(pages, QStringList({"Best times", "Statistics", "Solves"}));
}

// Full records on whatever screen the test runs on: the whole window inside the
// available area, and the OK and Clear buttons inside the window.
void TestBestTimesWindow::fitsTheScreen()
{
    records::Records records = kept();
    for (int i = 0; i < 12; ++i) {
        for (const QString &picture : {Flower, Garden}) {
            records::add(records,
                         {picture, false, records::Outcome::Won,
                          records::Win{picture, 100 + i, 200, Day.addDays(i), i % 3 == 0, false, 4},
                          4, std::nullopt});
        }
    }
    BestTimesWindow window;
    show(window, records);
    const QRect available = window.screen()->availableGeometry();
    qInfo("%dx%d window on a %dx%d screen", window.frameGeometry().width(),
          window.frameGeometry().height(), available.width(), available.height());
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 window on %3x%4")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    for (const char *name : {"BitBtn1", "ClearButton"}) {
        const auto *button = window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())),
                 name);
    }
}

QTEST_MAIN(TestBestTimesWindow)
#include "tst_besttimeswindow.moc"
