// quillora boxes: the names of the 元件盒, one a line, for bash completion.
#include "cli/command_table.h"
#include "cli/json_text.h"
#include "cli/my_parts.h"

int boxes_command(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    const MyParts parts = read_my_parts(parts_file_path());
    if (!parts.warning.empty())
        err << parts.warning << '\n';
    Json names = Json::Array{};
    for (const PartBox& box : parts.collection.boxes) {
        if (input.json)
            names.add(box.name);
        else
            out << box.name << '\n';
    }
    if (input.json)
        out << names.text();
    return command_done;
}
