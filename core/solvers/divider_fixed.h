// 分压 with one leg or both given: the resistors a user already has, or a
// datasheet's "R2 = 10 KΩ". The given leg is a network as every tool reads
// it (core/values/network.h); the other leg is searched among one, two and
// three parts of the series or the 元件盒 (core/solvers/combination.h),
// nearest the value that makes the wanted quantity with the given leg.
// Doubles throughout: a network's value is not held exactly.
#pragma once

#include "core/solvers/combination.h"
#include "core/solvers/divider_loads.h"
#include "core/values/network.h"

#include <optional>
#include <vector>

// The mode's quantity made by legs of r1 and r2 ohms: volts for the divider
// (with its load) and the feedback modes, the gain or the ratio otherwise.
double made_by_legs(DividerMode mode, const LegDrive& drive, double r1, double r2);

// The other leg's value (ohms) that makes `wanted` (volts, or the gain or
// ratio) with the given one; none where no leg can (a feedback whose pin
// current alone reaches the output).
std::optional<double> wanted_other_leg(DividerMode mode, const LegDrive& drive, double wanted, double given,
                                       bool given_is_r1);

// A combination as a network, its parts in the combination's order.
Network combination_network(const Combination& combination);

// The best other leg of one, two and three parts, none for a count that
// none makes; from the series or the stock.
struct OtherLegs {
    std::optional<Combination> one, two, three;
};
OtherLegs best_other_legs(int series, double wanted_ohms);
OtherLegs best_other_legs(const PartStock& stock, double wanted_ohms);

// The lowest and highest quantity with each leg anywhere between its ends,
// the reference and the input within their tolerances (hundredths of a
// percent): at the corners, as the quantity moves one way with each.
struct QuantityRange {
    double lowest, highest;
};
QuantityRange legs_quantity_range(DividerMode mode, const LegDrive& drive, OhmsRange r1, OhmsRange r2,
                                  int reference_tolerance, int input_tolerance);
