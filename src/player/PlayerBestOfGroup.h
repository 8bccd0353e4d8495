#pragma once
// The catalogues offer one entry per family, the best one: the highest id of each group, the first of
// equal ids, with groups in the order of their first entry.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Norvik::Player {

template <class Entry, class GroupOf, class IdOf>
std::vector<Entry> BestOfEachGroup(const std::vector<Entry>& entries, GroupOf groupOf, IdOf idOf) {
    using Group = decltype(groupOf(entries.front()));
    std::vector<Group> groups;
    std::vector<Entry> best;
    for (const auto& entry : entries) {
        const Group group = groupOf(entry);
        auto it = std::find(groups.begin(), groups.end(), group);
        if (it == groups.end()) {
            groups.push_back(group);
            best.push_back(entry);
        } else {
            auto& kept = best[static_cast<std::size_t>(it - groups.begin())];
            if (idOf(entry) > idOf(kept)) kept = entry;
        }
    }
    return best;
}

} // namespace Norvik::Player
