// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/boardaccessible.h"
#include "app/boardclient.h"
#include "app/boardsentences.h"
#include "app/datafolders.h"
#include "app/gamewords.h"
#include "game/gamerules.h"
#include "picturesets/opendialog.h"
#include "picturesets/photoloader.h"
#include "picturesets/photopicture.h"
#include "resources/pictures.h"
#include "resources/rawpicture.h"
#include "sound/mediaplayer.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/windowtimer.h"

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr QSize ClientSize(323, 386);
constexpr int ToolBarHeight = 32;
constexpr int StatusBarHeight = 30;

using colours::Black;
using colours::Blue;
using colours::Grey;
using colours::White;

struct ButtonLayout {
    const char *name;
    int left;
    const char *hint;
    const char *glyph;
    int glyphImages;
};

constexpr ButtonLayout Buttons[] = {
    {"LoadBtn", 5, QT_TRANSLATE_NOOP("TForm1", "File Open"), Pictures::LoadBtnPixels, 1},
    {"StartBtn", 29, QT_TRANSLATE_NOOP("TForm1", "Game Start"), Pictures::StartBtnPixels, 2},
    {"GiveUpbtn", 53, QT_TRANSLATE_NOOP("TForm1", "Give Up"), Pictures::GiveUpBtnPixels, 2},
    {"ExitBtn", 77, QT_TRANSLATE_NOOP("TForm1", "Exit"), Pictures::ExitBtnPixels, 2},
};

ComponentKind kindOf(QObject *component)
{
    if (qobject_cast<Panel *>(component))
        return ComponentKind::Panel;
    if (qobject_cast<Image *>(component))
        return ComponentKind::Image;
    if (qobject_cast<Label *>(component))
        return ComponentKind::Label;
    return ComponentKind::Other;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_records(records::RecordStore::standardFolder())
{
    setObjectName(QStringLiteral("Form1"));
    //: The main window's title: a name, kept unless your script needs it written otherwise.
    setWindowTitle(tr("Tilorama 15"));

    boardaccessible::install();
    m_client = new BoardClient(this);
    m_client->setObjectName(QStringLiteral("Board"));
    //: What a screen reader calls the board.
    m_client->setAccessibleName(tr("Board"));
    m_client->setCellReader([this](int position) { return cellText(position); });
    m_client->setCountersReader(
        [this] { return BoardSentences::counters(Panel19->caption(), Panel20->caption()); });
    // the board takes the arrow keys while a game runs
    m_client->setFocusPolicy(Qt::StrongFocus);
    m_client->setAutoFillBackground(true);
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, Grey);
    m_client->setPalette(palette);
    m_client->setFont(fonts::system(17));
    setCentralWidget(m_client);

    createTiles(m_client);
    createStatusBar(m_client);
    MediaPlayer1 = own(new MediaPlayer(this), QStringLiteral("MediaPlayer1"));
    createToolBar(m_client);
    createMenu();
    Timer1 = own(new WindowTimer(this), QStringLiteral("Timer1"));
    OpenDialog1 = own(new OpenDialog(this), QStringLiteral("OpenDialog1"));
    //: Load's file type for photos and other pictures.
    OpenDialog1->addFilter({tr("Pictures"), photoPatterns().join(u' ')});
    setAcceptDrops(true);
    OpenDialog1->setBundledSetsFolder(datafolders::picturesFolder());
    m_photoLoader = new PhotoLoader(this);

    bindEvents();
    m_client->installEventFilter(this);
    resize(ClientSize.width(), ClientSize.height() + MainMenu1->sizeHint().height());
    alignBars();

    FormCreate();
}

TForm1::~TForm1() = default;

template <typename T> T *TForm1::own(T *component, const QString &name)
{
    component->setObjectName(name);
    m_components.push_back(component);
    return component;
}

void TForm1::createTiles(QWidget *client)
{
    for (int n = 1; n <= grid::Standard.cellCount(); ++n) {
        auto *panel = own(new Panel(client), QStringLiteral("Panel%1").arg(n));
        panel->resize(board::TileSize, board::TileSize);
        panel->setColor(White);

        auto *label = own(new Label(panel), QStringLiteral("Label%1").arg(n));
        label->setFont(fonts::gothicDigits(27, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Black);
        label->setPalette(palette);
        label->setCaption(QString::number(n));
        if (n <= 9)
            label->setGeometry(32, 26, 16, 27);
        else
            label->setGeometry(26, 26, 31, 27);
        label->setAlignment((n == grid::Standard.cellCount() ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignTop);

        // made after the label, so it lies above it and hides the number
        auto *image = own(new Image(panel), QStringLiteral("Image%1").arg(n));
        image->setGeometry(0, 0, board::TileSize, board::TileSize);

        // a click anywhere on a tile is one click on it; the gap tile takes none
        if (n < grid::Standard.cellCount()) {
            const auto click = [this, n] { PanelClick(n); };
            connect(panel, &Panel::clicked, this, click);
            connect(label, &Label::clicked, this, click);
            connect(image, &Image::clicked, this, click);
        }
    }
}

void TForm1::createStatusBar(QWidget *client)
{
    Panel17 = own(new Panel(client), QStringLiteral("Panel17"));
    m_client->setStatusBar(Panel17);
    Panel17->setFont(fonts::extraBoldMincho(17));
    Panel17->setFontColor(Blue);

    const auto field = [this](const QString &name, QRect geometry, const QString &caption) {
        auto *panel = own(new Panel(Panel17), name);
        panel->setGeometry(geometry);
        panel->setBevelOuter(Panel::Bevel::None);
        panel->setBevelInner(Panel::Bevel::Lowered);
        panel->setFont(fonts::gothic(17, true));
        panel->setFontColor(Blue);
        panel->setCaption(caption);
        return panel;
    };
    Panel19 = field(QStringLiteral("Panel19"), QRect(5, 3, 156, 24), GameWords::moveCaption(0));
    Panel20 = field(QStringLiteral("Panel20"), QRect(164, 3, 154, 24), GameWords::timeCaption(0));
}

void TForm1::createToolBar(QWidget *client)
{
    Panel18 = own(new Panel(client), QStringLiteral("Panel18"));
    m_client->setToolBar(Panel18);
    SpeedButton **const targets[] = {&LoadBtn, &StartBtn, &GiveUpbtn, &ExitBtn};
    for (std::size_t i = 0; i < std::size(Buttons); ++i) {
        const ButtonLayout &layout = Buttons[i];
        auto *button = own(new SpeedButton(Panel18), QString::fromLatin1(layout.name));
        button->setGeometry(layout.left, 4, 25, 25);
        button->setHint(tr(layout.hint));
        button->setGlyph(rawPicture(layout.glyph), layout.glyphImages);
        *targets[i] = button;
    }
}

void TForm1::createMenu()
{
    MainMenu1 = own(new QMenuBar(this), QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    const auto item = [this](QMenu *menu, const QString &name, const QString &caption) {
        return own(menu->addAction(caption), name);
    };
    File1 = own(new QMenu(tr("&File"), MainMenu1), QStringLiteral("File1"));
    MainMenu1->addMenu(File1);
    Load1 = item(File1, QStringLiteral("Load1"), tr("&Load"));
    own(File1->addSeparator(), QStringLiteral("N1"));
    Exit1 = item(File1, QStringLiteral("Exit1"), tr("E&xit"));
    Game1 = own(new QMenu(tr("&Game"), MainMenu1), QStringLiteral("Game1"));
    MainMenu1->addMenu(Game1);
    Start1 = item(Game1, QStringLiteral("Start1"), tr("&Start"));
    GiveUp2 = item(Game1, QStringLiteral("GiveUp2"), tr("&Give Up"));
    own(Game1->addSeparator(), QStringLiteral("N2"));
    Comment1 = item(Game1, QStringLiteral("Comment1"), tr("&Comment"));
    //: A command of its own on the menu bar, which shows the about box.
    About1 = own(MainMenu1->addAction(tr("&About")), QStringLiteral("About1"));
    createGameAids();
}

// Game items beyond the window's own, after a separator of their own.
void TForm1::createGameAids()
{
    Game1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Hint1 = Game1->addAction(tr("&Hint"));
    Hint1->setObjectName(QStringLiteral("Hint1"));
    Hint1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Hint1->setEnabled(false);
    Undo1 = Game1->addAction(tr("&Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Undo1->setEnabled(false);
    BestTimes1 = Game1->addAction(tr("&Best Times"));
    BestTimes1->setObjectName(QStringLiteral("BestTimes1"));
    createHintSearch();
}

void TForm1::bindEvents()
{
    connect(Panel17, &Panel::clicked, this, &TForm1::Panel17Click);
    LoadBtn->setCommand(Load1);
    StartBtn->setCommand(Start1);
    GiveUpbtn->setCommand(GiveUp2);
    ExitBtn->setCommand(Exit1);
    connect(Load1, &QAction::triggered, this, &TForm1::Load1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(GiveUp2, &QAction::triggered, this, &TForm1::GiveUp2Click);
    connect(Comment1, &QAction::triggered, this, &TForm1::Comment1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Hint1, &QAction::triggered, this, &TForm1::Hint1Click);
    connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
    connect(BestTimes1, &QAction::triggered, this, &TForm1::BestTimes1Click);
    connect(Timer1, &WindowTimer::timeout, this, &TForm1::Timer1Timer);
    connect(m_photoLoader, &PhotoLoader::loaded, this, &TForm1::showPhoto);
    connect(m_photoLoader, &PhotoLoader::failed, this, &TForm1::refusePhoto);
    connect(m_photoLoader, &PhotoLoader::loadingChanged, this, [this](bool loading) {
        if (loading)
            setCursor(Qt::BusyCursor);
        else
            unsetCursor();
    });
}

void TForm1::attachSecondaryWindows(WindowOnDemand<TAboutBox> aboutBox,
                                    WindowOnDemand<TForm2> form2, WindowOnDemand<TForm3> form3)
{
    AboutBox = std::move(aboutBox);
    Form2 = std::move(form2);
    Form3 = std::move(form3);
}

Panel *TForm1::tilePanel(int tile) const
{
    return static_cast<Panel *>(m_components.at(m_directory.panels.at(tile)));
}

Label *TForm1::tileLabel(int tile) const
{
    return static_cast<Label *>(m_components.at(m_directory.labels.at(tile)));
}

Image *TForm1::tileImage(int tile) const
{
    return static_cast<Image *>(m_components.at(m_directory.images.at(tile)));
}

void TForm1::buildTileDirectory()
{
    std::vector<ComponentKind> kinds;
    kinds.reserve(m_components.size());
    for (QObject *component : m_components)
        kinds.push_back(kindOf(component));
    m_directory = ::buildTileDirectory(kinds);
}

void TForm1::FormCreate()
{
    m_game.loaded();
    BaseName = QStringLiteral("hi");
    GiveUp2->setEnabled(false); // and with it the button that shares the action
    Timer1->setInterval(0);
    buildTileDirectory();
    Setpanel();
    // the preview's two seconds count from here, once every picture is loaded
    Timer1->setInterval(gamerules::PreviewInterval);
}

void TForm1::FormActivate()
{
    // The cue folder is looked up afresh each time, as the program may have moved.
    SoundDir = datafolders::soundFolder();
}

void TForm1::Sound(game::Cue cue)
{
    Sound(QString::fromLatin1(game::cueFileName(cue)));
}

void TForm1::Sound(const QString &name)
{
    Q_EMIT soundRequested(name);
    MediaPlayer1->setFileName(SoundDir + u'/' + name);
    if (MediaPlayer1->open())
        MediaPlayer1->play();
}

void TForm1::Exit1Click()
{
    close();
}

bool TForm1::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        alignBars();
    if (watched == m_client && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (boardKeyPressed(key->key()))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The tool bar keeps to the top edge and the status bar to the bottom edge; both
// span the width. The board stays where it is.
void TForm1::alignBars()
{
    const int width = m_client->width();
    Panel18->setGeometry(0, 0, width, ToolBarHeight);
    Panel17->setGeometry(0, m_client->height() - StatusBarHeight, width, StatusBarHeight);
}
