// The table of commands: each row its name, its usage, what it does, the
// options that take a value, and the function that runs it. `help` and
// --help print their usage from this table.
#pragma once

#include "cli/command_input.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

struct Command {
    std::string_view name;
    std::string_view usage;    // after "quillora "
    std::string_view summary;  // one line, what it answers
    std::string_view options;  // the options that take a value, between blanks; --json is every command's
    int fewest_words;
    int most_words;
    bool listed;  // false: for scripts of the program (bash completion), left out of help
    int (*run)(const CommandInput& input, std::ostream& out, std::ostream& err);
};

std::span<const Command> commands();

// The command of this name, or none.
const Command* command_named(std::string_view name);

// The functions of the rows, one file each.
int read_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int bands_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int chip_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int combine_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int divide_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int led_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int power_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int bom_command(const CommandInput& input, std::ostream& out, std::ostream& err);
int boxes_command(const CommandInput& input, std::ostream& out, std::ostream& err);

// A refusal: the line on `err`, and the exit code 1.
int refuse(std::ostream& err, std::string_view message);

class Json;
// An answer: its text on `out`; with --json the object `answer` instead,
// the text's lines added under "lines". The exit code 0.
int print_answer(const CommandInput& input, std::ostream& out, const std::string& text, Json answer);
