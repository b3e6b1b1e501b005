// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbar.h"

#include "resources/pictures.h"
#include "resources/rawpicture.h"
#include "screenreader/boardclient.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"

#include <QCoreApplication>

namespace {

// Builds the tool bar's panel and its four buttons from a constant table, one row a button. The
// constructor walks the table, and setCommands() then ties each button to an action, until which
// the buttons have none from this class. Qt's parent links own the panel and the buttons.
struct ButtonLayout {
    const char *name;
    int left;
    const char *hint;
    const char *glyph;
    int glyphImages;
};

// The hints keep the main window's context, where the translations have them.
constexpr ButtonLayout Buttons[] = {
    {"LoadBtn", 5, QT_TRANSLATE_NOOP("TForm1", "File Open"), Pictures::LoadBtnPixels, 1},
    {"StartBtn", 29, QT_TRANSLATE_NOOP("TForm1", "Game Start"), Pictures::StartBtnPixels, 2},
    {"GiveUpbtn", 53, QT_TRANSLATE_NOOP("TForm1", "Give Up"), Pictures::GiveUpBtnPixels, 2},
    {"ExitBtn", 77, QT_TRANSLATE_NOOP("TForm1", "Exit"), Pictures::ExitBtnPixels, 2},
};

} // namespace

ToolBar::ToolBar(BoardClient *client)
    : QObject(client)
    , Panel18(new Panel(client))
{
    Panel18->setObjectName(QStringLiteral("Panel18"));
    client->setToolBar(Panel18);
    // Matched to the rows of Buttons by index, so both lists must keep the same order and length;
    // otherwise a member would point at another row's button.
    SpeedButton **const targets[] = {&LoadBtn, &StartBtn, &GiveUpbtn, &ExitBtn};
    for (std::size_t i = 0; i < std::size(Buttons); ++i) {
        const ButtonLayout &layout = Buttons[i];
        auto *button = new SpeedButton(Panel18);
        button->setObjectName(QString::fromLatin1(layout.name));
        // Lefts are 24 apart and buttons 25 wide, so neighbours share a pixel column: the first
        // covers 5 to 29 and the second starts at 29.
        button->setGeometry(layout.left, 4, 25, 25);
        // QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens here, once,
        // with the translators installed by then.
        button->setHint(QCoreApplication::translate("TForm1", layout.hint));
        button->setGlyph(rawPicture(layout.glyph), layout.glyphImages);
        *targets[i] = button;
    }
}

QObjectList ToolBar::components() const
{
    return {Panel18, LoadBtn, StartBtn, GiveUpbtn, ExitBtn};
}

void ToolBar::setCommands(QAction *load, QAction *start, QAction *giveUp, QAction *exit)
{
    LoadBtn->setCommand(load);
    StartBtn->setCommand(start);
    GiveUpbtn->setCommand(giveUp);
    ExitBtn->setCommand(exit);
}
