// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/commentwindow.h"
#include "fixtures/bitmapfixture.h"
#include "fixtures/boardfixture.h"
#include "fixtures/budgethold.h"
#include "fixtures/controls.h"
#include "fixtures/dropdriver.h"
#include "fixtures/loaddialogdriver.h"
#include "fixtures/modaldriver.h"
#include "fixtures/openwatch.h"
#include "fixtures/picturebombs.h"
#include "fixtures/programfixture.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <QTreeView>
#include <QUrl>

#include <chrono>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The colour of tile t in a test photo; another photo turns the hues by hueOffset.
QColor partColour(int t, int hueOffset = 0)
{
    return QColor::fromHsv((t * 22 + hueOffset) % 360, 255, 220);
}

// A photo wider than tall: its centred square holds the sixteen part colours, the
// strips left and right of it are black and must not show on any tile.
QImage widePhoto(int side = 400, int hueOffset = 0)
{
    QImage photo(side * 3 / 2, side, QImage::Format_RGB32);
    photo.fill(Qt::black);
    QPainter painter(&photo);
    const int cell = side / 4;
    for (int t = 0; t < 16; ++t)
        painter.fillRect(side / 4 + t % 4 * cell, t / 4 * cell, cell, cell,
                         partColour(t, hueOffset));
    return photo;
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// A photo chosen in Load, or dropped on the window, is played as a picture set.
class TestPhotoLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { startup::configureApplication(*qApp); }
    void init();
    void cleanup() { m_program.reset(); }
    void photoPreviewsAsASetDoes_data();
    void photoPreviewsAsASetDoes();
    void partsShowOnTheirHomeCellsInPlay();
    void dialogListsListFilesFirstThenPictures();
    void loadPhotoOpensOnPictures_data();
    void loadPhotoOpensOnPictures();
    void commentTellsOfThePhoto();
    void unreadablePhotoChangesNothing_data();
    void unreadablePhotoChangesNothing();
    void dropLoadsAPictureOrAListFile();
    void dropIsRefusedDuringAGame();
    void windowGoesOnWhileAPhotoLoads();
    void laterChoiceReplacesALoadingPhoto_data();
    void laterChoiceReplacesALoadingPhoto();
    void dropEndsBeforeTheLoadAndItsMessage();
    void nameThatIsNotUtf8IsToldOf();
    void dropOpensTheExactBytesOfAName();

private:
    TForm1 &form() { return m_program->form(); }
    QString writePhoto(const QString &name, const QImage &photo);
    void drop(const QString &path, bool expectAccepted);
    bool sendDrop(QMimeData &data, bool expectAccepted);
    static bool droppedAsExpected(const DropOutcome &outcome, bool expectAccepted);
    void expectPhotoOnTheBoard();
    QStringList commentLines();

    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<QTemporaryDir> m_photos;
};

void TestPhotoLoad::init()
{
    m_program = std::make_unique<ProgramFixture>();
    m_photos = std::make_unique<QTemporaryDir>();
    QVERIFY(m_program->start());
    tick(form()); // the start-up preview is over
}

QString TestPhotoLoad::writePhoto(const QString &name, const QImage &photo)
{
    const QString path = QDir(m_photos->path()).filePath(name);
    // a JPEG's blocks would blur the part edges; quality keeps the centres exact
    if (!photo.save(path, nullptr, 95))
        return {};
    return path;
}

void TestPhotoLoad::expectPhotoOnTheBoard()
{
    for (int t = 0; t < 16; ++t) {
        QVERIFY(form().tileImage(t)->isVisible());
        const QColor shown = PictureSetFixture::centreColour(form().tileImage(t));
        QVERIFY2(near(shown, partColour(t)),
                 qPrintable(QStringLiteral("tile %1 shows %2").arg(t).arg(shown.name())));
    }
}

// The lines the Comment window shows for what is loaded.
QStringList TestPhotoLoad::commentLines()
{
    QStringList lines;
    acceptNextModal([&](QWidget *modal) {
        if (auto *window = qobject_cast<TForm3 *>(modal))
            lines = window->lines();
    });
    choose(form(), "Comment1");
    return lines;
}

void TestPhotoLoad::photoPreviewsAsASetDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << QStringLiteral("garden.png");
    QTest::newRow("JPEG, capital suffix") << QStringLiteral("garden.JPG");
}

void TestPhotoLoad::photoPreviewsAsASetDoes()
{
    QFETCH(QString, name);
    const QString path = writePhoto(name, widePhoto());
    QVERIFY(!path.isEmpty());
    const QStringList before = filesUnder(m_photos->path());
    chooseInLoadDialog(form(), path);
    QTRY_VERIFY(photoLoadEnded(form()));

    expectPhotoOnTheBoard();
    QCOMPARE(form().timer()->interval(), 2000);
    QVERIFY(!form().playing());
    QCOMPARE(form().findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
             QStringLiteral("Move:  0"));
    QCOMPARE(form().findChild<Panel *>(QStringLiteral("Panel20"))->fontColor(), QColor(0, 0, 255));
    QCOMPARE(QDir::current().absolutePath(), QDir(m_photos->path()).absolutePath());
    // nothing is written beside the photo
    QCOMPARE(filesUnder(m_photos->path()), before);
    // the preview ends as a set's does
    tick(form());
    QVERIFY(!form().tileImage(5)->isVisible());
}

void TestPhotoLoad::partsShowOnTheirHomeCellsInPlay()
{
    chooseInLoadDialog(form(), writePhoto(QStringLiteral("garden.png"), widePhoto()));
    QTRY_VERIFY(photoLoadEnded(form()));
    form().setTileDraw(boardfixture::drawsFor(boardfixture::homeWithGapAt(9)));
    choose(form(), "Start1");
    for (int t = 0; t < 15; ++t) {
        const bool home = t != 9;
        QCOMPARE(form().tileImage(t)->isVisible(), home);
        if (home)
            QVERIFY(near(PictureSetFixture::centreColour(form().tileImage(t)), partColour(t)));
    }
}

void TestPhotoLoad::dialogListsListFilesFirstThenPictures()
{
    QStringList filters;
    QString selected;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        filters = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        dialog->reject();
    });
    choose(form(), "Load1");
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters.first(), QStringLiteral("パズル画像リスト (*.LST)"));
    QCOMPARE(selected, filters.first());
    QVERIFY(filters.at(1).startsWith(QStringLiteral("Pictures (")));
    for (const char *pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        QVERIFY2(filters.at(1).contains(QLatin1String(pattern)), pattern);
}

void TestPhotoLoad::loadPhotoOpensOnPictures_data()
{
    QTest::addColumn<int>("dpi"); // the desktop's, which a point-sized font grows by
    for (const int dpi : {96, 120, 192})
        QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(dpi))) << dpi;
}

// File > Load Photo opens the Load dialog on the pictures' file type, which names the
// common kinds in a few words and still lists every kind Qt reads; the dialog's columns
// show the names, sizes, types and dates whole; the picture chosen there is played.
void TestPhotoLoad::loadPhotoOpensOnPictures()
{
    QFETCH(int, dpi);
    // a desktop of that resolution is at least so wide
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1280 * dpi / 96)
        QSKIP("the screen is narrower than such a desktop's: tst_photoload_widescreen has one");
    const QFont designed = QApplication::font();
    QFont grown = designed;
    grown.setPointSizeF(designed.pointSizeF() * dpi / 96.0);
    QApplication::setFont(grown);
    const auto restore = qScopeGuard([designed] { QApplication::setFont(designed); });
    const QString current = QDir::currentPath();
    const auto back = qScopeGuard([current] { QDir::setCurrent(current); });
    QVERIFY(QDir::setCurrent(m_photos->path()));
    const QString garden = QStringLiteral("the garden in May from above.png");
    QVERIFY(!writePhoto(garden, widePhoto()).isEmpty());
    QVERIFY(!writePhoto(QStringLiteral("sea.JPG"), widePhoto()).isEmpty());
    QFile listFile(QDir(m_photos->path()).filePath(QStringLiteral("tulips.LST")));
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    listFile.close();

    QStringList listed;
    whenModalOpens([&](QWidget *modal) {
        auto *const dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        auto *const types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *const view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *const model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(types && view && model);
        QCOMPARE(types->currentIndex(), 1);
        QCOMPARE(dialog->nameFilters().size(), 2);
        const QString shown = types->currentText();
        QVERIFY2(shown.startsWith(QStringLiteral("Pictures (PNG, JPEG, BMP, GIF")),
                 qPrintable(shown));
        QVERIFY2(shown.size() <= 48, qPrintable(shown));
        // every kind still filters: the whole entry is the tool tip
        QCOMPARE(types->itemData(1, Qt::ToolTipRole).toString(), dialog->nameFilters().at(1));
        for (const char *pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
            QVERIFY2(model->nameFilters().contains(QLatin1String(pattern)), pattern);
        const QModelIndex root = model->index(dialog->directory().absolutePath());
        QTRY_COMPARE(model->rowCount(root), 2);
        QTRY_VERIFY(!view->isHidden() && view->viewport()->width() > 0);
        const QHeaderView *const header = view->header();
        const auto contents = [view, header](int column) {
            return std::max(static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column),
                            header->sectionSizeHint(column));
        };
        // once the folder is listed, each column is as wide as what it shows, and
        // together they fit the view
        const auto fits = [&] {
            if (header->length() > view->viewport()->width())
                return false;
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column) ||
                    header->sectionSize(column) < contents(column))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(fits());
        QCOMPARE(header->count() - header->hiddenSectionCount(), 4);
        for (int row = 0; row < model->rowCount(root); ++row)
            listed << model->index(row, 0, root).data().toString();
        auto *const name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(garden);
        QTest::keyClick(name, Qt::Key_Return);
    });
    choose(form(), "LoadPhoto1");
    QTRY_VERIFY(photoLoadEnded(form()));
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("sea.JPG"), garden}));
    QCOMPARE(commentLines().value(0), garden);
}

void TestPhotoLoad::commentTellsOfThePhoto()
{
    const QString path = writePhoto(QStringLiteral("garden.png"), widePhoto());
    chooseInLoadDialog(form(), path);
    QTRY_VERIFY(photoLoadEnded(form()));
    QCOMPARE(commentLines(),
             QStringList({QStringLiteral("garden.png"), QStringLiteral("600 x 400 pixels"),
                          QDir(m_photos->path()).absolutePath()}));
}

void TestPhotoLoad::unreadablePhotoChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // %1: the photos' folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a picture")
        << QStringLiteral("broken.png") << QByteArray("not a picture at all")
        << QStringLiteral("not a picture");
    // refused from their headers, though each would decode scaled down to the board
    QTest::newRow("2 KB progressive JPEG of 40000 x 40000")
        << QStringLiteral("bomb.jpg") << picturebombs::progressiveJpeg({40000, 40000})
        << QStringLiteral("At 40000 x 40000 pixels it is too large");
    QTest::newRow("tiny progressive JPEG of 65500 x 65500")
        << QStringLiteral("bomb.jpeg") << picturebombs::progressiveJpeg({65500, 65500}, false)
        << QStringLiteral("At 65500 x 65500 pixels it is too large");
    QTest::newRow("3.5 MB all-zero PNG of 30000 x 30000")
        << QStringLiteral("zeros.png") << picturebombs::zeroPng({30000, 30000})
        << QStringLiteral("At 30000 x 30000 pixels it is too large");
    QTest::newRow("SVG drawing another file")
        << QStringLiteral("pulls.svg") << svgDrawingFrom(QStringLiteral("%1/elsewhere/green.png"))
        << QStringLiteral("It refers to other files");
}

// Refused with a message that says why; a file an SVG names is never opened (the
// kernel reports every open).
void TestPhotoLoad::unreadablePhotoChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_photos->path()).mkdir(QStringLiteral("elsewhere")));
    const QString other = QDir(m_photos->path()).filePath(QStringLiteral("elsewhere/green.png"));
    QVERIFY(!writePhoto(QStringLiteral("elsewhere/green.png"), widePhoto()).isEmpty());
    const OpenWatch watch(other);
    QVERIFY(watch.isWatching());
    const QString path = QDir(m_photos->path()).filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (name.endsWith(QLatin1String(".svg")))
        bytes.replace("%1", QFile::encodeName(m_photos->path()));
    file.write(bytes);
    file.close();
    const QColor before = PictureSetFixture::centreColour(form().tileImage(3));
    QString boxText;
    whenModalOpens([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setText(path);
            // the error box opens once the dialog has closed
            whenModalOpens([&](QWidget *box) {
                boxText = qobject_cast<QMessageBox *>(box)->text();
                closeModal(box);
            });
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    choose(form(), "Load1");
    QTRY_VERIFY(!boxText.isEmpty());
    QVERIFY2(boxText.contains(name), qPrintable(boxText));
    QVERIFY2(boxText.contains(reason), qPrintable(boxText));
    QVERIFY(!watch.opened());
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(3)), before);
    QCOMPARE(form().timer()->interval(), 0);
}

void TestPhotoLoad::drop(const QString &path, bool expectAccepted)
{
    if (!droppedAsExpected(dropFile(form(), path), expectAccepted))
        return;
    // the load follows from the event loop, after the drop has ended
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(photoLoadEnded(form()));
}

bool TestPhotoLoad::sendDrop(QMimeData &data, bool expectAccepted)
{
    return droppedAsExpected(dropData(form(), data), expectAccepted);
}

bool TestPhotoLoad::droppedAsExpected(const DropOutcome &outcome, bool expectAccepted)
{
    if (outcome.taken != expectAccepted) {
        QTest::qFail("the drag was not taken as expected", __FILE__, __LINE__);
        return false;
    }
    return outcome.dropped;
}

void TestPhotoLoad::dropLoadsAPictureOrAListFile()
{
    drop(writePhoto(QStringLiteral("garden.png"), widePhoto()), true);
    expectPhotoOnTheBoard();
    QCOMPARE(QDir::current().absolutePath(), QDir(m_photos->path()).absolutePath());

    // a list file names its set, as a choice in Load does
    m_program->pictures().writeSet(QStringLiteral("tree"), 50);
    drop(m_program->pictures().filePath(QStringLiteral("tree.LST")), true);
    QCOMPARE(form().baseName(), QStringLiteral("tree"));
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(4)),
             PictureSetFixture::tileColour(4, 50));
    // a file Load could not take is not accepted
    drop(m_program->pictures().filePath(QStringLiteral("notes.txt")), false);
}

void TestPhotoLoad::dropIsRefusedDuringAGame()
{
    choose(form(), "Start1");
    drop(writePhoto(QStringLiteral("garden.png"), widePhoto()), false);
    QVERIFY(form().playing());
}

void TestPhotoLoad::windowGoesOnWhileAPhotoLoads()
{
    BudgetHold hold(std::chrono::seconds(10));
    QVERIFY(hold.holdsAll());
    const QColor before = PictureSetFixture::centreColour(form().tileImage(3));
    chooseInLoadDialog(form(), writePhoto(QStringLiteral("garden.png"), widePhoto()));
    // the photo waits for the budget on the thread pool; the window goes on
    QVERIFY(!photoLoadEnded(form()));
    QCOMPARE(form().cursor().shape(), Qt::BusyCursor);
    for (const char *command : {"Load1", "Start1", "Comment1", "About1", "Exit1"})
        QVERIFY2(form().findChild<QAction *>(QLatin1String(command))->isEnabled(), command);
    QVERIFY(!form().findChild<QAction *>(QStringLiteral("GiveUp2"))->isEnabled());
    auto *board = form().findChild<QWidget *>(QStringLiteral("Board"));
    PaintCounter paints(board);
    board->update();
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(3)), before);

    hold.release();
    QTRY_VERIFY(photoLoadEnded(form()));
    expectPhotoOnTheBoard();
}

void TestPhotoLoad::laterChoiceReplacesALoadingPhoto_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("another photo dropped") << QStringLiteral("photo");
    QTest::newRow("a list file dropped") << QStringLiteral("set");
    QTest::newRow("Start") << QStringLiteral("start");
}

void TestPhotoLoad::laterChoiceReplacesALoadingPhoto()
{
    QFETCH(QString, then);
    constexpr int OtherHues = 180;
    const QString first = writePhoto(QStringLiteral("first.png"), widePhoto());
    const QString second = writePhoto(QStringLiteral("second.png"), widePhoto(400, OtherHues));
    m_program->pictures().writeSet(QStringLiteral("tree"), 50);
    const QColor before = PictureSetFixture::centreColour(form().tileImage(4));
    BudgetHold hold(std::chrono::seconds(10));
    chooseInLoadDialog(form(), first);
    QVERIFY(!photoLoadEnded(form()));
    // (a second run of the dialog would select the first choice once its listing
    // arrives, over a name typed at once: the second choice is dropped)
    QMimeData data;
    if (then == QLatin1String("photo"))
        data.setUrls({QUrl::fromLocalFile(second)});
    else if (then == QLatin1String("set"))
        data.setUrls(
            {QUrl::fromLocalFile(m_program->pictures().filePath(QStringLiteral("tree.LST")))});
    if (!data.urls().isEmpty()) {
        QVERIFY(sendDrop(data, true));
        QCoreApplication::sendPostedEvents();
    } else {
        choose(form(), "Start1");
    }
    hold.release();
    // both reads end on the pool; only the later choice shows
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(photoLoadEnded(form()));

    if (then == QLatin1String("photo")) {
        for (int t = 0; t < 16; ++t) {
            const QColor shown = PictureSetFixture::centreColour(form().tileImage(t));
            QVERIFY2(near(shown, partColour(t, OtherHues)),
                     qPrintable(QStringLiteral("tile %1 shows %2, not %3")
                                    .arg(t)
                                    .arg(shown.name(), partColour(t, OtherHues).name())));
        }
        QCOMPARE(commentLines().value(0), QStringLiteral("second.png"));
    } else if (then == QLatin1String("set")) {
        QCOMPARE(form().baseName(), QStringLiteral("tree"));
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(4)),
                 PictureSetFixture::tileColour(4, 50));
    } else {
        QVERIFY(form().playing());
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(4)), before);
        QCOMPARE(form().timer()->interval(), 1000);
    }
}

void TestPhotoLoad::dropEndsBeforeTheLoadAndItsMessage()
{
    // a set: loaded after the drop has returned
    m_program->pictures().writeSet(QStringLiteral("tree"), 50);
    QMimeData set;
    set.setUrls({QUrl::fromLocalFile(m_program->pictures().filePath(QStringLiteral("tree.LST")))});
    QVERIFY(sendDrop(set, true));
    QCOMPARE(form().baseName(), QStringLiteral("hi"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form().baseName(), QStringLiteral("tree"));

    // a picture that cannot be read: the box opens after the drop has returned
    const QString path = QDir(m_photos->path()).filePath(QStringLiteral("broken.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    bool dropReturned = false;
    bool boxAfterDrop = false;
    whenModalOpens([&](QWidget *box) {
        boxAfterDrop = dropReturned && qobject_cast<QMessageBox *>(box);
        closeModal(box);
    });
    QMimeData photo;
    photo.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(sendDrop(photo, true));
    dropReturned = true;
    QTRY_VERIFY(boxAfterDrop);
}

void TestPhotoLoad::nameThatIsNotUtf8IsToldOf()
{
    // the exact bytes a file manager sends for a file named "x\xff.LST"
    const QByteArray folder = QFile::encodeName(m_program->pictures().path());
    const QByteArray name = folder + "/x\xff.LST";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    m_program->pictures().writeFile(QStringLiteral("hi.LST"), "the old set\n");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + folder.toPercentEncoding("/") + "/x%FF.LST\r\n");

    QString boxText;
    whenModalOpens([&](QWidget *box) {
        if (auto *message = qobject_cast<QMessageBox *>(box))
            boxText = message->text();
        closeModal(box);
    });
    QVERIFY(sendDrop(data, true));
    QTRY_VERIFY(!boxText.isEmpty());
    QVERIFY2(boxText.contains(QStringLiteral("not UTF-8")), qPrintable(boxText));
    // the set shown stays, and Comment still reads its list file
    QCOMPARE(form().baseName(), QStringLiteral("hi"));
    QCOMPARE(commentLines(), QStringList{QStringLiteral("the old set")});
}

void TestPhotoLoad::dropOpensTheExactBytesOfAName()
{
    // "café" with the accent as a combining mark, as some file systems hand it out:
    // opened as those bytes, never normalised to the single-character form
    const QString base = QStringLiteral("cafe\u0301");
    m_program->pictures().writeSet(base, 50);
    m_program->pictures().writeFile(base + QStringLiteral(".LST"), "decomposed\n");
    m_program->pictures().writeSet(QStringLiteral("caf\u00e9"), 100);
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" +
                     QFile::encodeName(m_program->pictures().path()).toPercentEncoding("/") +
                     "/cafe%CC%81.LST\r\n");
    QVERIFY(sendDrop(data, true));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form().baseName(), base);
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(4)),
             PictureSetFixture::tileColour(4, 50));
    QCOMPARE(commentLines(), QStringList{QStringLiteral("decomposed")});
}

QTEST_MAIN(TestPhotoLoad)
#include "tst_photoload.moc"
