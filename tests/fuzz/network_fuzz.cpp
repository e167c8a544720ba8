// The reader of networks on any bytes: it reads or refuses with a reason,
// never runs the stack down, what it reads shares a current among its
// parts, and it writes back as a text that reads as the same network.
#include "tests/fuzz/fuzz_checks.h"
#include "core/values/network.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NetworkReading read = read_network(text, "网络");
    FUZZ_CHECK(read.network.has_value() == read.refusal.empty());
    if (!read.network)
        return 0;
    const Network& network = *read.network;
    FUZZ_CHECK(!network.parts.empty() && network.parts.size() <= most_network_parts);
    const double ohms = network_ohms(network);
    FUZZ_CHECK(std::isfinite(ohms) && ohms >= 0);
    const OhmsRange range = network_range(network, 5);
    FUZZ_CHECK(range.low <= ohms * (1 + 1e-12) && ohms <= range.high * (1 + 1e-12));
    // Every part carries a share of a current through the whole, and no more than all of it.
    for (const PartLoad& load : part_loads(network, 1))
        FUZZ_CHECK(std::isfinite(load.watts) && load.amperes >= 0 && load.amperes <= 1 + 1e-9);

    const NetworkReading again = read_network(network_text(network), "网络");
    FUZZ_CHECK(again.network.has_value());
    FUZZ_CHECK(network_text(*again.network) == network_text(network));
    FUZZ_CHECK(std::fabs(network_ohms(*again.network) - ohms) <= ohms * 1e-12);
    return 0;
}
