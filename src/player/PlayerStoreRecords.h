#pragma once
// A view of a store's records in store order without copying the list: the look-ups that scan a whole
// store run often (every hero's totals scan the gremlins), so they read the collection in place.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Norvik::Player {

// Walks the entries of a store's collection and yields each entry's record. A plain iterator pair
// rather than a standard range adaptor, so every compiler the project builds with (the fuzzing build
// uses clang over the GCC standard library) takes it.
template <class EntryIterator>
class RecordRange {
public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<decltype((*std::declval<EntryIterator>())->Value())>;

        explicit Iterator(EntryIterator at) : m_at(at) {}
        const value_type& operator*() const { return (*m_at)->Value(); }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        EntryIterator m_at;
    };

    RecordRange(EntryIterator first, EntryIterator last) : m_first(first), m_last(last) {}
    Iterator begin() const { return Iterator(m_first); }
    Iterator end() const { return Iterator(m_last); }

private:
    EntryIterator m_first;
    EntryIterator m_last;
};

// Valid until the store's collection next changes; every entry of a store holds a record.
template <class Store>
auto Records(const Store& store) {
    const auto& entries = *store.RxInfoList;
    return RecordRange(entries.begin(), entries.end());
}

} // namespace Norvik::Player
