// The commands of `quillora` on the command line: the answers of the window
// and of 工具箱 printed as text or JSON, with no display. app/main.cpp hands
// the arguments over before any window is made; everything here is plain
// C++ over core/.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

// Whether the first argument names a command (or help): then main() runs
// it instead of the window.
bool names_a_command(std::string_view first);

// Runs the command `args[0]` with the rest of `args`; answers go to `out`,
// refusals and usage to `err`. Returns the exit code: 0 done, 1 input
// refused, 2 usage error (command_input.h).
int run_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
