#pragma once
// What the owned lists at the right of a detail (fleets, heroes) share besides their frame: their cells
// and their following of the sort popup.
#include "popups/SortPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Norvik::Lobby {

// The list's cells `One` under its scroll content in their order; with `includeInactive` false only those
// shown.
template <class One>
std::vector<One*> OwnedCells(const engine::ScrollRect* scroll, bool includeInactive) {
    std::vector<One*> ones;
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return ones;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        auto& child = content->GetChild(i)->gameObject();
        if (!includeInactive && !child.activeInHierarchy()) continue;
        if (auto* one = child.GetComponent<One>()) ones.push_back(one);
    }
    return ones;
}

// An owned list follows the changes of its sort popup while it is enabled and no equip popup of its screen
// lies over it (that popup's own list drives the shared sort popup then). A member of the window, it reads
// the window's reference to the popup, so `onChanged` never runs after the window is gone.
class OwnedListSortFollower {
public:
    OwnedListSortFollower(const engine::Ref<Popups::SortPopup>& popup, std::function<void()> onChanged)
        : m_popup(popup), m_onChanged(std::move(onChanged)) {}

    // From the window's `OnEnable` and `OnDisable`.
    void SetEnabled(bool enabled) {
        m_enabled = enabled;
        Update();
    }
    // An equip popup opened over the list, or closed again.
    void SetCovered(bool covered) {
        m_covered = covered;
        Update();
    }
    bool IsCovered() const { return m_covered; }

private:
    void Update() {
        if (m_enabled && !m_covered) m_follower.Follow(m_popup.Get(), m_onChanged);
        else m_follower.Stop();
    }

    const engine::Ref<Popups::SortPopup>& m_popup;
    std::function<void()> m_onChanged;
    Popups::SortPopupFollower m_follower;
    bool m_enabled = false;
    bool m_covered = false;
};

} // namespace Norvik::Lobby
