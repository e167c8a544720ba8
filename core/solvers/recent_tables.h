// The tables the searches build, one cache for both tools: 阻值组合's pairs
// and 分压's legs, of a series or of a 元件盒's values, each kept by its kind
// and the list of parts it was built from, so that the tools share what they
// both use (分压's legs are made from 阻值组合's pairs) and a 元件盒's tables
// are built again only when its values change. Tables are built when a
// search first asks for them, never ahead; beyond a budget of bytes the
// least recently used are dropped (a search still reading them keeps them
// until it ends), and the memory a build or a drop frees goes back to the
// system. Safe from any thread; a build runs outside the lock, so that a
// search over other tables need not wait for it.
#pragma once

#include "core/values/centiohms.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

enum class TableKind {
    Pairs,          // CombinationTables
    Legs,           // DividerTables of a series: one leg a value
    LegsWithAlike,  // DividerTables of a 元件盒: every leg of each value
};

class RecentTables {
public:
    // Room for the largest set one tool uses in a series, E192's legs of
    // 分压 (6.3 MB) or pairs of 阻值组合 (5.8 MB), with the small ones of
    // E24 beside it; a second large set pushes out the least recently used.
    // Both tools answering in E192 by turns then build by turns (分压's legs
    // from the pairs, 40 ms, or the pairs, 55 ms, on the background thread;
    // bench/tables_bench.cpp), where keeping both would hold 12 MB for good.
    static constexpr std::size_t budget_bytes = std::size_t(10) << 20;

    // The tables of this kind for `parts`; `build(parts)` makes them, as a
    // std::shared_ptr<const Tables>, when none are held. Tables has bytes().
    template <typename Tables, typename Build>
    static std::shared_ptr<const Tables> get(TableKind kind, const std::vector<Centiohms>& parts, const Build& build)
    {
        RecentTables& held = the_one();
        if (auto found = held.find(kind, parts))
            return std::static_pointer_cast<const Tables>(found);
        std::shared_ptr<const Tables> made = build(parts);
        held.keep(kind, parts, made, made->bytes());
        return made;
    }

    // The bytes the tables held take, for the benchmarks.
    static std::size_t held_bytes();

private:
    struct Entry {
        TableKind kind;
        std::vector<Centiohms> parts;
        std::shared_ptr<const void> tables;
        std::size_t bytes;
    };

    static RecentTables& the_one();
    std::shared_ptr<const void> find(TableKind kind, const std::vector<Centiohms>& parts);
    void keep(TableKind kind, const std::vector<Centiohms>& parts, std::shared_ptr<const void> tables,
              std::size_t bytes);

    std::mutex guard_;
    std::vector<Entry> held_;  // the last used last
    std::size_t held_bytes_ = 0;
};
