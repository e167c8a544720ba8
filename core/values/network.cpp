/*
 * Reads a resistor network, typed or pasted from an answer line, such as "10K + (4K7 ∥ 1K/1%)".
 * The result is a tree of series, parallel and part nodes whose leaves index a flat list of parts.
 * The tree then gives the network's total in ohms, its range with every part at the low or high
 * end of its tolerance, the current, voltage and power in each part, and the text written back.
 * read_network cuts off answer labels and makes full-width signs ASCII before the Parser runs. The
 * Parser keeps only the first refusal, and the other functions take a network it accepted.
 */
#include "core/values/network.h"

#include "core/values/blanks.h"
#include "core/values/number_text.h"
#include "core/values/typed_value.h"
#include "core/values/value_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// Parts above this, or below smallest_part_ohms other than 0 Ω, are refused in Parser::part.
constexpr double largest_part_ohms = 1e9;
// Every spelling of parallel becomes this sign before parsing; it is several bytes long, so it is
// always compared as a string.
constexpr std::string_view parallel_sign = "∥";
constexpr int most_network_depth = 16;
// What a double holds exactly and the tools write back digit for digit.
constexpr std::size_t most_figures = 15;
constexpr double smallest_part_ohms = 0.001;

// The full-width forms an input method types, and the other signs of
// parallel, as the parser reads them.
std::string with_ascii_signs(std::string text)
{
    // The rows apply in this order: "／" becomes "/" before the "//" row runs, so "／／" also ends as
    // ∥, while a single "/" stays the tolerance mark of "10K/1%".
    constexpr std::array<std::pair<std::string_view, std::string_view>, 8> forms = {{
        {"＋", "+"},
        {"（", "("},
        {"）", ")"},
        {"／", "/"},
        {"｜", "|"},
        {"‖", "∥"},
        {"//", "∥"},
        {"||", "∥"},
    }};
    // The search resumes after the sign just written, so replaced text is never scanned again.
    for (const auto& [form, sign] : forms)
        for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + sign.size()))
            text.replace(at, form.size(), sign);
    return text;
}

// Tells a trailing full-width group that holds a network, which network_of_line keeps, from a
// leg's total, which it drops.
bool has_joint(std::string_view text)
{
    return text.find('+') != std::string_view::npos || text.find(parallel_sign) != std::string_view::npos ||
           text.find("//") != std::string_view::npos || text.find("||") != std::string_view::npos;
}

// What is left of a line of an answer once its label ("★两个并联："), its
// result (" = 5 KΩ", "，精确") and a leg's total in full-width parentheses
// ("（500 Ω）") are taken off.
std::string_view network_of_line(std::string_view line)
{
    // The last full-width colon ends the label: "★两个并联：10 KΩ ∥ 10 KΩ = 5 KΩ" leaves "10 KΩ ∥ 10
    // KΩ" once cut at '=' and trimmed; text with no label, '=' or "，" passes through whole.
    if (const std::size_t colon = line.rfind("："); colon != std::string_view::npos)
        line.remove_prefix(colon + std::string_view("：").size());
    line = line.substr(0, line.find('='));
    line = line.substr(0, line.find("，"));
    line = trimmed(line);
    const std::string_view open = "（";
    const std::string_view close = "）";
    if (line.ends_with(close)) {
        const std::size_t start = line.rfind(open);
        // start > 0 keeps a line that is nothing but one parenthesised group.
        if (start != std::string_view::npos && start > 0 && !has_joint(line.substr(start, line.size() - start)))
            line = trimmed(line.substr(0, start));
    }
    return line;
}

// Decimal text as the one reader gives it ("4700", "0.47") as exact digits.
std::optional<DecimalValue> decimal_value(std::string_view decimal)
{
    // The point is dropped and the figures after it counted: "0.47" gives digits "047" and two
    // decimals, then 47 with exponent -2; "4700" keeps its zeros as 4700 with exponent 0.
    std::string digits;
    int decimals = 0;
    bool after_point = false;
    for (const char character : decimal) {
        if (character == '.') {
            after_point = true;
            continue;
        }
        digits += character;
        decimals += after_point ? 1 : 0;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // All zeros, "0" or "0.00", is 0 Ω, a jumper.
    if (digits.empty())
        return DecimalValue{0, 0};
    // More figures than a double holds exactly is no value, and the parser refuses it as
    // unreadable; within this count stoll cannot overflow.
    if (digits.size() > most_figures)
        return std::nullopt;
    return DecimalValue{std::stoll(digits), -decimals};
}

// Whether the node is 0 Ω: a jumper, or jumpers in series.
bool is_short(const Network& network, const NetworkNode& node)
{
    if (node.joint == NetworkNode::Joint::Part)
        return network.parts[node.part].ohms == 0;
    return std::all_of(node.children.begin(), node.children.end(),
                       [&](const NetworkNode& child) { return is_short(network, child); });
}

class Parser {
public:
    Parser(std::string_view text, std::string_view box) : text_(text), box_(box) {}

    NetworkReading read()
    {
        Network network;
        // A series of parallel groups of singles, so ∥ binds tighter than +: "1K + 2K ∥ 2K" is 1K
        // in series with 1 KΩ.
        network.root = series(network);
        // Text left over is a stray ")", or a value with no sign before it, as in "10K (1K)".
        if (refusal_.empty() && !at_end())
            refuse(peek_is(")") ? box_ + "的括号不成对" : joint_refusal());
        if (refusal_.empty() && network.parts.size() > most_network_parts)
            refuse(box_ + "最多 " + std::to_string(most_network_parts) + " 个电阻");
        if (!refusal_.empty())
            return {std::nullopt, false, refusal_};
        // The false flag marks text that was not blank; only read_network sets it, for blank text.
        return {std::move(network), false, {}};
    }

private:
    NetworkNode series(Network& network) { return joined(network, NetworkNode::Joint::Series); }

    // Parts joined by one sign: + for series, ∥ (binding tighter) for parallel.
    NetworkNode joined(Network& network, NetworkNode::Joint joint)
    {
        // Each child of a series is a parallel group, and each child of a parallel is a single;
        // that is where the binding order comes from.
        const bool is_series = joint == NetworkNode::Joint::Series;
        const std::string_view sign = is_series ? "+" : parallel_sign;
        NetworkNode node{joint, 0, {}};
        do {
            NetworkNode child = is_series ? joined(network, NetworkNode::Joint::Parallel) : single(network);
            if (!refusal_.empty())
                return {};
            if (child.joint == joint)  // (a + b) + c is a + b + c
                std::move(child.children.begin(), child.children.end(), std::back_inserter(node.children));
            else
                node.children.push_back(std::move(child));
        } while (take(sign));
        // A group of one needs no node: a lone value comes back as its Part node, and "(10K)" is
        // just 10K.
        if (node.children.size() == 1)
            return std::move(node.children.front());
        // A branch of 0 Ω would carry all the current and leave none to share.
        if (!is_series)
            for (const NetworkNode& child : node.children)
                if (is_short(network, child))
                    refuse(box_ + "中 0 Ω 不能并联");
        return node;
    }

    // A part, or a network in parentheses.
    NetworkNode single(Network& network)
    {
        skip_blanks();
        if (take("(")) {
            // Deep nesting would only run the stack down; no drawn network needs it.
            if (++depth_ > most_network_depth) {
                refuse(box_ + "的括号最多套 " + std::to_string(most_network_depth) + " 层");
                return {};
            }
            NetworkNode inner = series(network);
            --depth_;
            if (refusal_.empty() && !take(")"))
                refuse(box_ + "的括号不成对");
            return inner;
        }
        // A part runs to the next sign or parenthesis; "/" and "±" do not stop it, so a tolerance
        // stays in the part's text for part() to split.
        const std::size_t start = at_;
        while (!at_end() && !peek_is("+") && !peek_is(parallel_sign) && !peek_is("(") && !peek_is(")"))
            ++at_;
        const std::string_view written = trimmed(text_.substr(start, at_ - start));
        // Nothing between signs, as in "10K +", "+ 10K" or "()", is a sign with no value on one
        // side.
        if (written.empty()) {
            refuse(joint_refusal());
            return {};
        }
        // The leaf holds the index of the part just pushed, so parts stay in the order typed.
        network.parts.push_back(part(written));
        return {NetworkNode::Joint::Part, network.parts.size() - 1, {}};
    }

    // "10K", "10K/1%", "10 KΩ ±1%".
    NetworkPart part(std::string_view written)
    {
        NetworkPart part;
        std::string_view value = written;
        std::string_view tolerance;
        // Whichever of '/' and '±' comes first splits value from tolerance; with neither, the min
        // of two npos is npos and the whole text is the value.
        const std::size_t mark = std::min(written.find('/'), written.find("±"));
        if (mark != std::string_view::npos) {
            value = trimmed(written.substr(0, mark));
            tolerance = written.substr(mark + (written[mark] == '/' ? 1 : std::string_view("±").size()));
        }
        // Exponents of 0: a bare number is in ohms.
        const TypedValue read = read_typed_value(value, {box_, Quantity::Resistance}, 0, 0);
        const std::string unreadable = "无法识别的" + box_ + "中的“" + std::string(written) + "”：" +
                                       std::string(what_box_takes(Quantity::Resistance));
        if (!read.decimal) {
            // An empty value, as in "/1%", is refused like a missing value beside a sign.
            refuse(read.empty ? joint_refusal() : unreadable);
            return part;
        }
        // A negative reading is refused as unreadable, and so is one of more than most_figures
        // figures.
        const std::optional<DecimalValue> decimal =
            read.decimal->starts_with('-') ? std::nullopt : decimal_value(*read.decimal);
        if (!decimal) {
            refuse(unreadable);
            return part;
        }
        part.value = *decimal;
        part.ohms = value_in(*decimal, 0);
        // The part is still kept after this refusal; only the first refusal is reported, and
        // read() returns no network once there is one.
        if (part.ohms > largest_part_ohms || (part.ohms > 0 && part.ohms < smallest_part_ohms))
            refuse(box_ + "中每个电阻须为 0 Ω，或在 1 mΩ 到 1 GΩ 之间");
        if (mark != std::string_view::npos) {
            // The tolerance must be above 0 % and below 100 %; an unreadable one counts as -1 and
            // is refused too, while "10K/1%" gives 1.
            const TypedValue percent = read_typed_value(tolerance, {"误差", Quantity::Percent}, 0, 0);
            const double figure = percent.decimal ? text_to_number(*percent.decimal) : -1;
            if (figure <= 0 || figure >= 100)
                refuse("无法识别的" + box_ + "中的误差“" + std::string(written) + "”：请写如 10K/1%");
            part.tolerance_percent = figure;
        }
        return part;
    }

    std::string joint_refusal() const { return box_ + "中“+”和“∥”两边须各有一个阻值"; }

    // Only the first reason is kept, and callers test refusal_ to unwind, so the message names the
    // first problem met from left to right.
    void refuse(std::string why)
    {
        if (refusal_.empty())
            refusal_ = std::move(why);
    }

    // Only spaces and tabs are skipped between signs.
    void skip_blanks()
    {
        while (!at_end() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }
    bool at_end() const { return at_ >= text_.size(); }
    bool peek_is(std::string_view sign) { return text_.substr(at_).starts_with(sign); }
    bool take(std::string_view sign)
    {
        skip_blanks();
        if (!peek_is(sign))
            return false;
        at_ += sign.size();
        skip_blanks();
        return true;
    }

    std::string_view text_;
    std::string box_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::string refusal_;
};

// A parallel with a 0 Ω branch is 0 Ω, since that branch carries all the current, and the early
// return also avoids dividing by zero; otherwise the result is the reciprocal of the summed
// conductances: 10 KΩ ∥ 10 KΩ is 1/(2e-4) = 5 KΩ.
double node_ohms(const Network& network, const NetworkNode& node, const std::vector<double>& ohms)
{
    switch (node.joint) {
    case NetworkNode::Joint::Part: return ohms[node.part];
    case NetworkNode::Joint::Series: {
        double sum = 0;
        for (const NetworkNode& child : node.children)
            sum += node_ohms(network, child, ohms);
        return sum;
    }
    case NetworkNode::Joint::Parallel: {
        double conductance = 0;
        for (const NetworkNode& child : node.children) {
            const double child_ohms = node_ohms(network, child, ohms);
            if (child_ohms == 0)
                return 0;
            conductance += 1 / child_ohms;
        }
        return 1 / conductance;
    }
    }
    // Reached only for a joint outside the enum.
    return 0;
}

// shift_percent_sign is -1, 0 or +1 and moves every part to the low end, its nominal value or the
// high end of its own tolerance, or of `tolerance_percent` where it has none: 10K/1% at -1 is 9900
// Ω.
std::vector<double> parts_ohms(const Network& network, double shift_percent_sign, double tolerance_percent)
{
    std::vector<double> ohms;
    for (const NetworkPart& part : network.parts)
        ohms.push_back(part.ohms * (1 + shift_percent_sign * part.tolerance_percent.value_or(tolerance_percent) / 100));
    return ohms;
}

// A series passes the same current to each child. A parallel finds the voltage across it from its
// own total and gives each branch that voltage over the branch's ohms: 2 mA into 1K ∥ 1K is 1 V
// across 500 Ω, so 1 mA in each branch. The parser refuses 0 Ω branches, so the divisor is nonzero
// for a parsed network.
void share_current(const Network& network, const NetworkNode& node, double amperes, const std::vector<double>& ohms,
                   std::vector<PartLoad>& loads)
{
    switch (node.joint) {
    case NetworkNode::Joint::Part: {
        const double volts = amperes * ohms[node.part];
        loads[node.part] = {amperes, volts, volts * amperes};
        return;
    }
    case NetworkNode::Joint::Series:
        for (const NetworkNode& child : node.children)
            share_current(network, child, amperes, ohms, loads);
        return;
    case NetworkNode::Joint::Parallel: {
        const double volts = amperes * node_ohms(network, node, ohms);
        for (const NetworkNode& child : node.children)
            share_current(network, child, volts / node_ohms(network, child, ohms), ohms, loads);
        return;
    }
    }
}

void write_node(const Network& network, const NetworkNode& node, bool inside, std::string& text)
{
    if (node.joint == NetworkNode::Joint::Part) {
        const NetworkPart& part = network.parts[node.part];
        text += tool_ohms_text(part.value);
        if (part.tolerance_percent)
            text += "/" + number_to_text(*part.tolerance_percent) + "%";
        return;
    }
    // Every group below the root is parenthesised even where ∥ binding tighter would not need it:
    // a + (b ∥ c).
    const std::string sign = node.joint == NetworkNode::Joint::Series ? " + " : " ∥ ";
    if (inside)
        text += "(";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (i > 0)
            text += sign;
        write_node(network, node.children[i], true, text);
    }
    if (inside)
        text += ")";
}

}  // namespace

NetworkReading read_network(std::string_view typed, std::string_view box)
{
    // The answer line is cut to its network before the signs are made ASCII, so that
    // network_of_line finds a leg's total in full-width parentheses as typed.
    const std::string text = with_ascii_signs(std::string(network_of_line(trimmed(typed))));
    // Blank text gets the box's prompt and the flag set, without parsing.
    if (trimmed(text).empty())
        return {std::nullopt, true, "请输入" + std::string(box)};
    return Parser(text, box).read();
}

double network_ohms(const Network& network)
{
    return node_ohms(network, network.root, parts_ohms(network, 0, 0));
}

// A series or parallel total only grows as any part grows, so all parts low and all parts high
// bound the network's range.
OhmsRange network_range(const Network& network, double tolerance_percent)
{
    return {node_ohms(network, network.root, parts_ohms(network, -1, tolerance_percent)),
            node_ohms(network, network.root, parts_ohms(network, +1, tolerance_percent))};
}

// Loads follow the order of network.parts and use nominal values.
std::vector<PartLoad> part_loads(const Network& network, double amperes)
{
    std::vector<PartLoad> loads(network.parts.size());
    share_current(network, network.root, amperes, parts_ohms(network, 0, 0), loads);
    return loads;
}

std::string network_text(const Network& network)
{
    std::string text;
    write_node(network, network.root, false, text);
    return text;
}

// True for a single value, since joined unwraps a group with one child.
bool is_single_part(const Network& network)
{
    return network.root.joint == NetworkNode::Joint::Part;
}
