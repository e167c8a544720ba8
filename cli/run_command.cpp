/*
 * Turns the argument list into one command's CommandInput and runs it. Help can be written "help",
 * "--help" or "-h", either first or after a command name. Options come as --name=value or --name
 * value, --json only sets a flag, and any other argument is a word. Usage problems are written to
 * err with usage_error; help goes to out, or to err when the command name is unknown. The word
 * count is checked against the command's fewest_words and most_words before run is called.
 */
#include "cli/run_command.h"

#include "cli/command_table.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr std::string_view help_words[] = {"help", "--help", "-h"};

bool is_help(std::string_view word)
{
    return std::find(std::begin(help_words), std::end(help_words), word) != std::end(help_words);
}

// Whether the option is one of the space-separated `options`.
bool takes_value(const Command& command, std::string_view option)
{
    // options is a blank-separated list such as "--drive --rating"; each piece is compared whole,
    // so "--dr" matches nothing.
    std::string_view rest = command.options;
    while (!rest.empty()) {
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, blank) == option)
            return true;
        // The min keeps remove_prefix within the view when the last piece has no blank after it.
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    return false;
}

void write_usage(const Command& command, std::ostream& out)
{
    out << "用法：quillora " << command.usage << '\n' << command.summary << '\n';
    out << "加 --json 以 JSON 输出。退出码：0 完成，1 输入被拒绝（原因写在标准错误），2 用法错误。\n";
}

void write_help(std::ostream& out)
{
    out << "用法：quillora [命令 参数…]\n"
           "不带命令时打开窗口（--tools 同时打开工具箱）。命令：\n";
    for (const Command& command : commands())
        if (command.listed)
            out << "  quillora " << command.usage << "\n      " << command.summary << '\n';
    out << "每个命令都可加 --json，以 JSON 输出。\n"
           "退出码：0 完成，1 输入被拒绝（原因写在标准错误），2 用法错误。\n"
           "quillora help 命令：显示该命令的用法。\n";
}

int usage_refused(const Command& command, std::ostream& err, const std::string& why)
{
    err << "quillora " << command.name << "：" << why << '\n';
    err << "用法：quillora " << command.usage << '\n';
    return usage_error;
}

}  // namespace

bool names_a_command(std::string_view first)
{
    return is_help(first) || command_named(first) != nullptr;
}

int run_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    // With nothing, or a help word alone, the full listing is shown; with one more word, that
    // command's usage.
    if (args.empty() || is_help(args.front())) {
        if (args.size() < 2) {
            write_help(out);
            return command_done;
        }
        const Command* command = command_named(args[1]);
        // A known command with more words after it is a usage error too.
        if (!command || args.size() > 2) {
            err << "quillora help：没有命令“" << args[1] << "”\n";
            write_help(err);
            return usage_error;
        }
        write_usage(*command, out);
        return command_done;
    }
    const Command* command = command_named(args.front());
    if (!command) {
        err << "quillora：没有命令“" << args.front() << "”\n";
        write_help(err);
        return usage_error;
    }
    CommandInput input;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // --help after the command name prints its usage and returns done without running the
        // command, even after other options.
        if (arg == "--help" || arg == "-h") {
            write_usage(*command, out);
            return command_done;
        }
        if (arg == "--json") {
            input.json = true;
            continue;
        }
        // Only a leading "--" marks an option, so "-" or "-x" (other than -h) is taken as a word.
        if (!arg.starts_with("--")) {
            input.words.emplace_back(arg);
            continue;
        }
        // "--drive=12V" splits at the first '='. Without '=' the next argument is the value, even
        // when it begins with "--".
        const std::size_t equals = arg.find('=');
        const std::string name(arg.substr(0, equals));
        if (!takes_value(*command, name))
            return usage_refused(*command, err, "未知选项 " + name);
        if (equals != std::string_view::npos) {
            // A repeated option overwrites the earlier value.
            input.options[name] = std::string(arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            input.options[name] = std::string(args[++i]);
        } else {
            return usage_refused(*command, err, "选项 " + name + " 缺少值");
        }
    }
    const int words = int(input.words.size());
    // Counted after all options are taken, so option values never count as words.
    if (words < command->fewest_words || words > command->most_words)
        return usage_refused(*command, err,
                             words < command->fewest_words ? std::string("缺少参数") : std::string("参数过多"));
    return command->run(input, out, err);
}
