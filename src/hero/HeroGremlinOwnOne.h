#pragma once
// One cell of the hero gremlin list: a gremlin's picture with its equipped mark and the selection mark,
// bound to the gremlin's store record so it redraws when the record changes. The list makes its cells
// once and keeps them for its lifetime; a cell whose gremlin left the store is free for the next one.
#include "ui/BaseOne.h"
#include "ui/UiForward.h"

#include "player/PlayerGremlinInfo.h"

#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

namespace Norvik::Hero {

class HeroGremlinOwnOneView : public engine::Behaviour {
public:
    void isAssign(bool on);
    void SelectedVisible(bool visible);
    // The gremlin's picture at native size, shown only when the atlas has it.
    void GremlinImage(int imageId);
    engine::Button* ClickButton() const { return m_button.Get(); }

    engine::Ref<engine::Image> m_assignImage;
    engine::Ref<engine::Image> m_selectedImage;
    engine::Ref<engine::Image> m_gremlinImage;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_notice;

protected:
    void Start() override;
};

class HeroGremlinOwnOne : public BaseOneRxInfo<Player::PlayerGremlinInfo> {
public:
    static constexpr const char* kPrefabAddress = "HeroGremlinOwnOne";
    static constexpr float kCellSize = 150;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // A free cell: its gremlin left the store (or it never had one).
    bool IsFree() const { return Info() == nullptr; }
    bool IsBoundTo(const RxInfoPtr& rxInfo) const { return rxInfo && m_rxInfo == rxInfo; }
    bool IsSelected() const override { return m_isSelected; }
    void SetSelected(bool value, bool ani = false) override;
    // Stops the cell's step routines and hides it.
    void Close(bool ani = false) override;

    // Marks the cell when `one` is this cell, clears the mark otherwise.
    void UpdateOwnOne(const engine::Ref<HeroGremlinOwnOne>& one);

    engine::Button* ClickButton() const;
    HeroGremlinOwnOneView* View() const { return m_view.Get(); }

    engine::Ref<HeroGremlinOwnOneView> m_view;

protected:
    void Start() override;
    // Draws a hatched gremlin; an incubating one or none leaves the cell as it is.
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    void UpdateGremlinStateNormal(const Player::PlayerGremlinInfo& record);

    bool m_isSelected = false;
    engine::Subscription m_selectSubscribe;
};

} // namespace Norvik::Hero
