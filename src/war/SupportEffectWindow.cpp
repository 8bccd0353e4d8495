#include "war/SupportEffectWindow.h"

#include "war/WarSituationRoomScene.h"
#include "war/WarWidgets.h"

#include "core/SoundPlayers.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

namespace {

const char* TitleOf(int kind) {
    switch (kind) {
    case 101: return "info_unit_atk";
    case 102: return "info_ship_resist";
    case 103: return "info_ship_accuracy";
    case 104: return "info_ship_evade";
    case 105: return "popup_info_point";
    case 114: return "info_gremlin_primary_46";
    default: return nullptr;
    }
}

template <class T, class F>
void Wire(T* owner, const engine::Ref<engine::Button>& button, F handler) {
    if (auto* b = button.Get()) {
        engine::Ref<T> self(owner);
        b->onClick.Subscribe([self, handler] {
            if (auto* me = self.Get()) (me->*handler)();
        }).AddTo(*owner);
    }
}

} // namespace

void SupportEffectOne::SetUp() {
    if (const char* key = TitleOf(m_boosterKind)) SetText(m_title, Term(key));
    const int fight = Player::PlayerWarSituation::Instance().GetBuffRatioByBoosterKind(m_boosterKind);
    int booster = 0;
    if (const auto& empire = Player::PlayerEmpire::Instance()->GetInfo())
        booster = Player::PlayerEmpireBuff(empire).GetBoosterRatio(static_cast<Player::BoosterKind>(m_boosterKind));
    const int total = fight + booster;
    SetText(m_boostCur, total <= 0 ? std::string("+0%") : engine::text::Format("+{0}%", total));
    SetText(m_fight, engine::text::Format("+{0}%", fight));
    SetText(m_booster, engine::text::Format("+{0}%", booster));
}

void SupportEffectWindow::Awake() {
    SetText(m_title, Term("popup_title_support_list"));
    SetText(m_desc, Term("popup_msg_support_list"));
    Wire(this, m_revengeButton, &SupportEffectWindow::OnClick_Revenge);
    Wire(this, m_closeButton, &SupportEffectWindow::OnClick_Close);
    engine::Ref<SupportEffectWindow> self(this);
    Player::PlayerEmpire::Instance()->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
        if (auto* me = self.Get(); me && info) me->SetupOnes();
    }).AddTo(*this);
}

void SupportEffectWindow::Show(Action completed, bool ani) {
    if (auto* revenge = m_revengeButton.Get())
        revenge->gameObject().SetActive(Player::PlayerWarSituation::Instance().GetWarKind() == Player::PlayerWarKind::RaceRevenge);
    SetupOnes();
    BaseWindow::Show(std::move(completed), ani);
    SfxManager::Play(SfxKind::ui_btn_common);
}

void SupportEffectWindow::SetupOnes() {
    for (auto& one : m_oneArray)
        if (one) one->SetUp();
}

void SupportEffectWindow::OnClick_Revenge() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* window = m_revengeWindow.Get()) {
        window->SetInfo();
        window->Show({}, true);
    }
}

void SupportEffectWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

// ---- revenge ----

void RevengeEffectOne::Awake() {
    SetSelected(false);
    SetText(m_title, Term(m_effectKind == RevengeEffectKind::Special ? "button_ctsupport_special" : "button_ctsupport_normal"));
    SetText(m_desc, engine::text::Format("{0}, {1}", Term("info_unit_atk"), Term("info_ship_resist")));
    Wire(this, m_oneButton, &RevengeEffectOne::OnClick_EffectOne);
}

void RevengeEffectOne::SetInfo(int upkeep, bool hasPreset) {
    SetText(m_gold, std::to_string(hasPreset ? 100 * upkeep : 0));
    SetText(m_mineral, std::to_string(hasPreset ? 50 * upkeep : 0));
    SetText(m_diamond, std::to_string(50));
}

bool RevengeEffectOne::Selected() const { return m_selected && m_selected->activeSelf(); }
void RevengeEffectOne::SetSelected(bool value) {
    if (auto* go = m_selected.Get()) go->SetActive(value);
}

void RevengeEffectOne::OnClick_EffectOne() {
    SfxManager::Play(SfxKind::ui_card);
    auto* window = m_window.Get();
    if (!window) return;
    const bool was = Selected();
    window->AddBuff(was ? nullptr : this);
    SetSelected(!was);
}

void RevengeEffectWindow::Awake() {
    SetText(m_title, Term("popup_msg_ctsupport"));
    if (auto* b = m_closeButton.Get()) {
        engine::Ref<RevengeEffectWindow> self(this);
        b->onClick.Subscribe([self] {
            SfxManager::Play(SfxKind::ui_btn_back);
            if (auto* me = self.Get()) me->Close({}, true);
        }).AddTo(*this);
    }
}

void RevengeEffectWindow::SetInfo() {
    auto* ready = m_readyWindow.Get();
    const auto& preset = ready ? ready->GetMyPresetInfo() : nullptr;
    for (auto& one : m_oneArray)
        if (one) one->SetInfo(preset ? preset->upkeep : 0, preset != nullptr);
}

void RevengeEffectWindow::AddBuff(RevengeEffectOne* one) {
    auto* ready = m_readyWindow.Get();
    if (!ready) return;
    auto& list = ready->ItemIdList();
    list.clear();
    if (!one) return;
    list.push_back(one->m_effectKind == RevengeEffectOne::RevengeEffectKind::Special ? RevengeEffectOne::kSpecialItem : RevengeEffectOne::kNormalItem);
    for (auto& other : m_oneArray)
        if (other && other.Get() != one) other->SetSelected(false);
}

std::size_t RevengeEffectWindow::ItemIdListCount() const {
    auto* ready = m_readyWindow.Get();
    return ready ? ready->ItemIdList().size() : 0;
}

} // namespace Norvik::War
