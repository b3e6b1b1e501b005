// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/hintcontroller.h"

#include "dialogs/hintdialog.h"
#include "game/hint/hintsearch.h"
#include "game/solvability.h"
#include "startup/datafolders.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "window/gamewords.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// The readout sits in the tool bar's free right-hand part, clear of the buttons.
constexpr QRect MovesLeftGeometry(110, 8, 206, 17);

} // namespace

HintController::HintController(const game::GameModel &game, QWidget *toolBar, QWidget *window)
    : QObject(window)
    , m_game(game)
    , m_window(window)
    , m_search(new HintSearch(this))
    , m_movesLeft(new Label(toolBar))
{
    m_search->setTablesPath(datafolders::solverTables());
    connect(m_search, &HintSearch::finished, this, [this](const HintSearch::Answer &answer) {
        if (answer.kind == HintSearch::Answer::Kind::TablesRefused) {
            m_movesLeft->setCaption(QString());
            showHintMessage(GameWords::hintUnavailableLines());
        } else {
            hintFound(answer.board, answer.click, {answer.length - 1, answer.exact});
        }
    });

    m_movesLeft->setObjectName(QStringLiteral("MovesLeft"));
    m_movesLeft->setGeometry(MovesLeftGeometry);
    m_movesLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_movesLeft->setFont(fonts::system(13));
    QPalette palette = m_movesLeft->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    m_movesLeft->setPalette(palette);
}

void HintController::setSolverTables(const QString &path)
{
    m_search->setTablesPath(path);
}

std::shared_ptr<solver::AnySizeSolver> HintController::solver() const
{
    return m_search->solver();
}

void HintController::ask()
{
    const board::Board &board = m_game.board();
    if (!game::isSolvable(board)) {
        cancel();
        const auto [first, second] = game::tilesToSwap(board);
        if (showHintMessage(GameWords::unsolvableLines(first, second), m_giveUp))
            m_giveUp->trigger();
        return;
    }
    m_search->start(board);
    // a long search should not look like no answer
    m_movesLeft->setCaption(QCoreApplication::translate("TForm1", "Looking for the shortest way…"));
}

void HintController::cancel()
{
    m_search->cancel();
    showMovesLeft(std::nullopt);
}

// The answer counts only for the board it was searched on, in the same game.
void HintController::hintFound(const board::Board &searched, int click, MovesLeft left)
{
    if (!m_game.playing() || searched != m_game.board())
        return;
    m_movesLeft->setCaption(QString());
    Q_EMIT slideFound(std::uint8_t(click));
    if (m_game.playing())
        showMovesLeft(left);
}

bool HintController::showHintMessage(const QStringList &lines, const QAction *offer)
{
    if (!m_hintDialog)
        m_hintDialog = new HintDialog(m_window);
    m_hintDialog->setLines(lines, offer);
    return m_hintDialog->exec() == HintDialog::OfferTaken;
}

// Nothing: the board changed since the last hint, and its count no longer holds.
void HintController::showMovesLeft(std::optional<MovesLeft> left)
{
    QString text;
    if (left && left->exact)
        text = GameWords::movesLeftCaption(left->moves);
    else if (left)
        //: the moves left on a large board, counted along a solution that may not be the shortest
        text = tr("about %n move(s) left", nullptr, left->moves);
    m_movesLeft->setCaption(text);
    m_movesLeft->setAccessibleName(text);
    Q_EMIT movesLeftChanged(text);
}
