#pragma once
// What the equip popups share (a gremlin for a hero's slot, a pendant for a gremlin, a hero for a post, a
// part for a ship's slot): the pick compared with what the slot holds, one server call at a time, and
// the opener's callback for the call that succeeded, run once the popup has closed. Each popup lives
// beside its opener and is reused between openings.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "popups/SortPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <string>

// The widgets the equip popups' views and cells hold.

namespace Norvik {

class UIButtonOne;

// Which of an equip popup's action buttons show.
struct EquipButtons {
    bool deploy = false, change = false, unequip = false;
    bool operator==(const EquipButtons&) const = default;
};

// By the records' `uid`: Deploy for a pick into an empty slot, Switch for another record than the one
// the slot holds, Unequip for that record itself; nothing without a pick.
template <class Info>
EquipButtons EquipButtonsByUid(const Info* next, const Info* cur) {
    if (!next) return {};
    if (!cur) return {true, false, false};
    return {false, next->uid != cur->uid, next->uid == cur->uid};
}

// Shows exactly the buttons `shown` names; those shown take presses unless a call is pending.
void ShowEquipButtons(UIButtonOne* deploy, UIButtonOne* change, UIButtonOne* unequip, EquipButtons shown, bool pending);
// The action buttons' words ("button_switch", "button_unequip", `deployTerm` for the first) and the
// sort button's ("button_hero_sort").
void LabelEquipButtons(UIButtonOne* deploy, UIButtonOne* change, UIButtonOne* unequip, UIButtonOne* sort,
                       const std::string& deployTerm = "button_deploy");

// A list cell's root: `size`, hung from the list's upper left corner, on a ground of its own.
engine::GameObject& MakeEquipCell(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 size);
// The marks drawn over a cell's pictures, both built hidden: the selection (a translucent gold over the
// whole cell, so the picked picture still shows) and the notice of the record the slot holds now (white
// words on a dark strip at `notice`, on a root named `noticeName`).
struct EquipCellMarks {
    engine::GameObject* selected = nullptr;
    engine::GameObject* noticeRoot = nullptr;
    engine::Text* notice = nullptr;
};
inline constexpr engine::Color kEquipSelectionMark{1, 0.85f, 0.3f, 0.45f};
EquipCellMarks AddEquipCellMarks(engine::Scene& scene, engine::GameObject& cell, const char* noticeName, engine::Rect notice);

// A cell of an equip popup's list over its view `View`: the record (drawn on each change), the selection
// mark and the notice of the record the slot holds now, which are the view's objects `Mark` and `Notice`.
template <class Info, class View, engine::Ref<engine::GameObject> View::*Mark, engine::Ref<engine::GameObject> View::*Notice>
class EquipCell : public BaseOneInfo<Info> {
public:
    using typename BaseOneInfo<Info>::InfoPtr;

    void SetInfo(InfoPtr info) override {
        BaseOneInfo<Info>::SetInfo(std::move(info));
        this->UpdateInfo(this->m_info);
    }
    void SetSelected(bool value, bool ani = false) override {
        BaseOneInfo<Info>::SetSelected(value, ani);
        if (auto* view = m_view.Get())
            if (auto* mark = (view->*Mark).Get()) mark->SetActive(value);
    }
    void SetNotice(bool value) {
        if (auto* view = m_view.Get())
            if (auto* notice = (view->*Notice).Get()) notice->SetActive(value);
    }
    bool IsNotice() const {
        auto* view = m_view.Get();
        auto* notice = view ? (view->*Notice).Get() : nullptr;
        return notice && notice->activeSelf();
    }
    View* GetView() const { return m_view.Get(); }

    engine::Ref<View> m_view;

protected:
    // Unbinds the cell: no record, no marks, drawn empty.
    void ClearCell() {
        this->m_info = nullptr;
        SetSelected(false);
        SetNotice(false);
        this->UpdateInfo(nullptr);
    }
};

// The shown cell `One` of the recycled `group` whose record has `id`; null when none shows.
template <class One>
One* FindShownOne(const RecycleVerticalLayoutGroup* group, std::int64_t id) {
    if (!group) return nullptr;
    for (auto* one : group->gameObject().GetComponentsInChildren<One>(false))
        if (one->IsEqualId(id)) return one;
    return nullptr;
}

// The shown cell `One` with a record at list index `index` of the recycled `group`; null when none.
template <class One>
One* FindShownOneAt(const RecycleVerticalLayoutGroup* group, int index) {
    if (!group) return nullptr;
    for (auto* one : group->gameObject().GetComponentsInChildren<One>(false)) {
        auto* cell = one->template GetComponent<RecycleCell>();
        if (cell && cell->CellIndex() == index && one->Info()) return one;
    }
    return nullptr;
}

// Moves the selection mark of a recycled list to the shown cell of `id`: off the cells of the picked
// record `next` and of the remembered `markedId`, onto that cell, whose record becomes the pick and whose
// id is remembered. When no cell of `id` shows, the pick is none and the remembered id -1.
template <class One, class InfoPtr>
void MoveSelectionMark(const RecycleVerticalLayoutGroup* group, std::int64_t id, InfoPtr& next, std::int64_t& markedId) {
    if (next)
        if (auto* marked = FindShownOne<One>(group, next->uid)) marked->SetSelected(false);
    if (auto* marked = FindShownOne<One>(group, markedId)) marked->SetSelected(false);
    if (auto* found = FindShownOne<One>(group, id)) {
        found->SetSelected(true);
        next = found->Info();
        markedId = found->GetId();
        return;
    }
    next = nullptr;
    markedId = -1;
}

class EquipPopupWindow : public BaseWindow {
protected:
    // While enabled the popup follows its sort popup: each change runs `OnSortChanged`.
    void OnEnable() override;
    void OnDisable() override;
    virtual Popups::SortPopup* FollowedSortPopup() const = 0;
    virtual void OnSortChanged() = 0;

    // The end of a close: the opener's one-shot `onClosed`, the lifted slot widget back in its place,
    // then the callback of the call that closed the popup, each once.
    void FinishClose();

    Action m_selectedOnClicked;
    bool m_requestPending = false;

private:
    Popups::SortPopupFollower m_sortFollower;
};

} // namespace Norvik
