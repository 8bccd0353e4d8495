#pragma once
// The island marker test: binds one marker to a record of its own and shows it with each environment the
// dropdown picks, starting on `Forest`. A component of the island test scene; ends with it.
#include "player/PlayerIsland.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Norvik::Island {
class IslandWorldOne;
}

namespace Norvik::InHosue {

class InhouseIslandWorldOne : public engine::Behaviour {
public:
    engine::Ref<Island::IslandWorldOne> m_target;

    // Environment `i + 1`: index 0 is `Forest`.
    void OnValueChanged_Env(int i);

    const std::string& EnvName() const { return m_envName; }
    const Player::PlayerIsland::RxInfoPtr& RxInfo() const { return m_rxInfo; }

protected:
    void Start() override;

private:
    void SetEnv(int env);

    Player::PlayerIsland::RxInfoPtr m_rxInfo;
    std::string m_envName;
};

} // namespace Norvik::InHosue
