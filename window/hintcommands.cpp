// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Hint: a shortest solution searched off the window's thread, its
// first slide made as a click on that tile, and the moves left shown where both eyes
// and a screen reader find them; on a deal that sliding cannot solve, a window saying so.
#include "startup/datafolders.h"
#include "window/gamewords.h"
#include "game/hint/hintsearch.h"
#include "window/mainwindow.h"
#include "dialogs/hintdialog.h"
#include "game/solvability.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>

namespace {

// The readout sits in the tool bar's free right-hand part, clear of the buttons.
constexpr QRect MovesLeftGeometry(110, 8, 206, 17);

} // namespace

void TForm1::createHintSearch()
{
    m_hintSearch = new HintSearch(this);
    m_hintSearch->setTablesPath(datafolders::solverTables());
    connect(m_hintSearch, &HintSearch::finished, this, [this](const HintSearch::Answer &answer) {
        if (answer.kind == HintSearch::Answer::Kind::TablesRefused) {
            m_movesLeft->setCaption(QString());
            showHintMessage(GameWords::hintUnavailableLines());
        } else {
            hintFound(answer.board, answer.click, answer.length);
        }
    });

    m_movesLeft = new Label(Panel18);
    m_movesLeft->setObjectName(QStringLiteral("MovesLeft"));
    m_movesLeft->setGeometry(MovesLeftGeometry);
    m_movesLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_movesLeft->setFont(fonts::system(13));
    QPalette palette = m_movesLeft->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    m_movesLeft->setPalette(palette);
}

void TForm1::setSolverTables(const QString &path)
{
    m_hintSearch->setTablesPath(path);
}

void TForm1::Hint1Click()
{
    if (!m_game.playing())
        return;
    m_game.hintRequested();
    const board::Board &board = m_game.board();
    if (!game::isSolvable(board)) {
        cancelHint();
        const auto [first, second] = game::tilesToSwap(board);
        showHintMessage(GameWords::unsolvableLines(first, second));
        return;
    }
    m_hintSearch->start(board);
    // a long search should not look like no answer
    m_movesLeft->setCaption(tr("Looking for the shortest way…"));
}

// The answer counts only for the board it was searched on, in the same game.
void TForm1::hintFound(const board::Board &searched, int click, int length)
{
    if (!m_game.playing() || searched != m_game.board())
        return;
    m_movesLeft->setCaption(QString());
    Changepos(std::uint8_t(click));
    if (m_game.playing())
        showMovesLeft(length - 1);
}

void TForm1::showHintMessage(const QStringList &lines)
{
    if (!m_hintDialog)
        m_hintDialog = new HintDialog(this);
    m_hintDialog->setLines(lines);
    m_hintDialog->exec();
}

// Nothing: the board changed since the last hint, and its count no longer holds.
void TForm1::showMovesLeft(std::optional<int> moves)
{
    const QString text = moves ? GameWords::movesLeftCaption(*moves) : QString();
    m_movesLeft->setCaption(text);
    m_movesLeft->setAccessibleName(text);
    m_client->setAccessibleDescription(text);
    Hint1->setStatusTip(text);
}

void TForm1::cancelHint()
{
    m_hintSearch->cancel();
    showMovesLeft(std::nullopt);
}
