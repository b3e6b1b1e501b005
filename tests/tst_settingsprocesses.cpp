// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as separate games meet it: two changing options at once, and a game
// killed at each step of its write, and a full disk.
#include "fixtures/skiporfail.h"
#include "fixtures/tracedrun.h"
#include "settings/optionsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using settings::FileState;
using settings::Options;

namespace {

using tracedrun::finish;
using tracedrun::Run;

// Runs a separate writer program on a settings folder and judges it by what is left there: the
// bytes of settings.json, the options read from it and the names beside it. The writer is run
// plainly, under a tracer that kills it at a chosen system call, or inside a small tmpfs. init()
// gives each test a new temporary directory, which the helpers reach only through the folder
// passed to them. Different board sides mark different changes, so a file found later tells which
// write it came from.
const QString Writer = QStringLiteral(QUADRELLE_SETTINGSWRITER);

QStringList writerArguments(const QString &folder, int side, int count)
{
    return {folder, QString::number(side), QString::number(count)};
}

Run write(const QString &folder, int side)
{
    QProcess process;
    process.start(Writer, writerArguments(folder, side, 1));
    return finish(process);
}

// A file that can't be opened gives the same empty bytes as an empty one, so a caller that must
// tell them apart has to ask for the file's existence as well.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden names are listed too, so that no leftover escapes, and sorting by name lets the result be
// compared with a fixed list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What one change of the writer writes: all three switches turned together, so that
// options mixed from two changes show.
bool whole(const Options &options)
{
    // Slide and solvable on with pictures off passes, and so does the exact reverse. Slide on from
    // one change with solvable off from another fails the first comparison.
    return options.slideWholeLines == options.solvableDealsOnly &&
           options.picturesOnEveryTile != options.slideWholeLines;
}

// The syscalls a write of the settings makes, each step a kill may fall on.
const QStringList WriteSteps = {
    QStringLiteral("mkdir"),     QStringLiteral("openat"),    QStringLiteral("write"),
    QStringLiteral("fdatasync"), QStringLiteral("fsync"),     QStringLiteral("linkat"),
    QStringLiteral("rename"),    QStringLiteral("renameat2"),
};

// Differs from the sides 3 and 5 that the prepared files hold and from the 9 written afterwards,
// so the old, new and next states can't be confused.
constexpr int NewSide = 7;

} // namespace

class TestSettingsProcesses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void twoGamesChangingAtOnceLeaveOneWholeChange();
    void killedAtEveryStepOfAWriteLeavesAWholeFile_data();
    void killedAtEveryStepOfAWriteLeavesAWholeFile();
    void fullDiskLosesTheChangeNotTheFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// Runs before every data row as well. The folder is only named here, not made, so a first write
// has to create it itself.
void TestSettingsProcesses::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("config"));
}

// Read all the while the two write: every read finds one game's change whole.
void TestSettingsProcesses::twoGamesChangingAtOnceLeaveOneWholeChange()
{
    constexpr int Changes = 200;
    QProcess first;
    QProcess second;
    first.start(Writer, writerArguments(m_folder, 5, Changes));
    second.start(Writer, writerArguments(m_folder, 6, Changes));
    const QString path = QDir(m_folder).filePath(QStringLiteral("settings.json"));
    int reads = 0;
    // A missing file passes, as the first write may not have landed yet, but it isn't counted as a
    // read.
    const auto check = [&] {
        const auto read = settings::readFile(path);
        if (read.state == FileState::Missing)
            return true;
        ++reads;
        return read.state == FileState::Readable && whole(read.options) &&
               (read.options.side == 5 || read.options.side == 6);
    };
    // No event loop runs here, so the zero-timeout waits are what let each QProcess notice its
    // program's end; without them the states would never change. They don't block, which leaves
    // the time for reading.
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        QVERIFY2(check(), contents(path).constData());
        first.waitForFinished(0);
        second.waitForFinished(0);
    }
    for (QProcess *game : {&first, &second})
        QVERIFY2(game->exitStatus() == QProcess::NormalExit && game->exitCode() == 0,
                 game->readAllStandardError().constData());
    QVERIFY(check());
    qInfo("%d reads while they wrote", reads);
    // Also catches a missing file, which check() lets pass, and any temporary file left by either
    // writer.
    QCOMPARE(entries(m_folder), QStringList{QStringLiteral("settings.json")});
}

void TestSettingsProcesses::killedAtEveryStepOfAWriteLeavesAWholeFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("first write") << QByteArray();
    // A marker, not file contents: prepare sees it and has the writer itself make a valid file of
    // side 3.
    QTest::newRow("over a good file") << QByteArray("good");
    QTest::newRow("over a bad file") << QByteArray(R"({"boardSide": 5, "slide)");
    QTest::newRow("over a later version's file")
        << QByteArray(R"({"boardSide": 3, "theme": "dark"})");
}

void TestSettingsProcesses::killedAtEveryStepOfAWriteLeavesAWholeFile()
{
    QFETCH(QByteArray, before);
    if (!tracedrun::straceWorks())
        SKIP_OR_FAIL("strace is missing or may not trace here");
    const bool later = before.contains("theme");
    // a folder as the game before left it
    const auto prepare = [&](const QString &folder) {
        // With empty bytes neither branch runs and the folder stays absent, so the steps of a
        // first write include making it.
        if (before == "good") {
            QCOMPARE(write(folder, 3).exitCode, 0);
        } else if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QFile out(QDir(folder).filePath(QStringLiteral("settings.json")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
    };
    // The listing run must start from the same state as the rounds, since the calls a write makes
    // can depend on what it finds.
    prepare(m_folder);

    // each call of each step the write makes: those from the first that names the folder
    const auto steps =
        tracedrun::writeSteps(Writer, WriteSteps, writerArguments(m_folder, NewSide, 1), m_folder,
                              m_dir->filePath(QStringLiteral("steps.log")));
    QVERIFY(steps);
    const QStringList made = tracedrun::callNames(*steps);
    // Guards against a trace that missed the write: with few or no steps listed, the loop below
    // would pass without testing much.
    QVERIFY2(made.contains(QStringLiteral("linkat")) && made.contains(QStringLiteral("fdatasync")),
             qPrintable(made.join(u' ')));

    int round = 0;
    int killed = 0;
    for (const auto &[name, when] : *steps) {
        const QString folder = m_dir->filePath(QStringLiteral("round%1").arg(++round));
        prepare(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("settings.json"));
        const QByteArray old = contents(path);
        const QString where = QStringLiteral("killed at %1 %2").arg(name).arg(when);
        const Run run = tracedrun::traced(Writer, tracedrun::killedAt(name, when),
                                          writerArguments(folder, NewSide, 1));
        // Counted so that the end of the test can tell a real kill from a writer that simply ran
        // to its end.
        killed += run.exitCode == -1;

        // the old file whole, or the new one whole, with the later version's key
        const QByteArray left = contents(path);
        const auto read = settings::fromJson(left);
        // Equal bytes are not enough: before a first write old is empty, and an empty
        // settings.json left behind would match it. Existence must agree too, so that case fails.
        const bool oldOne = left == old && QFileInfo::exists(path) == !old.isEmpty();
        // The unknown keys must number one for the later version's row, where theme has to survive
        // with its value, and none for the other rows.
        const bool newOne =
            read.state == FileState::Readable &&
            read.options == Options{NewSide, true, false, true} &&
            read.unknown.size() == int(later) &&
            (!later || read.unknown.value(QStringLiteral("theme")) == QStringLiteral("dark"));
        QVERIFY2(oldOne || newOne, qPrintable(where + QStringLiteral(": ") + left));

        // a new file killed before its rename: aged past a live write's, the next
        // change clears it away
        for (const QString &name : entries(folder)) {
            if (name == QLatin1String("settings.json"))
                continue;
            // The prefix with its dot is 14 characters, so a length of 20 leaves six for the part
            // that varies.
            QVERIFY2(name.startsWith(QStringLiteral("settings.json.")) && name.size() == 20,
                     qPrintable(where + QStringLiteral(": ") + name));
            // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
            // modification time two minutes back.
            const timespec aged[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(QDir(folder).filePath(name)), aged, 0),
                     0);
        }
        const Run next = write(folder, 9);
        QVERIFY2(next.exitCode == 0, qPrintable(where + QString::fromLocal8Bit(next.err)));
        const auto after = settings::readFile(path);
        QCOMPARE(after.state, FileState::Readable);
        // The extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(after.options, (Options{9, true, false, true}));
        QVERIFY2(entries(folder) == QStringList{QStringLiteral("settings.json")},
                 qPrintable(where + QStringLiteral(": ") + entries(folder).join(u' ')));
    }
    qInfo("%d kills, at %s", round, qPrintable(made.join(u' ')));
    // A round whose kill never fell would leave the new file whole and pass the checks above; only
    // this count shows it.
    QCOMPARE(killed, round);
}

// On a 64 kB tmpfs filled up after a first change, the next is lost, said so, and leaves
// the file as it was and nothing beside it.
void TestSettingsProcesses::fullDiskLosesTheChangeNotTheFile()
{
    QVERIFY(QDir().mkpath(m_folder));
    // In the script $1 is the folder and $2 the writer. Exit 3 stops it if the first change fails.
    // dd writes until no space is left, with its own complaint discarded. The second writer's
    // failure doesn't end the script but is printed as a status line, so the exit code checked
    // below is that of ls.
    const Run run =
        tracedrun::inOwnTmpfs(QStringLiteral("\"$2\" \"$1\" 3 1 || exit 3\n"
                                             "dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null\n"
                                             "sha256sum \"$1/settings.json\"\n"
                                             "\"$2\" \"$1\" 8 1; echo \"status $?\"\n"
                                             "sha256sum \"$1/settings.json\"; ls -A \"$1\""),
                              m_folder, {Writer});
    if (run.exitCode == 77)
        SKIP_OR_FAIL("cannot mount a small tmpfs here (no user namespaces)");
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // One checksum, the status, the second checksum and two names from ls: equal checksums mean
    // the file is unchanged, and the two names leave no room for a leftover.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(1), QByteArray("status 1"));
    QCOMPARE(lines.at(2), lines.at(0));
    QCOMPARE(lines.mid(3), (QList<QByteArray>{"fill", "settings.json"}));
    // As dd's errors were thrown away, this text has to come from the writer.
    QVERIFY2(run.err.contains("No space left on device"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestSettingsProcesses)
#include "tst_settingsprocesses.moc"
