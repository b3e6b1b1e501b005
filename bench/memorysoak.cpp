// SPDX-License-Identifier: GPL-3.0-or-later
// Memory soak: the game's window on the offscreen platform, played by a seeded random
// sequence of a user's actions (tile clicks, arrow keys, Start, Give Up, Undo, Comment,
// About, Best Times, the status-bar strip, the clock's ticks, and loads of picture sets
// and photos, chosen in the Load dialog or dropped) from fixtures made in a temporary
// folder, which is also the home and every XDG folder, so the records file goes there.
// Before the first load every window is opened once. The resident memory is sampled
// after every load. Each round runs one soak with the game's allocator settings and one
// with glibc's defaults, by turns, each in a fresh process; it prints the medians of the
// level after the first load, the highest and the last, and the growth (last less first).
// --trace prints every load, with the allocator's own account of its heap.
//   bench_memorysoak [--loads N] [--rounds R] [--seed S] [--trace]
#include "app/programwindows.h"
#include "benchstats.h"
#include "fixtures/dropdriver.h"
#include "setformat/setnames.h"
#include "startup/startup.h"
#include "widgets/windowtimer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include <dlfcn.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A picture with detail everywhere, so its files compress as a photo's do.
QImage scene(QSize size, int hue)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((hue + 120) % 360, 255, 90));
    painter.fillRect(image.rect(), gradient);
    std::mt19937 noise(static_cast<unsigned>(hue));
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(static_cast<int>(noise() % 360), 180, 200));
        const int x = static_cast<int>(noise() % static_cast<unsigned>(size.width()));
        const int y = static_cast<int>(noise() % static_cast<unsigned>(size.height()));
        painter.drawEllipse(QPoint(x, y), size.width() / 40 + 2, size.height() / 40 + 2);
    }
    return image;
}

void write(const QImage &image, const QString &path, const char *format)
{
    QImageWriter writer(path, format);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
}

// A set: its list file and sixteen pictures, all of format (saved under the bitmap
// names the set format gives them, as the set maker's other formats are).
QString writeSet(const QTemporaryDir &dir, const QString &base, QSize size, const char *format)
{
    for (int t = 0; t < 16; ++t)
        write(scene(size, t * 22), dir.filePath(pictureFileName(base, t)), format);
    QFile list(dir.filePath(listFileName(base)));
    if (!list.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(list.fileName()));
    list.write("A picture set of the soak\r\nsixteen pictures\r\n");
    return list.fileName();
}

struct Fixtures {
    QStringList sets;
    QStringList photos;
};

Fixtures writeFixtures(const QTemporaryDir &dir)
{
    Fixtures made;
    made.sets << writeSet(dir, QStringLiteral("bitmaps"), QSize(1024, 768), "BMP")
              << writeSet(dir, QStringLiteral("pngs"), QSize(1024, 768), "PNG")
              << writeSet(dir, QStringLiteral("jpegs"), QSize(1600, 1200), "JPEG")
              << writeSet(dir, QStringLiteral("small"), QSize(120, 90), "BMP");
    made.sets << dir.filePath(listFileName(QStringLiteral("gone"))); // nor its pictures exist
    const struct {
        const char *name;
        QSize size;
        const char *format;
    } photos[] = {
        {"harbour.jpg", {4000, 3000}, "JPEG"},  {"meadow.png", {2400, 1600}, "PNG"},
        {"portrait.jpg", {1200, 1600}, "JPEG"}, {"street.bmp", {1280, 960}, "BMP"},
        {"sketch.webp", {800, 600}, "WEBP"},    {"scan.tif", {1500, 1000}, "TIFF"},
    };
    for (const auto &photo : photos) {
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(photo.format).toLower()))
            continue; // where Qt's plugin for it is missing
        made.photos << dir.filePath(QString::fromLatin1(photo.name));
        write(scene(photo.size, static_cast<int>(made.photos.size()) * 50), made.photos.last(),
              photo.format);
    }
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("not a picture at all");
    made.photos << broken.fileName();
    return made;
}

// The allocator's account of the heap, in kilobytes: what it holds from the system
// (arenas and mappings) and what of that is in use.
struct Heap {
    long held = 0;
    long inUse = 0;
};

Heap heap()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<long>((info.arena + info.hblkhd) / 1024),
            static_cast<long>((info.uordblks + info.hblkhd) / 1024)};
#else
    return {};
#endif
}

struct Sample {
    long rss = 0; // kilobytes
    Heap heap;
};

Sample sample()
{
    return {benchstats::statusKilobytes("VmRSS:").value_or(0), heap()};
}

// Closes every modal window as soon as it is open, as a user would: a file dialog
// takes the path it is to choose (or is cancelled), any other dialog gets OK.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalCloser::closeOpenModal);
        m_timer.start(2);
    }
    void chooseNext(const QString &path) { m_choice = path; }

private:
    void closeOpenModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *fileDialog = qobject_cast<QFileDialog *>(modal)) {
            auto *edit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit || m_choice.isEmpty()) {
                fileDialog->reject();
                return;
            }
            edit->setText(std::exchange(m_choice, QString()));
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->accept();
        } else {
            modal->close();
        }
    }

    QTimer m_timer;
    QString m_choice;
};

// Pumps the event loop until done() holds, for at most ten seconds.
template <typename Done> void waitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Plays the window by a seeded random sequence of actions.
class Player {
public:
    Player(TForm1 &form, const Fixtures &fixtures, unsigned seed)
        : m_form(form)
        , m_fixtures(fixtures)
        , m_random(seed)
    {}

    // Every window of the game opened once, as a player looking round does first:
    // what a window costs the first time it shows is then in the first load's level.
    void lookRound()
    {
        for (const char *name :
             {"About1", "Comment1", "BestTimes1", "Load1", "Start1", "GiveUp2"}) {
            trigger(name);
            settle();
        }
        trigger("Start1");
        clickStrip(); // the result dialog of a completed board
        settle();
    }

    // The last file loaded, and how.
    QString lastLoad() const { return m_lastLoad; }

    // One action; true when it was a load that the window took.
    bool step()
    {
        enum Action { Click, Key, Tick, Start, GiveUp, Undo, Strip, Comment, About, Best, Load };
        static constexpr int weights[] = {30, 20, 15, 6, 3, 4, 2, 2, 2, 1, 16};
        std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
        switch (pick(m_random)) {
        case Click:
            QTest::mouseClick(widget(QStringLiteral("Panel%1").arg(number(1, 15))), Qt::LeftButton,
                              {}, QPoint(3, 3));
            break;
        case Key: {
            static constexpr Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                               Qt::Key_Right};
            QTest::keyClick(widget(QStringLiteral("Board")), keys[number(0, 3)]);
            break;
        }
        case Tick:
            Q_EMIT m_form.findChild<WindowTimer *>(QStringLiteral("Timer1"))->timeout();
            break;
        case Start:
            trigger("Start1");
            break;
        case GiveUp:
            trigger("GiveUp2");
            break;
        case Undo:
            trigger("Undo1");
            break;
        case Strip:
            clickStrip();
            break;
        case Comment:
            trigger("Comment1");
            break;
        case About:
            trigger("About1");
            break;
        case Best:
            trigger("BestTimes1");
            break;
        case Load:
            return load();
        }
        settle();
        return false;
    }

private:
    bool load()
    {
        if (!action("Load1")->isEnabled())
            return false; // a game runs
        const bool photo = number(0, 1) == 1;
        const QStringList &choices = photo ? m_fixtures.photos : m_fixtures.sets;
        const QString path = choices.at(number(0, static_cast<int>(choices.size()) - 1));
        const bool dropped = number(0, 1) == 1;
        m_lastLoad = QFileInfo(path).fileName() + QLatin1String(dropped ? " dropped" : " chosen");
        if (dropped) {
            dropFile(m_form, path);
        } else {
            m_closer.chooseNext(path);
            trigger("Load1");
        }
        QCoreApplication::sendPostedEvents(); // a drop's queued load begins
        waitUntil([this] { return photoLoadEnded(m_form); });
        settle();
        return true;
    }

    // The status bar's strip, beside its two counters.
    void clickStrip() const
    {
        QTest::mouseClick(widget(QStringLiteral("Panel17")), Qt::LeftButton, {}, QPoint(162, 15));
    }
    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    QAction *action(const char *name) const
    {
        return m_form.findChild<QAction *>(QString::fromLatin1(name));
    }
    void trigger(const char *name) const { action(name)->trigger(); }
    QWidget *widget(const QString &name) const { return m_form.findChild<QWidget *>(name); }

    TForm1 &m_form;
    const Fixtures &m_fixtures;
    std::mt19937 m_random;
    ModalCloser m_closer;
    QString m_lastLoad;
};

double megabytes(long kilobytes)
{
    return kilobytes / 1024.0;
}

// The allocator's settings a soak runs with: the game's own, or glibc's defaults as
// they are without them.
enum class Allocator { Game, GlibcDefaults };

constexpr char GlibcDefaultsVariable[] = "QUADRELLE_SOAK_GLIBC_DEFAULTS";

struct Options {
    int loads = 100;
    int rounds = 3;
    unsigned seed = 1;
    bool trace = false;
    std::optional<Allocator> child; // this process runs one soak
};

Options options(int argc, char *argv[])
{
    Options chosen;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--loads") == 0 && hasValue)
            chosen.loads = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            chosen.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            chosen.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--trace") == 0)
            chosen.trace = true;
        else if (std::strcmp(argv[i], "--game-allocator") == 0)
            chosen.child = Allocator::Game;
        else if (std::strcmp(argv[i], "--glibc-defaults") == 0)
            chosen.child = Allocator::GlibcDefaults;
        else
            qFatal("usage: bench_memorysoak [--loads N] [--rounds R] [--seed S] [--trace] "
                   "[--game-allocator | --glibc-defaults]");
    }
    return chosen;
}

// Home and every XDG folder in dir, before Qt reads any of them.
void keepOutOfHome(const QTemporaryDir &dir)
{
    for (const char *variable :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(dir.path()));
}

struct Soak {
    long afterFirst = 0; // RSS in kilobytes
    long highest = 0;
    long last = 0;
    long growth() const { return last - afterFirst; }
};

// One soak in this process: the window played until it has taken options.loads loads.
int runSoak(int argc, char *argv[], const Options &chosen)
{
    if (*chosen.child == Allocator::GlibcDefaults)
        qputenv(GlibcDefaultsVariable, "1");
    const QTemporaryDir home;
    if (!home.isValid())
        qFatal("cannot make a temporary folder");
    keepOutOfHome(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::configureApplication(app);
    const QTemporaryDir pictures;
    const Fixtures fixtures = writeFixtures(pictures);
    QDir::setCurrent(pictures.path());

    ProgramWindows windows;
    TForm1 &form = windows.form1();
    form.show();
    settle();
    Player player(form, fixtures, chosen.seed);
    player.lookRound();

    std::vector<Sample> samples;
    const int mostSteps = 200 * chosen.loads;
    int steps = 0;
    while (static_cast<int>(samples.size()) < chosen.loads && steps < mostSteps) {
        ++steps;
        if (!player.step())
            continue;
        samples.push_back(sample());
        if (chosen.trace) {
            const Sample &last = samples.back();
            std::printf("  load %3zu after step %5d: RSS %6.1f MB, heap held %6.1f MB, in use "
                        "%6.1f MB  %s\n",
                        samples.size(), steps, megabytes(last.rss), megabytes(last.heap.held),
                        megabytes(last.heap.inUse), qPrintable(player.lastLoad()));
        }
    }
    if (samples.empty())
        qFatal("no load happened in %d steps", steps);
    const auto byRss = [](const Sample &a, const Sample &b) { return a.rss < b.rss; };
    // the line the round's runner reads
    std::printf("soak %ld %ld %ld %zu\n", samples.front().rss,
                std::max_element(samples.begin(), samples.end(), byRss)->rss, samples.back().rss,
                samples.size());
    return 0;
}

// Runs one soak in a fresh process, as the game starts: the allocator's settings last
// for the whole process.
Soak runChild(const char *program, const Options &chosen, Allocator allocator, unsigned seed)
{
    QProcess child;
    QStringList arguments{QStringLiteral("--loads"), QString::number(chosen.loads),
                          QStringLiteral("--seed"), QString::number(seed),
                          allocator == Allocator::Game ? QStringLiteral("--game-allocator")
                                                       : QStringLiteral("--glibc-defaults")};
    if (chosen.trace)
        arguments << QStringLiteral("--trace");
    child.start(QString::fromLocal8Bit(program), arguments);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fputs(child.readAllStandardError().constData(), stderr);
        qFatal("a soak failed");
    }
    Soak soak;
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 5 && fields.first() == "soak") {
            soak = {fields[1].toLong(), fields[2].toLong(), fields[3].toLong()};
        } else if (chosen.trace && !line.isEmpty()) {
            std::printf("%s\n", line.constData());
        }
    }
    return soak;
}

double medianOf(const std::vector<Soak> &soaks, long (*field)(const Soak &))
{
    std::vector<double> values;
    for (const Soak &soak : soaks)
        values.push_back(megabytes(field(soak)));
    return benchstats::median(values);
}

void report(const char *name, const std::vector<Soak> &soaks)
{
    const auto worst =
        std::max_element(soaks.begin(), soaks.end(),
                         [](const Soak &a, const Soak &b) { return a.growth() < b.growth(); });
    std::printf("%-18s after first load %5.1f MB | max %6.1f MB | final %6.1f MB | growth median "
                "%+6.1f MB, worst %+6.1f MB\n",
                name, medianOf(soaks, [](const Soak &s) { return s.afterFirst; }),
                medianOf(soaks, [](const Soak &s) { return s.highest; }),
                medianOf(soaks, [](const Soak &s) { return s.last; }),
                medianOf(soaks, [](const Soak &s) { return s.growth(); }),
                megabytes(worst->growth()));
}

} // namespace

// With --glibc-defaults the game's own allocator settings (picturesets/picturememory.cpp)
// are left out: its call to mallopt() binds to this program's, which then does nothing.
extern "C" int mallopt(int parameter, int value) noexcept
{
    if (std::getenv(GlibcDefaultsVariable))
        return 1;
    using Mallopt = int (*)(int, int);
    static const auto glibc = reinterpret_cast<Mallopt>(dlsym(RTLD_NEXT, "mallopt"));
    return glibc(parameter, value);
}

int main(int argc, char *argv[])
{
    const Options chosen = options(argc, argv);
    if (chosen.child)
        return runSoak(argc, argv, chosen);

    std::printf("%d loads a round, %d rounds (seeds %u to %u), each allocator in a fresh process "
                "by turns; every window opened once before the first load; RSS after each load\n",
                chosen.loads, chosen.rounds, chosen.seed,
                chosen.seed + static_cast<unsigned>(chosen.rounds) - 1);
    std::fflush(stdout);
    std::vector<Soak> game;
    std::vector<Soak> glibc;
    for (int round = 0; round < chosen.rounds; ++round) {
        const unsigned seed = chosen.seed + static_cast<unsigned>(round);
        game.push_back(runChild(argv[0], chosen, Allocator::Game, seed));
        glibc.push_back(runChild(argv[0], chosen, Allocator::GlibcDefaults, seed));
    }
    report("game's allocator", game);
    report("glibc's defaults", glibc);
    return 0;
}
