// Quillora: the colour bands of a resistor into its resistance and tolerance,
// and back. `quillora --tools` opens 工具箱 at start as well. `quillora
// COMMAND …` (cli/run_command.h) answers on the terminal instead, before
// any window or display is touched. The window
// always ends with exit code 0, also when SIGTERM or SIGINT ends it, which
// it takes as its own quit (app/keeping_at_the_end.h).
#include "app/font_configuration.h"
#include "app/keeping_at_the_end.h"
#include "app/main_window.h"
#include "app/startup_defaults.h"
#include "app/toolbox_opening.h"
#include "app/translation.h"
#include "cli/run_command.h"
#include "core/markings/app_state.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <string_view>
#include <vector>

namespace {

// Runs release_shared_state once, whichever way the program ends: the main
// window closed from its title bar or 关闭 clicked (both end the event loop).
struct ReleaseAtExit {
    AppState& state;
    ~ReleaseAtExit() { release_shared_state(state); }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && names_a_command(argv[1])) {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        return run_command(args, std::cout, std::cerr);
    }
    apply_startup_defaults();
    AppState state;
    ReleaseAtExit release{state};

    // Qt spends the time meanwhile connecting to the display.
    std::jthread font_configuration = read_font_configuration();
    QApplication application(argc, argv);
    font_configuration.join();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("io.github.quillora.Quillora");
    install_chinese_translation(application);
    quit_on_end_signals();
    MainWindow window(state);
    ask_before_dropping_parts(&window);
    window.show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--tools")))
        open_toolbox(&window);
    QTimer::singleShot(0, &window, [&window] { offer_recovered_parts(&window); });
    application.exec();
    return 0;
}
