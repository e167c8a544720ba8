// A board's parts list (BOM) as design programs and assembly services write
// it: CSV or TSV (the delimiter found from the title row: comma, semicolon
// or tab), fields quoted as spreadsheets quote them, UTF-8 text. Any lines
// before the title row (a program's preamble) are passed over; the title
// row is the first with a reference column and a value column, named
// Reference/Designator/Ref/位号 and Value/Comment/值 in any case; Qty,
// Quantity or 数量 and Footprint or 封装 are read where present.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct BomLine {
    std::size_t number;                   // the line in the file, from 1
    std::string text;                     // the line as written
    std::vector<std::string> references;  // "R1, R2, R5" as R1, R2, R5
    std::string value;                    // as written: "4k7", "10K 1%"
    std::string footprint;
    std::int64_t count;  // Qty (0 for parts not fitted), or the number of references when there is none
};

struct BomFile {
    std::vector<BomLine> lines;
    std::string refusal;  // why the text is no parts list; empty when it is one
};
BomFile read_bom(std::string_view text);
