// A command run as main() runs it, its two streams kept.
#pragma once

#include "cli/run_command.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// code is run_command's return value; out and err hold what it wrote to each stream.
struct Ran {
    int code;
    std::string out;
    std::string err;
};

inline Ran run(const std::vector<std::string>& args)
{
    // The views point into args, which outlives the call, so every view stays valid while
    // run_command runs.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int code = run_command(views, out, err);
    return {code, out.str(), err.str()};
}

inline std::string fixture(std::string_view name)
{
    // The name is joined with exactly one slash, so a name beginning with "/" gives a doubled
    // slash.
    return std::string(QUILLORA_CLI_FIXTURES) + "/" + std::string(name);
}
