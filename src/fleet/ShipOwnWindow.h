#pragma once
// The ship body list of the fleet scene's Make mode: one cell per hull class the empire has researched
// (the best done hull of the class), standing where the owned-fleet list stands in Manage mode. Picking a
// cell puts a fresh design record of that hull into `PlayerSelect.Fleet`. Its cells only ever grow in
// number. Owned by the scene; kept off the back-button stack.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "player/PlayerScienceTechnology.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <cassert>
#include <memory>

namespace Norvik::Fleet {

class ShipOwnWindow;

class ShipOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_contentTrans;   // the part that slides when the cell is selected
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_backgound;
    engine::Ref<engine::Image> m_fleetIcon;
    engine::Ref<engine::Image> m_fleetGrade;
    engine::Ref<engine::GameObject> m_lockedRoot;
    engine::Ref<engine::Image> m_lockedIcon;
    engine::Ref<engine::Text> m_lockedDesc;
    // The hull's name under its picture.
    engine::Ref<engine::Text> m_fleetName;

protected:
    void Start() override;
};

// One hull class of the list, drawn from a plain research node.
class ShipOwnOne : public BaseOwnOne<Player::PlayerScienceTechnologyInfo>, public WithView<ShipOwnOneView> {
public:
    static constexpr const char* kPrefabAddress = "ShipOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    InfoPtr Info() const override { return m_info; }
    void SetInfo(InfoPtr info) { m_info = std::move(info); }
    // The list fills its cells with plain records only; binding an observable one is refused.
    void SetRxInfo(RxInfoPtr rxInfo) override;
    bool IsLocked() const;

    engine::Button* GetButton() const;
    engine::Image* GetBackground() const;
    // The cell's tap.
    void OnClick_Selected();

    engine::Ref<ShipOwnWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    InfoPtr m_info;
};

class ShipOwnWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "ShipOwnWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Fills the cells from the researched hulls, then appears.
    void Show(Action completed = {}, bool ani = true) override;

    // Selects a cell and designs from its hull; a locked hull only toasts.
    void SetSelectOne(ShipOwnOne* one);
    void SetSelectOneByIndex(int index);
    // The shown cell at `index`, or null.
    ShipOwnOne* GetOneOrNullByIndex(int index) const;
    // The first cell under the content, or null.
    ShipOwnOne* GetOne() const;
    ShipOwnOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    engine::Text* ShipCount() const { return m_shipCount.Get(); }

    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<engine::Text> m_shipCount;

protected:
    // Disappears, then the selection is dropped.
    void Disappear(Action completed) override;

private:
    std::vector<ShipOwnOne*> Cells(bool includeInactive) const;

    engine::Ref<ShipOwnOne> m_selectedOne;
};

} // namespace Norvik::Fleet
