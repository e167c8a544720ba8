// What a command was given on the command line, and how it ends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exit codes of every command.
inline constexpr int command_done = 0;
inline constexpr int input_refused = 1;  // the message on stderr
inline constexpr int usage_error = 2;

struct CommandInput {
    std::vector<std::string> words;                           // the arguments that are no option
    std::map<std::string, std::string, std::less<>> options;  // "--series" → "E24"
    bool json = false;                                        // --json

    // An option's value, none when it was not given.
    std::optional<std::string> option(std::string_view name) const
    {
        const auto found = options.find(name);
        return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};
