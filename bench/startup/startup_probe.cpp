// Times a program's start from outside, on the X display in $DISPLAY:
//   startup_probe X Y RRGGBB IDLE_SECONDS PROGRAM [ARGUMENT...]
// starts PROGRAM and prints one line
//   map_ms=… paint_ms=… cpu_ms=… rss_kb=… idle_ticks=…
// map_ms: from just before the start to the X server mapping the first
// top-level window; paint_ms: to the pixel (X, Y) of that window showing the
// colour RRGGBB; cpu_ms: the CPU time all the program's threads had used by
// then (from /proc/PID/task/*/schedstat, which counts in nanoseconds, so it
// barely depends on what else runs); rss_kb: VmRSS of the process at that
// moment; idle_ticks: the
// user and system CPU ticks it spends in IDLE_SECONDS after one more second
// of settling (-1 when IDLE_SECONDS is 0). Then it stops the program.
// Exit code 0, or 1 with a message when the program did not show in time.
#include "bench/probe_process.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto time_limit = std::chrono::seconds(20);

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Nanoseconds on a CPU, summed over the process's threads.
double cpu_ms(pid_t pid)
{
    long long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long on_cpu = 0;
        if (schedstat >> on_cpu)
            total += on_cpu;
    }
    return double(total) / 1e6;
}

// utime + stime, fields 14 and 15 of /proc/PID/stat, counted after the
// command name's closing parenthesis (the name may hold blanks).
long cpu_ticks(pid_t pid)
{
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14)
            utime = std::stol(field);
        if (number == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// The pixel's colour as 0xRRGGBB, or -1 when it cannot be read. At depth 24
// a ZPixmap pixel comes as 32 bits, blue in the lowest byte.
long pixel_at(xcb_connection_t* connection, xcb_window_t window, int x, int y)
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u), nullptr);
    long colour = -1;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        const uint8_t* data = xcb_get_image_data(reply);
        colour = long(data[2]) << 16 | long(data[1]) << 8 | data[0];
    }
    std::free(reply);
    return colour;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: startup_probe X Y RRGGBB IDLE_SECONDS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const long wanted = std::strtol(argv[3], nullptr, 16);
    const int idle_seconds = std::atoi(argv[4]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server has taken the mask before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "startup_probe: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[5], nullptr, nullptr, argv + 5, environ) != 0) {
        std::perror("startup_probe: posix_spawn");
        return 2;
    }

    // The first top-level window mapped. Override-redirect windows (tooltips,
    // pop-ups) are not the main window.
    xcb_window_t window = XCB_NONE;
    double map_ms = 0;
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (window == XCB_NONE) {
        if (Clock::now() - start > time_limit)
            return give_up(pid, "no window was mapped in time");
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: the program ended before showing a window\n");
            return 1;
        }
        poll(&watch, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && window == XCB_NONE) {
                    window = map->window;
                    map_ms = ms_since(start);
                }
            }
            std::free(event);
        }
    }

    // Painted: the pixel turns to the wanted colour. Polled every 0.25 ms; a
    // one-pixel GetImage is one short round trip.
    double paint_ms = 0;
    for (;;) {
        if (pixel_at(connection, window, x, y) == wanted) {
            paint_ms = ms_since(start);
            break;
        }
        if (Clock::now() - start > time_limit)
            return give_up(pid, "the window did not show the colour in time");
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    const double used_ms = cpu_ms(pid);
    const long rss_kb = vm_rss_kb(pid);

    long idle_ticks = -1;
    if (idle_seconds > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long before = cpu_ticks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
        idle_ticks = cpu_ticks(pid) - before;
    }

    std::printf("map_ms=%.2f paint_ms=%.2f cpu_ms=%.2f rss_kb=%ld idle_ticks=%ld\n", map_ms, paint_ms, used_ms, rss_kb,
                idle_ticks);
    stop(pid);
    xcb_disconnect(connection);
    return 0;
}
