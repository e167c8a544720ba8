// The program-wide record through which the handlers of the three windows hand
// values to one another. One instance lives for the whole run.
#pragma once

#include "core/markings/palette.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The band meanings read at the last reading of the bands, one per slot
// (element i belongs to slot i + 1). Every access checks the index first: an
// index of 15 or more throws std::out_of_range and touches no memory.
class BandValues {
public:
    static constexpr std::size_t count = slot_table.size();

    double& at(std::size_t index) { return values_.at(index); }
    double at(std::size_t index) const { return values_.at(index); }
    std::size_t size() const { return values_.size(); }
    void clear() { values_.fill(0.0); }

private:
    std::array<double, count> values_{};
};

struct AppState {
    std::int32_t current_slot = 0;   // the band the picker colours; 0 before the first band click
    BandValues band_values;          // all 0.0 at start
    std::string picked_name;         // name of the colour last picked or derived
    ColourRef picked_colour = 0;     // that colour; written together with picked_name, after it
    float typed_tolerance = 0.0f;    // percent, narrowed to single precision
    double typed_resistance = 0.0;   // ohms
    double typed_coefficient = 0.0;  // ppm/K, typed for the 6-band resistor's sixth band
};

// The end-of-run routine: releases band_values, then the text of picked_name.
void release_shared_state(AppState& state);
