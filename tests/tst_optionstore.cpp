// SPDX-License-Identifier: GPL-3.0-or-later
// The options' file as one game meets it: what each kind of file reads as, the round
// trip, and when the file is written (never at start-up, never for an unchanged option).
#include "fixtures/foldersnapshot.h"
#include "settings/optionsfile.h"
#include "settings/optionstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using settings::FileState;
using settings::Options;
using settings::OptionStore;

// Exercises the reading and writing of the options' JSON file on real files in a temporary folder.
// The data rows pair the bytes of a file with the state and options they must give. The tests put
// such a file in place, run it through readFile, load or change, and then look at the folder
// again; equal folder snapshots show that nothing was touched. Each test starts from the fresh
// paths init sets, so it meets no other test's file. Options has to be a metatype because it
// travels through the test data as a column.
Q_DECLARE_METATYPE(Options)

namespace {

// Replaces whatever the file held, since WriteOnly on its own truncates. The folder must exist
// already, which is why callers run mkpath first.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The other fields keep their defaults, so comparing with the result also proves that nothing else
// was set.
Options withSide(int side)
{
    Options options;
    options.side = side;
    return options;
}

// Differs from the defaults in the side, 7 instead of 4, and in all four switches, so an option
// lost on the way shows up in a comparison. The window fields are not listed and keep their
// defaults.
const Options Everything{7, true, true, true, true};

Options withWindow(QSize size, bool maximized, int side = 4)
{
    Options options = withSide(side);
    options.windowSize = size;
    options.windowMaximized = maximized;
    return options;
}

} // namespace

// Has to be a QObject with Q_OBJECT because QTest finds the tests as private slots through the
// meta-object. A slot ending in _data makes the rows for the slot of the same name without that
// ending.
class TestOptionStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reads_data();
    void reads();
    void roundTrip();
    void standardFolderIsTheDesktopsConfigFolder();
    void writesOnlyWhenThePlayerChangesAnOption();
    void badFileStaysUntilAChangeReplacesItWhole_data();
    void badFileStaysUntilAChangeReplacesItWhole();
    void keepsTheKeysOfALaterVersion();
    void lastChangeWinsWhole();
    void clearsOnlyADeadGamesNewFile();

private:
    // Replaced by init before every test function and data row; destroying the old object deletes
    // its folder with all that the last run left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A path two levels below m_dir that init names but does not create. Tests that place a file
    // there call mkpath; elsewhere it is left to change to make the folder.
    QString m_folder;
};

void TestOptionStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("config/quadrelle"));
}

// The words missing, sparse, folder and fifo in the bytes column are markers that reads() turns
// into something other than a plain file. Other values are written to the file as they stand.
void TestOptionStore::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileState>("state");
    QTest::addColumn<Options>("options");
    const Options defaults;
    QTest::newRow("missing") << QByteArray("missing") << FileState::Missing << defaults;
    // An empty file exists but holds no JSON, so it is bad and not missing. Only the state tells
    // the two rows apart, as both give the defaults.
    QTest::newRow("empty") << QByteArray() << FileState::Bad << defaults;
    QTest::newRow("bad JSON") << QByteArray(R"({"boardSide": 5,)") << FileState::Bad << defaults;
    QTest::newRow("not an object") << QByteArray("[5, true]") << FileState::Bad << defaults;
    QTest::newRow("a number") << QByteArray("5") << FileState::Bad << defaults;
    QTest::newRow("empty object: every default")
        << QByteArray("{}") << FileState::Readable << defaults;
    QTest::newRow("every option") << QByteArray(R"({"boardSide": 7, "slideWholeLines": true,
            "picturesOnEveryTile": true, "solvableDealsOnly": true, "animateSlides": true})")
                                  << FileState::Readable << Everything;
    QTest::newRow("some options, the others default")
        << QByteArray(R"({"boardSide": 10, "solvableDealsOnly": true})") << FileState::Readable
        << Options{10, false, false, true};
    QTest::newRow("animation alone")
        << QByteArray(R"({"animateSlides": true})") << FileState::Readable
        << Options{4, false, false, false, true};
    QTest::newRow("smallest side")
        << QByteArray(R"({"boardSide": 3})") << FileState::Readable << withSide(3);
    QTest::newRow("extra keys")
        << QByteArray(R"({"theme": "dark", "boardSide": 6, "sound": {"volume": 3}})")
        << FileState::Readable << withSide(6);
    QTest::newRow("window size")
        << QByteArray(R"({"windowWidth": 800, "windowHeight": 600, "windowMaximized": true})")
        << FileState::Readable << withWindow({800, 600}, true);
    // a window size that cannot be used is the first size, and spoils nothing else
    const struct {
        const char *row;
        const char *json;
    } badWindow[] = {
        {"window width only", R"({"boardSide": 5, "windowWidth": 800})"},
        {"window width a fraction",
         R"({"boardSide": 5, "windowWidth": 800.5, "windowHeight": 600})"},
        {"window height as text", R"({"boardSide": 5, "windowWidth": 800, "windowHeight": "600"})"},
        {"window width zero", R"({"boardSide": 5, "windowWidth": 0, "windowHeight": 600})"},
        {"window height huge", R"({"boardSide": 5, "windowWidth": 800, "windowHeight": 16385})"},
    };
    // The expected side is 5 and not the default 4, so a row fails if an unusable window size
    // throws away the whole file.
    for (const auto &each : badWindow)
        QTest::newRow(each.row) << QByteArray(each.json) << FileState::Readable << withSide(5);
    QTest::newRow("window maximized as text")
        << QByteArray(R"({"boardSide": 5, "windowMaximized": "true"})") << FileState::Readable
        << withSide(5);
    // Both ends of the range at once: 16384 passes where a row above refuses 16385, and 1 passes
    // where 0 is refused.
    QTest::newRow("largest window") << QByteArray(R"({"windowWidth": 16384, "windowHeight": 1})")
                                    << FileState::Readable << withWindow({16384, 1}, false);
    // one option of the wrong kind spoils all of them, good ones too
    const struct {
        const char *row;
        const char *json;
    } wrong[] = {
        {"side too small", R"({"boardSide": 2, "slideWholeLines": true})"},
        {"side too large", R"({"boardSide": 11, "slideWholeLines": true})"},
        {"side negative", R"({"boardSide": -4})"},
        {"side a fraction", R"({"boardSide": 4.5})"},
        {"side as text", R"({"boardSide": "5"})"},
        {"side null", R"({"boardSide": null})"},
        {"side huge", R"({"boardSide": 1e300})"},
        {"switch as a number", R"({"boardSide": 5, "slideWholeLines": 1})"},
        {"switch as text", R"({"picturesOnEveryTile": "true"})"},
        {"switch as an array", R"({"solvableDealsOnly": [true]})"},
        {"switch null", R"({"animateSlides": null})"},
    };
    for (const auto &each : wrong)
        QTest::newRow(each.row) << QByteArray(each.json) << FileState::Bad << defaults;
    // good JSON, but above the bound: not read at all
    QByteArray padded = R"({"boardSide": 5, "padding": ")";
    // The padding alone fills the bound; with the 29 bytes before it and the 2 after it the file
    // is 31 bytes too long.
    padded += QByteArray(settings::MaxFileSize, 'x') + "\"}";
    QTest::newRow("huge") << padded << FileState::Bad << defaults;
    QByteArray atTheBound = R"({"boardSide": 5, "padding": ")";
    // The 2 leaves room for the closing quote and brace, so the file is exactly MaxFileSize long:
    // 29 + (MaxFileSize - 29 - 2) + 2. A file of just that size is still read.
    atTheBound += QByteArray(settings::MaxFileSize - atTheBound.size() - 2, 'x') + "\"}";
    QTest::newRow("just within the bound") << atTheBound << FileState::Readable << withSide(5);
    QTest::newRow("sparse terabyte") << QByteArray("sparse") << FileState::Bad << defaults;
    QTest::newRow("a folder in its place") << QByteArray("folder") << FileState::Bad << defaults;
    QTest::newRow("a FIFO in its place") << QByteArray("fifo") << FileState::Bad << defaults;
}

void TestOptionStore::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileState, state);
    QFETCH(Options, options);
    OptionStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray path = QFile::encodeName(store.filePath());
    if (bytes == "sparse") {
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets a length of 2^40 bytes without writing any data. A reader that took in the whole
        // file before looking at its size would run out of memory here.
        QVERIFY(file.resize(qint64(1) << 40));
    } else if (bytes == "folder") {
        QVERIFY(QDir().mkdir(store.filePath()));
    } else if (bytes == "fifo") {
        // Opening a FIFO for reading normally waits for a writer, and none comes, so a reader that
        // ignores the kind of file would hang here.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (bytes != "missing") {
        writeFile(store.filePath(), bytes);
    }
    // Taken once the file is in place and before the first read, so the comparison at the end
    // covers both readFile and load.
    const auto before = snapshot(m_folder);
    const auto read = settings::readFile(store.filePath());
    QCOMPARE(read.state, state);
    QCOMPARE(read.options, options);
    QCOMPARE(store.load(), options);
    QCOMPARE(store.options(), options);
    QCOMPARE(snapshot(m_folder), before);
}

void TestOptionStore::roundTrip()
{
    for (const Options &options :
         {Options{}, Everything, Options{3, false, true, false}, Options{10, true, false, true},
          Options{5, false, false, false, true}, withWindow({1000, 700}, false),
          withWindow({324, 387}, true, 9)}) {
        const auto read = settings::fromJson(settings::toJson(options));
        QCOMPARE(read.state, FileState::Readable);
        QCOMPARE(read.options, options);
        // toJson may write only keys that fromJson knows; a key spelt differently on the two sides
        // would turn up here.
        QVERIFY(read.unknown.isEmpty());

        // and through the file, as the next start of the game reads it
        const QString folder = m_dir->filePath(QStringLiteral("round%1").arg(options.side));
        // The writing store is a temporary, gone at the end of this line, so what the next one
        // loads can come only from the folder.
        OptionStore(folder).change(options);
        OptionStore next(folder);
        QCOMPARE(next.load(), options);
    }
}

void TestOptionStore::standardFolderIsTheDesktopsConfigFolder()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    const QString folder = OptionStore::standardFolder();
    // Put back before the comparison, because a failed QCOMPARE returns at once and later tests
    // would inherit the temporary folder.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(QFileInfo(folder).dir().path(), m_dir->path());
}

// Start-up reads; only a change the player makes writes, and only a real change.
void TestOptionStore::writesOnlyWhenThePlayerChangesAnOption()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    OptionStore store(OptionStore::standardFolder());
    qputenv("XDG_CONFIG_HOME", saved);
    // Ends the test before its first write if the store points outside the temporary folder, where
    // it would reach the player's own options.
    QVERIFY(store.folder().startsWith(m_dir->path()));

    QCOMPARE(store.load(), Options{});
    QCOMPARE(store.change(Options{}).written, false);
    QVERIFY(QDir(m_dir->path()).isEmpty());

    const auto first = store.change(withSide(5));
    QVERIFY2(first.written, qPrintable(first.error));
    // Hidden entries are listed too, so a new file left over from the write would show up whatever
    // its name.
    QCOMPARE(QDir(store.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("settings.json")});

    // the next start reads it and writes nothing, nor does choosing the same side again
    struct stat written {};
    // The inode number tells the file from a replacement with the same content: a new file renamed
    // over it would bring another number.
    QCOMPARE(::stat(QFile::encodeName(store.filePath()).constData(), &written), 0);
    const auto before = snapshot(store.folder());
    OptionStore next(store.folder());
    QCOMPARE(next.load(), withSide(5));
    const auto again = next.change(withSide(5));
    QVERIFY(!again.written && again.error.isEmpty());
    QCOMPARE(snapshot(store.folder()), before);
    struct stat now {};
    QCOMPARE(::stat(QFile::encodeName(store.filePath()).constData(), &now), 0);
    QCOMPARE(now.st_ino, written.st_ino);

    // and a change back to the defaults is a change
    QVERIFY(next.change(Options{}).written);
    QCOMPARE(OptionStore(store.folder()).load(), Options{});
    // A missing file also loads as the defaults, so only the state proves that the defaults were
    // written out.
    QCOMPARE(settings::readFile(store.filePath()).state, FileState::Readable);
}

void TestOptionStore::badFileStaysUntilAChangeReplacesItWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bad JSON") << QByteArray("{\"boardSide\": 5");
    // Sound JSON whose side is above the largest, 10. Its theme key lets the test show that a bad
    // file's other keys are dropped.
    QTest::newRow("side out of range") << QByteArray(R"({"boardSide": 12, "theme": "dark"})");
    QTest::newRow("a folder in its place") << QByteArray("folder");
}

void TestOptionStore::badFileStaysUntilAChangeReplacesItWhole()
{
    QFETCH(QByteArray, bytes);
    OptionStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    if (bytes == "folder")
        QVERIFY(QDir().mkdir(store.filePath()));
    else
        writeFile(store.filePath(), bytes);
    const auto before = snapshot(m_folder);
    QCOMPARE(store.load(), Options{});
    // the defaults it stands for are no change
    QCOMPARE(store.change(Options{}).written, false);
    QCOMPARE(snapshot(m_folder), before);

    const auto changed = store.change(Everything);
    if (bytes == "folder") {
        // a folder is never replaced: the change is lost and said so
        QVERIFY(!changed.written && !changed.error.isEmpty());
        QCOMPARE(snapshot(m_folder), before);
        return;
    }
    QVERIFY2(changed.written, qPrintable(changed.error));
    const auto read = settings::readFile(store.filePath());
    QCOMPARE(read.state, FileState::Readable);
    QCOMPARE(read.options, Everything);
    // nothing of the bad file is kept, not even its other keys
    QVERIFY(read.unknown.isEmpty());
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("settings.json")});
}

// A later version's options survive a change made by this one, also when the later
// version wrote them after this game read the file.
void TestOptionStore::keepsTheKeysOfALaterVersion()
{
    OptionStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(store.filePath(), R"({"boardSide": 6, "theme": "dark"})");
    QCOMPARE(store.load(), withSide(6));
    // Changes one unknown key and adds another behind the store's back. To end with light and
    // volume, change has to read the file again and not rely on what load saw.
    writeFile(store.filePath(), R"({"boardSide": 6, "theme": "light", "volume": [1, 2]})");
    QVERIFY(store.change(Everything).written);
    const auto read = settings::readFile(store.filePath());
    // The known options come from the change alone: boardSide is 6 in the file and ends as 7.
    QCOMPARE(read.options, Everything);
    QCOMPARE(read.unknown.value(QStringLiteral("theme")).toString(), QStringLiteral("light"));
    QCOMPARE(read.unknown.value(QStringLiteral("volume")).toArray().size(), 2);
    QCOMPARE(read.unknown.size(), 2);
}

// Two games at once: each change writes all of that game's options, not a mix.
void TestOptionStore::lastChangeWinsWhole()
{
    OptionStore first(m_folder);
    OptionStore second(m_folder);
    first.load();
    second.load();
    QVERIFY(first.change(Options{5, true, false, true}).written);
    // The second store still holds the defaults it loaded, so it writes side 8 with the switches
    // off. Had it written only the side, the two switches the first game turned on would remain
    // and the next check would fail.
    QVERIFY(second.change(withSide(8)).written);
    QCOMPARE(OptionStore(m_folder).load(), withSide(8));
    // the first game's next change is its own whole again
    QVERIFY(first.change(Options{5, true, true, true}).written);
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    QCOMPARE(OptionStore(m_folder).load(), (Options{5, true, true, true}));
}

// What a game killed before its rename leaves goes with the next change once it is old;
// a young one may be another game's, about to be renamed, and stays.
void TestOptionStore::clearsOnlyADeadGamesNewFile()
{
    OptionStore store(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    // This name and the next are the options' file name with a dot and six characters added. The
    // third adds only four, so it is not of that form and must stay whatever its age.
    const QString dead = store.filePath() + QStringLiteral(".Ab1cD2");
    const QString live = store.filePath() + QStringLiteral(".Ef3gH4");
    const QString mine = QDir(m_folder).filePath(QStringLiteral("settings.json.keep"));
    for (const QString &path : {dead, live, mine})
        writeFile(path, settings::toJson(withSide(9)));
    // Done after the writing, which sets the time to now. The .keep file is aged as well, so its
    // name alone can save it; the live one stays new, so its age alone can.
    for (const QString &path : {dead, mine}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-61),
                                 QFileDevice::FileModificationTime));
    }
    // No load comes first: the clearing is part of change itself.
    QVERIFY(store.change(withSide(5)).written);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.json.Ef3gH4"),
                          QStringLiteral("settings.json.keep")}));
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestOptionStore)
#include "tst_optionstore.moc"
