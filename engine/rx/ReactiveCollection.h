/*
 * Keeps the items in a vector that callers can read but not write, so changes go through the
 * mutators. A mutator alters the vector first and then fires the matching event, so callbacks find
 * the list in its new state; where the size changed, the count event follows. Indices are not
 * checked: `Insert` takes 0 to `Count()`, the others need one below `Count()`.
 */
#pragma once
// A list that reports each change: add, remove, replace, move, reset and the new count.
#include "engine/rx/Event.h"

#include <vector>

namespace engine {

template <class T>
class ReactiveCollection {
public:
    struct AddEvent { size_t index; T value; };
    struct RemoveEvent { size_t index; T value; };
    struct ReplaceEvent { size_t index; T oldValue; T newValue; };
    struct MoveEvent { size_t oldIndex; size_t newIndex; T value; };

    size_t Count() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    const T& operator[](size_t i) const { return m_items[i]; }
    const std::vector<T>& Items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void Add(T value) { Insert(m_items.size(), std::move(value)); }
    void Insert(size_t index, T value) {
        // Copied here and moved into the event below, so `T` must be copyable. The count is read
        // after the add callbacks have run and includes what they changed.
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), value);
        m_add.Invoke(AddEvent{index, std::move(value)});
        m_count.Invoke(m_items.size());
    }
    bool Remove(const T& value) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] == value) {
                // Leaves at once after the first match: `value` may refer to the very item just
                // removed.
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    void RemoveAt(size_t index) {
        // Taken out before the erase so that the event can still carry it.
        T old = std::move(m_items[index]);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        m_remove.Invoke(RemoveEvent{index, std::move(old)});
        m_count.Invoke(m_items.size());
    }
    void Replace(size_t index, T value) {
        T old = std::move(m_items[index]);
        m_items[index] = value;
        m_replace.Invoke(ReplaceEvent{index, std::move(old), std::move(value)});
    }
    void Move(size_t oldIndex, size_t newIndex) {
        T v = std::move(m_items[oldIndex]);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        // `newIndex` counts in the list without the item: `Move(0, 2)` on a b c d leaves b c d,
        // then b c a d.
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(newIndex), v);
        m_move.Invoke(MoveEvent{oldIndex, newIndex, std::move(v)});
    }
    void Clear() {
        size_t before = m_items.size();
        m_items.clear();
        m_reset.Invoke();
        // The reset fires for an empty list too, the count only if items were dropped.
        if (before != 0) m_count.Invoke(size_t{0});
    }

    [[nodiscard]] Subscription ObserveAdd(std::function<void(const AddEvent&)> h) { return m_add.Subscribe(std::move(h)); }
    [[nodiscard]] Subscription ObserveRemove(std::function<void(const RemoveEvent&)> h) { return m_remove.Subscribe(std::move(h)); }
    [[nodiscard]] Subscription ObserveReplace(std::function<void(const ReplaceEvent&)> h) { return m_replace.Subscribe(std::move(h)); }
    [[nodiscard]] Subscription ObserveMove(std::function<void(const MoveEvent&)> h) { return m_move.Subscribe(std::move(h)); }
    [[nodiscard]] Subscription ObserveReset(std::function<void()> h) { return m_reset.Subscribe([h = std::move(h)] { h(); }); }
    [[nodiscard]] Subscription ObserveCountChanged(std::function<void(const size_t&)> h) { return m_count.Subscribe(std::move(h)); }

private:
    std::vector<T> m_items;
    Event<AddEvent> m_add;
    Event<RemoveEvent> m_remove;
    Event<ReplaceEvent> m_replace;
    Event<MoveEvent> m_move;
    Event<> m_reset;
    Event<size_t> m_count;
};

} // namespace engine
