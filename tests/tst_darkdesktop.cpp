// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a dark desktop: the board, the bars and the counters keep the
// colours the game gives them, pixel for pixel as on the default palette, and every
// tile number and counter stays readable; the result dialog, drawn in the desktop's
// own colours, stays readable too.
#include "app/programwindows.h"
#include "dialogs/resultdialog.h"
#include "fixtures/animationclock.h"
#include "fixtures/boardfixture.h"
#include "fixtures/colourcontrast.h"
#include "fixtures/controls.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "settings/optionstore.h"
#include "startup/startup.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/windowtimer.h"
#include "window/hintmark.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

using board::Board;

using colourcontrast::contrast;

namespace {

enum class Desktop { DarkPalette, DarkStyleSheet };
// What the window shows: the picture's preview (the counters in their design blue), a
// game on a deal with every tile away from home (every number shows, the counters black
// and green), the moves a hint leaves, and a win's figures.
enum class Moment { Preview, Game, Hint, Won };

QString settingsFile()
{
    return settings::OptionStore(settings::OptionStore::standardFolder()).filePath();
}

// The contrast of a text's ink with its ground in box: the ground is the colour most of
// the box has, the ink the pixel that stands out from it most.
double textContrast(const QImage &image, const QRect &area)
{
    const QRect box = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto &[rgb, count] : counts)
        if (count > most)
            std::tie(ground, most) = std::pair(rgb, count);
    double best = 1;
    for (const auto &[rgb, count] : counts)
        best = std::max(best, contrast(QColor(rgb), QColor(ground)));
    return best;
}

// A dark scheme as a desktop's theme sets it before the game starts.
QPalette darkPalette()
{
    const QColor ground(0x23, 0x26, 0x29);
    const QColor ink(0xef, 0xf0, 0xf1);
    QPalette palette(QColor(0x31, 0x36, 0x3b));
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, ink);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, ink);
    return palette;
}

const QString DarkStyleSheet = QStringLiteral("* { color: #eff0f1; background-color: #232629; }");

// Every tile one cell on from home, the gap in its corner: no tile shows its picture.
Board everyTileAway()
{
    Board b = board::homeOrder(grid::Standard);
    for (int i = 0; i < 15; ++i)
        b[std::size_t(i)] = std::int16_t((i + 1) % 15);
    return b;
}

// Three tiles of the bottom-right 2 x 2 block turned round it: four moves from home,
// so a hint's slide leaves the game running.
Board turnedCorner()
{
    Board b = board::homeOrder(grid::Standard);
    b[10] = 11;
    b[11] = 14;
    b[14] = 10;
    return b;
}

struct Readout {
    QString name;
    double contrast; // the least the text must have with its ground
};

} // namespace

Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Readout)

class TestDarkDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowKeepsItsColours_data();
    void windowKeepsItsColours();
    void secondaryWindowsStayReadable_data();
    void secondaryWindowsStayReadable();

private:
    TForm1 &form() { return m_program->form(); }
    // Starts the program anew in the desktop's colours of now and brings it to moment;
    // drawn is the window's client area as it is drawn then.
    void show(Moment moment, QImage &drawn);
    void setDesktop(std::optional<Desktop> desktop);

    QTemporaryDir m_home;
    QPalette m_default;
    std::unique_ptr<AnimationClock> m_clock = std::make_unique<AnimationClock>();
    std::unique_ptr<ProgramFixture> m_program;
    double m_dialogContrast = 0;
};

void TestDarkDesktop::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toUtf8());
    startup::configureApplication(*qApp);
    m_default = QApplication::palette();
}

void TestDarkDesktop::cleanup()
{
    m_program.reset();
    setDesktop(std::nullopt);
}

void TestDarkDesktop::setDesktop(std::optional<Desktop> desktop)
{
    qApp->setStyleSheet(desktop == Desktop::DarkStyleSheet ? DarkStyleSheet : QString());
    QApplication::setPalette(desktop == Desktop::DarkPalette ? darkPalette() : m_default);
}

void TestDarkDesktop::show(Moment moment, QImage &drawn)
{
    m_program.reset();
    QFile::remove(settingsFile());
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    // the clock holds still, so both drawings show the same time
    form().timer()->setInterval(0);
    switch (moment) {
    case Moment::Preview:
        break;
    case Moment::Game:
        startWith(form(), everyTileAway());
        form().timer()->setInterval(0);
        break;
    case Moment::Hint:
        startWith(form(), turnedCorner());
        form().timer()->setInterval(0);
        choose(form(), "Hint1");
        // a first search reads the solver's tables, which takes a while on a busy machine
        QTRY_VERIFY_WITH_TIMEOUT(form().moves() == 1, 30000);
        // the mark on the tile it slid is drawn in the desktop's selection colours
        m_clock->advanceBy(HintMark::Duration);
        break;
    case Moment::Won:
        startWith(form(), boardfixture::homeWithGapAt(14));
        form().timer()->setInterval(0);
        acceptNextModal([this](QWidget *modal) {
            auto *const dialog = qobject_cast<TForm2 *>(modal);
            QVERIFY(dialog);
            const QImage image = dialog->grab().toImage();
            const Label *const headline = dialog->label1();
            m_dialogContrast = textContrast(image, headline->geometry());
        });
        clickTile(form(), 14);
        QVERIFY(!form().playing());
        break;
    }
    drawn = form().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestDarkDesktop::windowKeepsItsColours_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QList<Readout>>("readouts");

    // 17-pixel bold counters are large text, for which 3:1 is readable; the clock's
    // design green on the bar's face has little more
    const QList<Readout> blueCounters = {{"Panel19", 4.5}, {"Panel20", 4.5}};
    QList<Readout> game = {{"Panel19", 4.5}, {"Panel20", 3}};
    for (int n = 1; n <= 15; ++n)
        game.append({QStringLiteral("Label%1").arg(n), 4.5});
    const QList<Readout> hint = {{"MovesLeft", 4.5}};
    const QList<Readout> won = {{"SolveFigures", 4.5}, {"Panel19", 4.5}};
    for (const auto &[desktop, name] : {std::pair{Desktop::DarkPalette, "dark palette"},
                                        {Desktop::DarkStyleSheet, "dark style sheet"}}) {
        // named again: a lambda may not capture a structured binding before C++20's
        // fix reached every compiler (clang 14 refuses it)
        const char *const desktopName = name;
        const auto row = [desktopName](const char *moment) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(desktopName, moment)));
        };
        row("preview") << desktop << Moment::Preview << blueCounters;
        row("game") << desktop << Moment::Game << game;
        row("hint") << desktop << Moment::Hint << hint;
        row("won") << desktop << Moment::Won << won;
    }
}

// The window's client area, board, bars and counters, is drawn exactly as on the
// default palette, and each of its readouts has the contrast it needs with its ground.
void TestDarkDesktop::windowKeepsItsColours()
{
    QFETCH(Desktop, desktop);
    QFETCH(Moment, moment);
    QFETCH(QList<Readout>, readouts);

    QImage designed;
    show(moment, designed);
    QVERIFY(!designed.isNull());
    const double designedDialog = m_dialogContrast;

    setDesktop(desktop);
    QImage dark;
    show(moment, dark);
    QVERIFY(!dark.isNull());
    QCOMPARE(dark.size(), designed.size());

    for (const Readout &readout : readouts) {
        auto *const control = form().centralWidget()->findChild<QWidget *>(readout.name);
        QVERIFY2(control, qPrintable(readout.name));
        QVERIFY2(control->isVisible(), qPrintable(readout.name));
        const QRect box(control->mapTo(form().centralWidget(), QPoint(0, 0)), control->size());
        // inside the fields' bevels
        const QRect text = qobject_cast<Panel *>(control) ? box.adjusted(2, 2, -2, -2) : box;
        const double measured = textContrast(dark, text);
        QVERIFY2(measured >= readout.contrast,
                 qPrintable(QStringLiteral("%1: contrast %2").arg(readout.name).arg(measured)));
    }
    // a style sheet draws the tool buttons' frames, which are the desktop's to draw
    if (desktop == Desktop::DarkStyleSheet) {
        for (const QWidget *button : form().centralWidget()->findChildren<SpeedButton *>()) {
            const QRect frame(button->mapTo(form().centralWidget(), QPoint(0, 0)), button->size());
            for (QImage *image : {&designed, &dark})
                QPainter(image).fillRect(frame, Qt::magenta);
        }
    }
    // the whole area, pixel for pixel: the bars' faces and bevels, the ground, the tiles
    QCOMPARE(dark, designed);
    if (moment == Moment::Won) {
        QVERIFY2(designedDialog >= 4.5, qPrintable(QString::number(designedDialog)));
        QVERIFY2(m_dialogContrast >= 4.5, qPrintable(QString::number(m_dialogContrast)));
    }
}

void TestDarkDesktop::secondaryWindowsStayReadable_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("control");
    for (const auto &[desktop, name] : {std::pair{Desktop::DarkPalette, "dark palette"},
                                        {Desktop::DarkStyleSheet, "dark style sheet"}}) {
        QTest::addRow("%s, about box", name) << desktop << QByteArray("About1") << "Copyright";
    }
}

// The secondary windows are drawn in the desktop's own colours, text and ground alike, so
// a dark scheme leaves their texts readable.
void TestDarkDesktop::secondaryWindowsStayReadable()
{
    QFETCH(Desktop, desktop);
    QFETCH(QByteArray, command);
    QFETCH(QString, control);
    setDesktop(desktop);
    QImage drawn;
    show(Moment::Preview, drawn);
    double measured = 0;
    acceptNextModal([&](QWidget *modal) {
        auto *const shown = modal->findChild<QWidget *>(control);
        QVERIFY2(shown, qPrintable(control));
        const QImage image = modal->grab().toImage();
        measured = textContrast(image, QRect(shown->mapTo(modal, QPoint(0, 0)), shown->size()));
    });
    choose(form(), command.constData());
    QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(measured)));
}

QTEST_MAIN(TestDarkDesktop)
#include "tst_darkdesktop.moc"
