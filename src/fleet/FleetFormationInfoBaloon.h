#pragma once
// A small balloon about one formation: its name, its two effect texts, and a change button that puts the
// formation in `PlayerSelect.FleetFormation` on the preset held in `PlayerSelect.FleetPreset` (shown only
// when the preset stands in another formation). A touch on it closes it. No screen of the client hosts
// it yet.
#include "player/PlayerFleetPreset.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>

namespace Norvik {
struct FormationInfo;
class UIButtonOne;
} // namespace Norvik

namespace Norvik::Fleet {

class FleetFormationInfoBaloonView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::GameObject> m_bottomRoot;
    engine::Ref<UIButtonOne> m_changeButton;

protected:
    void Start() override;
};

class FleetFormationInfoBaloon : public engine::Behaviour, public engine::IPointerClickHandler, public WithView<FleetFormationInfoBaloonView> {
public:
    static constexpr const char* kPrefabAddress = "FleetFormationInfoBaloon";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Shows the formation of the preset in `PlayerSelect.FleetPreset`; `onClosed` runs when it closes.
    void Show(std::function<void()> onClosed);
    void SetInfo(const FormationInfo* row);
    void UpdateFleetFormation(const Player::PlayerFormation::InfoPtr& record);
    // Hides the balloon and runs the close action once.
    void Close();
    void OnClick_Change_Formation();
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    bool IsRequesting() const { return m_requesting; }

protected:
    void Start() override;

private:
    std::function<void()> m_onClosed;
    bool m_requesting = false;
};

} // namespace Norvik::Fleet
