// Times the colour picker from outside, on the X display in $DISPLAY:
//   picker_probe OPENINGS escape|outside PAUSE_MS PROGRAM [ARGUMENT...]
// starts PROGRAM, waits for its main window (titled "Quillora") to be painted,
// then OPENINGS times: clicks the band 色环按钮4_1 through XTest, waits for the
// picker (the window titled "选择颜色") to grow to 150 x 300, closes it with
// Escape or with a click on the main window's empty background, waits until
// its window is destroyed, and pauses PAUSE_MS. It prints
//   before rss_kb=… windows=…
//   opening N created_ms mapped_ms painted_ms step1_ms … step6_ms configures gone_ms rss_kb
//   after rss_kb=… windows=…
// Times are milliseconds from the click (the XTest press and release sent
// together; the button acts on the release), except gone_ms, which counts
// from the Escape or the closing click:
//   created  the X server creates the picker's window
//   mapped   the X server maps it
//   painted  its top-left pixel reads the frame's colour (132, 197, 255) and
//            the pixel inside it the window's white, through a 2 x 2 GetImage
//            polled every 0.25 ms
//   stepK    the window reaches 25K x 50K (a ConfigureNotify): step6 is the
//            full 150 x 300
//   configures  the number of ConfigureNotify events of the opening
//   gone     the window is destroyed
// and the program's VmRSS once the picker is gone. In the first and last
// lines, rss_kb is its VmRSS after it has settled for a second, windows
// the number of windows in the X server's tree. Exit code 0, or 1 with a
// message when something did not happen in time; the program is stopped
// either way.
#include "bench/probe_process.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto start_limit = std::chrono::seconds(20);
constexpr auto step_limit = std::chrono::seconds(3);

// In client coordinates of the main window: a point inside the gold band,
// which shows once the first frame is on the screen (as in bench/startup),
// the middle of the band 色环按钮4_1 (110..129, 50..109) and the empty
// background above the tab control's right end.
constexpr int painted_x = 250, painted_y = 52;
constexpr long gold = 0xFFFF00;
constexpr int band_x = 119, band_y = 79;
constexpr int background_x = 300, background_y = 20;

constexpr long frame_rgb = 0x84C5FF;  // ColourRef 0xFFC584
constexpr long white_rgb = 0xFFFFFF;
constexpr int full_width = 150, full_height = 300;

double ms_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Probe {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t net_wm_name = XCB_NONE;
    xcb_atom_t utf8_string = XCB_NONE;
    pid_t pid = 0;

    // The opening being timed.
    xcb_window_t picker = XCB_NONE;
    std::set<xcb_window_t> not_picker;  // override-redirect windows of another title
    Clock::time_point click;
    std::optional<Clock::time_point> mapped, painted, destroyed;
    bool picker_gone = false;
    // What happened to each override-redirect window made since the click,
    // before it is known which one is the picker.
    struct Story {
        std::optional<Clock::time_point> created;
        std::array<std::optional<Clock::time_point>, 6> steps;
        int configures = 0;
    };
    std::map<xcb_window_t, Story> stories;

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return result;
    }

    std::string title(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, net_wm_name, utf8_string, 0, 256), nullptr);
        std::string text;
        if (reply)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return text;
    }

    // A viewable window titled TITLE among the root's children and
    // grandchildren (a window manager puts the client inside its frame).
    xcb_window_t find_titled(const std::string& wanted, xcb_window_t parent, int depth)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr);
        if (!tree)
            return XCB_NONE;
        xcb_window_t found = XCB_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            if (title(children[i]) == wanted)
                found = children[i];
            else if (depth > 1)
                found = find_titled(wanted, children[i], depth - 1);
        }
        std::free(tree);
        return found;
    }

    int window_count(xcb_window_t parent)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr);
        if (!tree)
            return 0;
        int count = 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            count += 1 + window_count(children[i]);
        std::free(tree);
        return count;
    }

    // Colours as 0xRRGGBB of the pixels (x, y) and (x + 1, y + 1), or -1 when
    // they cannot be read (the window unmapped). At depth 24 a ZPixmap pixel
    // comes as 32 bits, blue in the lowest byte; a row is 8 bytes.
    std::pair<long, long> corner_pixels(xcb_window_t window, int x, int y)
    {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(x), int16_t(y), 2, 2, ~0u),
            nullptr);
        std::pair<long, long> colours{-1, -1};
        if (reply && xcb_get_image_data_length(reply) >= 16) {
            const uint8_t* data = xcb_get_image_data(reply);
            const int row = xcb_get_image_data_length(reply) / 2;
            auto rgb = [](const uint8_t* p) { return long(p[2]) << 16 | long(p[1]) << 8 | p[0]; };
            colours = {rgb(data), rgb(data + row + 4)};
        }
        std::free(reply);
        return colours;
    }

    void fake(uint8_t type, uint8_t detail, int x = 0, int y = 0)
    {
        xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
    }

    // Handles one event of the root's substructure: the picker's creation,
    // map, sizes and destruction, stamped with the time it is read.
    void handle(xcb_generic_event_t* event)
    {
        const Clock::time_point now = Clock::now();
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // The picker bypasses the window manager; its title is set
            // after it is made, so it is checked at the map.
            if (create->override_redirect && create->parent == root)
                stories[create->window].created = now;
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->override_redirect && picker == XCB_NONE && !not_picker.count(map->window)) {
                if (title(map->window) == "选择颜色") {
                    picker = map->window;
                    mapped = now;
                } else {
                    not_picker.insert(map->window);
                }
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            // Sizes can come before the map, while the picker is not yet known.
            if (!configure->override_redirect || (picker != XCB_NONE && configure->window != picker))
                break;
            Story& story = stories[configure->window];
            ++story.configures;
            for (int k = 1; k <= 6; ++k)
                if (configure->width == 25 * k && configure->height == 50 * k && !story.steps[std::size_t(k - 1)])
                    story.steps[std::size_t(k - 1)] = now;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto* destroy = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
            if (picker != XCB_NONE && destroy->window == picker) {
                destroyed = now;
                picker_gone = true;
            }
            not_picker.erase(destroy->window);
            break;
        }
        }
        std::free(event);
    }

    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            handle(event);
    }

    // Waits for events until DONE holds or LIMIT has passed since FROM.
    template <typename Done>
    bool wait_for(Done done, Clock::time_point from, Clock::duration limit)
    {
        pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
        drain();
        while (!done()) {
            if (Clock::now() - from > limit)
                return false;
            poll(&watch, 1, 5);
            drain();
        }
        return true;
    }

    void reset_opening()
    {
        picker = XCB_NONE;
        mapped.reset();
        painted.reset();
        destroyed.reset();
        picker_gone = false;
        stories.clear();
    }
};

xcb_keycode_t keycode_of(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (reply) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        for (int i = 0; i < count * reply->keysyms_per_keycode && found == 0; ++i)
            if (keysyms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
    }
    std::free(reply);
    return found;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 5 || (std::strcmp(argv[2], "escape") != 0 && std::strcmp(argv[2], "outside") != 0)) {
        std::fprintf(stderr, "usage: picker_probe OPENINGS escape|outside PAUSE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int openings = std::atoi(argv[1]);
    const bool by_escape = std::strcmp(argv[2], "escape") == 0;
    const auto pause = std::chrono::milliseconds(std::atoi(argv[3]));

    Probe probe;
    probe.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(probe.connection)) {
        std::fprintf(stderr, "picker_probe: cannot open the display\n");
        return 2;
    }
    xcb_connection_t* const connection = probe.connection;
    probe.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection, &xcb_test_id);
    if (!xtest || !xtest->present) {
        std::fprintf(stderr, "picker_probe: the X server has no XTEST extension\n");
        return 2;
    }
    probe.net_wm_name = probe.atom("_NET_WM_NAME");
    probe.utf8_string = probe.atom("UTF8_STRING");
    const xcb_keycode_t escape = keycode_of(connection, 0xFF1B);
    if (escape == 0) {
        std::fprintf(stderr, "picker_probe: no key gives Escape\n");
        return 2;
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, probe.root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "picker_probe: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    if (posix_spawn(&probe.pid, argv[4], nullptr, nullptr, argv + 4, environ) != 0) {
        std::perror("picker_probe: posix_spawn");
        return 2;
    }
    const pid_t pid = probe.pid;

    // The main window, found by its title, then painted.
    xcb_window_t main_window = XCB_NONE;
    while (main_window == XCB_NONE) {
        if (Clock::now() - start > start_limit)
            return give_up(pid, "no window titled Quillora was shown in time");
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "picker_probe: the program ended before showing its window\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        probe.drain();
        main_window = probe.find_titled("Quillora", probe.root, 2);
    }
    while (probe.corner_pixels(main_window, painted_x, painted_y).first != gold) {
        if (Clock::now() - start > start_limit)
            return give_up(pid, "the main window was not painted in time");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, main_window, probe.root, 0, 0), nullptr);
    if (!origin)
        return give_up(pid, "the main window vanished");
    const int left = origin->dst_x, top = origin->dst_y;
    std::free(origin);

    // Settled: whatever the start left to do is done.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    probe.drain();
    std::printf("before rss_kb=%ld windows=%d\n", vm_rss_kb(pid), probe.window_count(probe.root));
    std::fflush(stdout);

    probe.fake(XCB_MOTION_NOTIFY, 0, left + band_x, top + band_y);
    xcb_flush(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    for (int opening = 1; opening <= openings; ++opening) {
        probe.drain();
        probe.reset_opening();
        // The pointer goes back to the band (a closing click moved it).
        probe.fake(XCB_MOTION_NOTIFY, 0, left + band_x, top + band_y);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // a round trip
        probe.click = Clock::now();
        probe.fake(XCB_BUTTON_PRESS, 1);
        probe.fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection);

        if (!probe.wait_for([&] { return probe.picker != XCB_NONE; }, probe.click, step_limit))
            return give_up(pid, "opening " + std::to_string(opening) + ": no picker was mapped in time");

        // Its first frame, polled through GetImage.
        for (;;) {
            const auto [corner, inside] = probe.corner_pixels(probe.picker, 0, 0);
            const Clock::time_point now = Clock::now();
            probe.drain();
            if (corner == frame_rgb && inside == white_rgb) {
                probe.painted = now;
                break;
            }
            if (probe.picker_gone)
                return give_up(pid, "opening " + std::to_string(opening) + ": the picker closed unpainted");
            if (now - probe.click > step_limit)
                return give_up(pid, "opening " + std::to_string(opening) + ": the picker was not painted in time");
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }

        if (!probe.wait_for([&] { return probe.stories[probe.picker].steps[5].has_value() || probe.picker_gone; },
                            probe.click, step_limit) ||
            probe.picker_gone)
            return give_up(pid, "opening " + std::to_string(opening) + ": the picker did not grow to 150x300");

        // Escape goes to the window with the input focus: the picker takes
        // it when it is activated, shortly after its map.
        if (by_escape) {
            const Clock::time_point asked = Clock::now();
            for (;;) {
                xcb_get_input_focus_reply_t* focus =
                    xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
                const bool focused = focus && focus->focus == probe.picker;
                std::free(focus);
                if (focused)
                    break;
                if (Clock::now() - asked > step_limit)
                    return give_up(pid, "opening " + std::to_string(opening) + ": the picker never had the focus");
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        const Clock::time_point closing = Clock::now();
        if (by_escape) {
            probe.fake(XCB_KEY_PRESS, escape);
            probe.fake(XCB_KEY_RELEASE, escape);
        } else {
            probe.fake(XCB_MOTION_NOTIFY, 0, left + background_x, top + background_y);
            probe.fake(XCB_BUTTON_PRESS, 1);
            probe.fake(XCB_BUTTON_RELEASE, 1);
        }
        xcb_flush(connection);
        if (!probe.wait_for([&] { return probe.picker_gone; }, closing, step_limit))
            return give_up(pid, "opening " + std::to_string(opening) + ": the picker did not close");

        const Probe::Story& story = probe.stories[probe.picker];
        std::printf("opening %d %.2f %.2f %.2f", opening,
                    story.created ? ms_between(probe.click, *story.created) : -1.0,
                    ms_between(probe.click, *probe.mapped), ms_between(probe.click, *probe.painted));
        for (const auto& step : story.steps)
            std::printf(" %.2f", step ? ms_between(probe.click, *step) : -1.0);
        std::printf(" %d %.2f %ld\n", story.configures, ms_between(closing, *probe.destroyed), vm_rss_kb(pid));
        std::fflush(stdout);
        std::this_thread::sleep_for(pause);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    probe.drain();
    std::printf("after rss_kb=%ld windows=%d\n", vm_rss_kb(pid), probe.window_count(probe.root));
    stop(pid);
    xcb_disconnect(connection);
    return 0;
}
