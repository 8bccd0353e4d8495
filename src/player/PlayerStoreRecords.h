#pragma once
// A view of a store's records in store order without copying the list: the look-ups that scan a whole
// store run often (every hero's totals scan the gremlins), so they read the collection in place.
#include <ranges>

namespace Norvik::Player {

// Valid until the store's collection next changes; every entry of a store holds a record.
template <class Store>
auto Records(const Store& store) {
    return std::views::all(*store.RxInfoList) |
           std::views::transform([](const auto& entry) -> const auto& { return entry->Value(); });
}

} // namespace Norvik::Player
