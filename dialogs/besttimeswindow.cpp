// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/besttimeswindow.h"

#include "records/ranking.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"
#include "widgets/screenfit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Designed at 120 dpi, as the other secondary windows.
constexpr int FontPixelHeight = 17;

// Hours are not cut at 100 here: a record keeps its whole time.
QString timeText(std::int32_t seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QTreeWidget *addTimesList(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    // it is given room for every row and column
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// Exactly the room of ten rows and of every column as filled now.
void fitToContents(QTreeWidget *list)
{
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->resizeSections(QHeaderView::ResizeToContents);
    const int frame = 2 * list->frameWidth();
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    list->setFixedSize(header->length() + frame,
                       header->sizeHint().height() + row * records::BestCount + frame);
    // the last column takes what a wider list beside it leaves
    header->setStretchLastSection(true);
}

} // namespace

BestTimesWindow::BestTimesWindow(QWidget *parent)
    : SecondaryWindow(parent, FixedDialogFrame)
{
    setObjectName(QStringLiteral("BestTimes"));
    setWindowTitle(tr("Best Times"));
    const int dpi = qRound(ScreenFit::screenLogicalDpi(parent));
    setFont(fonts::system(ScreenFit::scaledFontPixelSize(FontPixelHeight, dpi)));

    const auto label = [this](const char *name) {
        auto *label = new Label(this);
        label->setObjectName(QLatin1String(name));
        label->setForegroundRole(QPalette::Text);
        return label;
    };
    m_pictureHeading = label("PictureHeading");
    m_pictureTimes = addTimesList(this, "PictureTimes",
                                  {tr("Rank"), tr("Time"), tr("Moves"), tr("Date"), tr("Notes")});
    m_pictureTally = label("PictureStatistics");
    Label *overallHeading = label("OverallHeading");
    overallHeading->setCaption(tr("All pictures"));
    m_overallTimes =
        addTimesList(this, "OverallTimes",
                     {tr("Rank"), tr("Time"), tr("Moves"), tr("Date"), tr("Picture"), tr("Notes")});
    m_overallTally = label("OverallStatistics");
    m_fileNote = label("FileNote");
    m_fileNote->setWordWrap(true);
    m_fileNote->setCaption(tr("The best times file could not be read. It is kept, and set "
                              "aside under another name when the next game ends."));

    auto *clear = new QPushButton(tr("&Clear..."), this);
    clear->setObjectName(QStringLiteral("ClearButton"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, &BestTimesWindow::askToClear);
    auto *ok = new OkButton(this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setFixedSize(89, 33);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_pictureHeading, m_pictureTimes, m_pictureTally, overallHeading, m_overallTimes,
             m_overallTally, m_fileNote})
        layout->addWidget(widget);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

void BestTimesWindow::showRecords(const records::Records &records, const QString &currentPicture,
                                  const std::optional<records::Win> &latest, bool fileUnreadable,
                                  int side)
{
    const records::PictureRecords picture = records::recordsOf(records, {currentPicture, side});
    m_pictureHeading->setCaption(tr("This picture: %1").arg(QFileInfo(currentPicture).fileName()));
    fillTimes(m_pictureTimes, picture.best, false, latest);
    m_pictureTally->setCaption(tallyText(picture.tally));
    fillTimes(m_overallTimes, records::bestOverall(records, side), true, latest);
    m_overallTally->setCaption(tallyText(records::overallTally(records, side)));
    // both lists as wide as the wider one
    const int width = std::max(m_pictureTimes->width(), m_overallTimes->width());
    m_pictureTimes->setFixedWidth(width);
    m_overallTimes->setFixedWidth(width);
    m_fileNote->setVisible(fileUnreadable);
}

void BestTimesWindow::fillTimes(QTreeWidget *list, const QList<records::Win> &wins,
                                bool withPicture, const std::optional<records::Win> &latest)
{
    list->clear();
    int rank = 0;
    for (const records::Win &win : wins) {
        QStringList notes;
        if (win.hintUsed)
            notes << tr("Hint");
        if (win.undoUsed)
            notes << tr("Undo");
        const bool isLatest = latest && *latest == win;
        if (isLatest)
            notes << tr("new");
        QStringList cells{QString::number(++rank), timeText(win.seconds),
                          QString::number(win.moves),
                          QLocale().toString(win.date.toLocalTime(), QLocale::ShortFormat)};
        if (withPicture)
            cells << QFileInfo(win.picture).fileName();
        cells << notes.join(QStringLiteral(", "));
        auto *item = new QTreeWidgetItem(list, cells);
        if (withPicture)
            item->setToolTip(4, win.picture);
        if (isLatest) {
            QFont bold = list->font();
            bold.setBold(true);
            for (int column = 0; column < item->columnCount(); ++column)
                item->setFont(column, bold);
        }
    }
    if (wins.isEmpty())
        new QTreeWidgetItem(list, {QString(), tr("No wins yet")});
    fitToContents(list);
}

QString BestTimesWindow::tallyText(const records::Tally &tally) const
{
    return tr("Games started: %1   won: %2   given up: %3   unsolvable deals: %4")
        .arg(tally.started)
        .arg(tally.won)
        .arg(tally.givenUp)
        .arg(tally.unsolvable);
}

void BestTimesWindow::askToClear()
{
    const auto answer = QMessageBox::question(
        this, tr("Best Times"),
        tr("Clear all best times and statistics of every picture? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        Q_EMIT clearConfirmed();
}
