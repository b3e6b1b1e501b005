// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/optionsmenu.h"

#include "grid/squaregrid.h"
#include "startup/startup.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace {

// A side's mnemonic is its last digit: 3 to 9, and 0 for 10.
QString sideCaption(int side)
{
    QString number = QString::number(side);
    number.insert(number.size() - 1, u'&');
    //: A board size in the Board Size menu: %1 is the side with its mnemonic, as in "&3".
    return QCoreApplication::translate("TForm1", "%1 x %2").arg(number).arg(side);
}

} // namespace

// The texts keep the main window's context, beside its other menu items.
OptionsMenu::OptionsMenu(QMenu *menu, const QString &folder, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_store(folder)
{
    m_options = m_store.load();
    const settings::Options kept = m_options;
    menu->addSeparator()->setObjectName(QStringLiteral("N4"));
    QMenu *const sizes = menu->addMenu(QCoreApplication::translate("TForm1", "Board Si&ze"));
    sizes->setObjectName(QStringLiteral("BoardSize1"));
    sizes->menuAction()->setObjectName(QStringLiteral("BoardSize1"));
    auto *const group = new QActionGroup(this);
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side) {
        QAction *const size = sizes->addAction(sideCaption(side));
        size->setObjectName(QStringLiteral("Size%1").arg(side));
        size->setCheckable(true);
        size->setChecked(side == kept.side);
        group->addAction(size);
        connect(size, &QAction::triggered, this, [this, side] {
            settings::Options chosen = options();
            chosen.side = side;
            change(chosen);
            Q_EMIT sideChosen(side);
        });
        m_sizes.push_back(size);
    }
    const auto switchOf = [this](bool settings::Options::*member, auto signal) {
        return [this, member, signal](bool on) {
            settings::Options chosen = options();
            chosen.*member = on;
            change(chosen);
            Q_EMIT(this->*signal)(on);
        };
    };
    connect(addSwitch(menu, QStringLiteral("SlideWholeLines1"),
                      QCoreApplication::translate("TForm1", "Slide Whole &Lines"),
                      kept.slideWholeLines),
            &QAction::toggled, this,
            switchOf(&settings::Options::slideWholeLines, &OptionsMenu::slideWholeLinesChanged));
    connect(addSwitch(menu, QStringLiteral("PicturesOnEveryTile1"),
                      QCoreApplication::translate("TForm1", "&Pictures on Every Tile"),
                      kept.picturesOnEveryTile),
            &QAction::toggled, this,
            switchOf(&settings::Options::picturesOnEveryTile,
                     &OptionsMenu::picturesOnEveryTileChanged));
    connect(
        addSwitch(menu, QStringLiteral("SolvableDealsOnly1"),
                  QCoreApplication::translate("TForm1", "Solvable &Deals Only"),
                  kept.solvableDealsOnly),
        &QAction::toggled, this,
        switchOf(&settings::Options::solvableDealsOnly, &OptionsMenu::solvableDealsOnlyChanged));
    connect(addSwitch(menu, QStringLiteral("AnimateSlides1"),
                      QCoreApplication::translate("TForm1", "&Animate Slides"), kept.animateSlides),
            &QAction::toggled, this,
            switchOf(&settings::Options::animateSlides, &OptionsMenu::animateSlidesChanged));
}

QAction *OptionsMenu::addSwitch(QMenu *menu, const QString &name, const QString &text, bool on)
{
    QAction *const action = menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

void OptionsMenu::setPlaying(bool playing)
{
    for (QAction *const size : m_sizes)
        size->setEnabled(!playing);
}

void OptionsMenu::keepWindow(QSize clientSize, bool maximized)
{
    settings::Options kept = options();
    kept.windowSize = clientSize;
    kept.windowMaximized = maximized;
    // kept on closing: a message then would hold the window open, and the size is no
    // choice worth one
    m_options = kept;
    m_store.change(kept);
}

// A change that cannot be written still holds for this game, and the player is told;
// the next change that can be written keeps it too.
void OptionsMenu::change(const settings::Options &options)
{
    m_options = options;
    const settings::SaveResult saved = m_store.change(options);
    if (saved.error.isEmpty())
        return;
    QMessageBox::warning(
        m_window, startup::applicationTitle(),
        //: %1 is the settings file, %2 why it could not be written.
        QCoreApplication::translate("TForm1", "The options could not be saved in %1 (%2).")
            .arg(m_store.filePath(), saved.error));
}
