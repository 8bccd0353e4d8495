#pragma once
// The popup in which the player puts a pendant on the gremlin of the design window, switches it for
// another after comparing both, or takes it off for a price: the fitting pendants in a recycled list,
// the worn pendant beside the picked one. Opened through `IGremlinPendantPopup` and reused; one server
// call per action, after which it closes and runs the opener's callback.
#include "gremlin/IGremlinPendantPopup.h"
#include "gremlin/GremlinItemWidgets.h"
#include "ui/BaseOne.h"
#include "ui/EquipPopupWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/WithView.h"

#include "popups/SortPopup.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Popups {
class SortPopupPendantEquip;
}
namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Gremlin {

class GremlinPendantConfirmWindow;
class PendantEquipWindow;

class PendantEquipOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_pendantIcon;
    engine::Ref<engine::Text> m_pendantLevel;
    engine::Ref<engine::Image> m_assignIcon;
    engine::Ref<engine::GameObject> m_selectedImage;
    engine::Ref<engine::GameObject> m_assignRoot;
    engine::Ref<engine::Text> m_notice;

protected:
    void Start() override;
};

// One listed pendant on a recycled cell: picture, level, the wearer's icon, the worn notice and the mark.
class PendantEquipOne : public EquipCell<Player::PlayerPendantInfo, PendantEquipOneView, &PendantEquipOneView::m_selectedImage,
                                         &PendantEquipOneView::m_assignRoot> {
public:
    static constexpr const char* kPrefabAddress = "PendantEquipOne";
    static constexpr float kCellSize = 150;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Clear() override { ClearCell(); }
    void SetDeployed(bool value) { SetNotice(value); }
    bool IsDeployed() const { return IsNotice(); }

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class PendantEquipWindowView : public EquipPopupView {
public:
    using OptionData = EquipOptionRow;

    engine::Ref<engine::GameObject> m_curRoot;
    engine::Ref<engine::Text> m_curPendantName;
    engine::Ref<engine::Text> m_curPendantLevel;
    OptionData m_curMainOption;
    OptionData m_curSubOption;
    engine::Ref<engine::Text> m_nextPendantName;
    engine::Ref<engine::Text> m_nextPendantLevel;
    OptionData m_nextMainOption;
    OptionData m_nextSubOption;
};

class PendantEquipWindow : public EquipPopupWindow, public IRecycleLayoutGroupSourceData, public IGremlinPendantPopup, public WithView<PendantEquipWindowView> {
public:
    using InfoPtr = Player::PlayerPendant::InfoPtr;
    static constexpr const char* kPrefabAddress = IGremlinPendantPopup::kAddress;
    // The price of taking a pendant off, as the unequip dialog shows it.
    static constexpr int kUnequipPrice = 10;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    ~PendantEquipWindow() override;

    // Creates the sort control once; `completed` is not run.
    void Init(Action completed = {}) override;
    // Lists the fitting pendants and picks the first; the caller's `completed` is not run.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the choices and the list and closes without animation; then the owned list follows its sort
    // popup again (the opener's `onClosed`), the list scrolls up, the slot widget goes back and the
    // successful action's callback runs.
    void Close(Action completed = {}, bool ani = true) override;
    engine::RectTransform* GetEquipSlotPostion() override { return m_equippedSlot.Get(); }

    void SetGremlinUId(std::int64_t gremlinUId) override { GremlinUId = gremlinUId; }
    std::int64_t GetGremlinUId() const override { return GremlinUId; }
    void SetInfoList(InfoPtr pendantInfoCur, Player::PlayerGremlin::InfoPtr gremlinInfo) override;
    void SetOnDeployed(std::function<void()> fn) override { onDeployed = std::move(fn); }
    void SetOnSwitched(std::function<void()> fn) override { onSwitched = std::move(fn); }
    void SetOnUnequipped(std::function<void()> fn) override { onUnequipped = std::move(fn); }

    std::vector<PendantEquipOne*> GetOneArray(bool includeInactive) const;
    void SetSelectedOne(PendantEquipOne* one);
    void SetSelectedOneByIndex(int index);
    PendantEquipOne* FindOne(const InfoPtr& info) const;
    PendantEquipOne* FindOne(std::int64_t id) const;

    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_UnEquip();
    void OnClick_Sort();

    int GetNumberOfCells() override { return static_cast<int>(m_infoList.size()); }
    void SetupCell(RecycleVerticalLayoutGroup& layout, RecycleCell& cell, int cellIndex) override;

    GremlinPendantConfirmWindow* GetConfirm() const { return m_gremlinPendantConfirm.Get(); }
    const InfoPtr& GetPendantInfoCur() const { return m_pendantInfoCur; }
    const InfoPtr& GetPendantInfoNext() const { return m_pendantInfoNext; }
    std::int64_t GetSelectedInfoId() const { return m_selectedPendantInfoId; }
    const std::vector<InfoPtr>& GetInfoList() const { return m_infoList; }
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    bool IsRequestPending() const { return m_requestPending; }

    std::int64_t GremlinUId = 0;
    Action onDeployed;
    Action onSwitched;
    Action onUnequipped;

    engine::Ref<engine::RectTransform> m_equippedSlot;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleLayoutGroup;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<GremlinPendantConfirmWindow> m_gremlinPendantConfirm;

protected:
    void OnEnable() override;
    void Start() override;
    Popups::SortPopup* FollowedSortPopup() const override { return m_sortPopup.Get(); }
    void OnSortChanged() override { OnValueChanged_SortPopup(); }

private:
    void UpdateView();
    void UpdateButtons();
    void MarkNext();
    void OnValueChanged_SortPopup();
    void Request(std::shared_ptr<Network::HttpAction> call, Action PendantEquipWindow::*onSucceeded, bool assign);

    std::vector<InfoPtr> m_infoList;
    InfoPtr m_pendantInfoCur;
    InfoPtr m_pendantInfoNext;
    std::int64_t m_selectedPendantInfoId = -1;
    std::unique_ptr<Popups::SortPopupPendantEquip> m_sortPopupPendantEquip;
};

} // namespace Norvik::Gremlin
