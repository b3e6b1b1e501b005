// SPDX-License-Identifier: GPL-3.0-or-later
// quadrelle-mkset run as a process, the way users and the build run it: the files of a
// set, their pixels and comment, and every failure with its message, exit code and an
// untouched folder.

#include "fixtures/bitmapfixture.h"
#include "fixtures/foldersnapshot.h"
#include "fixtures/picturebombs.h"
#include "fixtures/skiporfail.h"
#include "fixtures/tracedrun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// The four colours differ from each other, so a tile cut from the wrong quadrant fails the pixel
// comparison. PNG and BMP are lossless here, which lets the tests compare for equality wherever no
// scaling has blended the colours.
const QColor TopLeft = Qt::red;
const QColor TopRight = Qt::green;
const QColor BottomLeft = Qt::blue;
const QColor BottomRight = Qt::yellow;

// 40 x 40, one colour in each quadrant.
QImage quadrants()
{
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 20, TopLeft);
    p.fillRect(20, 0, 20, 20, TopRight);
    p.fillRect(0, 20, 20, 20, BottomLeft);
    p.fillRect(20, 20, 20, 20, BottomRight);
    return image;
}

// 80 x 40, four upright stripes of 20 pixels: cropping keeps the middle two only.
const QColor Stripes[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
QImage stripes()
{
    QImage image(80, 40, QImage::Format_RGB32);
    QPainter p(&image);
    for (int s = 0; s < 4; ++s)
        p.fillRect(s * 20, 0, 20, 40, Stripes[s]);
    return image;
}

// Encodes the quadrants in memory and keeps the first two thirds of the bytes. The header with the
// picture's size is at the front and survives, so a decoder gets started and runs out of data
// later, with no end marker in sight.
QByteArray cutOffJpeg()
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    quadrants().scaled(400, 400).save(&buffer, "JPEG");
    return jpeg.first(jpeg.size() * 2 / 3);
}

// Makes the file a failure case needs, its kind told by its name.
void makeFixture(const QString &path)
{
    // A trailing slash asks for a folder, as in out/hi07.BMP/, and has to be tested before the
    // file names. A QVERIFY that fails in this helper marks the test as failed but returns from
    // the helper only.
    if (path.endsWith(u'/')) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    // Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does here.
    // A tool that simply opened it would hang until runTool() gives up after a minute.
    if (path.endsWith(QLatin1String(".fifo"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    }
    // The byte E9 announces a three-byte UTF-8 sequence, yet a line feed follows, so decoding must
    // fail. Names that match no branch below keep this text: latin1.txt, notes.png, which is thus
    // no picture in spite of its name, and out/hi07.BMP, which only has to exist.
    QByteArray contents("caf\xe9\n"); // not UTF-8
    if (path.endsWith(QLatin1String("huge.gif")))
        contents = picturebombs::tinyGif({65000, 65000}); // 16 GB once decoded
    else if (path.endsWith(QLatin1String("tall.gif")))
        contents = picturebombs::tinyGif({14136, 18017}); // 62 bytes, 1 GB once decoded
    else if (path.endsWith(QLatin1String("bomb40000.jpg")))
        contents = picturebombs::progressiveJpeg({40000, 40000}); // 4.8 GB of coefficients
    else if (path.endsWith(QLatin1String("bomb65500.jpg")))
        contents = picturebombs::progressiveJpeg({65500, 65500}, false);
    else if (path.endsWith(QLatin1String("zeros.png")))
        contents = picturebombs::zeroPng({30000, 30000}); // 3.5 MB, decodes scaled
    else if (path.endsWith(QLatin1String("cut.jpg")))
        contents = cutOffJpeg();
    else if (path.endsWith(QLatin1String("long.txt")))
        contents = QByteArray(1024 * 1024 + 1, 'x');
    // The parent folder must exist already; init() makes out for the fixtures that go there. The
    // file is closed when the function returns, so its bytes are on their way to the tool before
    // that is started.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Gives the 17 names of a set, the list file first and then the bitmaps with two-digit numbers:
// for hi these are hi.LST, hi00.BMP, and so on up to hi15.BMP.
QStringList setNames(const QString &name)
{
    QStringList names{name + QStringLiteral(".LST")};
    for (int t = 0; t < 16; ++t)
        names.append(name + QStringLiteral("%1.BMP").arg(t, 2, 10, QLatin1Char('0')));
    return names;
}

using tracedrun::Run;

// Runs the tool to its end and collects exit code and both outputs. A tool that cannot be started,
// takes longer than 60 seconds or dies of a signal gives a default Run without any output, so
// callers notice it by the exit code they compare. The arguments are passed as a list, with no
// shell to split or expand them.
Run runTool(const QStringList &arguments, const QString &workingDir,
            const std::function<void()> &inChild = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    // The modifier runs in the child process between fork and exec, so what it sets applies to the
    // tool alone and leaves the test process as it was.
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(QUADRELLE_MKSET), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The tool run under strace with the given options; a killed run gives exit code -1.
Run runTraced(const QStringList &straceOptions, const QStringList &arguments,
              const QString &workingDir)
{
    return tracedrun::traced(QStringLiteral(QUADRELLE_MKSET), straceOptions, arguments, workingDir);
}

// The calls by which the tool renames or removes a file. "?" lets strace pass over a
// call the machine does not have (aarch64 has no plain rename or unlink).
const QStringList FileCalls{QStringLiteral("rename"), QStringLiteral("renameat"),
                            QStringLiteral("renameat2"), QStringLiteral("unlink"),
                            QStringLiteral("unlinkat")};

// Builds the list in strace's syntax, beginning with ?rename,?renameat. Counting and killing both
// use this one list, so that they speak of the same calls.
QString fileCallSet()
{
    QStringList calls;
    for (const QString &call : FileCalls)
        calls.append(u'?' + call);
    return calls.join(u',');
}

// A moment to kill the tool at: the nth time it makes one of the file calls.
struct KillPoint {
    QString call;
    // Counted from 1 and separately for each call name: renameat 3 is the third renameat, however
    // many unlinks came between.
    int nth = 0;
};

// Every renaming or removing call of a whole run that changed the folder, numbered as
// strace numbers them. A kill happens as a call starts, so a kill at a call that
// failed (removing what is not there) leaves what a kill at the next call leaves.
QList<KillPoint> fileCalls(const QStringList &arguments, const QString &workingDir,
                           const QString &scratch)
{
    // The log must lie outside the folder under test, or it would turn up in that folder's
    // snapshot. Later traces write to the same name, so it has to be read before the next one
    // starts.
    const QString log = scratch + QStringLiteral("/calls.log");
    // This run is not interrupted and really changes its folder, so callers hand over one made for
    // the purpose. The exit code is ignored because a recovering run ends with 1 by design.
    runTraced(
        {QStringLiteral("-e"), QStringLiteral("trace=") + fileCallSet(), QStringLiteral("-o"), log},
        arguments, workingDir);
    QFile file(log);
    // Without a log the list of points is empty; the comparison of the number of points in the
    // kill test then fails instead of passing with nothing tried.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, int> counts;
    QList<KillPoint> points;
    // The opening parenthesis after the name makes the match take the whole name: for renameat2(
    // neither rename nor renameat fits. The second group is the return value, 0 for success or -1
    // before the error's name. Lines of the log that are no such call do not match.
    const QRegularExpression call(
        QStringLiteral("\\b(%1)\\(.*\\) = (-?\\d+)").arg(FileCalls.join(u'|')));
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = call.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        // The counter goes up before the result is looked at, because strace counts failed calls
        // too. If the first unlink fails and the second succeeds, the point is unlink 2; counting
        // successes alone would give unlink 1 and kill the tool at the wrong place.
        const int nth = ++counts[match.captured(1)];
        if (match.captured(2) != QLatin1String("-1"))
            points.append({match.captured(1), nth});
    }
    return points;
}

// The tool run under strace and killed at point.
Run runKilledAt(const KillPoint &point, const QStringList &arguments, const QString &workingDir)
{
    // The call set is the one that fileCalls() traced, so a point found there means the same call
    // here. The tool must also start from the same folder contents, or the nth call would be a
    // different step.
    return runTraced(tracedrun::killedAt(point.call, point.nth, fileCallSet()), arguments,
                     workingDir);
}

// The files of set name in a snapshot, hidden files of the tool as well.
QMap<QString, QByteArray> setPart(const QMap<QString, QByteArray> &files, const QString &name)
{
    QMap<QString, QByteArray> part;
    const QStringList names = setNames(name);
    // Hidden files are taken whichever set they belong to. A journal or temporary file left behind
    // therefore makes the part differ from a clean set, and also keeps it from being empty.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (names.contains(it.key()) || it.key().startsWith(u'.'))
            part.insert(it.key(), it.value());
    }
    return part;
}

} // namespace

// The tests start the tool as a process of its own and judge it from outside: by exit code, by
// what it prints and by snapshots of the folder it wrote into. Each one works in a temporary
// folder that init() fills with two pictures and an empty folder for the output. A function whose
// name ends in _data fills a table, and QtTest runs its partner once for each row. The tests of
// interrupted runs and of outside references need strace as well, and are skipped or fail where it
// does not work.
class TestMkset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void writesSixteenTilesOfThePicture_data();
    void writesSixteenTilesOfThePicture();
    void listFileHoldsTheComment_data();
    void listFileHoldsTheComment();
    void cropAndStretchDifferOnAWidePicture_data();
    void cropAndStretchDifferOnAWidePicture();
    void drawsVectorPicturesAtTheTileSize_data();
    void drawsVectorPicturesAtTheTileSize();
    void drawsTheTextOfAnSvg();
    void svgDrawsNothingFromOutside_data();
    void svgDrawsNothingFromOutside();
    void namesTheSetAfterThePictureByDefault();
    void transparentPartsBecomeWhite();

    void failsWithOneLineAndWritesNothing_data();
    void failsWithOneLineAndWritesNothing();
    void forceReplacesAWholeSet();
    void failedWriteKeepsTheOldSet();

    void killedAtAnyRenameLeavesAWholeSetOrNone_data();
    void killedAtAnyRenameLeavesAWholeSetOrNone();
    void fullDiskSaysSo();
    void keepsTheBytesOfAName_data();
    void keepsTheBytesOfAName();
    void pictureShrinkingWhileReadIsCutOffOrWhole();

    void helpDescribesTheOptions();

private:
    // Owns the work folder; giving the pointer a new folder, or destroying the test object,
    // deletes the old one with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Absolute path of the empty folder out inside the work folder, so it holds good whatever
    // working directory a test gives the tool.
    QString m_out;
};

// QtTest calls this before each test function and also before each data row, so no row finds files
// of the row before it. A failed check here keeps the test function from running.
void TestMkset::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(quadrants().save(m_dir->filePath(QStringLiteral("quadrants.png"))));
    QVERIFY(stripes().save(m_dir->filePath(QStringLiteral("stripes.png"))));
    m_out = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(m_out));
}

void TestMkset::writesSixteenTilesOfThePicture_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("tileSize");
    // At 10 pixels the picture is not scaled, so every pixel is known exactly.
    QTest::newRow("10 px") << QStringList{QStringLiteral("--tile-size"), QStringLiteral("10")}
                           << 10;
    // No option is passed here, so the row pins the tool's default tile size. The set then
    // measures 320 x 320 pixels, the picture enlarged eight times.
    QTest::newRow("default 80 px") << QStringList{} << 80;
}

void TestMkset::writesSixteenTilesOfThePicture()
{
    QFETCH(QStringList, options);
    QFETCH(int, tileSize);

    const Run run =
        runTool(options + QStringList{QStringLiteral("-o"), m_out,
                                      QStringLiteral("../quadrants.png"), QStringLiteral("flower")},
                m_out);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());

    QStringList expected = setNames(QStringLiteral("flower"));
    expected.sort();
    // The keys of the snapshot come sorted, hence the sort above. Comparing the complete lists
    // also catches a file too many, such as a temporary one left over.
    QCOMPARE(snapshot(m_out).keys(), expected);
    const QColor quadrantColour[2][2] = {{TopLeft, TopRight}, {BottomLeft, BottomRight}};
    for (int t = 0; t < 16; ++t) {
        const QString file =
            m_out + QStringLiteral("/flower%1.BMP").arg(t, 2, 10, QLatin1Char('0'));
        QImage tile;
        QVERIFY2(tile.load(file, "BMP"), qPrintable(file));
        QCOMPARE(tile.size(), QSize(tileSize, tileSize));
        // Tiles are numbered row by row, four to a row, and a quadrant is two tiles wide and high.
        // Tile 6 is in row 1, column 2, so it takes quadrantColour[0][1], the top right; tile 9 is
        // in row 2, column 1, and takes quadrantColour[1][0], the bottom left.
        const QColor colour = quadrantColour[t / 4 / 2][t % 4 / 2];
        // For 80-pixel tiles the margin is 20, so pixels 20 to 59 are compared in both directions.
        // At 10 pixels nothing is scaled, the margin is 0 and the whole tile counts.
        const int margin = tileSize == 10 ? 0 : tileSize / 4; // scaling blends the seams
        for (int y = margin; y < tileSize - margin; ++y) {
            for (int x = margin; x < tileSize - margin; ++x) {
                if (tile.pixelColor(x, y) != colour)
                    QFAIL(qPrintable(QStringLiteral("tile %1 (%2, %3) is %4, not %5")
                                         .arg(t)
                                         .arg(x)
                                         .arg(y)
                                         .arg(tile.pixelColor(x, y).name(), colour.name())));
            }
        }
    }
}

void TestMkset::listFileHoldsTheComment_data()
{
    // This column decides how the comment is handed over: with bytes in it the test writes a file
    // for --comment-file, otherwise it passes the next column by --comment, and with both empty it
    // passes neither.
    QTest::addColumn<QByteArray>("commentFile"); // UTF-8 bytes, or empty for --comment
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("utf8"); // written as UTF-8 after a byte-order mark

    // The backslash, the tilde and the circled one are where Shift-JIS tables disagree: JIS X 0201
    // has the yen sign and the overline at 5C and 7E, and the circled one is not in plain JIS X
    // 0208. All three must survive the way into the file and back.
    const QString japanese = QStringLiteral("標準の絵柄\nSunny day ①\\~\n");
    const QString crlf = QStringLiteral("標準の絵柄\r\nSunny day ①\\~\r\n");
    QTest::newRow("--comment") << QByteArray() << japanese << crlf << false;
    QTest::newRow("--comment-file") << japanese.toUtf8() << QString() << crlf << false;
    QTest::newRow("--comment-file with BOM, CR LF and no final line end")
        << QByteArray("\xef\xbb\xbf") + QStringLiteral("はい\r\n\r\nhi").toUtf8() << QString()
        << QStringLiteral("はい\r\n\r\nhi\r\n") << false;
    // A carriage return by itself counts as a line end too, so one line becomes two, and the last
    // line gets the CR LF that the input lacked.
    QTest::newRow("lone CR") << QByteArray() << QStringLiteral("a\rb")
                             << QStringLiteral("a\r\nb\r\n") << false;
    // The list file has to exist even without a comment, since the test opens it; it then decodes
    // to an empty text.
    QTest::newRow("no comment") << QByteArray() << QString() << QString() << false;
    // One character that Shift-JIS lacks, the accented e, turns the whole file to UTF-8, the plain
    // first line included; lines are not encoded one by one.
    QTest::newRow("outside Shift-JIS") << QByteArray() << QStringLiteral("ok\nCafé au lait")
                                       << QStringLiteral("ok\r\nCafé au lait\r\n") << true;
    QTest::newRow("emoji from a file") << QStringLiteral("a\r\nxy\U0001F600").toUtf8() << QString()
                                       << QStringLiteral("a\r\nxy\U0001F600\r\n") << true;
    // Half-width katakana take one byte each in Shift-JIS. This text begins with C3 DE, and DE
    // cannot continue a UTF-8 sequence, so the bytes cannot be mistaken for UTF-8. The next row
    // has C3 BD, which is valid UTF-8, and therefore expects the other encoding.
    QTest::newRow("half-width katakana")
        << QByteArray() << QStringLiteral("ﾃﾞｼﾞｶﾒ") << QStringLiteral("ﾃﾞｼﾞｶﾒ\r\n") << false;
    // in Shift-JIS these are the UTF-8 bytes of "ý", which the game would show
    QTest::newRow("half-width katakana that are UTF-8 too")
        << QByteArray() << QStringLiteral("ﾃｽ") << QStringLiteral("ﾃｽ\r\n") << true;
    // Shift-JIS contains the Cyrillic letters, so a text that is neither Japanese nor ASCII need
    // not lead to UTF-8.
    QTest::newRow("Russian from a file") << QStringLiteral("Тюльпаны в мае").toUtf8() << QString()
                                         << QStringLiteral("Тюльпаны в мае\r\n") << false;
}

void TestMkset::listFileHoldsTheComment()
{
    QFETCH(QByteArray, commentFile);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    QFETCH(bool, utf8);

    QStringList arguments{QStringLiteral("-o"), m_out};
    if (!commentFile.isEmpty()) {
        QFile file(m_dir->filePath(QStringLiteral("comment.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(commentFile);
        // The tool is a separate process and reads the file from disk, so the buffered bytes must
        // be written out before it starts.
        file.close();
        arguments << QStringLiteral("--comment-file") << file.fileName();
    } else if (!comment.isEmpty()) {
        arguments << QStringLiteral("--comment") << comment;
    }
    const Run run = runTool(arguments << m_dir->filePath(QStringLiteral("quadrants.png"))
                                      << QStringLiteral("hi"),
                            m_dir->path());
    QCOMPARE(run.exitCode, 0);

    QFile list(m_out + QStringLiteral("/hi.LST"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    // UTF-8 is compared byte for byte, with the byte-order mark that tells it from Shift-JIS. The
    // other rows are decoded first, so that the table can hold readable text.
    if (utf8) {
        QCOMPARE(bytes, QByteArray("\xef\xbb\xbf") + expected.toUtf8());
        return;
    }
    QStringDecoder shiftJis("Shift_JIS");
    QCOMPARE(shiftJis.decode(bytes), expected);
    // An undecodable byte becomes a replacement character or is dropped, depending on the decoder.
    // The error flag reports it either way.
    QVERIFY(!shiftJis.hasError());
}

void TestMkset::cropAndStretchDifferOnAWidePicture_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("stripeOfColumn");
    // Cropping the 80 x 40 picture to a square around its middle keeps x from 20 to 59, the
    // stripes 1 and 2. Each is 20 pixels wide and fills two columns of 10-pixel tiles. Stretching
    // squeezes all 80 pixels into 40, so each of the four stripes fills one column.
    QTest::newRow("crop keeps the middle") << QStringList{} << QList<int>{1, 1, 2, 2};
    QTest::newRow("stretch keeps all")
        << QStringList{QStringLiteral("--stretch")} << QList<int>{0, 1, 2, 3};
}

void TestMkset::cropAndStretchDifferOnAWidePicture()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, stripeOfColumn);

    const Run run = runTool(
        options + QStringList{QStringLiteral("-s"), QStringLiteral("10"), QStringLiteral("-o"),
                              m_out, QStringLiteral("stripes.png"), QStringLiteral("s")},
        m_dir->path());
    QCOMPARE(run.exitCode, 0);
    for (int t = 0; t < 16; ++t) {
        QImage tile(m_out + QStringLiteral("/s%1.BMP").arg(t, 2, 10, QLatin1Char('0')));
        // A bitmap that is missing or unreadable loads as a null image of size 0 x 0, so this
        // check stops the test before a pixel is asked for.
        QCOMPARE(tile.size(), QSize(10, 10));
        // The pixel near the tile's centre keeps clear of the seams, where scaling may blend two
        // stripes. The stripes are upright, so t % 4, the column, decides alone, and tiles 1, 5, 9
        // and 13 must show the same colour.
        QCOMPARE(tile.pixelColor(5, 5), Stripes[stripeOfColumn.at(t % 4)]);
    }
}

void TestMkset::drawsVectorPicturesAtTheTileSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("square, cut") << 8 << QStringList{};
    // Of the 16 units the crop keeps 4 to 12. The edge at 8 is still in the middle, so the three
    // rows can share one expectation.
    QTest::newRow("wide, cut") << 16 << QStringList{};
    QTest::newRow("wide, stretched") << 16 << QStringList{QStringLiteral("--stretch")};
}

// An SVG only a few units across, red left and blue right of its middle, is drawn at
// the 40 pixels the set needs: the edge stays sharp between the second and third tile
// columns instead of blurring as an enlarged 8-pixel picture would.
void TestMkset::drawsVectorPicturesAtTheTileSize()
{
    QFETCH(int, width);
    QFETCH(QStringList, options);
    // Serves as the width of both rectangles and as the start of the second: at width 16 the red
    // one covers 0 to 8 and the blue one 8 to 16.
    const QString middle = QString::number(width / 2);
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"8\">"
                       "<rect width=\"%2\" height=\"8\" fill=\"#ff0000\"/>"
                       "<rect x=\"%2\" width=\"%2\" height=\"8\" fill=\"#0000ff\"/></svg>")
            .arg(width)
            .arg(middle);
    QFile file(m_dir->filePath(QStringLiteral("halves.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svg.toUtf8());
    file.close();

    const Run run =
        runTool(options + QStringList{QStringLiteral("-s"), QStringLiteral("10"),
                                      QStringLiteral("-o"), m_out, QStringLiteral("halves.svg")},
                m_dir->path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QImage left(m_out + QStringLiteral("/halves01.BMP"));
    const QImage right(m_out + QStringLiteral("/halves02.BMP"));
    QCOMPARE(left.size(), QSize(10, 10));
    // The set is 40 pixels wide, so the edge falls between columns 19 and 20. Column 19 is x = 9
    // in tile 01, and column 20 is x = 0 in tile 02. These are the two pixels next to the edge,
    // the first to lose their pure colour if anything blurs.
    QCOMPARE(left.pixelColor(9, 5), QColor(Qt::red));
    QCOMPARE(right.pixelColor(0, 5), QColor(Qt::blue));
}

// Text needs the fonts of a GUI application; the tool has one on the platform that
// needs no display (this test's environment has none either).
void TestMkset::drawsTheTextOfAnSvg()
{
    QFile file(m_dir->filePath(QStringLiteral("text.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
               "<rect width=\"40\" height=\"40\" fill=\"#ffffff\"/>"
               "<text x=\"0\" y=\"36\" font-family=\"DejaVu Sans\" font-size=\"40\" "
               "font-weight=\"bold\" fill=\"#000000\">WW</text></svg>");
    file.close();

    // Starting from the real environment keeps what the tool needs to run. The three variables go
    // because they could lend it a display or choose the platform for it; the tool has to manage
    // without them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(QUADRELLE_MKSET),
                  {QStringLiteral("-s"), QStringLiteral("10"), QStringLiteral("-o"), m_out,
                   QStringLiteral("text.svg")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Complaints of Qt about a platform or a missing display go to standard error, so it has to
    // stay empty and not merely the exit code be 0.
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // the letters cover much of the white square; some of every tile row is black
    int dark = 0;
    for (int t = 0; t < 16; ++t) {
        const QImage tile(m_out + QStringLiteral("/text%1.BMP").arg(t, 2, 10, QLatin1Char('0')));
        QCOMPARE(tile.size(), QSize(10, 10));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                dark += qGray(tile.pixel(x, y)) < 96;
    }
    // The set has 16 x 100 = 1600 pixels, and more than a fifth of them, 320, must be dark. The
    // white rectangle alone would give 0, so the check fails if the text is left out.
    QVERIFY2(dark > 16 * 100 / 5, qPrintable(QString::number(dark)));
}

void TestMkset::svgDrawsNothingFromOutside_data()
{
    QTest::addColumn<QString>("reference"); // %1: the folder of the pictures
    QTest::addColumn<bool>("drawn");
    QTest::newRow("absolute path") << QStringLiteral("href=\"%1/other.png\"") << false;
    QTest::newRow("xlink:href, relative") << QStringLiteral("xlink:href=\"other.png\"") << false;
    // The blank before the scheme belongs to the case: a check that looked only for a value
    // beginning with file: would let it through.
    QTest::newRow("file: URL") << QStringLiteral("xlink:href=\" file://%1/other.png\"") << false;
    QTest::newRow("a prefix of its own")
        << QStringLiteral("xmlns:l=\"http://www.w3.org/1999/xlink\" l:href=\"%1/other.png\"")
        << false;
    // The attribute itself shows no file name at all; the path appears only once the XML parser
    // has put in the entity, which the test declares in the prolog.
    QTest::newRow("through an entity") << QStringLiteral("xlink:href=\"&where;\"") << false;
    // Here arg() fills the placeholder at once with the picture itself. This is the one row that
    // must be drawn, which shows that the refusal is aimed at outside references and not at
    // pictures in general.
    QTest::newRow("data: URI")
        << QStringLiteral("xlink:href=\"%1\"").arg(dataUriOf(quadrants().scaled(8, 8))) << true;
}

// The tool never opens a file that an SVG names (strace sees every open), and says
// why it refuses; inline data is drawn.
void TestMkset::svgDrawsNothingFromOutside()
{
    QFETCH(QString, reference);
    QFETCH(bool, drawn);
    if (!tracedrun::straceWorks())
        SKIP_OR_FAIL("strace is missing or may not trace here");
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(m_dir->filePath(QStringLiteral("other.png"))));
    const QString attribute = QString(reference).replace(QStringLiteral("%1"), m_dir->path());
    const QString entity = QStringLiteral("<!DOCTYPE svg [<!ENTITY where \"%1/other.png\">]>");
    const QString prolog = QStringLiteral("<?xml version=\"1.0\"?>") +
                           (reference.contains(u'&') ? entity.arg(m_dir->path()) : QString());
    QFile file(m_dir->filePath(QStringLiteral("pulls.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svgDrawingWith(attribute, prolog));
    file.close();

    const QString log = m_dir->filePath(QStringLiteral("opens.log"));
    const Run run =
        runTraced({QStringLiteral("-e"), QStringLiteral("trace=%file"), QStringLiteral("-o"), log},
                  {QStringLiteral("-s"), QStringLiteral("4"), QStringLiteral("-o"), m_out,
                   QStringLiteral("pulls.svg")},
                  m_dir->path());
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QByteArray calls = logFile.readAll();
    QVERIFY(calls.contains("pulls.svg"));
    QVERIFY2(!calls.contains("other.png"), calls.constData());
    if (!drawn) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("refers to another file"), run.err.constData());
        QCOMPARE(snapshot(m_out).size(), 0);
        return;
    }
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(m_out + QStringLiteral("/pulls00.BMP")).pixelColor(2, 2), TopLeft);
    QCOMPARE(QImage(m_out + QStringLiteral("/pulls15.BMP")).pixelColor(2, 2), BottomRight);
}

void TestMkset::namesTheSetAfterThePictureByDefault()
{
    // With neither -o nor a name given, the files must land in the working directory, here out,
    // and not beside the picture one folder up.
    const Run run = runTool({QStringLiteral("../quadrants.png")}, m_out);
    QCOMPARE(run.exitCode, 0);
    QStringList expected = setNames(QStringLiteral("quadrants"));
    expected.sort();
    QCOMPARE(snapshot(m_out).keys(), expected);
}

void TestMkset::transparentPartsBecomeWhite()
{
    QImage clear(16, 16, QImage::Format_ARGB32);
    // The pixels are 0 in all four channels. Dropping the alpha channel would make the tiles
    // black, so white shows that the picture was laid over a white ground.
    clear.fill(Qt::transparent); // black under zero alpha
    QVERIFY(clear.save(m_dir->filePath(QStringLiteral("clear.png"))));
    QCOMPARE(runTool({QStringLiteral("-s"), QStringLiteral("4"), QStringLiteral("-o"), m_out,
                      QStringLiteral("clear.png")},
                     m_dir->path())
                 .exitCode,
             0);
    for (int t = 0; t < 16; ++t) {
        const QImage tile(m_out + QStringLiteral("/clear%1.BMP").arg(t, 2, 10, QLatin1Char('0')));
        QCOMPARE(tile.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(tile.pixelColor(3, 3), QColor(Qt::white));
    }
}

// Each row names a file to make, the arguments and a part of the message. Paths in the arguments
// are relative to the work folder, where the tool is started, so the messages show them in the
// same short form. What all failures have in common is checked in the test function.
void TestMkset::failsWithOneLineAndWritesNothing_data()
{
    QTest::addColumn<QString>("fixture"); // a file made in the work folder first
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString pic = QStringLiteral("quadrants.png");
    const QString out = QStringLiteral("out");
    QTest::newRow("missing picture")
        << QString() << QStringList{QStringLiteral("gone.png")}
        << QStringLiteral("cannot read the picture gone.png: no such file");
    QTest::newRow("not a picture")
        << QStringLiteral("notes.png") << QStringList{QStringLiteral("notes.png")}
        << QStringLiteral("cannot read the picture notes.png: Unsupported image format");
    QTest::newRow("absurdly large picture")
        << QStringLiteral("huge.gif") << QStringList{QStringLiteral("huge.gif")}
        << QStringLiteral("cannot read the picture huge.gif: 65000 x 65000 pixels is too large");
    // 14136 x 18017 are 254,688,312 pixels, which at 4 bytes each come to about 1 GB. The length
    // of the file gives no hint of that, so the tool has to go by the size declared inside it.
    QTest::newRow("tiny file of a large picture")
        << QStringLiteral("tall.gif") << QStringList{QStringLiteral("tall.gif")}
        << QStringLiteral("cannot read the picture tall.gif: 14136 x 18017 pixels is too large");
    for (const auto &[name, size] :
         {std::pair{"bomb40000.jpg", "40000 x 40000"}, std::pair{"bomb65500.jpg", "65500 x 65500"},
          std::pair{"zeros.png", "30000 x 30000"}})
        QTest::addRow("picture declaring %s", size)
            << QString::fromLatin1(name) << QStringList{QString::fromLatin1(name)}
            << QStringLiteral("cannot read the picture %1: %2 pixels is too large")
                   .arg(QLatin1String(name), QLatin1String(size));
    // JPEG decoders in the manner of libjpeg fill up missing data and merely warn, so a cut-off
    // picture can pass for a whole one. This row demands an error instead.
    QTest::newRow("cut-off JPEG") << QStringLiteral("cut.jpg")
                                  << QStringList{QStringLiteral("cut.jpg")}
                                  << QStringLiteral(
                                         "cannot read the picture cut.jpg: the file is cut off");
    QTest::newRow("picture is a FIFO")
        << QStringLiteral("pic.fifo") << QStringList{QStringLiteral("pic.fifo")}
        << QStringLiteral("cannot read the picture pic.fifo: not a file");
    // 256 letters of one byte each are exactly one byte over the limit of 255.
    QTest::newRow("comment line too long")
        << QString() << QStringList{QStringLiteral("-c"), QString(256, u'x'), pic}
        << QStringLiteral("line 1 of the comment takes 256 bytes, more than the 255");
    QTest::newRow("comment file a FIFO")
        << QStringLiteral("comment.fifo")
        << QStringList{QStringLiteral("--comment-file"), QStringLiteral("comment.fifo"), pic}
        << QStringLiteral("cannot read the comment file comment.fifo: not a regular file");
    // Reading /dev/zero to its end would never finish, so the kind of file has to be checked
    // before its contents are read.
    QTest::newRow("comment file a device")
        << QString()
        << QStringList{QStringLiteral("--comment-file"), QStringLiteral("/dev/zero"), pic}
        << QStringLiteral("cannot read the comment file /dev/zero: not a regular file");
    // The fixture has 1024 * 1024 + 1 = 1048577 bytes, one more than allowed.
    QTest::newRow("comment file too large")
        << QStringLiteral("long.txt")
        << QStringList{QStringLiteral("--comment-file"), QStringLiteral("long.txt"), pic}
        << QStringLiteral("the comment file long.txt is larger than the 1048576 bytes");
    // Qt's command line parser brings --help-all along with its standard help option. The tool
    // must treat it as unknown, and its help text must not mention it either.
    QTest::newRow("--help-all is no option")
        << QString() << QStringList{QStringLiteral("--help-all"), pic}
        << QStringLiteral("Unknown option 'help-all'.");
    // Line and column are counted from 1: the letter a is column 1, the control character column
    // 2.
    QTest::newRow("control character")
        << QString() << QStringList{QStringLiteral("-c"), QStringLiteral("a\x1a"), pic}
        << QStringLiteral("the comment holds the control character U+001A in line 1, column 2");
    QTest::newRow("comment file not UTF-8")
        << QStringLiteral("latin1.txt")
        << QStringList{QStringLiteral("--comment-file"), QStringLiteral("latin1.txt"), pic}
        << QStringLiteral("the comment file latin1.txt is not UTF-8 text");
    // The expected text ends at the colon because the system's own wording of the reason follows,
    // and that is not pinned here.
    QTest::newRow("missing comment file")
        << QString() << QStringList{QStringLiteral("--comment-file"), QStringLiteral("no.txt"), pic}
        << QStringLiteral("cannot read the comment file no.txt:");
    // The comment file is not valid UTF-8 either, yet the message must be about the options: the
    // clash has to be found before the file is judged.
    QTest::newRow("both comment options")
        << QStringLiteral("latin1.txt")
        << QStringList{QStringLiteral("-c"), QStringLiteral("x"), QStringLiteral("--comment-file"),
                       QStringLiteral("latin1.txt"), pic}
        << QStringLiteral("--comment and --comment-file exclude each other");
    QTest::newRow("tile size not a number")
        << QString() << QStringList{QStringLiteral("-s"), QStringLiteral("big"), pic}
        << QStringLiteral("the tile size \"big\" is not a whole number");
    // 3 and 1025 in the next row are the nearest values outside the range of 4 to 1024, so a limit
    // that is off by one shows.
    QTest::newRow("tile size too small")
        << QString() << QStringList{QStringLiteral("-s"), QStringLiteral("3"), pic}
        << QStringLiteral("the tile size 3 is out of range (4 to 1024 pixels)");
    QTest::newRow("tile size too large")
        << QString() << QStringList{QStringLiteral("-s"), QStringLiteral("1025"), pic}
        << QStringLiteral("the tile size 1025 is out of range");
    QTest::newRow("unknown option") << QString() << QStringList{QStringLiteral("--fast"), pic}
                                    << QStringLiteral("Unknown option 'fast'.");
    QTest::newRow("no picture") << QString() << QStringList{} << QStringLiteral("no picture given");
    // The second argument is still taken as the name of the set; the third is the first one too
    // many, and the message quotes it.
    QTest::newRow("too many arguments")
        << QString() << QStringList{pic, QStringLiteral("a"), QStringLiteral("b")}
        << QStringLiteral("too many arguments: \"b\"");
    QTest::newRow("name with a folder") << QString() << QStringList{pic, QStringLiteral("a/b")}
                                        << QStringLiteral("\"a/b\" cannot name a set");
    QTest::newRow("missing output folder")
        << QString() << QStringList{QStringLiteral("-o"), QStringLiteral("nowhere"), pic}
        << QStringLiteral("the folder nowhere does not exist");
    QTest::newRow("output folder is a file")
        << QStringLiteral("notes.png")
        << QStringList{QStringLiteral("-o"), QStringLiteral("notes.png"), pic}
        << QStringLiteral("notes.png is not a folder");
    // Not even root may create files there.
    QTest::newRow("folder that takes no files")
        << QString() << QStringList{QStringLiteral("-o"), QStringLiteral("/proc"), pic}
        << QStringLiteral("cannot write into the folder /proc:");
    // One bitmap from the middle of the set is enough to refuse the whole run. No file with a
    // lower number may have been written by then, which the snapshot of out shows.
    QTest::newRow("existing file without --force")
        << QStringLiteral("out/hi07.BMP")
        << QStringList{QStringLiteral("-o"), out, pic, QStringLiteral("hi")}
        << QStringLiteral("out/hi07.BMP exists already (--force replaces it)");
    QTest::newRow("folder in the way even with --force")
        << QStringLiteral("out/hi07.BMP/")
        << QStringList{QStringLiteral("-f"), QStringLiteral("-o"), out, pic, QStringLiteral("hi")}
        << QStringLiteral("cannot replace out/hi07.BMP: it is a folder");
}

void TestMkset::failsWithOneLineAndWritesNothing()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    if (!fixture.isEmpty())
        makeFixture(m_dir->filePath(fixture));
    // Both snapshots are taken after the fixture is made, so it counts as part of the untouched
    // state, and a tool that changed or removed it would fail as well.
    const auto before = snapshot(m_dir->path());
    const auto outBefore = snapshot(m_out);

    const Run run = runTool(arguments, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    const QString err = QString::fromLocal8Bit(run.err);
    QVERIFY2(err.startsWith(QLatin1String("quadrelle-mkset: ")), qPrintable(err));
    // A single line feed, and that at the very end, means exactly one line: no usage text and no
    // extra warning of a library may come with the message.
    QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));
    QCOMPARE(snapshot(m_dir->path()), before);
    QCOMPARE(snapshot(m_out), outBefore);
}

void TestMkset::forceReplacesAWholeSet()
{
    const QStringList arguments{QStringLiteral("-o"), m_out, QStringLiteral("quadrants.png"),
                                QStringLiteral("hi")};
    QCOMPARE(
        runTool(arguments + QStringList{QStringLiteral("-c"), QStringLiteral("old")}, m_dir->path())
            .exitCode,
        0);
    // The same command without -f has to be refused now that the set exists. The run after it adds
    // -f and changes comment, scaling and tile size, so old files can be told from new ones.
    QCOMPARE(runTool(arguments + QStringList{QStringLiteral("-c"), QStringLiteral("again")},
                     m_dir->path())
                 .exitCode,
             1);
    const Run run =
        runTool(arguments + QStringList{QStringLiteral("-f"), QStringLiteral("-c"),
                                        QStringLiteral("new"), QStringLiteral("--stretch"),
                                        QStringLiteral("-s"), QStringLiteral("8")},
                m_dir->path());
    QCOMPARE(run.exitCode, 0);
    const auto files = snapshot(m_out);
    QCOMPARE(files.size(), 17); // nothing set aside is left behind
    QCOMPARE(files.value(QStringLiteral("hi.LST")), QByteArray("new\r\n"));
    QCOMPARE(QImage(m_out + QStringLiteral("/hi15.BMP")).size(), QSize(8, 8));
}

void TestMkset::failedWriteKeepsTheOldSet()
{
    const QStringList arguments{QStringLiteral("-o"), m_out, QStringLiteral("quadrants.png"),
                                QStringLiteral("hi")};
    QCOMPARE(runTool(arguments, m_dir->path()).exitCode, 0);
    const auto before = snapshot(m_out);

    // A 100-pixel tile makes a 30 kB bitmap: the small list file gets written, then the
    // first bitmap hits the file size limit.
    const Run run = runTool(arguments + QStringList{QStringLiteral("-f"), QStringLiteral("-s"),
                                                    QStringLiteral("100"), QStringLiteral("-c"),
                                                    QStringLiteral("new")},
                            m_dir->path(), [] {
                                // By default the kernel kills a process that exceeds its file size
                                // limit. With the signal ignored the write fails with an error
                                // that the tool can report. Both the ignored signal and the limit
                                // stay in force across exec.
                                std::signal(SIGXFSZ, SIG_IGN);
                                // The limit lies between the sizes that matter: at 3 bytes a pixel
                                // a 100-pixel tile takes 30,000 bytes and more, while one of the
                                // default 80 pixels takes about 19,200 and would still fit.
                                const rlimit limit{20000, 20000};
                                setrlimit(RLIMIT_FSIZE, &limit);
                            });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write into the folder"), run.err.constData());
    QCOMPARE(snapshot(m_out), before);
}

void TestMkset::killedAtAnyRenameLeavesAWholeSetOrNone_data()
{
    QTest::addColumn<bool>("overOldSet");
    QTest::newRow("new set") << false;
    QTest::newRow("--force over an old set") << true;
}

void TestMkset::killedAtAnyRenameLeavesAWholeSetOrNone()
{
    QFETCH(bool, overOldSet);
    if (!tracedrun::straceWorks())
        SKIP_OR_FAIL("strace is missing or may not trace here");
    const QString picture = m_dir->filePath(QStringLiteral("quadrants.png"));
    const auto makeIn = [&](const QString &folder, const QStringList &options) {
        return QStringList{QStringLiteral("-o"), folder, picture, QStringLiteral("hi")} + options;
    };
    const QStringList oldOptions{QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-c"),
                                 QStringLiteral("old")};
    const QStringList newOptions{QStringLiteral("-f"), QStringLiteral("-s"), QStringLiteral("10"),
                                 QStringLiteral("-c"), QStringLiteral("new")};
    // A run that only puts right what a killed run left: its picture is missing, so it
    // fails once the folder is recovered, before writing anything of its own.
    const auto recoverIn = [&](const QString &folder) {
        return QStringList{QStringLiteral("-o"), folder, QStringLiteral("missing.png"),
                           QStringLiteral("other")};
    };
    QMap<QString, QByteArray> oldSet;
    QMap<QString, QByteArray> newSet;
    for (const auto &[set, options] : {std::pair{&oldSet, oldOptions}, {&newSet, newOptions}}) {
        const QString folder = m_dir->filePath(set == &oldSet ? "ref-old" : "ref-new");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(runTool(makeIn(folder, options), m_dir->path()).exitCode, 0);
        *set = snapshot(folder);
        QCOMPARE(set->size(), 17);
    }

    int round = 0;
    const auto folderWith = [&](const QMap<QString, QByteArray> &files) {
        const QString folder = m_dir->filePath(QStringLiteral("round%1").arg(++round));
        QDir().mkdir(folder);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(folder + u'/' + it.key());
            if (file.open(QIODevice::WriteOnly))
                file.write(it.value());
        }
        return folder;
    };
    const auto start = overOldSet ? oldSet : QMap<QString, QByteArray>{};
    // Load sees a set by its list file only: whenever that is there, the set is whole.
    const auto visibleSetIsWhole = [&](const QString &folder) {
        auto visible = setPart(snapshot(folder), QStringLiteral("hi"));
        visible.removeIf([](const auto &file) { return file.key().startsWith(u'.'); });
        return !visible.contains(QStringLiteral("hi.LST")) || visible == oldSet ||
               visible == newSet;
    };

    const QList<KillPoint> points =
        fileCalls(makeIn(folderWith(start), newOptions), m_dir->path(), m_dir->path());
    // the journal, then each file (and its old one) renamed; what was set aside removed
    QCOMPARE(points.size(), overOldSet ? 35 + 17 + 1 : 18 + 1);
    // Where the recovering run is killed at each of its steps, not only at its first:
    // with the journal placed, with half the pictures placed, with the list file placed.
    const QList<qsizetype> everyRecoveryStep{1, overOldSet ? 17 : 9, overOldSet ? 35 : 18};
    int recoverySteps = 0;
    int unlisted = 0; // kills that left no list file
    for (qsizetype p = 0; p < points.size(); ++p) {
        const KillPoint &point = points.at(p);
        const QString where = point.call + u' ' + QString::number(point.nth);
        const QString folder = folderWith(start);
        QCOMPARE(runKilledAt(point, makeIn(folder, newOptions), m_dir->path()).exitCode, -1);
        QVERIFY2(visibleSetIsWhole(folder), qPrintable(QStringLiteral("killed at ") + where));
        const auto killedState = snapshot(folder);
        const bool listed = killedState.contains(QStringLiteral("hi.LST"));
        unlisted += !listed;

        // the recovering run killed at its steps, each time followed by one that is not
        QList<KillPoint> steps =
            fileCalls(recoverIn(folderWith(killedState)), m_dir->path(), m_dir->path());
        if (!everyRecoveryStep.contains(p))
            steps = steps.mid(0, 1);
        recoverySteps += int(steps.size());
        for (const KillPoint &step : std::as_const(steps)) {
            const QString again = folderWith(killedState);
            QCOMPARE(runKilledAt(step, recoverIn(again), m_dir->path()).exitCode, -1);
            QVERIFY2(visibleSetIsWhole(again),
                     qPrintable(QStringLiteral("killed at %1, recovery killed at %2 %3")
                                    .arg(where, step.call)
                                    .arg(step.nth)));
            QCOMPARE(runTool(recoverIn(again), m_dir->path()).exitCode, 1);
            const auto after = setPart(snapshot(again), QStringLiteral("hi"));
            QVERIFY(after == oldSet || after == newSet || (!overOldSet && after.isEmpty()));
            QDir(again).removeRecursively();
        }

        // then another set made in the folder: every trace of the killed run is gone
        const QStringList otherSet{QStringLiteral("-f"), QStringLiteral("-o"), folder, picture,
                                   QStringLiteral("other")};
        QCOMPARE(runTool(otherSet, m_dir->path()).exitCode, 0);
        const auto after = setPart(snapshot(folder), QStringLiteral("hi"));
        const bool wholeOrNone =
            after == oldSet || after == newSet || (!overOldSet && after.isEmpty());
        QVERIFY2(wholeOrNone, qPrintable(QStringLiteral("killed at %1 of %2, left %3")
                                             .arg(where)
                                             .arg(points.size())
                                             .arg(QStringList(after.keys()).join(u' '))));
        // a kill that left no list file is rolled back: the old set is whole again
        if (!listed)
            QVERIFY2(after == start, qPrintable(QStringLiteral("killed at ") + where));
        QCOMPARE(snapshot(folder).size(), after.size() + 17); // nothing else but "other"
        QDir(folder).removeRecursively();
    }
    // the recovering runs had work to do, and were killed at each step of it
    QVERIFY(recoverySteps > points.size());
    // As the README says: killed while the files are renamed into place, the run leaves no
    // list file (with --force, the old one is set aside) until the next run rolls it back.
    QVERIFY(unlisted > 0);
}

void TestMkset::fullDiskSaysSo()
{
    // A 64 kB tmpfs, mounted in a mount namespace of the tool's own; the 16 tiles of 100
    // pixels need 480 kB. The folder's entries are listed before the namespace ends.
    const Run run = tracedrun::inOwnTmpfs(
        QStringLiteral("\"$2\" -s 100 -o \"$1\" \"$3\"; status=$?\n"
                       "ls -A \"$1\"; exit $status"),
        m_out, {QStringLiteral(QUADRELLE_MKSET), m_dir->filePath(QStringLiteral("quadrants.png"))});
    if (run.exitCode == 77)
        SKIP_OR_FAIL("cannot mount a small tmpfs here (no user namespaces)");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot write into the folder") &&
                 run.err.endsWith(": No space left on device\n"),
             run.err.constData());
    QCOMPARE(run.out, QByteArray()); // the full folder is empty again
}

void TestMkset::keepsTheBytesOfAName_data()
{
    // The names are written with octal escapes: \303\251 are the bytes C3 A9, an accented e in
    // UTF-8, and \377 is FF, which occurs in no UTF-8 text.
    QTest::addColumn<QString>("folder"); // as printf writes it in bash
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written"); // the list file's name, or empty when refused
    QTest::newRow("UTF-8") << "out"
                           << "caf\\303\\251" << QByteArray("caf\xc3\xa9.LST");
    // not normalised: the game opens exactly these bytes
    QTest::newRow("UTF-8, decomposed") << "out"
                                       << "cafe\\314\\201" << QByteArray("cafe\xcc\x81.LST");
    // Qt reads file names as UTF-8 and lists no entry that is not: the game could not
    // open such a set, so it is not made
    QTest::newRow("not UTF-8") << "out"
                               << "na\\377me" << QByteArray();
    QTest::newRow("folder not UTF-8") << "out\\377"
                                      << "name" << QByteArray();
}

void TestMkset::keepsTheBytesOfAName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    // The folder is searched with std::filesystem, which hands over names as raw bytes; Qt's own
    // listing would leave out the names this test is about.
    const std::filesystem::path work(QFile::encodeName(m_dir->path()).toStdString());
    // QProcess passes arguments as UTF-8, so a shell hands over the raw bytes
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    // The tool's path is the argument after the script and so becomes $0. exec puts the tool in
    // the place of bash, which makes the exit code the tool's own. mkdir -p accepts that out
    // exists already and creates the folder whose name is not UTF-8.
    process.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"),
                   QStringLiteral("folder=$(printf '%1'); mkdir -p \"$folder\" && "
                                  "exec \"$0\" -s 4 -o \"$folder\" quadrants.png "
                                  "\"$(printf '%2')\"")
                       .arg(folder, name),
                   QStringLiteral(QUADRELLE_MKSET)});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    std::size_t files = 0;
    // Counts the entries of every folder in the work folder, whatever its name, so files that
    // landed in a wrongly spelled folder are counted too. The pictures lie beside the folders and
    // are not.
    for (const auto &entry : std::filesystem::directory_iterator(work)) {
        if (entry.is_directory())
            files += std::distance(std::filesystem::directory_iterator(entry.path()), {});
    }
    if (written.isEmpty()) {
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains("is not UTF-8 text: the game could not"), err.constData());
        QCOMPARE(files, 0u);
    } else {
        QCOMPARE(process.exitCode(), 0);
        struct stat status {};
        // stat() asks the system for exactly these bytes, so a name that was normalised or encoded
        // differently on the way is not found.
        QVERIFY2(::stat((QFile::encodeName(m_out) + '/' + written).constData(), &status) == 0,
                 written.constData());
        // nothing else, and under no other name
        QCOMPARE(files, 17u);
    }
    for (const auto &entry : std::filesystem::directory_iterator(work)) {
        if (entry.is_directory())
            std::filesystem::remove_all(entry.path()); // QTemporaryDir would miss such names
    }
}

// While the tool runs, the picture is cut short and written whole again, over and over:
// each run either makes the whole set or says the picture is cut off, and none dies.
void TestMkset::pictureShrinkingWhileReadIsCutOffOrWhole()
{
    // The three channels change from pixel to pixel, which JPEG compresses badly. The file thus
    // gets larger than 1 MiB, as checked below, and takes the tool a while to read.
    QImage noise(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 251, (x * y) % 253, (x ^ y) % 256));
    const QString path = m_dir->filePath(QStringLiteral("changing.jpg"));
    QVERIFY(noise.save(path, "JPEG", 95));
    QFile picture(path);
    QVERIFY(picture.open(QIODevice::ReadWrite));
    const QByteArray whole = picture.readAll();
    QVERIFY(whole.size() > 1024 * 1024);
    // The list ends with -o, so whatever is appended to it must begin with the output folder.
    const QStringList options{QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-o")};
    const QString reference = m_out + QStringLiteral("/whole");
    QVERIFY(QDir().mkdir(reference));
    QCOMPARE(runTool(options + QStringList{reference, path, QStringLiteral("hi")}, m_dir->path())
                 .exitCode,
             0);
    // Taken from a run that ended before the changing thread starts, so this is certainly the set
    // of the whole picture.
    const auto wholeSet = snapshot(reference);

    std::atomic<bool> stop = false;
    std::thread changer([&] {
        // The thread changes the file through its open descriptor, in place. Replacing it by a new
        // file of the same name would not disturb a tool that already has the old one open.
        const int fd = picture.handle();
        // The first third stays untouched, and the rest is cut off and written back from that
        // offset. The header is therefore whole at any moment, and only the tail comes and goes.
        const qsizetype cut = whole.size() / 3;
        while (!stop) {
            if (::ftruncate(fd, cut) != 0 ||
                ::pwrite(fd, whole.constData() + cut, whole.size() - cut, cut) !=
                    whole.size() - cut)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2)); // whole for a while
        }
    });
    // A failing check returns from the function at once, and destroying a thread that has not been
    // joined ends the whole program. The guard is declared after the thread and so is destroyed
    // before it, which stops and joins it on every way out.
    const auto finish = qScopeGuard([&] {
        stop = true;
        changer.join();
    });
    int made = 0;
    int cutOff = 0;
    // forty runs at least, and more (up to 200) until one has met a cut-off file
    int round = 0;
    for (; round < 40 || (cutOff == 0 && round < 200); ++round) {
        // A folder for each round: without -f the tool would refuse to write over the set of an
        // earlier round.
        const QString folder = m_out + QStringLiteral("/%1").arg(round);
        QVERIFY(QDir().mkdir(folder));
        const Run run =
            runTool(options + QStringList{folder, path, QStringLiteral("hi")}, m_dir->path());
        if (run.exitCode == 0) {
            // the set of the whole picture, not of a part decoded from a shorter file
            QVERIFY2(snapshot(folder) == wholeSet,
                     qPrintable(QStringLiteral("round %1").arg(round)));
            ++made;
            continue;
        }
        // Anything else fails the test, be it a crash, a time-out or an error with a different
        // message.
        QVERIFY2(run.exitCode == 1 && run.err.contains("the file is cut off"),
                 qPrintable(QStringLiteral("round %1: exit %2, %3")
                                .arg(round)
                                .arg(run.exitCode)
                                .arg(QString::fromLocal8Bit(run.err))));
        QCOMPARE(snapshot(folder).size(), 0);
        ++cutOff;
    }
    qInfo("%d of %d runs made the set, %d found the picture cut off", made, round, cutOff);
    QVERIFY(cutOff > 0); // the file did shrink under the tool
}

void TestMkset::helpDescribesTheOptions()
{
    const Run run = runTool({QStringLiteral("--help")}, m_dir->path());
    QCOMPARE(run.exitCode, 0);
    // The entry for --comment includes its value name, because the bare option would also be found
    // inside --comment-file.
    for (const char *option : {"--output-dir", "--tile-size", "--stretch", "--comment <text>",
                               "--comment-file", "--force", "NAME00.BMP", "Shift-JIS"})
        QVERIFY2(run.out.contains(option), option);
    QVERIFY(!run.out.contains("--help-all"));
}

// The test itself needs no GUI application: it only fills rectangles in a QImage and draws no
// text. Fonts are needed by the tool, which runs as a process of its own.
QTEST_GUILESS_MAIN(TestMkset)
#include "tst_mkset.moc"
