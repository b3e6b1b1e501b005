// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/startup.h"

#include "resources/iconsizes.h"
#include "resources/rawpicture.h"
#include "sound/mediaplayer.h"
#include "startup/datafolders.h"
#include "startup/desktopscale.h"
#include "widgets/fonts.h"
#include "widgets/windowplacement.h"

#include "config-quadrelle.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace startup {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString message;
};

QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

QByteArray shownVariable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? '"' + qgetenv(name) + '"' : QByteArray("unset");
}

// Waits for the window's first paint, then does its job from the event loop, after
// the painted frame has gone to the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget &window, std::function<void()> job)
        : QObject(&window)
        , m_job(std::move(job))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_job();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

} // namespace

void preparePlatform()
{
    desktopscale::apply();
    // The instance part of WM_CLASS, which the menu entry's StartupWMClass names; a
    // user's own RESOURCE_NAME or -name wins.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", config::ApplicationId);
}

PlatformOpening::PlatformOpening()
    : m_previous(qInstallMessageHandler(&PlatformOpening::hold))
{}

PlatformOpening::~PlatformOpening()
{
    replay();
}

void PlatformOpening::replay()
{
    if (!m_previous)
        return;
    qInstallMessageHandler(m_previous);
    m_previous = nullptr;
    for (const HeldMessage &held : std::as_const(heldMessages()))
        qt_message_output(held.type, QMessageLogContext(), held.message);
    heldMessages().clear();
}

void PlatformOpening::hold(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, message});
        return;
    }
    // Qt's own account runs over several lines and ends in an abort; neither helps.
    std::fprintf(stderr, "quadrelle: cannot open a display (DISPLAY %s, WAYLAND_DISPLAY %s)\n",
                 shownVariable("DISPLAY").constData(),
                 shownVariable("WAYLAND_DISPLAY").constData());
    std::_Exit(EXIT_FAILURE);
}

QString applicationTitle()
{
    //: The name the desktop lists the program under; the title of its message boxes.
    return QCoreApplication::translate("Startup", "Quadrelle 15 Puzzle");
}

void configureApplication(QApplication &application)
{
    // No display name: Qt would append it to every window title.
    application.setApplicationName(QString::fromUtf8(ApplicationTitle));
    application.setApplicationVersion(QString::fromLatin1(config::Version));
    application.setDesktopFileName(QString::fromLatin1(config::ApplicationId));
    fonts::installSubstitutes();
}

void centreOnScreen(QWidget &window)
{
    new FrameCentring(&window);
}

QIcon applicationIcon()
{
    // Kept as the resource's own unpremultiplied pixels, which is what X11 takes: no
    // copy is made for the icon, nor converted back when the window sends it.
    QIcon icon;
    for (const int size : IconSizes::Sizes)
        icon.addPixmap(QPixmap::fromImage(
            rawPicture(QStringLiteral(":/appicon/%1.argb").arg(size).toLatin1().constData()),
            Qt::NoFormatConversion));
    return icon;
}

void finishAfterFirstPaint(QWidget &mainWindow)
{
    auto *const player = mainWindow.findChild<MediaPlayer *>(QStringLiteral("MediaPlayer1"),
                                                             Qt::FindDirectChildrenOnly);
    new FirstPaintWatcher(mainWindow, [player] {
        QApplication::setWindowIcon(applicationIcon());
        if (player)
            player->loadBackend(datafolders::cuePlayerPlugin());
    });
}

} // namespace startup
