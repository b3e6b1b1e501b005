// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"
#include "fixtures/controls.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "picturesets/opendialog.h"
#include "setformat/listfiledecoder.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/mainwindow.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

QByteArray shiftJis(const QString &text)
{
    auto encoder = QStringEncoder("Shift_JIS");
    return encoder.encode(text);
}

// What a Comment command showed: the comment window's lines, or an error box.
struct Shown {
    bool commentWindow = false;
    QStringList lines;
    bool errorBox = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

} // namespace

class TestPictureSets : public QObject {
    Q_OBJECT
public:
    explicit TestPictureSets(const QString &home)
        : m_home(home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // first: before any other Load could have left the file it looks for
    void loadWritesNothing();
    void loadSetFromAnotherFolder();
    void baseNameFromTypedNames_data();
    void baseNameFromTypedNames();
    void missingSetKeepsOldPicturesAndCommentShowsTheErrorBox();
    void cancelledLoadChangesNothing();
    void dialogOffersTheLastChoice();
    void loadDuringPreviewKeepsItsEnd();
    void loadAfterGiveUp();
    void commentReplacesTypedEditsAndWritesNothing();
    void commentOnAFolderShowsTheErrorBox();
    void commentReadsOnlyTheStartOfAFile_data();
    void commentReadsOnlyTheStartOfAFile();
    void commentShowsEveryScript_data();
    void commentShowsEveryScript();

private:
    TForm1 &form() { return m_program->form(); }
    Panel *panel(const char *name) { return form().findChild<Panel *>(QString::fromLatin1(name)); }
    // Runs Load, typing path into the real file dialog (or cancelling it when empty).
    void load(const QString &path);
    Shown comment();

    std::unique_ptr<ProgramFixture> m_program;
    QString m_lastOffered;
    QString m_home;
};

void TestPictureSets::initTestCase()
{
    startup::configureApplication(*qApp);
}

void TestPictureSets::init()
{
    m_program = std::make_unique<ProgramFixture>();
    m_program->pictures().writeFile(QStringLiteral("hi.LST"),
                                    shiftJis(QStringLiteral("既定の絵\r\nhi")));
    QVERIFY(m_program->start());
}

void TestPictureSets::cleanup()
{
    m_program.reset();
}

void TestPictureSets::load(const QString &path)
{
    OpenDialog *dialog = form().openDialog();
    const auto connection =
        connect(dialog, &OpenDialog::dialogShown, this, [this, path](QFileDialog *fileDialog) {
            QTimer::singleShot(0, fileDialog, [this, path, fileDialog] {
                auto *edit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                m_lastOffered = edit ? edit->text() : QString();
                if (path.isEmpty() || !edit) {
                    fileDialog->reject();
                    return;
                }
                edit->setText(path);
                QTest::keyClick(edit, Qt::Key_Return);
            });
        });
    choose(form(), "Load1");
    disconnect(connection);
}

Shown TestPictureSets::comment()
{
    auto shown = std::make_shared<Shown>();
    whenModalOpens([shown](QWidget *modal) {
        if (auto *window = qobject_cast<TForm3 *>(modal)) {
            shown->commentWindow = true;
            shown->lines = window->lines();
            window->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown->errorBox = true;
            shown->title = box->windowTitle();
            shown->text = box->text();
            shown->icon = box->icon();
            shown->buttons = static_cast<int>(box->buttons().size());
            box->accept();
        } else {
            modal->close();
        }
    });
    choose(form(), "Comment1");
    return *shown;
}

void TestPictureSets::loadSetFromAnotherFolder()
{
    QTemporaryDir other;
    QVERIFY(QDir().mkpath(other.filePath(QStringLiteral("sets"))));
    const QString folder = other.filePath(QStringLiteral("sets"));
    for (int t = 0; t < 16; ++t) {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(PictureSetFixture::tileColour(t, 100));
        QVERIFY(
            image.save(folder + QStringLiteral("/flower%1.BMP").arg(t, 2, 10, QChar(u'0')), "BMP"));
    }
    QFile list(folder + QStringLiteral("/flower.LST"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(shiftJis(QStringLiteral("花の絵です\r\n二行目")));
    list.close();

    load(folder + QStringLiteral("/flower.LST"));
    QCOMPARE(form().baseName(), QStringLiteral("flower"));
    QCOMPARE(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
    for (int t = 0; t < 16; ++t) {
        QVERIFY(form().tileImage(t)->isVisible());
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(t)),
                 PictureSetFixture::tileColour(t, 100));
    }
    QVERIFY(form().tilePanel(grid::Standard.gapTile())->isVisible());
    QCOMPARE(panel("Panel19")->caption(), QStringLiteral("Move:  0"));
    QCOMPARE(panel("Panel20")->caption(), QStringLiteral("Time:00:00:00"));
    QCOMPARE(panel("Panel20")->fontColor(), QColor(0, 0, 255));
    QCOMPARE(form().timer()->interval(), 2000);

    const Shown shown = comment();
    QVERIFY(shown.commentWindow);
    QCOMPARE(shown.lines, QStringList({"花の絵です", "二行目"}));
}

void TestPictureSets::baseNameFromTypedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("baseName");
    QTest::newRow("no extension") << "photos"
                                  << "ph";
    QTest::newRow("four characters") << "abcd"
                                     << "";
    QTest::newRow("non-ASCII") << "花畑の絵.LST"
                               << "花畑の絵";
    QTest::newRow("lower-case extension") << "tree.lst"
                                          << "tree";
}

void TestPictureSets::baseNameFromTypedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, baseName);
    // the set's pictures exist only for the expected base name
    m_program->pictures().writeSet(baseName, 200);
    load(m_program->pictures().filePath(typed));
    QCOMPARE(form().baseName(), baseName);
    QCOMPARE(PictureSetFixture::centreColour(form().tileImage(9)),
             PictureSetFixture::tileColour(9, 200));
}

void TestPictureSets::missingSetKeepsOldPicturesAndCommentShowsTheErrorBox()
{
    const Shown before = comment();
    QVERIFY(before.commentWindow);
    QCOMPARE(before.lines, QStringList({"既定の絵", "hi"}));

    QTemporaryDir empty;
    load(empty.filePath(QStringLiteral("flower.LST")));
    QCOMPARE(form().baseName(), QStringLiteral("flower"));
    for (int t = 0; t < 16; ++t)
        QCOMPARE(PictureSetFixture::centreColour(form().tileImage(t)),
                 PictureSetFixture::tileColour(t));
    QCOMPARE(form().timer()->interval(), 2000);

    const Shown shown = comment();
    QVERIFY(!shown.commentWindow);
    QVERIFY(shown.errorBox);
    QCOMPARE(shown.title, QStringLiteral("Quadrelle 15 Puzzle"));
    QCOMPARE(shown.text, QStringLiteral("ファイル flower.LST は開けません。"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons, 1);
    // the comment window keeps the lines it had
    QCOMPARE(m_program->windows().form3().lines(), QStringList({"既定の絵", "hi"}));
}

void TestPictureSets::cancelledLoadChangesNothing()
{
    const QString current = QDir::currentPath();
    tick(form()); // the preview is over
    load(QString());
    QCOMPARE(form().baseName(), QStringLiteral("hi"));
    QCOMPARE(QDir::currentPath(), current);
    QVERIFY(!form().tileImage(0)->isVisible());
    QVERIFY(!form().timer()->isActive());
}

void TestPictureSets::dialogOffersTheLastChoice()
{
    // deeper than the 79 characters a short buffer would have kept
    const QString deep = m_program->pictures().filePath(
        QStringLiteral("a-rather-long-folder-name-for-pictures/and-another-level-below-it"));
    QVERIFY(QDir().mkpath(deep));
    const QString chosen = deep + QStringLiteral("/flower.LST");
    QVERIFY(chosen.size() > 79);
    load(chosen);
    QCOMPARE(form().openDialog()->fileName(), chosen);
    load(QString()); // look, then cancel
    QCOMPARE(QDir(deep).filePath(m_lastOffered), chosen);
}

void TestPictureSets::loadDuringPreviewKeepsItsEnd()
{
    QVERIFY(form().timer()->isActive());
    QTest::qWait(300);
    const int remaining = form().timer()->remainingTime();
    m_program->pictures().writeSet(QStringLiteral("tree"), 50);
    load(m_program->pictures().filePath(QStringLiteral("tree.LST")));
    QCOMPARE(form().baseName(), QStringLiteral("tree"));
    // the preview already running was not restarted
    QVERIFY(form().timer()->remainingTime() <= remaining);
}

void TestPictureSets::loadAfterGiveUp()
{
    form().setTileDraw([next = 0]() mutable { return 15 - next++ % 16; });
    choose(form(), "Start1");
    tick(form());
    QVERIFY(form().tilePanel(grid::Standard.gapTile())->isHidden());
    acceptNextModal();
    choose(form(), "GiveUp2");
    tick(form()); // the tick after the give-up

    m_program->pictures().writeSet(QStringLiteral("tree"), 50);
    load(m_program->pictures().filePath(QStringLiteral("tree.LST")));
    QCOMPARE(form().boardState(), board::homeOrder());
    QVERIFY(form().tilePanel(grid::Standard.gapTile())->isVisible());
    for (int t = 0; t < 16; ++t)
        QVERIFY(form().tileImage(t)->isVisible());
    QCOMPARE(panel("Panel19")->caption(), QStringLiteral("Move:  0"));
    QCOMPARE(panel("Panel20")->caption(), QStringLiteral("Time:00:00:00"));
    QCOMPARE(panel("Panel20")->fontColor(), QColor(0, 0, 255));
    QCOMPARE(panel("Panel19")->fontColor(), QColor(0, 0, 0));
    QCOMPARE(form().timer()->interval(), 2000);
}

void TestPictureSets::commentReplacesTypedEditsAndWritesNothing()
{
    const QString listPath = m_program->pictures().filePath(QStringLiteral("hi.LST"));
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    list.close();

    whenModalOpens([](QWidget *modal) {
        auto *window = qobject_cast<TForm3 *>(modal);
        window->setLines({QStringLiteral("typed by the player")});
        window->accept();
    });
    choose(form(), "Comment1");
    QCOMPARE(m_program->windows().form3().lines(), QStringList{"typed by the player"});

    const Shown again = comment();
    QCOMPARE(again.lines, QStringList({"既定の絵", "hi"}));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), bytes);
}

void TestPictureSets::commentOnAFolderShowsTheErrorBox()
{
    m_program->pictures().writeSet(QStringLiteral("odd"));
    load(m_program->pictures().filePath(QStringLiteral("odd.LST")));
    // the dialog would open a folder rather than choose it, so it appears afterwards
    QVERIFY(QDir().mkpath(m_program->pictures().filePath(QStringLiteral("odd.LST"))));
    const Shown shown = comment();
    QVERIFY(shown.errorBox);
    QVERIFY(!shown.commentWindow);
    QCOMPARE(shown.text, QStringLiteral("ファイル odd.LST は開けません。"));
}

void TestPictureSets::loadWritesNothing()
{
    const auto homeEntries = [this] {
        QStringList entries;
        QDirIterator it(m_home,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next() + u' ' +
                           it.fileInfo().lastModified().toString(Qt::ISODateWithMs));
        return entries;
    };
    const QStringList before = homeEntries();
    const QString picked = m_program->pictures().filePath(QStringLiteral("hi.LST"));
    const QDateTime listModified = QFileInfo(picked).lastModified();

    load(picked);
    QCOMPARE(form().baseName(), QStringLiteral("hi"));
    load(QString()); // and a cancelled one; each dialog is gone once its run ends

    QCOMPARE(homeEntries(), before);
    QCOMPARE(QFileInfo(picked).lastModified(), listModified);
}

void TestPictureSets::commentReadsOnlyTheStartOfAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qsizetype>("lines"); // 0 for the error box
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << qsizetype(0);
    QTest::newRow("FIFO without a writer") << QStringLiteral("fifo") << qsizetype(0);
    QTest::newRow("two million short lines") << QStringLiteral("lines") << qsizetype(10000);
    QTest::newRow("a sparse gigabyte") << QStringLiteral("sparse") << qsizetype(1);
}

void TestPictureSets::commentReadsOnlyTheStartOfAFile()
{
    QFETCH(QString, kind);
    QFETCH(qsizetype, lines);
    const QString list = m_program->pictures().filePath(QStringLiteral("hi.LST"));
    QVERIFY(QFile::remove(list));
    if (kind.startsWith(u'/')) {
        QVERIFY(QFile::link(kind, list));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    } else {
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("lines"))
            file.write(QByteArray("ab\n").repeated(2000000));
        else
            QVERIFY(file.resize(qint64(1) << 30)); // a hole: no disk space taken
    }
    const Shown shown = comment();
    QCOMPARE(shown.errorBox, lines == 0);
    QCOMPARE(shown.commentWindow, lines > 0);
    QCOMPARE(shown.lines.size(), lines);
    if (kind == QLatin1String("sparse"))
        QCOMPARE(shown.lines.constFirst(), QString(ListFileLineLimit, QChar(0)));
}

void TestPictureSets::commentShowsEveryScript_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // saved by a UTF-8 editor, without a byte-order mark
    const QStringList comments = {u"Тюльпаны в мае\r\nфото: Иван"_qs,
                                  u"Καλό καλοκαίρι"_qs,
                                  u"봄의 꽃밭"_qs,
                                  u"Chúc mừng năm mới"_qs,
                                  u"حديقة الزهور"_qs,
                                  u"Le petit déjeuner\r\nà Paris"_qs,
                                  u"Our cat 🐱👍🏽"_qs};
    for (const QString &comment : comments)
        QTest::newRow(qPrintable(comment.section(u'\r', 0, 0)))
            << comment.toUtf8() << comment.split(QStringLiteral("\r\n"));
    QTest::newRow("Shift-JIS as before") << shiftJis(QStringLiteral("春の花畑\r\nｶﾒﾗ: 山田"))
                                         << QStringList{u"春の花畑"_qs, u"ｶﾒﾗ: 山田"_qs};
}

// Game > Comment shows a list file in any script as it was written.
void TestPictureSets::commentShowsEveryScript()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    m_program->pictures().writeFile(QStringLiteral("hi.LST"), bytes);
    const Shown shown = comment();
    QVERIFY(shown.commentWindow);
    QCOMPARE(shown.lines, lines);
}

int main(int argc, char *argv[])
{
    // A home of its own, set before Qt first looks where settings go: whatever the
    // program writes there shows.
    QTemporaryDir home;
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestPictureSets test(home.path());
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picturesets.moc"
