#include "war/WarCampaignTarget.h"

#include "war/CampaignUi.h"

#include "core/SoundPlayers.h"
#include "player/PlayerBounty.h"
#include "player/PlayerCampaignDto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RichText.h"

namespace Norvik::War {

using namespace campaignui;

namespace {

TargetEnemyWindowBuilder& Builder() {
    static TargetEnemyWindowBuilder builder;
    return builder;
}

} // namespace

void SetTargetEnemyWindowBuilder(TargetEnemyWindowBuilder builder) { Builder() = std::move(builder); }

IWarTargetEnemyWindow& BuildTargetEnemyWindow(engine::Scene& scene, engine::GameObject& parent) {
    if (auto& builder = Builder())
        if (auto* window = builder(scene, parent)) return *window;
    auto& go = Panel(scene, "WarTargetEnemyWindow", parent, 0, 0, 900, 620, {0.27f, 0.3f, 0.57f, 0.95f});
    go.SetActive(false);
    auto& window = go.AddComponent<WarCampaignTargetWindow>();
    window.SetUseBackButtonStack(true);
    window.m_name = &Label(scene, "Name", go, 0, 240, 800, 60);
    window.m_memo = &Label(scene, "Memo", go, 0, 60, 800, 260);
    window.m_btnBattle = &MakeButton(scene, "BtnBattle", go, 0, -240, 320, 90, &window.m_battleLabel);
    return window;
}

void WarCampaignTargetWindow::Awake() {
    SetText(m_battleLabel, Term("button_confirm"));
    Wire<WarCampaignTargetWindow>(m_btnBattle, *this, [](WarCampaignTargetWindow& me) { me.OnClicked_Battle(); });
}

void WarCampaignTargetWindow::Fill(const std::string& name, const std::string& memo) {
    SetText(m_name, engine::ui::EscapeRichText(name));
    SetText(m_memo, engine::ui::EscapeRichText(memo));
}

void WarCampaignTargetWindow::SetCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npc) {
    if (!npc) return Fill({}, {});
    const Player::PlayerCampaignNpcDto dto(npc);
    Fill(dto.GetName(), dto.GetMent());
}

void WarCampaignTargetWindow::SetBountyNpc(std::int64_t npcId) {
    const Player::PlayerBountyNpcDto dto(npcId);
    Fill(dto.GetName(), dto.GetMent());
}

void WarCampaignTargetWindow::SetRaid(const Player::PlayerRaid::InfoPtr& raid) {
    if (!raid) return Fill({}, {});
    const Player::PlayerRaidNpcDto dto(raid);
    Fill(dto.GetApostleName(), dto.GetMent());
}

std::string WarCampaignTargetWindow::GetShownName() const { return m_name ? m_name->text() : std::string(); }

void WarCampaignTargetWindow::ShowWindow(std::function<void()> shown) {
    m_pending = nullptr;
    Show(std::move(shown), true);
}

void WarCampaignTargetWindow::OnClicked_Battle() {
    if (m_hideMap) m_hideMap();
    m_pending = OnBattle;
    Close({}, true);
}

void WarCampaignTargetWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<WarCampaignTargetWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (completed) completed();
            auto* me = self.Get();
            if (!me) return;
            if (me->OnClose) me->OnClose();
            auto pending = std::move(me->m_pending);
            me->m_pending = nullptr;
            if (pending) pending();
        },
        ani);
}

} // namespace Norvik::War
