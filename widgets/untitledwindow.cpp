// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/untitledwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef QUADRELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef QUADRELLE_HAVE_XCB
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}
#endif

// Writes WM_NAME and _NET_WM_NAME of the window's native window as empty texts.
void clearNativeTitle(QWidget *window)
{
#ifdef QUADRELLE_HAVE_XCB
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0,
                            nullptr);
    xcb_flush(connection);
#else
    Q_UNUSED(window)
#endif
}

// Sits on the window and clears its native title again whenever Qt may have
// written one.
class EmptyTitleKeeper : public QObject {
public:
    explicit EmptyTitleKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && m_window->windowTitle().isEmpty()) {
            switch (event->type()) {
            case QEvent::WinIdChange:
            case QEvent::WindowTitleChange:
            case QEvent::Show:
                clearNativeTitle(m_window);
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void keepTitleEmpty(QWidget *window)
{
    window->installEventFilter(new EmptyTitleKeeper(window));
    if (window->windowTitle().isEmpty())
        clearNativeTitle(window);
}
