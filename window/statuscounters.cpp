// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/statuscounters.h"

#include "screenreader/boardclient.h"
#include "screenreader/boardsentences.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"
#include "window/gamewords.h"

namespace {

// The fields' margins on the strip: the outer ones and the one between them.
constexpr int Margin = 5;
// At the first size the clock's left edge is 5 + 156 + 3 = 164, as in the constructor's
// rectangles.
constexpr int Between = 3;

QColor colourOf(gamerules::ClockColour colour)
{
    switch (colour) {
    case gamerules::ClockColour::Green:
        return colours::Green;
    case gamerules::ClockColour::Yellow:
        return colours::Yellow;
    case gamerules::ClockColour::Red:
        return colours::Red;
    }
    // Reached only by a value outside the three enumerators; green is also the colour a game
    // starts with.
    return colours::Green;
}

} // namespace

// The client owns the strip and the strip owns both fields through Qt's parent links, so the three
// pointers here are never deleted by this class.
StatusCounters::StatusCounters(BoardClient *client)
    : QObject(client)
    , Panel17(new Panel(client))
{
    Panel17->setObjectName(QStringLiteral("Panel17"));
    client->setStatusBar(Panel17);
    Panel17->setFont(fonts::extraBoldMincho(17));
    Panel17->setFontColor(colours::Blue);
    // Signal joined to signal: only the strip's own clicks are passed on, as neither field is
    // connected.
    connect(Panel17, &Panel::clicked, this, &StatusCounters::stripClicked);

    // Makes a counter as a child of the strip, so its rectangle is measured from the strip's
    // corner and moves along with it.
    const auto field = [this](const QString &name, QRect geometry, const QString &caption) {
        auto *panel = new Panel(Panel17);
        panel->setObjectName(name);
        panel->setGeometry(geometry);
        panel->setBevelOuter(Panel::Bevel::None);
        panel->setBevelInner(Panel::Bevel::Lowered);
        panel->setFont(fonts::gothic(17, true));
        panel->setFontColor(colours::Blue);
        panel->setCaption(caption);
        return panel;
    };
    // Only the top and height of these rectangles last: setGeometry() works out left and width
    // again from the strip.
    Panel19 = field(QStringLiteral("Panel19"), QRect(5, 3, 156, 24), GameWords::moveCaption(0));
    Panel20 = field(QStringLiteral("Panel20"), QRect(164, 3, 154, 24), GameWords::timeCaption(0));
}

// The move counter keeps the two pixels it has more than the clock at the first size.
void StatusCounters::setGeometry(const QRect &strip)
{
    Panel17->setGeometry(strip);
    // For a strip 323 wide, room is 310, the move counter gets 312 / 2 = 156 and the clock the
    // remaining 154. An odd room of 311 gives 156 and 155: the clock takes what is left, so
    // rounding loses no pixel.
    const int room = strip.width() - 2 * Margin - Between;
    const int moves = (room + 2) / 2;
    Panel19->setGeometry(Margin, Panel19->y(), moves, Panel19->height());
    Panel20->setGeometry(Margin + moves + Between, Panel20->y(), room - moves, Panel20->height());
}

QObjectList StatusCounters::components() const
{
    return {Panel17, Panel19, Panel20};
}

// Built from the captions on display, so the spoken text follows whichever method wrote them last.
QString StatusCounters::spoken() const
{
    return BoardSentences::counters(Panel19->caption(), Panel20->caption());
}

// The move counter keeps its colour here: blue from the constructor until showStart() turns it
// black, or whatever show() put back.
void StatusCounters::showPreview(std::int16_t moves, std::int32_t seconds)
{
    Panel20->setFontColor(colours::Blue);
    Panel20->setCaption(GameWords::timeCaption(seconds));
    Panel19->setCaption(GameWords::moveCaption(moves));
}

void StatusCounters::showStart()
{
    Panel19->setFontColor(colours::Black);
    Panel19->setCaption(GameWords::moveCaption(0));
    Panel20->setFontColor(colours::Green);
    Panel20->setCaption(GameWords::timeCaption(0));
}

void StatusCounters::showTime(std::int32_t seconds, gamerules::ClockColour colour)
{
    Panel20->setFontColor(colourOf(colour));
    Panel20->setCaption(GameWords::timeCaption(seconds));
}

// Changes the text alone; the black set by showStart() stays through the game.
void StatusCounters::showMoves(std::int16_t moves)
{
    Panel19->setCaption(GameWords::moveCaption(moves));
}

// The values follow the order of Shown's members. Both captions are strings and both colours
// QColor, so swapping the counters would still compile.
StatusCounters::Shown StatusCounters::shown() const
{
    return {Panel19->caption(), Panel19->fontColor(), Panel20->caption(), Panel20->fontColor()};
}

// Writes both colours as well as both captions, since showPreview() and showTime() may have
// changed the clock's colour in between.
void StatusCounters::show(const Shown &shown)
{
    Panel19->setCaption(shown.moves);
    Panel19->setFontColor(shown.movesColour);
    Panel20->setCaption(shown.time);
    Panel20->setFontColor(shown.timeColour);
}
