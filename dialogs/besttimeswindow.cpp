// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/besttimeswindow.h"

#include "dialogs/solvechart.h"
#include "dialogs/solvestable.h"
#include "dialogs/solvetexts.h"
#include "records/ranking.h"
#include "records/statistics.h"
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
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Designed at 120 dpi, as the other secondary windows.
constexpr int FontPixelHeight = 17;
// The rows the solves list and the statistics' chart are given room for.
constexpr int SolveRows = 12;
constexpr int ChartRows = 8;

// Hours are not cut at 100 here: a record keeps its whole time.
QString timeText(std::int32_t seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&(?=.)")));
}

void setUpList(QTreeView *list, const char *name)
{
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
}

QTreeWidget *addTimesList(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    setUpList(list, name);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // it is given room for every row and column
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

int rowHeight(const QTreeView *list)
{
    return std::max(list->sizeHintForRow(0), list->fontMetrics().height() + 4);
}

// Exactly the room of its rows and of every column as filled now.
void fitToContents(QTreeWidget *list, int rows)
{
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->resizeSections(QHeaderView::ResizeToContents);
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(header->length() + frame,
                       header->sizeHint().height() + rowHeight(list) * rows + frame);
    // the last column takes what a wider list beside it leaves
    header->setStretchLastSection(true);
}

// A page as large as its contents where the screen has room, and scrolled where not.
class Page : public QScrollArea {
public:
    explicit Page(QWidget *contents)
    {
        setWidget(contents);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        // the controls on it take the focus, and scroll it into view
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
        contents->setAutoFillBackground(false);
    }
    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

// The sentence that stands in a list's place while it has nothing to show.
Label *emptyNote(QWidget *parent, const char *name, const QString &text)
{
    auto *note = new Label(parent);
    note->setObjectName(QLatin1String(name));
    note->setForegroundRole(QPalette::Text);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setCaption(text);
    return note;
}

} // namespace

BestTimesWindow::BestTimesWindow(QWidget *parent, int dpi)
    : SecondaryWindow(parent, FixedDialogFrame)
{
    setObjectName(QStringLiteral("BestTimes"));
    setWindowTitle(tr("Best Times"));
    if (dpi <= 0)
        dpi = qRound(ScreenFit::screenLogicalDpi(parent));
    setFont(fonts::system(ScreenFit::scaledFontPixelSize(FontPixelHeight, dpi)));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("BestTimesPages"));
    // the pages keep the window's text-box colour
    QPalette pages = m_pages->palette();
    pages.setColor(QPalette::Window, pages.color(QPalette::Base));
    m_pages->setPalette(pages);
    m_pages->addTab(new Page(timesPage()), tr("Best &times"));
    m_pages->addTab(new Page(statisticsPage()), tr("&Statistics"));
    m_pages->addTab(new Page(solvesPage()), tr("S&olves"));

    m_fileNote = new Label(this);
    m_fileNote->setObjectName(QStringLiteral("FileNote"));
    m_fileNote->setForegroundRole(QPalette::Text);
    m_fileNote->setWordWrap(true);
    m_fileNote->setCaption(tr("The best times file could not be read. It is kept, and set "
                              "aside under another name when the next game ends."));

    auto *clear = new QPushButton(tr("&Clear..."), this);
    clear->setObjectName(QStringLiteral("ClearButton"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, &BestTimesWindow::askToClear);
    auto *ok = new OkButton(this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    // Return closes the window from any page, wherever the focus went
    ok->setDefault(true);
    // the designed size, grown with the font above the design resolution
    const QSize okSize(89, 33);
    ok->setFixedSize(okSize.expandedTo(ScreenFit::scaledSize(okSize, dpi, ScreenFit::DesignDpi)));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_fileNote);
    layout->addLayout(buttons);
    // the window takes its size from fitToScreen()
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    ok->setFocus();
}

QWidget *BestTimesWindow::timesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TimesPage"));
    const auto label = [page](const char *name) {
        auto *label = new Label(page);
        label->setObjectName(QLatin1String(name));
        label->setForegroundRole(QPalette::Text);
        return label;
    };
    const QString empty = tr("No wins yet: a game won by sliding shows its time here.");
    m_pictureHeading = label("PictureHeading");
    m_pictureStack = new QStackedWidget(page);
    m_pictureTimes = addTimesList(m_pictureStack, "PictureTimes",
                                  {tr("Rank"), tr("Time"), tr("Moves"), tr("Date"), tr("Notes")});
    m_pictureStack->addWidget(m_pictureTimes);
    m_pictureStack->addWidget(emptyNote(m_pictureStack, "PictureEmpty", empty));
    m_pictureTally = label("PictureStatistics");
    Label *overallHeading = label("OverallHeading");
    overallHeading->setCaption(tr("All pictures"));
    m_overallStack = new QStackedWidget(page);
    m_overallTimes =
        addTimesList(m_overallStack, "OverallTimes",
                     {tr("Rank"), tr("Time"), tr("Moves"), tr("Date"), tr("Picture"), tr("Notes")});
    m_overallTimes->setAccessibleName(tr("All pictures"));
    m_overallStack->addWidget(m_overallTimes);
    m_overallStack->addWidget(emptyNote(m_overallStack, "OverallEmpty", empty));
    m_overallTally = label("OverallStatistics");

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_pictureHeading, m_pictureStack, m_pictureTally,
                                          overallHeading, m_overallStack, m_overallTally})
        layout->addWidget(widget);
    layout->addStretch();
    return page;
}

QWidget *BestTimesWindow::statisticsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("StatisticsPage"));
    m_statistics = new QTreeWidget(page);
    setUpList(m_statistics, "StatisticsTable");
    m_statistics->setSelectionMode(QAbstractItemView::NoSelection);
    m_statistics->setHeaderLabels({QString(), tr("This picture"), tr("All pictures")});
    m_statistics->setAccessibleName(withoutMnemonic(tr("&Statistics")));
    QStringList figures{tr("Best time"), tr("Fewest moves"), tr("Best TPS")};
    for (const int n : records::AverageSizes)
        figures << tr("Average of %1, current").arg(n) << tr("Average of %1, best").arg(n);
    for (const QString &figure : std::as_const(figures)) {
        auto *row = new QTreeWidgetItem(m_statistics, {figure});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_statistics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statistics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_chart = new SolveChart(page);
    auto *chartTitle = new Label(page);
    chartTitle->setObjectName(QStringLiteral("ChartTitle"));
    chartTitle->setForegroundRole(QPalette::Text);
    chartTitle->setCaption(tr("Times of the last solves, in seconds"));
    m_chart->setMinimumHeight(fontMetrics().height() * ChartRows);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_statistics);
    layout->addWidget(chartTitle);
    layout->addWidget(m_chart, 1);
    return page;
}

QWidget *BestTimesWindow::solvesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("SolvesPage"));
    m_solves = new SolvesTable(this);
    m_solvesStack = new QStackedWidget(page);
    m_solvesList = new QTreeView(m_solvesStack);
    setUpList(m_solvesList, "SolvesList");
    m_solvesList->setModel(m_solves);
    m_solvesList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_solvesList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_solvesList->setAllColumnsShowFocus(true);
    m_solvesList->setAccessibleName(withoutMnemonic(tr("S&olves")));
    // ten thousand rows: the columns fit the rows in view, not every row
    m_solvesList->header()->setResizeContentsPrecision(SolveRows);
    m_solvesList->header()->setStretchLastSection(true);
    m_solvesList->setMinimumHeight(rowHeight(m_solvesList) * SolveRows);
    m_solvesStack->addWidget(m_solvesList);
    m_solvesStack->addWidget(emptyNote(m_solvesStack, "SolvesEmpty", tr("No solves yet.")));
    connect(m_solvesList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BestTimesWindow::updateSolveButtons);
    connect(m_solves, &QAbstractItemModel::modelReset, this, &BestTimesWindow::updateSolveButtons);

    m_replay = new QPushButton(tr("&Replay"), page);
    m_replay->setObjectName(QStringLiteral("ReplayButton"));
    m_copy = new QPushButton(tr("Co&py"), page);
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    for (QPushButton *button : {m_replay, m_copy})
        button->setAutoDefault(false);
    connect(m_replay, &QPushButton::clicked, this,
            [this] { emitForChosen(&BestTimesWindow::replayRequested); });
    connect(m_copy, &QPushButton::clicked, this,
            [this] { emitForChosen(&BestTimesWindow::copyRequested); });
    connect(m_solvesList, &QTreeView::activated, this,
            [this] { emitForChosen(&BestTimesWindow::replayRequested); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_replay);
    buttons->addWidget(m_copy);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_solvesStack, 1);
    layout->addLayout(buttons);
    updateSolveButtons();
    return page;
}

QString BestTimesWindow::pictureName(const QString &path)
{
    const QFileInfo file(path);
    return file.suffix().compare(QLatin1String("lst"), Qt::CaseInsensitive) == 0
               ? file.completeBaseName()
               : file.fileName();
}

void BestTimesWindow::showRecords(const records::Records &records, const QString &currentPicture,
                                  const std::optional<records::Win> &latest, bool fileUnreadable,
                                  int side)
{
    const records::Puzzle puzzle{currentPicture, side};
    const records::PictureRecords picture = records::recordsOf(records, puzzle);
    const QString name = pictureName(currentPicture);
    m_pictureHeading->setCaption(tr("This picture: %1").arg(name));
    m_pictureTimes->setAccessibleName(m_pictureHeading->caption());
    fillTimes(m_pictureTimes, picture.best, false, latest);
    m_pictureTally->setCaption(tallyText(picture.tally));
    fillTimes(m_overallTimes, records::bestOverall(records, side), true, latest);
    m_overallTally->setCaption(tallyText(records::overallTally(records, side)));
    // both lists as wide as the wider one
    const int width = std::max(m_pictureTimes->width(), m_overallTimes->width());
    m_pictureTimes->setFixedWidth(width);
    m_overallTimes->setFixedWidth(width);
    m_pictureStack->setCurrentIndex(picture.best.isEmpty() ? 1 : 0);
    m_overallStack->setCurrentIndex(m_overallTimes->topLevelItemCount() == 0 ? 1 : 0);
    m_pictureStack->setFixedSize(m_pictureTimes->size());
    m_overallStack->setFixedSize(m_overallTimes->size());

    const std::vector<const records::Solve *> pictureSolves = records::solvesOf(records, puzzle);
    fillStatistics(pictureSolves, records::solvesOnSide(records, side));
    m_chart->showSolves(pictureSolves);
    m_solves->setSolves(picture.solves);
    m_solvesStack->setCurrentIndex(picture.solves.isEmpty() ? 1 : 0);
    if (!picture.solves.isEmpty())
        m_solvesList->setCurrentIndex(m_solves->index(0, 0));

    m_fileNote->setVisible(fileUnreadable);
    fitToScreen();
}

void BestTimesWindow::fillTimes(QTreeWidget *list, const QList<records::Win> &wins,
                                bool withPicture, const std::optional<records::Win> &latest)
{
    list->clear();
    int rank = 0;
    bool apart = false;
    for (const records::Win &win : wins) {
        const bool helped = records::helped(win);
        if (helped && !apart) {
            apart = true;
            auto *heading = new QTreeWidgetItem(list, {tr("Helped by Hint or Undo")});
            heading->setFirstColumnSpanned(true);
            heading->setFlags(Qt::ItemIsEnabled);
        }
        QStringList notes;
        if (win.hintUsed)
            notes << tr("Hint");
        if (win.undoUsed)
            notes << tr("Undo");
        const bool isLatest = latest && *latest == win;
        if (isLatest)
            notes << tr("new");
        // only the player's own wins are ranked
        QStringList cells{helped ? QString() : QString::number(++rank), timeText(win.seconds),
                          QString::number(win.moves),
                          QLocale().toString(win.date.toLocalTime(), QLocale::ShortFormat)};
        if (withPicture)
            cells << pictureName(win.picture);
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
    fitToContents(list, records::BestCount + (apart ? 1 : 0));
}

void BestTimesWindow::fillStatistics(const std::vector<const records::Solve *> &picture,
                                     const std::vector<const records::Solve *> &all)
{
    const auto averageText = [](const std::optional<records::Average> &average) {
        if (!average)
            return solvetexts::none();
        return average->dnf ? tr("DNF") : solvetexts::time(average->ms);
    };
    int column = 1;
    for (const auto *solves : {&picture, &all}) {
        const records::Statistics figures = records::statisticsOf(*solves);
        const auto at = [solves](std::optional<std::size_t> i) {
            return i ? &(*solves)[*i]->log : nullptr;
        };
        const game::SolveLog *fastest = at(figures.fastest);
        const game::SolveLog *fewest = at(figures.fewestMoves);
        const game::SolveLog *quickest = at(figures.bestTps);
        QStringList values{fastest ? solvetexts::time(fastest->ms) : solvetexts::none(),
                           fewest ? QString::number(fewest->moveCount) : solvetexts::none(),
                           solvetexts::tilesPerSecond(quickest ? records::tilesPerSecond(*quickest)
                                                               : std::nullopt)};
        for (const records::AverageFigures &average : figures.averages)
            values << averageText(average.current) << averageText(average.best);
        for (int row = 0; row < values.size(); ++row)
            m_statistics->topLevelItem(row)->setText(column, values.at(row));
        ++column;
    }
    QHeaderView *header = m_statistics->header();
    header->resizeSections(QHeaderView::ResizeToContents);
    const int frame = 2 * m_statistics->frameWidth();
    m_statistics->setFixedSize(header->length() + frame,
                               header->sizeHint().height() +
                                   rowHeight(m_statistics) * m_statistics->topLevelItemCount() +
                                   frame);
}

QString BestTimesWindow::tallyText(const records::Tally &tally) const
{
    return tr("Games started: %1   won: %2   given up: %3   unsolvable deals: %4")
        .arg(tally.started)
        .arg(tally.won)
        .arg(tally.givenUp)
        .arg(tally.unsolvable);
}

std::optional<records::Solve> BestTimesWindow::chosenSolve() const
{
    const QModelIndex current = m_solvesList->currentIndex();
    if (!current.isValid() || current.row() >= m_solves->rowCount())
        return std::nullopt;
    return m_solves->solveAt(current.row());
}

void BestTimesWindow::updateSolveButtons()
{
    const std::optional<records::Solve> chosen = chosenSolve();
    const bool playable = chosen && !chosen->log.moves.empty();
    m_replay->setEnabled(playable);
    m_copy->setEnabled(playable);
}

void BestTimesWindow::emitForChosen(void (BestTimesWindow::*signal)(const records::Solve &))
{
    const std::optional<records::Solve> chosen = chosenSolve();
    if (chosen && !chosen->log.moves.empty())
        Q_EMIT(this->*signal)(*chosen);
}

// As large as the pages want where the screen has room; on a small screen (a large scale)
// the pages scroll, so that the buttons stay on it.
void BestTimesWindow::fitToScreen()
{
    layout()->activate();
    const QScreen *screen = this->screen();
    if (!screen) {
        setFixedSize(sizeHint());
        return;
    }
    // the frame is known only once shown; until then, room for a title bar is kept
    const QSize frame = frameGeometry().size() - size();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const QSize room = screen->availableGeometry().size() -
                       QSize(std::max(frame.width(), 8), std::max(frame.height(), titleBar));
    setFixedSize(sizeHint().boundedTo(room));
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
