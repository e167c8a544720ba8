#include "core/markings/choices.h"

#include <cstddef>

namespace {

// The element at a combo box's selection index; none for no_selection or an
// index the list does not have.
template <typename Table>
std::optional<typename Table::value_type> at_selection(const Table& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<int> chosen_band_count(const Controls& controls)
{
    return at_selection(band_counts, controls.combo_index(ComboBox::BandCount));
}

std::optional<Unit> chosen_unit(const Controls& controls)
{
    return at_selection(units, controls.combo_index(ComboBox::Unit));
}

std::optional<double> chosen_unit_factor(const Controls& controls)
{
    const std::optional<Unit> unit = chosen_unit(controls);
    return unit ? std::optional<double>(unit->factor) : std::nullopt;
}
