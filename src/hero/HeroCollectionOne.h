#pragma once
// One entry of the hero collection: a hero the game offers, in colour when the player has owned it and
// as a grey silhouette that takes no touch otherwise. Lives on a recycled cell of the collection's grid.
#include "ui/BaseOne.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerHero.h"

#include "engine/core/Object.h"

#include <memory>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Hero {

class HeroCollectionWindow;

class HeroCollectionOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_heroIcon;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Image> m_gradeSlot;
    // Entries have no level; the label stays hidden.
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Text> m_heroJob;
    engine::Ref<engine::Image> m_coverGradient;
    engine::Ref<engine::Image> m_coverCircular;
    engine::Ref<engine::Image> m_coverSlot;
    engine::Ref<engine::GameObject> m_new;
};

class HeroCollectionOne : public BaseOneInfo<Player::PlayerHeroCollectionInfo>, public WithView<HeroCollectionOneView> {
public:
    static constexpr const char* kPrefabAddress = "HeroCollectionOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Keeps the entry and draws it.
    void SetInfo(InfoPtr info) override;
    // The entry's badge goes out, then the collection opens its profile.
    void OnClick_Hero();

    engine::Ref<HeroCollectionWindow> m_window;
    std::shared_ptr<const engine::Material> m_grayScale;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

} // namespace Norvik::Hero
