#pragma once
// The race war's own enemy card (name, commander figure, fleet-size gauge, contribution range, check
// mark) and the in-house board that lays out one card per listed figure for a look at them all.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Hero {
class HeroSingleHolder;
}

namespace Norvik::War {

class WarRaceEnemyOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "WarRaceEnemyOne";

    // How many bars an enemy fleet lights against the player's, and their colour.
    struct Gauge {
        int bars = 0;
        engine::Color color;
    };
    // Where the commander figure stands on the card and how large.
    struct ImageTransf {
        engine::Vector2 offset{0, -80};
        float scale = 0.5f;
    };

    engine::Ref<engine::Text> m_name, m_fleetSizeLabel, m_contributionLabel, m_score;
    engine::Ref<engine::GameObject> m_selected, m_heroSingleRoot;
    engine::Ref<Hero::HeroSingleHolder> m_heroSingle;
    std::vector<engine::Ref<engine::Image>> m_difficults;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    static void Register();

    void Name(const std::string& name);
    // Releases the figure shown; an id above 0 brings that commander from the hero pool.
    void HeroImageId(int imageId);
    void Score(std::pair<int, int> range);
    void SetSelected(bool value);
    // Activates the card and pops it up to full size.
    void Show();
    void Diffculty(std::pair<float, float> enemyAndMine);
    void SetImageTransf(const std::string& jobId);

    static Gauge GaugeOf(float enemy, float mine);
    static ImageTransf ImageTransfOf(const std::string& jobId);

protected:
    void Start() override;
    void OnDisable() override;
};

// In-house: one card per listed figure under `m_parenet`, made when it starts.
class InHouse_WarRaceMapEnemy : public engine::Behaviour {
public:
    static const std::array<int, 45> kResourceIds;

    engine::Ref<engine::GameObject> m_parenet;
    std::string m_enemyOne = WarRaceEnemyOne::kPrefabAddress;   // the card template
    std::vector<engine::Ref<WarRaceEnemyOne>> m_cards;

protected:
    void Start() override;
};

} // namespace Norvik::War
