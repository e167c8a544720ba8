/*
 * Gives the package's rating as an exact fraction: the full rating over 1 up to 70 °C, then
 * falling linearly to zero at 155 °C.
 */
#include "core/values/resistor_packages.h"

#include <algorithm>

DeratedPower derated_power(const ResistorPackage& package, int decidegrees)
{
    if (decidegrees <= full_power_decidegrees)
        return {package.rated_microwatts, 1};
    const int left = std::max(no_power_decidegrees - decidegrees, 0);
    return {package.rated_microwatts * left, no_power_decidegrees - full_power_decidegrees};
}
