// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: forks each program in turn, interleaved round by round, and
// times it from the fork to the MapNotify of its top-level window, which the X server
// (a private Xvfb without a window manager) reports to a client watching the root
// window's substructure. Right after the map it reads the program's peak resident
// memory (VmHWM), and again once the program has settled.
//   startupbench FOLDER ROUNDS SETTLE_MS NAME=PROGRAM...
// Every program starts in FOLDER; the first round is a warm-up and not counted.
#include "benchstats.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(10);
constexpr auto ExitTimeout = std::chrono::seconds(5);

struct Program {
    std::string name;
    std::string path;
    std::vector<double> mapMs;
    std::vector<double> mapKb;
    std::vector<double> settledKb;
};

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "startupbench: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

using benchstats::median;

std::optional<double> peakKb(pid_t pid)
{
    return benchstats::statusKilobytes("VmHWM:", std::to_string(pid));
}

class Display {
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            die("cannot connect to the X server named by DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // True once a top-level window is mapped, false when the deadline passes first.
    bool waitForMap(Clock::time_point deadline)
    {
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    reinterpret_cast<xcb_map_notify_event_t *>(event)->event == m_root;
                std::free(event);
                if (mapped)
                    return true;
            }
            if (xcb_connection_has_error(m_connection))
                die("lost the X server");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(left.count()));
        }
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

pid_t launch(const std::string &folder, const std::string &path)
{
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + ExitTimeout;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        usleep(1000);
    }
}

void runOnce(Display &display, const std::string &folder, int settleMs, Program &program,
             bool counted)
{
    const auto start = Clock::now();
    const pid_t pid = launch(folder, program.path);
    if (!display.waitForMap(start + MapTimeout)) {
        stop(pid);
        die(program.name + ": no window mapped within 10 s");
    }
    const auto mapped = Clock::now();
    const std::optional<double> atMap = peakKb(pid);
    usleep(useconds_t(settleMs) * 1000);
    const std::optional<double> settled = peakKb(pid);
    stop(pid);
    if (!atMap || !settled)
        die(program.name + ": ended before it could be measured");
    if (!counted)
        return;
    program.mapMs.push_back(std::chrono::duration<double, std::milli>(mapped - start).count());
    program.mapKb.push_back(*atMap);
    program.settledKb.push_back(*settled);
}

void report(const Program &p)
{
    const auto [min, max] = std::minmax_element(p.mapMs.begin(), p.mapMs.end());
    std::printf("%-12s runs %zu  map median %6.1f ms  min %6.1f  max %6.1f   VmHWM at map %5.1f MB"
                "  settled %5.1f MB\n",
                p.name.c_str(), p.mapMs.size(), median(p.mapMs), *min, *max, median(p.mapKb) / 1024,
                median(p.settledKb) / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fputs("usage: startupbench FOLDER ROUNDS SETTLE_MS NAME=PROGRAM...\n", stderr);
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    const int rounds = std::atoi(argv[2]);
    const int settleMs = std::atoi(argv[3]);
    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos)
            die("expected NAME=PROGRAM, got " + argument);
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}, {}});
    }
    if (rounds < 1 || settleMs < 0)
        die("ROUNDS must be at least 1 and SETTLE_MS not negative");

    Display display;
    for (int round = 0; round <= rounds; ++round) {
        for (Program &program : programs)
            runOnce(display, folder, settleMs, program, round > 0);
    }
    for (const Program &program : programs)
        report(program);
    const Program &first = programs.front();
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Program &other = programs[i];
        std::printf("%s / %s: map time %.2fx, VmHWM at map %.2fx, settled %.2fx\n",
                    other.name.c_str(), first.name.c_str(),
                    median(other.mapMs) / median(first.mapMs),
                    median(other.mapKb) / median(first.mapKb),
                    median(other.settledKb) / median(first.settledKb));
    }
    return EXIT_SUCCESS;
}
