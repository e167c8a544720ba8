// 我的电阻 as the commands read it: the same parts.txt the window keeps
// (parts/parts_store.h), found where Qt's AppDataLocation puts it for the
// program quillora, read by core/parts and never written.
#pragma once

#include "core/parts/part_box.h"
#include "core/solvers/combination.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// $XDG_DATA_HOME/quillora/parts.txt, or with XDG_DATA_HOME unset or empty
// $HOME/.local/share/quillora/parts.txt ("/" for an unset HOME), as Qt
// writes the path.
std::string parts_file_path(const char* xdg_data_home, const char* home);
// The same from the environment.
std::string parts_file_path();

// The collection in the file; with no file, the window's starting one. A
// line that cannot be read is passed over, as the window does, and named
// in `warning`.
struct MyParts {
    PartsCollection collection;
    std::string warning;
};
MyParts read_my_parts(const std::string& path);

// The box of that name in the user's parts.txt as the design tools offer it
// ("我的：name"): its values with their quantities; or the line that says
// there is none. `warning` names a line of the file passed over.
struct ChosenBox {
    std::optional<StockChoice> box;
    std::string refusal;
    std::string warning;
};
ChosenBox my_box(std::string_view name);
// The box of --box, none when the option is not given; refused for a name
// no box bears, or beside --series. A line of the file passed over is named
// on `err`.
struct CommandInput;
ChosenBox box_chosen(const CommandInput& input, std::ostream& err);

// The line for a name that no box bears.
std::string no_box_refusal(std::string_view name);
