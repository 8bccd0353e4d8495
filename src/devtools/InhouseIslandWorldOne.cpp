#include "devtools/InhouseIslandWorldOne.h"

#include "core/IslandRules.h"
#include "core/TermLookup.h"
#include "island/IslandScene.h"
#include "island/IslandWorldWindow.h"

#include "engine/core/Log.h"

namespace Norvik::InHosue {

namespace {
const engine::Log s_log("devtools");
}

void InhouseIslandWorldOne::Start() {
    auto record = std::make_shared<Player::PlayerIslandInfo>();
    record->status = std::string(Player::PlayerIslandStatus::Normal);
    // The marker shows the record's name; the test's own title stands in for one.
    record->name = TermLookup::GetValue("dev_title_island");
    m_rxInfo = std::make_shared<Player::PlayerIsland::RxInfo>(std::move(record));
    if (auto* marker = m_target.Get()) marker->SetRxInfo(m_rxInfo);
    SetEnv(static_cast<int>(IslandEnvironment::Kind::Forest));
}

void InhouseIslandWorldOne::OnValueChanged_Env(int i) { SetEnv(i + 1); }

void InhouseIslandWorldOne::SetEnv(int env) {
    m_envName = IslandEnvironment::NumToStr(env);
    if (!m_rxInfo) return;
    // A fresh copy, so the marker's subscription hears of the change as any server update.
    auto record = std::make_shared<Player::PlayerIslandInfo>(*m_rxInfo->Value());
    record->env = env;
    m_rxInfo->SetValueAndForceNotify(std::move(record));
    s_log.Info("island environment {} ({})", env, m_envName);
}

} // namespace Norvik::InHosue
