// The tables built for the last few lists of parts, such as a 元件盒's
// values: asked again for a list it holds, it hands back the same tables,
// and builds anew only for a list it does not hold. Safe from any thread;
// a build runs outside the lock, so that another list's search need not
// wait for it.
#pragma once

#include "core/solvers/combination.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

template <typename Tables>
class RecentTables {
public:
    explicit RecentTables(std::size_t kept) : kept_(kept) {}

    // The tables of `parts`; `build(parts)` makes them when none are held.
    template <typename Build>
    std::shared_ptr<const Tables> get(const std::vector<Centiohms>& parts, const Build& build)
    {
        {
            const std::lock_guard lock(guard_);
            for (auto at = built_.begin(); at != built_.end(); ++at)
                if ((*at)->parts == parts) {
                    auto found = *at;
                    built_.erase(at);
                    built_.push_back(found);
                    return found;
                }
        }
        std::shared_ptr<const Tables> made = build(parts);
        const std::lock_guard lock(guard_);
        if (built_.size() == kept_)
            built_.erase(built_.begin());
        built_.push_back(made);
        return made;
    }

private:
    std::size_t kept_;
    std::mutex guard_;
    std::vector<std::shared_ptr<const Tables>> built_;  // the last used last
};
