/*
 * Copies a box's name and each value with its quantity, in order, into a StockChoice.
 */
#include "core/parts/box_stock.h"

StockChoice box_stock(const PartBox& box)
{
    StockChoice choice{box.name, {}};
    for (const PartValue& value : box.values)
        choice.values.push_back({value.value, value.quantity});
    return choice;
}
