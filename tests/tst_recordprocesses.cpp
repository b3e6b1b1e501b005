// SPDX-License-Identifier: GPL-3.0-or-later
// The records file as separate games meet it: two writing at once, a game killed at
// each step of its write, a full disk and a read-only folder.
#include "fixtures/skiporfail.h"
#include "fixtures/solvelogs.h"
#include "fixtures/tracedrun.h"
#include "records/recordstore.h"
#include "records/solvebound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using records::FileState;
using records::RecordStore;

namespace {

using tracedrun::finish;
using tracedrun::Run;

// The side the killed game plays on: not the 4 x 4 of the records before it, so that
// a write that loses or mixes up the side shows.
constexpr int NewSide = 5;

QStringList writerArguments(const QString &folder, const QString &picture, int count, int side = 4)
{
    return {folder, picture, QString::number(count), QString::number(side)};
}

Run write(const QString &folder, const QString &picture, int count = 1)
{
    QProcess process;
    process.start(QStringLiteral(QUADRELLE_RECORDWRITER), writerArguments(folder, picture, count));
    return finish(process);
}

Run traced(const QStringList &straceOptions, const QString &folder, const QString &picture)
{
    return tracedrun::traced(QStringLiteral(QUADRELLE_RECORDWRITER), straceOptions,
                             writerArguments(folder, picture, 1, NewSide));
}

// A file the game wrote before boards had sizes, holding one 4 x 4 win on /old-0.
const QByteArray VersionOneFile = R"({"format": "quadrelle-records", "version": 1,
    "pictures": [{"picture": "/old-0", "started": 1, "won": 1, "givenUp": 0,
    "unsolvable": 0, "best": [{"seconds": 60, "moves": 10,
    "date": "2026-05-01T12:00:00Z", "hint": false, "undo": false}]}]})";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Old records as a later file holds them: the same, but that the bound may have thinned
// the oldest solves to their summary.
bool keptOrThinned(const records::PictureRecords &old, const records::PictureRecords &now)
{
    if (now.tally != old.tally || now.best != old.best || now.solves.size() != old.solves.size())
        return false;
    bool thinning = true; // the oldest first
    for (qsizetype i = 0; i < old.solves.size(); ++i) {
        records::Solve summary = old.solves.at(i);
        summary.log.moves.clear();
        thinning = thinning && now.solves.at(i) == summary;
        if (!thinning && now.solves.at(i) != old.solves.at(i))
            return false;
    }
    return true;
}

// A file whose solves of /old-0 fill the bound's moves: the next solve thins the oldest.
QByteArray fileAtTheBound()
{
    constexpr int Long = 4000;
    records::Records records;
    records::PictureRecords &old = records.puzzles[{QStringLiteral("/old-0"), 4}];
    old.tally = {100, 100, 0, 0};
    const QDateTime day(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    for (int i = 0; i < records::FileBound.loggedMoves / Long; ++i)
        old.solves.append({day.addSecs(i), solvelogs::walkedBack(4, Long, 150, unsigned(i))});
    return records::toJson(records);
}

// The syscalls a write of the records makes, each step a kill may fall on.
const QStringList WriteSteps = {
    QStringLiteral("mkdir"),     QStringLiteral("openat"),    QStringLiteral("write"),
    QStringLiteral("fdatasync"), QStringLiteral("fsync"),     QStringLiteral("linkat"),
    QStringLiteral("rename"),    QStringLiteral("renameat2"), QStringLiteral("unlink"),
};

} // namespace

class TestRecordProcesses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void twoGamesWinningAtOnceBothKeepTheirWins();
    void killedAtEveryStepOfAWriteLeavesAWholeFile_data();
    void killedAtEveryStepOfAWriteLeavesAWholeFile();
    void fullDiskLosesTheEntryNotTheFile();
    void readOnlyFolderLosesTheEntryNotTheFile_data();
    void readOnlyFolderLosesTheEntryNotTheFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordProcesses::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("records"));
}

void TestRecordProcesses::twoGamesWinningAtOnceBothKeepTheirWins()
{
    constexpr int Wins = 40;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(QUADRELLE_RECORDWRITER),
                writerArguments(m_folder, QStringLiteral("/first"), Wins));
    second.start(QStringLiteral(QUADRELLE_RECORDWRITER),
                 writerArguments(m_folder, QStringLiteral("/second"), Wins, NewSide));
    const Run firstRun = finish(first);
    const Run secondRun = finish(second);
    QVERIFY2(firstRun.exitCode == 0, firstRun.err.constData());
    QVERIFY2(secondRun.exitCode == 0, secondRun.err.constData());

    const auto read = RecordStore(m_folder).load();
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.records.puzzles.size(), std::size_t(2 * Wins));
    for (const auto &[game, side] : {std::pair("/first", 4), std::pair("/second", NewSide)}) {
        for (int i = 0; i < Wins; ++i) {
            const QString picture = QStringLiteral("%1-%2").arg(QLatin1String(game)).arg(i);
            QVERIFY2(read.records.puzzles.count({picture, side}) == 1, qPrintable(picture));
            const auto &kept = read.records.puzzles.at({picture, side});
            QCOMPARE(kept.best.size(), 1);
            // the writer's solve, move by move
            QCOMPARE(kept.solves.size(), 1);
            QCOMPARE(kept.solves.constFirst().log.moves,
                     solvelogs::walkedBack(side, 12, 150, unsigned(i)).moves);
        }
    }
    QCOMPARE(entries(m_folder), QStringList{QStringLiteral("records.json")});
}

void TestRecordProcesses::killedAtEveryStepOfAWriteLeavesAWholeFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("first write") << QString();
    QTest::newRow("over a good file") << QStringLiteral("good");
    QTest::newRow("over a version 1 file") << QStringLiteral("version 1");
    QTest::newRow("over a damaged file") << QStringLiteral("damaged");
    // whose write thins the oldest solve to its summary
    QTest::newRow("over a file at the bound") << QStringLiteral("at the bound");
}

void TestRecordProcesses::killedAtEveryStepOfAWriteLeavesAWholeFile()
{
    QFETCH(QString, before);
    if (!tracedrun::straceWorks())
        SKIP_OR_FAIL("strace is missing or may not trace here");
    const QByteArray damaged = "{\"format\": \"quadrelle-records\", \"version\": 1, \"pic";
    // a folder as the game before left it
    const QByteArray atTheBound = fileAtTheBound();
    const auto prepare = [&](const QString &folder) {
        if (before == QLatin1String("good"))
            QCOMPARE(write(folder, QStringLiteral("/old")).exitCode, 0);
        if (before == QLatin1String("damaged") || before == QLatin1String("version 1") ||
            before == QLatin1String("at the bound")) {
            QVERIFY(QDir().mkpath(folder));
            QFile out(QDir(folder).filePath(QStringLiteral("records.json")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(before == QLatin1String("damaged")     ? damaged
                      : before == QLatin1String("version 1") ? VersionOneFile
                                                             : atTheBound);
        }
    };
    prepare(m_folder);
    const bool hadOld = before == QLatin1String("good") || before == QLatin1String("version 1") ||
                        before == QLatin1String("at the bound");

    // each call of each step the write makes: those from the first that names the folder
    const auto steps =
        tracedrun::writeSteps(QStringLiteral(QUADRELLE_RECORDWRITER), WriteSteps,
                              writerArguments(m_folder, QStringLiteral("/new"), 1, NewSide),
                              m_folder, m_dir->filePath(QStringLiteral("steps.log")));
    QVERIFY(steps);
    const QStringList made = tracedrun::callNames(*steps);
    QVERIFY2(made.contains(QStringLiteral("linkat")) && made.contains(QStringLiteral("fdatasync")),
             qPrintable(made.join(u' ')));

    int round = 0;
    int killed = 0;
    for (const auto &[name, when] : *steps) {
        const QString folder = m_dir->filePath(QStringLiteral("round%1").arg(++round));
        prepare(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("records.json"));
        const QByteArray old = contents(path);
        const records::Records oldRecords = records::fromJson(old).records;
        const QString where = QStringLiteral("killed at %1 %2").arg(name).arg(when);
        const Run run = traced(tracedrun::killedAt(name, when), folder, QStringLiteral("/new"));
        killed += run.exitCode == -1;

        // the old file whole, or the new one whole
        const QByteArray left = contents(path);
        const auto read = records::fromJson(left);
        const bool oldOne = left == old;
        // the old records kept, as 4 x 4 and every solve whole, beside the new win and
        // its solve on its own side
        const auto keptAll = [&](const records::Records &now) {
            return std::all_of(oldRecords.puzzles.begin(), oldRecords.puzzles.end(),
                               [&](const auto &entry) {
                                   return now.puzzles.count(entry.first) == 1 &&
                                          keptOrThinned(entry.second, now.puzzles.at(entry.first));
                               });
        };
        const bool newOne =
            read.state == FileState::Readable &&
            read.records.puzzles.size() == std::size_t(1 + hadOld) &&
            read.records.puzzles.count({QStringLiteral("/new-0"), NewSide}) == 1 &&
            read.records.puzzles.at({QStringLiteral("/new-0"), NewSide}).solves.size() == 1 &&
            (!hadOld || read.records.puzzles.count({QStringLiteral("/old-0"), 4}) == 1) &&
            keptAll(read.records);
        // a damaged file is never lost: where it was, or set aside, perhaps before
        // its successor came
        const bool asideOnly = before == QLatin1String("damaged") && !QFile::exists(path);
        QVERIFY2(oldOne || newOne || asideOnly, qPrintable(where + QStringLiteral(": ") + left));
        // the new file within the bound, the oldest solve its summary
        if (newOne && before == QLatin1String("at the bound"))
            QVERIFY2(read.records.puzzles.at({QStringLiteral("/old-0"), 4})
                         .solves.constFirst()
                         .log.thinned(),
                     qPrintable(where));
        if (before == QLatin1String("damaged") && !oldOne) {
            const QStringList aside = QDir(folder).entryList({QStringLiteral("*.unreadable.json")});
            QCOMPARE(aside.size(), 1);
            QCOMPARE(contents(QDir(folder).filePath(aside.constFirst())), damaged);
        }

        // the next game writes at once: a dead game's lock holds nobody up
        const Run next = write(folder, QStringLiteral("/next"));
        QVERIFY2(next.exitCode == 0, qPrintable(where + QString::fromLocal8Bit(next.err)));
        const auto after = RecordStore(folder).load();
        QCOMPARE(after.state, FileState::Readable);
        QVERIFY(after.records.puzzles.count({QStringLiteral("/next-0"), 4}) == 1);
        QCOMPARE(after.records.puzzles.count({QStringLiteral("/new-0"), NewSide}),
                 std::size_t(newOne));
        QVERIFY2(before == QLatin1String("damaged") || keptAll(after.records), qPrintable(where));
        QCOMPARE(after.records.puzzles.at({QStringLiteral("/next-0"), 4}).solves.size(), 1);
        // and nothing is left behind but the records and a damaged file set aside
        QStringList expected{QStringLiteral("records.json")};
        if (before == QLatin1String("damaged"))
            expected.prepend(
                QDir(folder).entryList({QStringLiteral("*.unreadable.json")}).value(0));
        QVERIFY2(entries(folder) == expected,
                 qPrintable(where + QStringLiteral(": ") + entries(folder).join(u' ')));
    }
    qInfo("%d kills, at %s", round, qPrintable(made.join(u' ')));
    QCOMPARE(killed, round);
}

// Runs the script on its own tmpfs with the writer as $2, then the writer adding one
// more win, and tells the file's checksum before and after, the writer's exit status
// and what the folder holds; exit code 77 where no such mount can be had.
Run runOnOwnMount(const QString &script, const QString &folder)
{
    return tracedrun::inOwnTmpfs(script +
                                     QStringLiteral("sha256sum \"$1/records.json\"\n"
                                                    "\"$2\" \"$1\" /after 1; echo \"status $?\"\n"
                                                    "sha256sum \"$1/records.json\"; ls -A \"$1\""),
                                 folder, {QStringLiteral(QUADRELLE_RECORDWRITER)});
}

// The win is lost with the error given, the file is as it was, and the folder holds
// only what it held before.
void expectEntryLost(const Run &run, const QByteArray &error, const QList<QByteArray> &left)
{
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3 + left.size());
    QCOMPARE(lines.at(1), QByteArray("status 1"));
    QCOMPARE(lines.at(2), lines.at(0));
    QCOMPARE(lines.mid(3), left);
    QVERIFY2(run.err.contains(error), run.err.constData());
}

void TestRecordProcesses::fullDiskLosesTheEntryNotTheFile()
{
    // A 64 kB tmpfs with records on it, then filled up but for one page: the lock still
    // fits, the new records do not.
    QVERIFY(QDir().mkpath(m_folder));
    const Run run =
        runOnOwnMount(QStringLiteral("\"$2\" \"$1\" /before 12 || exit 3\n"
                                     "dd if=/dev/zero of=\"$1/spare\" bs=4k count=1 2>/dev/null\n"
                                     "dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null\n"
                                     "rm \"$1/spare\"\n"),
                      m_folder);
    if (run.exitCode == 77)
        SKIP_OR_FAIL("cannot mount a small tmpfs here (no user namespaces)");
    // no lock and no temporary file left on the full disk
    expectEntryLost(run, "No space left on device", {"fill", "records.json"});
}

void TestRecordProcesses::readOnlyFolderLosesTheEntryNotTheFile_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("good file") << false;
    QTest::newRow("damaged file") << true;
}

void TestRecordProcesses::readOnlyFolderLosesTheEntryNotTheFile()
{
    QFETCH(bool, damaged);
    QVERIFY(QDir().mkpath(m_folder));
    const QString prepare = damaged ? QStringLiteral("printf '{\"format\"' > \"$1/records.json\"\n")
                                    : QStringLiteral("\"$2\" \"$1\" /before 3 || exit 3\n");
    // read-only even for root: the file system itself is mounted so
    const Run run = runOnOwnMount(
        prepare + QStringLiteral("mount -o remount,ro \"$1\" || exit 77\n"), m_folder);
    if (run.exitCode == 77)
        SKIP_OR_FAIL("cannot mount a small tmpfs here (no user namespaces)");
    expectEntryLost(run, "Read-only file system", {"records.json"});
}

QTEST_GUILESS_MAIN(TestRecordProcesses)
#include "tst_recordprocesses.moc"
