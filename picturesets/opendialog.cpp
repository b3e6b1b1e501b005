// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/opendialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

OpenDialog::OpenDialog(QObject *parent)
    : QObject(parent)
    //: Load's file type for picture sets' list files.
    , m_filter{tr("パズル画像リスト"), QStringLiteral("*.LST")}
{}

namespace {

QString textOf(const OpenDialog::Filter &filter)
{
    return filter.description + QStringLiteral(" (") + filter.pattern + u')';
}

// The program keeps no settings, but a QFileDialog saves its history and last folder
// through QSettings("QtProject") whenever it is destroyed, with no way to turn that
// off. So Qt's user settings go below /dev/null, where no folder can ever be made: the
// dialog reads no old state there, and its save fails before anything is written.
void keepNoUserSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// Room for a name of this many average characters before the Name column cuts it.
constexpr int NameRoom = 40;

// Size, Type and Date as wide as what they list, Name the rest, and the dialog as wide
// as that needs, within its screen: Qt's fixed column widths cut the dates and the
// type names, more so at a larger font.
void growToColumns(QFileDialog &dialog, QTreeView &view)
{
    const QHeaderView *const header = view.header();
    // what ResizeToContents makes of a column, from the rows listed by now
    const auto contents = [&view, header](int column) {
        return std::max(static_cast<const QAbstractItemView &>(view).sizeHintForColumn(column),
                        header->sectionSizeHint(column));
    };
    int wanted = std::min(contents(0), view.fontMetrics().averageCharWidth() * NameRoom);
    for (int column = 1; column < header->count(); ++column)
        wanted += header->isSectionHidden(column) ? 0 : contents(column);
    wanted += view.verticalScrollBar()->sizeHint().width();
    const int missing = wanted - view.viewport()->width();
    if (missing <= 0)
        return;
    const QScreen *screen = dialog.screen();
    const int widest = screen ? screen->availableGeometry().width() : dialog.width() + missing;
    dialog.resize(std::min(dialog.width() + missing, widest), dialog.height());
}

void fitColumns(QFileDialog &dialog)
{
    auto *const view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *const model = dialog.findChild<QFileSystemModel *>();
    if (!view || !model)
        return;
    QHeaderView *const header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const auto grow = [&dialog, view] { growToColumns(dialog, *view); };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, grow,
                     Qt::QueuedConnection);
    QTimer::singleShot(0, &dialog, grow);
}

// The entries that list a brief text instead of their patterns.
void listBriefly(QFileDialog &dialog, const QList<OpenDialog::Filter> &filters)
{
    auto *const types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return;
    for (qsizetype i = 0; i < filters.size() && i < types->count(); ++i) {
        if (filters.at(i).listed.isEmpty())
            continue;
        types->setItemData(int(i), types->itemText(int(i)), Qt::ToolTipRole);
        types->setItemText(int(i), filters.at(i).listed);
    }
}

} // namespace

void OpenDialog::setBundledSetsFolder(const QString &folder)
{
    m_sidebarFolders = {folder};
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        m_sidebarFolders.append(pictures);
}

QString OpenDialog::filterText() const
{
    return textOf(m_filter);
}

QStringList OpenDialog::filterTexts() const
{
    QStringList texts{textOf(m_filter)};
    for (const Filter &filter : m_moreFilters)
        texts << textOf(filter);
    return texts;
}

bool OpenDialog::execute(QWidget *parent, int type)
{
    keepNoUserSettings();
    // Made afresh for every run: a file dialog is costly to build, and most runs of
    // the program never open one.
    QFileDialog dialog(parent);
    dialog.setObjectName(objectName() + QStringLiteral("Dialog"));
    // Qt's own dialog behaves the same on every desktop and can be driven by tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // name filters match regardless of case unless QDir::CaseSensitive is set
    const QStringList filters = filterTexts();
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(type, filterText()));
    // the dialog filters by each entry's whole text, whatever its list shows
    listBriefly(dialog, QList<Filter>{m_filter} + m_moreFilters);
    fitColumns(dialog);
    dialog.setDirectory(QDir::current());
    QList<QUrl> sidebar;
    for (const QString &folder : std::as_const(m_sidebarFolders))
        sidebar.append(QUrl::fromLocalFile(folder));
    dialog.setSidebarUrls(sidebar);
    // Offering the last choice opens its folder; that is the current directory, as
    // nothing but a choice here moves it.
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);

    Q_EMIT dialogShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;

    const QFileInfo file(chosen.constFirst());
    m_fileName = file.absoluteFilePath();
    QDir::setCurrent(file.absolutePath());
    return true;
}
