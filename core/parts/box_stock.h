// A 元件盒 as the design tools search it: its values with their quantities.
#pragma once

#include "core/parts/part_box.h"
#include "core/solvers/combination.h"

StockChoice box_stock(const PartBox& box);
