// The file that keeps 我的电阻: plain UTF-8 text, a line per fact, that a
// person can read and mend. Lines starting with # and blank lines say
// nothing. The first line that says something is the version, "version=2";
// then each 元件盒 in the user's order, and last the end line with the
// number of boxes and of values, written last so that a file cut short, even
// at the end of a line, is known for one:
//
//     [box]
//     name=0603 样品本
//     note=1%，0.1 W
//     value=4700 20
//     value=0.47
//     end=1 2
//
// `name` once per box, `note` at most once, then a `value` line per value:
// the value in ohms as a plain decimal (whole hundredths of an ohm, 0.01 to
// 1000000000), then after a blank its quantity if known (0 for used up). In
// name and note, a backslash is written \\ and a line break \n (\r for a
// carriage return). A file of version 1, written before the end line was,
// is read without one. Comments written by hand are kept, each with the box
// it stood in.
#pragma once

#include "core/parts/part_box.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The version this program writes, and the newest it reads.
inline constexpr int parts_file_version = 2;

// The # lines written by hand, as they stood: those before the first box,
// those within each box (by its name), and those after the last.
struct PartsFileComments {
    std::vector<std::string> opening;
    std::map<std::string, std::vector<std::string>> in_box;
    std::vector<std::string> closing;
    friend bool operator==(const PartsFileComments&, const PartsFileComments&) = default;
};

std::string write_parts_file(const PartsCollection& collection, const PartsFileComments& comments = {});

// The first line of a file that could not be read as it stands.
struct PartsFileProblem {
    int line;          // from 1
    std::string text;  // the line as written, cut short if long
    std::string reason;
};
// The line that says it: "第 3 行「value=abc」：阻值须是 …".
std::string problem_text(const PartsFileProblem& problem);

// What a file holds: every box and value that could be read (a bad line
// is passed over; a box without a name, or with one taken already, gets a
// name of its own), and the first bad line, if any. A file without its
// version line, or of a newer version, gives nothing but the problem.
struct PartsFileReading {
    PartsCollection collection;
    std::optional<PartsFileProblem> problem;
    PartsFileComments comments;
};
PartsFileReading read_parts_file(std::string_view text);
