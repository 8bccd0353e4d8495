#pragma once
// The search of a hero list's cells: the first cell a predicate accepts.
#include <functional>
#include <vector>

namespace Norvik::Hero {

// `found` becomes the first of `cells` that `predicate` accepts, or null; true when there was one.
template <class Cell>
bool FindCell(const std::vector<Cell*>& cells, const std::function<bool(const Cell&)>& predicate, Cell*& found) {
    found = nullptr;
    for (auto* cell : cells) {
        if (predicate(*cell)) {
            found = cell;
            return true;
        }
    }
    return false;
}

} // namespace Norvik::Hero
