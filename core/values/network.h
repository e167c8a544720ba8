// A network of resistors as a user types it and as the tools write it:
// "4K7 + 10K ∥ 10K", "(1K+2K)//3K", "10K||10K", a part's own tolerance as
// "10K/1%", or a line of an answer pasted whole ("★两个并联：10 KΩ ∥ 10 KΩ =
// 5 KΩ，精确", "300 Ω + 200 Ω（500 Ω）"). ∥ binds tighter than +, as × does
// than +. Each part is read by the one reader of typed values, in ohms.
#pragma once

#include "core/values/standard_series.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NetworkPart {
    DecimalValue value;                       // exact, as typed: "4K7" is {47, 2}
    double ohms = 0;                          // the same as a double, for the sums
    std::optional<double> tolerance_percent;  // "10K/1%" gives 1
};

// A node is a part, or two or more nodes joined in series or in parallel.
struct NetworkNode {
    enum class Joint { Part, Series, Parallel };
    Joint joint = Joint::Part;
    std::size_t part = 0;  // index into Network::parts, for a part
    std::vector<NetworkNode> children;
};

struct Network {
    std::vector<NetworkPart> parts;  // in the order written
    NetworkNode root;
};

struct NetworkReading {
    std::optional<Network> network;
    bool empty = false;   // nothing but blanks typed
    std::string refusal;  // why it was not read, naming the box
};

// The most parts a network may hold.
inline constexpr std::size_t most_network_parts = 64;

// Reads `typed` for the box named `box` ("R1", "网络"). Parts run from 0 Ω
// (a jumper, in series only) to 1 GΩ.
NetworkReading read_network(std::string_view typed, std::string_view box);

// The network's resistance in ohms.
double network_ohms(const Network& network);

// Its lowest and highest resistance with each part at an end of its own
// tolerance, or of `tolerance_percent` for a part that names none. A
// network's resistance rises with every part's, so the ends are all parts
// low and all parts high.
struct OhmsRange {
    double low = 0;
    double high = 0;
};
OhmsRange network_range(const Network& network, double tolerance_percent);

// What each part carries, in the order of Network::parts, with `amperes`
// through the whole network.
struct PartLoad {
    double amperes = 0;
    double volts = 0;
    double watts = 0;
};
std::vector<PartLoad> part_loads(const Network& network, double amperes);

// The network as the tools write it: "4.7 KΩ + (10 KΩ ∥ 10 KΩ)", a joined
// group inside another in parentheses, a part's own tolerance after it.
std::string network_text(const Network& network);

// Whether the network is one part alone.
bool is_single_part(const Network& network);
