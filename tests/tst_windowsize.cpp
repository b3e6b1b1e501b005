// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at every size from its first to full screen, in every language and
// at 96, 120 and 192 dpi: the board the largest square between the bars, centred,
// every text inside its control; the pictures read again for the tiles' new size,
// during a game too; the size kept for the next window, or the first size when the
// kept one cannot be shown.
#include "app/programwindows.h"
#include "fixtures/boardfixture.h"
#include "fixtures/budgethold.h"
#include "fixtures/controls.h"
#include "fixtures/dropdriver.h"
#include "fixtures/programfixture.h"
#include "picturesets/photopicture.h"
#include "picturesets/tilepicture.h"
#include "screenreader/boardclient.h"
#include "setformat/setnames.h"
#include "settings/optionsfile.h"
#include "settings/optionstore.h"
#include "startup/languages.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "window/gamewords.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

constexpr QSize FirstClient(323, 386);

QString settingsFile()
{
    return settings::OptionStore(settings::OptionStore::standardFolder()).filePath();
}

void trigger(TForm1 &form, const char *name)
{
    form.findChild<QAction *>(QString::fromLatin1(name))->trigger();
}

BoardClient *clientOf(TForm1 &form)
{
    return qobject_cast<BoardClient *>(form.centralWidget());
}

Panel *statusField(TForm1 &form, const char *name)
{
    return clientOf(form)->statusBar()->findChild<Panel *>(QString::fromLatin1(name));
}

// Where the tiles stand together, the gap's included.
QRect tilesUnion(TForm1 &form)
{
    QRect all;
    for (int t = 0; t < clientOf(form)->grid().cellCount(); ++t)
        all |= form.tilePanel(t)->geometry();
    return all;
}

// The board against the room between the bars (the status bar one line below the
// board): square, inside, centred to a pixel, and no whole tile larger would fit.
QStringList boardProblems(TForm1 &form, QSize client)
{
    QStringList problems;
    const int side = clientOf(form)->grid().side();
    const QRect room(0, 32, client.width(), client.height() - 32 - 30 - 1);
    const QRect board = tilesUnion(form);
    const int tile = form.tilePanel(0)->width();
    const auto where = [&] {
        return QStringLiteral("%1 x %1 in %2 x %3: tiles %4,%5 %6x%7")
            .arg(side)
            .arg(client.width())
            .arg(client.height())
            .arg(board.x())
            .arg(board.y())
            .arg(board.width())
            .arg(board.height());
    };
    if (board.width() != board.height() || !room.contains(board))
        problems << where() + QStringLiteral(" not a square inside the room");
    if (side * (tile + 1) + side - 1 <= std::min(room.width(), room.height()))
        problems << where() + QStringLiteral(" leaves room for larger tiles");
    const int across = (board.left() - room.left()) - (room.right() - board.right());
    const int down = (board.top() - room.top()) - (room.bottom() - board.bottom());
    if (std::abs(across) > 1 || std::abs(down) > 1)
        problems << where() + QStringLiteral(" not centred");
    for (int p = 0; p < side * side; ++p) {
        const QRect cell = form.tilePanel(p)->geometry();
        if (cell.size() != QSize(tile, tile))
            problems << where() + QStringLiteral(" tile %1 of another size").arg(p + 1);
        if (p % side && cell.left() != form.tilePanel(p - 1)->geometry().right() + 2)
            problems << where() +
                            QStringLiteral(" tile %1 not one line right of %2").arg(p + 1).arg(p);
    }
    return problems;
}

// A text inside its box: its advance across, its glyphs down.
bool fits(const QFont &font, const QString &text, const QRect &box, int flags)
{
    const QFontMetrics metrics(font);
    const QRect line = metrics.boundingRect(box, flags | Qt::TextSingleLine, text);
    const QRect glyphs =
        metrics.tightBoundingRect(text).translated(0, line.top() + metrics.ascent());
    return box.contains(QRect(line.left(), glyphs.top(), line.width(), glyphs.height()));
}

// The counters at their widest inside their fields, the fields inside the strip and
// apart; each tile's number inside its tile.
QStringList textProblems(TForm1 &form)
{
    QStringList problems;
    Panel *const moves = statusField(form, "Panel19");
    Panel *const clock = statusField(form, "Panel20");
    const Panel *strip = qobject_cast<Panel *>(clientOf(form)->statusBar());
    const QString was[] = {moves->caption(), clock->caption()};
    const auto check = [&](Panel *field, const QString &text) {
        const QRect inside = field->rect().adjusted(1, 1, -1, -1);
        if (!fits(field->font(), text, inside, Qt::AlignCenter))
            problems << QStringLiteral("\"%1\" outside %2 (%3 wide)")
                            .arg(text, field->objectName())
                            .arg(field->width());
        if (!strip->rect().contains(field->geometry()))
            problems << field->objectName() + QStringLiteral(" outside the status bar");
    };
    for (const std::int16_t count : {std::int16_t(0), std::int16_t(-88), std::int16_t(888)})
        check(moves, GameWords::moveCaption(count));
    check(clock, GameWords::timeCaption(88 * 3600 + 88 * 60 + 88));
    if (moves->geometry().intersects(clock->geometry()))
        problems << QStringLiteral("the counters overlap");
    for (int t = 0; t < clientOf(form)->grid().cellCount(); ++t) {
        const Label *number = form.tileLabel(t);
        // drawn for the tile's size: a third of it, as on the first board
        if (number->font().pixelSize() < form.tilePanel(t)->width() / 4)
            problems << QStringLiteral("number %1 of %2 pixels on a tile of %3")
                            .arg(number->text())
                            .arg(number->font().pixelSize())
                            .arg(form.tilePanel(t)->width());
        const QRect inTile(number->pos(), number->size());
        if (!fits(number->font(), number->text(), inTile, int(number->alignment())) ||
            !form.tilePanel(t)->rect().contains(inTile))
            problems << QStringLiteral("number %1 outside its tile of %2")
                            .arg(number->text())
                            .arg(form.tilePanel(t)->width());
    }
    moves->setCaption(was[0]);
    clock->setCaption(was[1]);
    return problems;
}

// From the first size to full, the widths and heights between, on their own and
// together.
QList<QSize> sweep(QSize full)
{
    QList<QSize> sizes;
    constexpr int Steps = 6;
    for (int i = 0; i <= Steps; ++i) {
        const int w = FirstClient.width() + (full.width() - FirstClient.width()) * i / Steps;
        const int h = FirstClient.height() + (full.height() - FirstClient.height()) * i / Steps;
        sizes << QSize(w, FirstClient.height()) << QSize(FirstClient.width(), h) << QSize(w, h)
              << QSize(w + 1, h + 3);
    }
    return sizes;
}

// A picture with detail at every scale, so that one read at a size differs from a
// smaller one stretched.
QImage detailedPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + seed * 40) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256));
    }
    return picture;
}

} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void boardAndTextsFitEverySize_data();
    void boardAndTextsFitEverySize();
    void firstSizeIsTheDesign();
    void picturesReadAgainForTheSize();
    void photoReadAgainForTheSize();
    void photoReadForAnOldSizeIsReadAgain();
    void photoChosenWhileResizedShowsItself();
    void photoReadForASizeLeftIsReadAgain();
    void sizeKeptForTheNextWindow_data();
    void sizeKeptForTheNextWindow();
    void maximizedKeepsItsNormalSize();

private:
    TForm1 &form() { return m_program->form(); }
    void restart();
    QString startWithPhoto(QSize size);

    QTemporaryDir m_home;
    std::unique_ptr<ProgramFixture> m_program;
};

void TestWindowSize::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toUtf8());
    startup::configureApplication(*qApp);
}

void TestWindowSize::init()
{
    QFile::remove(settingsFile());
}

void TestWindowSize::cleanup()
{
    m_program.reset();
}

void TestWindowSize::restart()
{
    m_program.reset();
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
}

// Full screen is the screen less the menu bar; a screen of 192 dpi is drawn at twice
// the pixels, so it has half as many logical pixels across (120 dpi stays at 1x).
void TestWindowSize::boardAndTextsFitEverySize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("full");
    const QStringList languages = QStringList{QString()} + languages::shipped();
    for (const QString &language : languages) {
        for (const auto &[dpi, factor] : {std::pair{96, 1}, {120, 1}, {192, 2}}) {
            for (const QSize screen : {QSize(1280, 1024), QSize(1920, 1080), QSize(3840, 2160)}) {
                const QSize full = screen / factor - QSize(0, 30);
                if (full.width() < FirstClient.width() || full.height() < FirstClient.height())
                    continue;
                // every side under C; the smallest, the standard and the largest in each language
                const QList<int> sides =
                    language.isEmpty() ? QList<int>{3, 4, 5, 6, 7, 8, 9, 10} : QList<int>{3, 4, 10};
                for (const int side : sides) {
                    const QString name =
                        QStringLiteral("%1 %2 dpi %3x%4 side %5")
                            .arg(language.isEmpty() ? QStringLiteral("C") : language)
                            .arg(dpi)
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(side);
                    QTest::newRow(qPrintable(name)) << language << side << full;
                }
            }
        }
    }
}

void TestWindowSize::boardAndTextsFitEverySize()
{
    QFETCH(QString, language);
    QFETCH(int, side);
    QFETCH(QSize, full);
    std::optional<languages::Translation> translation;
    if (!language.isEmpty())
        translation.emplace(language);
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    if (side != 4)
        trigger(form(), qPrintable(QStringLiteral("Size%1").arg(side)));
    QStringList problems;
    for (const QSize client : sweep(full)) {
        QVERIFY(resizeClient(form(), client));
        problems << boardProblems(form(), client) << textProblems(form());
        if (problems.size() > 20)
            break;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Back at the first size from a larger one, every tile, number and bar stands where it
// stood before any resize.
void TestWindowSize::firstSizeIsTheDesign()
{
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    QCOMPARE(form().centralWidget()->size(), FirstClient);
    const auto snapshot = [this] {
        QList<QRect> all;
        for (QObject *component : form().findChildren<QWidget *>())
            all << static_cast<QWidget *>(component)->geometry();
        for (int t = 0; t < 16; ++t)
            all << QRect(QPoint(form().tileLabel(t)->font().pixelSize(), 0), QSize(1, 1));
        return all;
    };
    const QList<QRect> before = snapshot();
    QVERIFY(resizeClient(form(), {900, 700}));
    QVERIFY(resizeClient(form(), FirstClient));
    QCOMPARE(snapshot(), before);
    QCOMPARE(form().tilePanel(5)->geometry(), QRect(81, 113, 80, 80));
    QCOMPARE(form().tileLabel(5)->geometry(), QRect(32, 26, 16, 27));
    QCOMPARE(statusField(form(), "Panel19")->geometry(), QRect(5, 3, 156, 24));
    QCOMPARE(statusField(form(), "Panel20")->geometry(), QRect(164, 3, 154, 24));
}

// The set's bitmaps are read again at the tiles' new size once the resize settles,
// during a game too, which goes on as it was: the tiles away from home still show their
// numbers, and stand on their cells of the larger board.
void TestWindowSize::picturesReadAgainForTheSize()
{
    m_program = std::make_unique<ProgramFixture>();
    QStringList paths;
    for (int t = 0; t < 16; ++t) {
        paths << m_program->pictures().filePath(pictureFileName(QStringLiteral("big"), t));
        QVERIFY(detailedPicture({400, 400}, t).save(paths.last(), "BMP"));
    }
    m_program->pictures().writeFile(QStringLiteral("big.LST"), "big\n");
    QVERIFY(m_program->start());
    QVERIFY(dropFile(form(), m_program->pictures().filePath(QStringLiteral("big.LST"))).dropped);
    QTRY_COMPARE(form().baseName(), QStringLiteral("big"));
    const int ratio = qRound(form().devicePixelRatioF());
    QCOMPARE(form().tileImage(0)->picture().size(), QSize(80, 80) * ratio);
    form().setTileDraw(boardfixture::drawsFor(boardfixture::homeWithGapAt(13)));
    trigger(form(), "Start1");
    QVERIFY(resizeClient(form(), {700, 900}));
    const int tile = form().tilePanel(0)->width();
    QCOMPARE(tile, (700 - 3) / 4);
    QTRY_COMPARE(form().tileImage(0)->picture().size(), QSize(tile, tile) * ratio);
    const std::vector<std::optional<QImage>> expected =
        readTilePictures(paths, QSize(tile, tile) * ratio);
    for (int t = 0; t < 16; ++t) {
        QCOMPARE(form().tileImage(t)->picture().devicePixelRatio(), qreal(ratio));
        QVERIFY2(form().tileImage(t)->picture().toImage().convertToFormat(QImage::Format_RGB32) ==
                     expected[std::size_t(t)]->convertToFormat(QImage::Format_RGB32),
                 qPrintable(QString::number(t)));
    }
    QVERIFY(form().playing());
    // tile 14 stands on the last cell, the gap on its home
    QVERIFY(form().tileImage(13)->isHidden());
    QVERIFY(!form().tileImage(0)->isHidden());
    const QPoint first = form().tilePanel(0)->pos();
    QCOMPARE(form().tilePanel(13)->pos(), first + QPoint(3 * (tile + 1), 3 * (tile + 1)));
    QCOMPARE(form().tilePanel(12)->pos(), first + QPoint(0, 3 * (tile + 1)));
}

// The program on the first size, showing a detailed photo of size dropped on it: the
// photo's path, or none when that failed.
QString TestWindowSize::startWithPhoto(QSize size)
{
    m_program = std::make_unique<ProgramFixture>();
    const QString path = m_program->pictures().filePath(QStringLiteral("photo.png"));
    if (!detailedPicture(size, 3).save(path) || !m_program->start() ||
        !dropFile(form(), path).dropped)
        return {};
    const QImage first =
        readPhotoTiles(path, QSize(80, 80) * qRound(form().devicePixelRatioF()), nullptr)
            ->tiles.first();
    if (!QTest::qWaitFor([&] { return form().tileImage(0)->picture().toImage() == first; }))
        return {};
    return path;
}

// A photo is cut again from its file, not from its smaller tiles.
void TestWindowSize::photoReadAgainForTheSize()
{
    const QString path = startWithPhoto({900, 700});
    QVERIFY(!path.isEmpty());
    const int ratio = qRound(form().devicePixelRatioF());
    QVERIFY(resizeClient(form(), {800, 600}));
    const int tile = form().tilePanel(0)->width();
    const QList<QImage> expected = readPhotoTiles(path, QSize(tile, tile) * ratio, nullptr)->tiles;
    QTRY_COMPARE(form().tileImage(0)->picture().size(), QSize(tile, tile) * ratio);
    for (int t = 0; t < 16; ++t)
        QVERIFY2(form().tileImage(t)->picture().toImage() == expected.at(t),
                 qPrintable(QString::number(t)));
}

// The photo read again for one size comes once the window has the next: it shows until
// the next size's tiles are read, rather than staying stretched.
void TestWindowSize::photoReadForAnOldSizeIsReadAgain()
{
    // large enough that its read outlasts the window's resize, as a camera's photo does
    const QString path = startWithPhoto({2400, 1800});
    QVERIFY(!path.isEmpty());
    const int ratio = qRound(form().devicePixelRatioF());
    auto *const settled = form().findChild<QTimer *>(QStringLiteral("resizeSettled"));
    QVERIFY(settled);
    // the next size as the read for this one begins, before its tiles can come
    const int menu = form().height() - form().centralWidget()->height();
    connect(
        settled, &QTimer::timeout, &form(), [this, menu] { form().resize(800, 600 + menu); },
        Qt::SingleShotConnection);
    QVERIFY(resizeClient(form(), {600, 500}));
    QTRY_COMPARE(form().centralWidget()->size(), QSize(800, 600));
    const int tile = form().tilePanel(0)->width();
    QTRY_COMPARE(form().tileImage(0)->picture().size(), QSize(tile, tile) * ratio);
    QVERIFY(form().tileImage(5)->picture().toImage() ==
            readPhotoTiles(path, QSize(tile, tile) * ratio, nullptr)->tiles.at(5));
}

// A photo chosen before a resize shows, not the photo before it read again for a size
// the window had while the new one was read.
void TestWindowSize::photoChosenWhileResizedShowsItself()
{
    // the photo shown large, so that reading it again outlasts reading the small new one
    const QString shown = startWithPhoto({2400, 1800});
    QVERIFY(!shown.isEmpty());
    QImage blue(120, 120, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString chosen = m_program->pictures().filePath(QStringLiteral("blue.png"));
    QVERIFY(blue.save(chosen));
    auto *const settled = form().findChild<QTimer *>(QStringLiteral("resizeSettled"));
    QVERIFY(settled);
    {
        BudgetHold hold(std::chrono::seconds(20));
        QVERIFY(hold.holdsAll());
        QVERIFY(dropFile(form(), chosen).dropped);
        QTRY_VERIFY(!photoLoadEnded(form()));
        // the photo shown is read again for this size, after the new one
        QVERIFY(resizeClient(form(), {600, 500}));
        QTRY_VERIFY(!settled->isActive());
        // back at the size the new photo is read for
        QVERIFY(resizeClient(form(), FirstClient));
    }
    QTRY_VERIFY(photoLoadEnded(form()));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    const int ratio = qRound(form().devicePixelRatioF());
    for (const int tile : {0, 15}) {
        QCOMPARE(form().tileImage(tile)->picture().size(), QSize(80, 80) * ratio);
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(tile)).hue(),
                 QColor(Qt::blue).hue());
    }
}

// The photo read again for a size the window has left by the time it comes is read
// once more for the size the window is back at, rather than staying blurred.
void TestWindowSize::photoReadForASizeLeftIsReadAgain()
{
    const QString path = startWithPhoto({2400, 1800});
    QVERIFY(!path.isEmpty());
    auto *const settled = form().findChild<QTimer *>(QStringLiteral("resizeSettled"));
    QVERIFY(settled);
    {
        BudgetHold hold(std::chrono::seconds(20));
        QVERIFY(hold.holdsAll());
        QVERIFY(resizeClient(form(), {600, 500}));
        QTRY_VERIFY(!settled->isActive());
        QVERIFY(resizeClient(form(), FirstClient));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    const int ratio = qRound(form().devicePixelRatioF());
    QTRY_COMPARE(form().tileImage(0)->picture().size(), QSize(80, 80) * ratio);
    QTRY_VERIFY(!settled->isActive());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form().tileImage(0)->picture().size(), QSize(80, 80) * ratio);
    QVERIFY(form().tileImage(5)->picture().toImage() ==
            readPhotoTiles(path, QSize(80, 80) * ratio, nullptr)->tiles.at(5));
}

// The size the window is closed at, maximised or not, is the next window's; the
// first size writes nothing; a kept size the screen cannot show, or smaller than the
// first, or not whole numbers, opens the first size.
void TestWindowSize::sizeKeptForTheNextWindow_data()
{
    QTest::addColumn<QSize>("closedAt"); // empty: the kept size is written by hand
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QSize>("opened");
    QTest::newRow("larger") << QSize(600, 500) << QByteArray() << QSize(600, 500);
    QTest::newRow("first size, no file") << FirstClient << QByteArray() << FirstClient;
    QTest::newRow("kept by hand") << QSize()
                                  << QByteArray(R"({"windowWidth": 400, "windowHeight": 420})")
                                  << QSize(400, 420);
    QTest::newRow("larger than the screen")
        << QSize() << QByteArray(R"({"windowWidth": 16000, "windowHeight": 420})") << FirstClient;
    QTest::newRow("smaller than the first")
        << QSize() << QByteArray(R"({"windowWidth": 200, "windowHeight": 420})") << FirstClient;
    QTest::newRow("not a whole number")
        << QSize() << QByteArray(R"({"windowWidth": 400.5, "windowHeight": 420, "boardSide": 5})")
        << FirstClient;
    QTest::newRow("a string") << QSize()
                              << QByteArray(R"({"windowWidth": "400", "windowHeight": 420})")
                              << FirstClient;
}

void TestWindowSize::sizeKeptForTheNextWindow()
{
    QFETCH(QSize, closedAt);
    QFETCH(QByteArray, written);
    QFETCH(QSize, opened);
    if (closedAt.isValid()) {
        restart();
        QVERIFY(resizeClient(form(), closedAt));
        trigger(form(), "Exit1");
        QCOMPARE(QFile::exists(settingsFile()), closedAt != FirstClient);
    } else {
        QVERIFY(QDir().mkpath(settings::OptionStore::standardFolder()));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    restart();
    // a screen too small for it (offscreen at twice the pixels) shows the first size
    const int menu = form().height() - form().centralWidget()->height();
    const QSize room = form().screen()->availableGeometry().size();
    if (opened.width() > room.width() || opened.height() + menu > room.height())
        opened = FirstClient;
    QTRY_COMPARE(form().centralWidget()->size(), opened);
    // the options beside a bad size are kept
    if (written.contains("boardSide"))
        QCOMPARE(clientOf(form())->grid().side(), 5);
}

// A window kept maximised opens maximised, its board as large as the screen lets it;
// closed so, it keeps the size it had before, and that it was maximised.
void TestWindowSize::maximizedKeepsItsNormalSize()
{
    QVERIFY(QDir().mkpath(settings::OptionStore::standardFolder()));
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"windowWidth": 330, "windowHeight": 390, "windowMaximized": true})");
    }
    restart();
    // a screen too small for it (offscreen at twice the pixels) keeps the first size
    const QSize room = form().screen()->availableGeometry().size();
    const bool fits = room.width() >= 330 && room.height() >= 390 + form().menuBar()->height();
    QTRY_VERIFY(form().isMaximized());
    const QSize client = form().centralWidget()->size();
    QVERIFY2(client.width() > 330 || client.height() > 390,
             qPrintable(QStringLiteral("%1 x %2").arg(client.width()).arg(client.height())));
    QVERIFY(boardProblems(form(), client).isEmpty());
    trigger(form(), "Exit1");
    const settings::ReadResult kept = settings::readFile(settingsFile());
    QCOMPARE(kept.options.windowSize, fits ? QSize(330, 390) : QSize());
    QVERIFY(kept.options.windowMaximized);
}

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
