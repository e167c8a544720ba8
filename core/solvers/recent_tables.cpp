#include "core/solvers/recent_tables.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// glibc keeps the pages of freed blocks in its heap: a build's sorting room
// and the tables dropped would stay in the program's memory until the heap
// around them is freed too. Given back here, on the thread that built or
// dropped them (the tools' background thread), never the window's.
void give_back_freed_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

RecentTables& RecentTables::the_one()
{
    static RecentTables held;
    return held;
}

std::size_t RecentTables::held_bytes()
{
    RecentTables& held = the_one();
    const std::lock_guard lock(held.guard_);
    return held.held_bytes_;
}

std::shared_ptr<const void> RecentTables::find(TableKind kind, const std::vector<Centiohms>& parts)
{
    const std::lock_guard lock(guard_);
    const auto at = std::find_if(held_.begin(), held_.end(),
                                 [&](const Entry& entry) { return entry.kind == kind && entry.parts == parts; });
    if (at == held_.end())
        return nullptr;
    std::rotate(at, at + 1, held_.end());
    return held_.back().tables;
}

void RecentTables::keep(TableKind kind, const std::vector<Centiohms>& parts, std::shared_ptr<const void> tables,
                        std::size_t bytes)
{
    std::vector<Entry> dropped;
    {
        const std::lock_guard lock(guard_);
        // Another thread may have built the same meanwhile: one is enough.
        if (std::none_of(held_.begin(), held_.end(),
                         [&](const Entry& entry) { return entry.kind == kind && entry.parts == parts; }))
            held_.push_back({kind, parts, std::move(tables), bytes});
        else
            bytes = 0;
        held_bytes_ += bytes;
        // The newest stay, however large.
        while (held_bytes_ > budget_bytes && held_.size() > 1) {
            held_bytes_ -= held_.front().bytes;
            dropped.push_back(std::move(held_.front()));
            held_.erase(held_.begin());
        }
    }
    dropped.clear();  // outside the lock: freeing megabytes takes a while
    give_back_freed_memory();
}
