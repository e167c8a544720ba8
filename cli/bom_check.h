// A board's parts list checked against 我的电阻: for each resistor line the
// value read, the standard series that hold it, the 元件盒 that hold it and
// whether their quantity covers the board's count; for a value not covered,
// the nearest value of the chosen series and the best combination from the
// chosen 元件盒 within its quantities. Every value is read by the one reader
// of typed values; every answer's words are 阻值组合's.
#pragma once

#include "cli/bom_file.h"
#include "core/parts/part_box.h"
#include "core/solvers/combination_text.h"
#include "core/values/standard_series.h"

#include <optional>
#include <string>
#include <vector>

// A 元件盒 that holds a line's value, with the quantity it holds.
struct BomHolding {
    std::string box;
    std::optional<std::int64_t> quantity;  // none: unknown
    bool covers;                           // an unknown quantity is taken as covering
};

struct BomResistor {
    const BomLine* line;
    Centiohms value;                  // 0 for a jumper
    std::vector<std::string> series;  // the series that hold it
    std::vector<BomHolding> holdings;
    bool covered;
    std::int64_t shortfall;                    // how many to buy: the count less the most one box holds
    std::optional<DecimalValue> nearest;       // of the chosen series, when the value is in none of it
    std::optional<CombinationRow> substitute;  // ★ of 阻值组合 from the chosen box, when not covered
    std::string substitute_refusal;            // why the chosen box offers none
};

struct BomCheck {
    std::vector<BomResistor> resistors;
    std::vector<const BomLine*> passed_over;  // the lines that are no resistors
    std::string refusal;                      // a resistor line whose value cannot be read, named
};

// `box`: the 元件盒 chosen (its values the only stock looked at, and the
// stock of the substitutes), or none for every box of the collection and
// no substitutes. The lines must outlive the check.
BomCheck check_bom(const BomFile& bom, const PartsCollection& collection, const PartBox* box,
                   const StandardSeries& series);

// Whether a line is a resistor's by its references: R or RN and a digit.
bool has_resistor_reference(const BomLine& line);
