// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/optionstore.h"

#include <QObject>
#include <QSize>

#include <vector>

class QAction;
class QMenu;
class QWidget;

// The Game menu's choices kept from game to game: the Board Size submenu and four
// switches. They start as the options file has them and each change the player makes
// is written at once; the window is told what changed.
class OptionsMenu : public QObject {
    Q_OBJECT
public:
    // Adds its items to the end of menu; the options are read from folder.
    OptionsMenu(QMenu *menu, const QString &folder, QWidget *window);

    // As read, then as the player changed them, whether or not the change was written.
    const settings::Options &options() const { return m_options; }
    // The sizes cannot change while a game runs: the size actions are off meanwhile.
    void setPlaying(bool playing);
    // The main window as the player left it, kept with the options (written only when
    // it differs from the size kept); an empty size stands for the first one.
    void keepWindow(QSize clientSize, bool maximized);

Q_SIGNALS:
    void sideChosen(int side);
    void slideWholeLinesChanged(bool on);
    void picturesOnEveryTileChanged(bool on);
    void solvableDealsOnlyChanged(bool on);
    void animateSlidesChanged(bool on);

private:
    QAction *addSwitch(QMenu *menu, const QString &name, const QString &text, bool on);
    void change(const settings::Options &options);

    QWidget *m_window;
    settings::OptionStore m_store;
    settings::Options m_options;
    std::vector<QAction *> m_sizes;
};
