#pragma once
// The dashboard's pendant tab: the owned pendants as a recycled list over the pendant store's records,
// each with its picture, level, main and sub stat and new badge; a tap only clears the badge.
// Registered under its class name for the gremlin scene's builder.
#include "gremlin/GremlinItemCell.h"
#include "gremlin/GremlinItemTab.h"

#include "player/PlayerPendant.h"
#include "popups/SortPopupControls.h"

namespace engine {
class Scene;
}

namespace Norvik::Gremlin {

class PendantAllOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_thumbnail;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::GameObject> m_mainOption;
    engine::Ref<engine::Text> m_mainOptionNum;
    engine::Ref<engine::Image> m_mainOptionSymbol;
    engine::Ref<engine::GameObject> m_subOption;
    engine::Ref<engine::Text> m_subOptionNum;
    engine::Ref<engine::Image> m_subOptionSymbol;
};

class PendantAllOne : public GremlinItemCell<Player::PlayerPendantInfo, PendantAllOneView> {
public:
    static constexpr const char* kPrefabAddress = "PendantAllOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void OnClick_One() override;

protected:
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class PendantAllWindow : public GremlinItemTab<Player::PlayerPendantInfo, Popups::SortPopupPendant, PendantAllOne> {
public:
    static constexpr const char* kPrefabAddress = "PendantAllWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // A pendant tap opens nothing.
    void SetSelectedOne(PendantAllOne*) {}
    void RemovePendant(std::int64_t pendantId) { RemoveById(pendantId); }

protected:
    PendantAllOne::RxInfoPtr RxInfoOf(const InfoPtr& info) const override;
};

} // namespace Norvik::Gremlin
