/*
 * Finds and reads the parts file: parts_file_path builds the path from XDG_DATA_HOME or HOME,
 * read_my_parts loads the collection, and my_box picks one box and turns it into stock for the
 * solvers. box_chosen is how the commands handle --box; it refuses --box beside --series before
 * reading the file and prints any warning about the file on err. Each call to my_box reads the
 * file again.
 */
#include "cli/my_parts.h"

#include "cli/command_input.h"
#include "core/parts/box_stock.h"
#include "core/parts/parts_file.h"
#include "core/solvers/combination_text.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A home as Qt cleans it: no slash at its end.
std::string cleaned_home(const char* home)
{
    // An unset or empty HOME counts as "/"; trailing slashes are trimmed but a lone "/" is kept,
    // so "/srv/data//" gives "/srv/data".
    std::string path = home && *home ? home : "/";
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string parts_file_path(const char* xdg_data_home, const char* home)
{
    // XDG_DATA_HOME is used just as given; only HOME is trimmed.
    const std::string data =
        xdg_data_home && *xdg_data_home ? std::string(xdg_data_home) : cleaned_home(home) + "/.local/share";
    return data + "/quillora/parts.txt";
}

std::string parts_file_path()
{
    return parts_file_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

MyParts read_my_parts(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives the starting collection and no warning.
    if (!file)
        return {starting_collection(), {}};
    std::ostringstream text;
    text << file.rdbuf();
    PartsFileReading reading = read_parts_file(text.str());
    MyParts parts{std::move(reading.collection), {}};
    // A reading problem keeps the collection that read_parts_file returned and adds a warning that
    // names the path.
    if (reading.problem)
        parts.warning = path + "：" + problem_text(*reading.problem);
    return parts;
}

ChosenBox box_chosen(const CommandInput& input, std::ostream& err)
{
    const std::optional<std::string> name = input.option("--box");
    if (!name)
        return {};
    // Refused before the file is read, so no file warning is printed in this case.
    if (input.option("--series"))
        return {std::nullopt, "--series 与 --box 只能选一个", {}};
    ChosenBox chosen = my_box(*name);
    if (!chosen.warning.empty())
        err << chosen.warning << '\n';
    return chosen;
}

std::string no_box_refusal(std::string_view name)
{
    return "我的电阻中没有名为“" + std::string(name) + "”的元件盒";
}

ChosenBox my_box(std::string_view name)
{
    const MyParts parts = read_my_parts(parts_file_path());
    const PartBox* box = box_named(parts.collection, name);
    // Every refusal still carries the file's warning, so box_chosen prints the warning on err
    // before the caller prints the refusal.
    if (!box)
        return {std::nullopt, no_box_refusal(name), parts.warning};
    if (box->values.empty())
        return {std::nullopt, "元件盒“" + std::string(name) + "”中没有阻值", parts.warning};
    StockChoice stock = box_stock(*box);
    // An empty text from too_large_box_refusal means the box is accepted; any other text is the
    // refusal.
    if (std::string too_large = too_large_box_refusal(stock); !too_large.empty())
        return {std::nullopt, std::move(too_large), parts.warning};
    return {std::move(stock), {}, parts.warning};
}
