#pragma once
// The popup in which the player picks the gremlin for one of a hero's two gremlin slots: the hatched
// gremlins of the slot's kind as cells, the gremlin in the slot beside the picked one, and Deploy,
// Switch or Unequip, each one server call. The hero design window opens it by its address through
// `IGremlinEquipPopup` and reuses it; its cells are made as needed and kept between openings.
#include "hero/HeroDesignWindowPopups.h"
#include "gremlin/GremlinItemWidgets.h"
#include "ui/BaseOne.h"
#include "ui/EquipPopupWindow.h"
#include "ui/WithView.h"

#include "player/PlayerGremlin.h"
#include "popups/SortPopup.h"

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Popups {
class SortPopupGremlinBase;
}
namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Gremlin {

class GremlinEquipWindow;

class GremlinEquipOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_gremlinImage;
    engine::Ref<engine::Image> m_gremlinGrade;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_selectedImage;
    engine::Ref<engine::GameObject> m_assignRoot;
    engine::Ref<engine::Image> m_assignHeroIcon;
    engine::Ref<engine::Image> m_assignPendantIcon;
    engine::Ref<engine::Text> m_notice;

protected:
    void Start() override;
};

// One listed gremlin: picture, grade frame, hero and pendant icons, the equipped notice and the mark.
class GremlinEquipOne : public EquipCell<Player::PlayerGremlinInfo, GremlinEquipOneView, &GremlinEquipOneView::m_selectedImage,
                                         &GremlinEquipOneView::m_assignRoot> {
public:
    static constexpr float kCellSize = 170;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<GremlinEquipWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class GremlinEquipWindowView : public EquipPopupView {
public:
    using Option = EquipOptionRow;
    // One gremlin's panel; the next panel has no root of its own.
    struct Panel {
        engine::Ref<engine::Text> titleLabel;
        engine::Ref<engine::Text> typeLabel;
        engine::Ref<engine::Text> levelLabel;
        engine::Ref<engine::GameObject> selectOptionsRoot;
        std::array<Option, 4> selectOptionArray;
        engine::Ref<engine::GameObject> noteRoot;
        engine::Ref<engine::Text> note;
    };

    engine::Ref<engine::GameObject> m_curRoot;
    Panel m_cur;
    Panel m_next;
};

class GremlinEquipWindow : public EquipPopupWindow, public Hero::IGremlinEquipPopup, public WithView<GremlinEquipWindowView> {
public:
    using InfoPtr = Player::PlayerGremlin::InfoPtr;
    static constexpr const char* kPrefabAddress = Hero::IGremlinEquipPopup::kAddress;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    ~GremlinEquipWindow() override;

    void SetBattleGremlin() override;
    void SetSupportGremlin() override;
    void SetInfo(std::int64_t heroId, Player::GremlinTypeKind type, InfoPtr current) override;
    void SetOnDeployed(std::function<void()> deployed) override { onDeployed = std::move(deployed); }
    void SetOnSwitched(std::function<void()> switched) override { onSwitched = std::move(switched); }

    // Lists the slot's gremlins, picks the slot's own one (else the first) and shows.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops both choices; once closed: `onClosed`, the slot widget goes back, the marks go, then the
    // successful action's callback.
    void Close(Action completed = {}, bool ani = true) override;
    engine::RectTransform* GetEquipSlotPostion() override { return m_equippedSlot.Get(); }

    std::vector<GremlinEquipOne*> GetOneArray(bool includeInactive) const;
    void SetSelectedOne(GremlinEquipOne* one);
    void SetSelectedOneByIndex(int index);

    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_UnEquip();
    void OnClick_Sort();

    const InfoPtr& GetGremlinInfoCur() const { return m_gremlinInfoCur; }
    const InfoPtr& GetGremlinInfoNext() const { return m_gremlinInfoNext; }
    const std::vector<InfoPtr>& GetInfoList() const { return m_gremlinInfoList; }
    Player::GremlinTypeKind GetGremlinTypeKind() const { return m_gremlinTypeKind; }
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    // Whether a call waits for its reply; the three buttons take no press meanwhile.
    bool IsRequestPending() const { return m_requestPending; }

    Action onDeployed;
    Action onSwitched;
    Action onUnequipped;

    engine::Ref<engine::RectTransform> m_equippedSlot;
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    void Start() override;
    Popups::SortPopup* FollowedSortPopup() const override { return m_sortPopup.Get(); }
    void OnSortChanged() override { OnValueChanged_SortPopup(); }

private:
    // The slot's gremlins listed anew, the two choices made again and everything redrawn.
    void Relist();
    void LoadList();
    void ChooseGremlins();
    void FillCells();
    void MarkSelection();
    void UpdateView();
    void UpdateButtons();
    void OnValueChanged_SortPopup();
    void Request(std::shared_ptr<Network::HttpAction> call, Action GremlinEquipWindow::*onSucceeded);

    Player::GremlinTypeKind m_gremlinTypeKind = Player::GremlinTypeKind::Support;
    InfoPtr m_gremlinInfoCur;
    InfoPtr m_gremlinInfoNext;
    std::vector<InfoPtr> m_gremlinInfoList;
    engine::Ref<GremlinEquipOne> m_selectedOne;
    std::int64_t m_heroId = 0;
    std::unique_ptr<Popups::SortPopupGremlinBase> m_sortPopupGremlinBattle;
    std::unique_ptr<Popups::SortPopupGremlinBase> m_sortPopupGremlinSupport;
};

} // namespace Norvik::Gremlin
