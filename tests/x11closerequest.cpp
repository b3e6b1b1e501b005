// SPDX-License-Identifier: GPL-3.0-or-later
// An X client for the end-to-end tests: waits for a window to be mapped, or asks it
// to close as a frame's close box does (a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW) and waits for it to be unmapped. Each wait is for the window's
// own MapNotify or UnmapNotify, bounded by a limit.
//   x11closerequest mapped WINDOW [LIMIT_MS]   exits 0 once WINDOW is mapped
//   x11closerequest close WINDOW [LIMIT_MS]    exits 0 once WINDOW is unmapped or gone
// Exits 1 when the limit passes first, 2 on a usage or connection error.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultLimitMs = 10000;

struct Free {
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

struct Disconnect {
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window exists and whether it is mapped (under a window manager its
// frame may still be on its way); false for both when it does not exist.
struct MapState {
    bool exists = false;
    bool mapped = false;
};

MapState mapState(xcb_connection_t *connection, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!reply)
        return {};
    return {true, reply->map_state != XCB_MAP_STATE_UNMAPPED};
}

// Sends the close request as a window manager does: to the window itself, with no
// event mask, so only its owner gets it.
void requestClose(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// Waits for the window's next event of the wanted kind (XCB_MAP_NOTIFY or
// XCB_UNMAP_NOTIFY; a DestroyNotify counts as an unmap) until the deadline.
bool awaitNotify(xcb_connection_t *connection, xcb_window_t window, uint8_t wanted,
                 Clock::time_point deadline)
{
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && wanted == XCB_MAP_NOTIFY &&
                reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->window == window)
                return true;
            if (type == XCB_UNMAP_NOTIFY && wanted == XCB_UNMAP_NOTIFY &&
                reinterpret_cast<const xcb_unmap_notify_event_t *>(event.get())->window == window)
                return true;
            if (type == XCB_DESTROY_NOTIFY && wanted == XCB_UNMAP_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        poll(&descriptor, 1, static_cast<int>(left));
    }
}

int usage()
{
    std::fputs("usage: x11closerequest mapped|close WINDOW [LIMIT_MS]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4)
        return usage();
    const std::string_view command = argv[1];
    if (command != "mapped" && command != "close")
        return usage();
    char *end = nullptr;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], &end, 0));
    if (*end != '\0' || window == 0)
        return usage();
    const int limitMs = argc == 4 ? std::atoi(argv[3]) : DefaultLimitMs;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);

    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        std::fputs("x11closerequest: cannot connect to the display\n", stderr);
        return 2;
    }
    // The events are selected before the state is read, so no change between the two
    // goes unseen.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), window, XCB_CW_EVENT_MASK, &mask);
    const MapState state = mapState(connection.get(), window);
    if (!state.exists) {
        std::fprintf(stderr, "x11closerequest: no window 0x%x\n", window);
        return 1;
    }

    if (command == "mapped") {
        if (state.mapped || awaitNotify(connection.get(), window, XCB_MAP_NOTIFY, deadline))
            return 0;
        std::fprintf(stderr, "x11closerequest: window 0x%x not mapped within %d ms\n", window,
                     limitMs);
        return 1;
    }
    if (!state.mapped) {
        std::fprintf(stderr, "x11closerequest: window 0x%x is not mapped\n", window);
        return 1;
    }
    requestClose(connection.get(), window);
    if (awaitNotify(connection.get(), window, XCB_UNMAP_NOTIFY, deadline))
        return 0;
    std::fprintf(stderr,
                 "x11closerequest: window 0x%x still mapped %d ms after the close request\n",
                 window, limitMs);
    return 1;
}
