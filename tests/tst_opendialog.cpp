// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/opendialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Long enough that a path into it passes 79 characters.
const QString LongFolder =
    QStringLiteral("a folder whose name is long enough to push every path past seventy-nine");

} // namespace

class TestOpenDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void acceptTypedName_data();
    void acceptTypedName();
    void cancelChangesNothing();
    void offersTheLastChoiceAgain();
    void filterIgnoresLetterCase();
    void sidebarOffersTheBundledSets_data();
    void sidebarOffersTheBundledSets();

private:
    using Answer = std::function<void(QFileDialog *)>;
    // Runs the dialog and gives answer the dialog once it is up; a dialog that answer
    // leaves open is cancelled, so a failed check can't hang the test.
    bool run(const Answer &answer);
    void createFiles(const QStringList &names);
    static QLineEdit *fileNameEdit(QFileDialog *dialog);
    static qsizetype fileDialogCount();
    static QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OpenDialog> m_openDialog;
    QString m_previousCurrent;
};

void TestOpenDialog::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    createFiles({"hi.LST", "hi00.BMP", "flower.lst", LongFolder + "/sea.LST"});
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_openDialog = std::make_unique<OpenDialog>();
    m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
}

void TestOpenDialog::cleanup()
{
    m_openDialog.reset();
    QDir::setCurrent(m_previousCurrent);
    m_dir.reset();
}

bool TestOpenDialog::run(const Answer &answer)
{
    QWidget window;
    window.show();
    QFileDialog *shown = nullptr;
    const auto connection =
        connect(m_openDialog.get(), &OpenDialog::dialogShown, this, [&](QFileDialog *dialog) {
            shown = dialog;
            QTimer::singleShot(0, dialog, [dialog, &answer] {
                answer(dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
    const bool chosen = m_openDialog->execute(&window);
    disconnect(connection);
    if (!shown)
        QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
    return chosen;
}

void TestOpenDialog::createFiles(const QStringList &names)
{
    for (const QString &name : names) {
        const QString path = m_dir->filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

QLineEdit *TestOpenDialog::fileNameEdit(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

qsizetype TestOpenDialog::fileDialogCount()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::count_if(widgets.cbegin(), widgets.cend(),
                         [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; });
}

void TestOpenDialog::acceptTypedName_data()
{
    QTest::addColumn<QString>("typed");
    // relative to the temporary folder
    QTest::addColumn<QString>("chosen");
    QTest::newRow("existing file") << "hi.LST"
                                   << "hi.LST";
    QTest::newRow("file that does not exist") << "photos"
                                              << "photos";
    QTest::newRow("relative path") << LongFolder + "/sea.LST" << LongFolder + "/sea.LST";
    QTest::newRow("absolute path") << "%1/" + LongFolder + "/sea.LST" << LongFolder + "/sea.LST";
}

void TestOpenDialog::acceptTypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    typed.replace(QStringLiteral("%1"), m_dir->path());
    const QString expected = m_dir->filePath(chosen);

    const bool accepted = run([&](QFileDialog *dialog) {
        QCOMPARE(dialog->objectName(), "OpenDialog1Dialog");
        QVERIFY(dialog->isModal());
        QCOMPARE(canonical(dialog->directory().absolutePath()), canonical(m_dir->path()));
        QLineEdit *edit = fileNameEdit(dialog);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QString());
        // Without focus the field is rewritten at every change of the selection; a
        // typing user always has the focus there.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // a completion offered for the folder typed is turned down first
        if (QWidget *popup = edit->completer()->popup(); popup->isVisible())
            QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    });

    QVERIFY(accepted);
    QCOMPARE(canonical(m_openDialog->fileName()), canonical(expected));
    QVERIFY(QFileInfo(m_openDialog->fileName()).isAbsolute());
    QCOMPARE(canonical(QDir::currentPath()), canonical(QFileInfo(expected).path()));
}

void TestOpenDialog::cancelChangesNothing()
{
    const QString previous = m_dir->filePath(QStringLiteral("flower.lst"));
    m_openDialog->setFileName(previous);
    // the dialog is built for each run only
    QCOMPARE(fileDialogCount(), 0);

    const bool accepted = run([&](QFileDialog *dialog) {
        // moving to another folder before cancelling leaves no trace either
        dialog->setDirectory(m_dir->filePath(LongFolder));
        QLineEdit *edit = fileNameEdit(dialog);
        QVERIFY(edit);
        edit->setText(QStringLiteral("sea.LST"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });

    QVERIFY(!accepted);
    QCOMPARE(fileDialogCount(), 0);
    QCOMPARE(m_openDialog->fileName(), previous);
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_dir->path()));
}

void TestOpenDialog::offersTheLastChoiceAgain()
{
    const QString folder = m_dir->filePath(LongFolder);
    const QString first = folder + QStringLiteral("/sea.LST");
    QVERIFY(first.size() > 79);
    QVERIFY(run([&](QFileDialog *dialog) {
        dialog->selectFile(first);
        static_cast<QDialog *>(dialog)->accept();
    }));
    QCOMPARE(m_openDialog->fileName(), first);

    // the second run starts in the folder chosen first, with the name filled in
    QVERIFY(!run([&](QFileDialog *dialog) {
        QCOMPARE(canonical(dialog->directory().absolutePath()), canonical(folder));
        QCOMPARE(dialog->selectedFiles(), QStringList{first});
        QLineEdit *edit = fileNameEdit(dialog);
        QVERIFY(edit);
        QCOMPARE(edit->text(), "sea.LST");
        dialog->reject();
    }));
    QCOMPARE(m_openDialog->fileName(), first);
}

void TestOpenDialog::filterIgnoresLetterCase()
{
    run([&](QFileDialog *dialog) {
        QCOMPARE(dialog->nameFilters(), QStringList{u"パズル画像リスト (*.LST)"_qs});
        auto *model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(model);
        const QModelIndex root = model->index(dialog->directory().absolutePath());
        const auto listed = [&] {
            QStringList names;
            for (int row = 0; row < model->rowCount(root); ++row)
                names.append(model->index(row, 0, root).data().toString());
            names.sort();
            return names;
        };
        QTRY_COMPARE(listed(), (QStringList{LongFolder, "flower.lst", "hi.LST"}));
        dialog->reject();
    });
}

void TestOpenDialog::sidebarOffersTheBundledSets_data()
{
    QTest::addColumn<bool>("hasPicturesFolder");
    QTest::newRow("with a Pictures folder") << true;
    QTest::newRow("without one") << false;
}

// Started elsewhere, the player can still reach the bundled sets in one click, and
// their own pictures where the desktop keeps them; a missing folder is not offered.
void TestOpenDialog::sidebarOffersTheBundledSets()
{
    QFETCH(bool, hasPicturesFolder);
    // The tests' home is a private one.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(!pictures.isEmpty());
    if (hasPicturesFolder)
        QVERIFY(QDir().mkpath(pictures));
    else
        QVERIFY(QDir(pictures).removeRecursively());
    const QString bundled = m_dir->filePath(LongFolder);
    m_openDialog->setBundledSetsFolder(bundled);

    QList<QUrl> expected{QUrl::fromLocalFile(bundled)};
    if (hasPicturesFolder)
        expected.append(QUrl::fromLocalFile(pictures));
    run([&](QFileDialog *dialog) {
        QCOMPARE(dialog->sidebarUrls(), expected);
        // The dialog still opens in the current folder.
        QCOMPARE(canonical(dialog->directory().absolutePath()), canonical(m_dir->path()));
        dialog->reject();
    });
}

QTEST_MAIN(TestOpenDialog)
#include "tst_opendialog.moc"
