/*
 * Finds which boxes hold a resistance and turns that into the line for the tooltip. part_value_of
 * converts a decimal value to centiohms, boxes_holding collects each box holding it with its
 * quantity there, and holding_text joins them.
 */
#include "core/parts/parts_holding.h"

std::optional<Centiohms> part_value_of(DecimalValue value)
{
    // figures × 10^(exponent + 2) centiohms, taken only while exact and in range.
    if (value.figures <= 0 || value.figures > largest_part_value)
        return std::nullopt;
    Centiohms centiohms = value.figures;
    // A negative shift divides only while the division is exact. Example {5, -3}: the shift starts
    // at -1 and 5 is not a multiple of 10, so the result is none.
    for (int shift = value.exponent + 2; shift < 0; ++shift) {
        if (centiohms % 10 != 0)
            return std::nullopt;
        centiohms /= 10;
    }
    // Example {47, 2}: four ×10 steps give 470000 centiohms, which is 4700 Ω. Each step first
    // checks that the count has not passed largest_part_value, so a value out of range stops
    // before it grows any further.
    for (int shift = value.exponent + 2; shift > 0; --shift) {
        if (centiohms > largest_part_value)
            return std::nullopt;
        centiohms *= 10;
    }
    return is_part_value(centiohms) ? std::optional(centiohms) : std::nullopt;
}

std::vector<BoxHolding> boxes_holding(const PartsCollection& collection, Centiohms value)
{
    std::vector<BoxHolding> holding;
    for (const PartBox& box : collection.boxes)
        for (const PartValue& held : box.values)
            if (held.value == value)
                holding.push_back({box.name, held.quantity});
    return holding;
}

std::string holding_text(const PartsCollection& collection, DecimalValue value)
{
    const std::optional<Centiohms> centiohms = part_value_of(value);
    const std::vector<BoxHolding> holding =
        centiohms ? boxes_holding(collection, *centiohms) : std::vector<BoxHolding>{};
    if (holding.empty())
        return "我的电阻：没有元件盒存有此阻值";
    std::string text = "我的电阻：";
    for (std::size_t i = 0; i < holding.size(); ++i) {
        const std::optional<std::int64_t> quantity = holding[i].quantity;
        // Boxes are joined with 、 in the user's order; no quantity reads 数量未知 and 0 reads 已用完.
        text += (i > 0 ? "、" : "") + holding[i].box +
                (!quantity        ? " 数量未知"
                 : *quantity == 0 ? " 已用完"
                                  : " " + std::to_string(*quantity) + " 只");
    }
    return text;
}
