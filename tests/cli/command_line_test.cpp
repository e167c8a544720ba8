// What the command line makes of its words: help printed from the table of
// commands, usage errors with exit 2, and the JSON writer's escapes.
#include "tests/cli/ran_command.h"

#include "cli/command_input.h"
#include "cli/command_table.h"
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

// A command's usage line must appear in the help exactly when its listed flag is set, so a command
// can stay in the table yet be left out of the help.
TEST(CommandLine, HelpListsTheCommandsFromTheTable)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {{"help", {"help"}}, {"--help", {"--help"}}, {"-h", {"-h"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, command_done);
        EXPECT_EQ(ran.err, "");
        EXPECT_TRUE(ran.out.starts_with("用法：quillora [命令 参数…]\n")) << ran.out;
        for (const Command& command : commands())
            EXPECT_EQ(ran.out.find("quillora " + std::string(command.usage) + "\n") != std::string::npos,
                      command.listed)
                << command.name;
    }
}

// Both "help <name>" and "<name> --help" must start with the usage line followed at once by the
// command's summary.
TEST(CommandLine, HelpOfACommandGivesItsUsage)
{
    for (const Command& command : commands()) {
        SCOPED_TRACE(std::string(command.name));
        const std::string usage = "用法：quillora " + std::string(command.usage) + "\n" + std::string(command.summary);
        for (const std::vector<std::string>& args : {std::vector<std::string>{"help", std::string(command.name)},
                                                     std::vector<std::string>{std::string(command.name), "--help"}}) {
            const Ran ran = run(args);
            EXPECT_EQ(ran.code, command_done);
            EXPECT_TRUE(ran.out.starts_with(usage)) << ran.out;
        }
    }
}

// Usage errors exit with usage_error and print nothing on stdout. Only the start of stderr is
// pinned, and some cases include the usage that follows the message. Seven words to read is too
// many because six bands is the most it takes.
TEST(CommandLine, UsageErrorsExitTwoWithTheUsage)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err_starts;
    };
    const Case cases[] = {
        {"a command that is none", {"colour", "4K7"}, "quillora：没有命令“colour”\n用法：quillora [命令 参数…]"},
        {"help of a command that is none", {"help", "colour"}, "quillora help：没有命令“colour”\n"},
        {"an option the command has not",
         {"combine", "4K7", "--bands", "4"},
         "quillora combine：未知选项 --bands\n用法：quillora combine 目标阻值"},
        {"an option without its value", {"combine", "4K7", "--series"}, "quillora combine：选项 --series 缺少值\n"},
        {"a word missing", {"chip"}, "quillora chip：缺少参数\n用法：quillora chip 标记或阻值\n"},
        {"a word too many", {"bands", "4K7", "10K"}, "quillora bands：参数过多\n"},
        {"seven bands", {"read", "1", "2", "3", "4", "5", "6", "7"}, "quillora read：参数过多\n"},
        {"divide takes no words", {"divide", "12", "5"}, "quillora divide：参数过多\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, usage_error);
        EXPECT_EQ(ran.out, "");
        EXPECT_TRUE(ran.err.starts_with(c.err_starts)) << ran.err;
    }
}

TEST(JsonText, WritesValuesAndEscapes)
{
    struct Case {
        const char* name;
        Json value;
        std::string text;
    };
    Json object;
    object.set("a\"b", "x\\y\n\t\x01");
    object.set("n", 0.5);
    object.set("i", std::int64_t(-3));
    object.set("nan", std::nan(""));
    object.set("none", Json());
    object.set("yes", true);
    object.set("empty", Json::Array{});
    const Case cases[] = {
        {"an object with every kind", object,
         "{\n  \"a\\\"b\": \"x\\\\y\\n\\t\\u0001\",\n  \"n\": 0.5,\n  \"i\": -3,\n  \"nan\": null,\n  \"none\": null,\n"
         "  \"yes\": true,\n  \"empty\": []\n}\n"},
        {"strings, UTF-8 as it stands", Json::strings({"黄色", "4.7\u00A0KΩ"}),
         "[\n  \"黄色\",\n  \"4.7\u00A0KΩ\"\n]\n"},
        {"an empty object", Json(Json::Object{}), "{}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.text(), c.text);
    }
}

// Bash completion offers the options a command's usage names: they must be
// the options it takes, --json besides.
TEST(CommandLine, EachUsageNamesTheOptionsTheCommandTakes)
{
    // Collects each "--" with the lowercase letters and hyphens after it. When the option ends the
    // text, end is npos and substr takes the rest. A set drops duplicates and order.
    const auto words_of = [](std::string_view text) {
        std::set<std::string> options;
        for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
            const std::size_t end = text.find_first_not_of("-abcdefghijklmnopqrstuvwxyz", at);
            options.emplace(text.substr(at, end == std::string_view::npos ? end : end - at));
        }
        return options;
    };
    for (const Command& command : commands()) {
        SCOPED_TRACE(std::string(command.name));
        // Comparing sets means the usage must name every option the command takes and no other,
        // however often or in whatever order it names them.
        EXPECT_EQ(words_of(command.usage), words_of(command.options));
    }
}
