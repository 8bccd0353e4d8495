/*
 * Fills a booster icon once, then hands a tick to its owner every minute. The time label is worked
 * out when SetTimer runs, and the minute tick only calls `action`, so a fresh time depends on what
 * the owner does there. SetTimer also decides whether the icon may live: without a running booster
 * of its kind it closes the icon.
 */
#include "lobby/BuffIcon.h"

#include "core/HelperDateTime.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "lobby/LobbyWidgets.h"
#include "popups/PopupWidgets.h"
#include "ui/ToolTip.h"
#include "ui/UIAutoClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using namespace Popups::widgets;

namespace {
constexpr const char* kInvokeName = "UpdateMin";
}

void BuffIcon::init(const std::optional<engine::Sprite>& sprite, const std::string& title, int kind) {
    SetBuffSprite(sprite);
    // Must be set before SetTimer below, which looks the booster up by this kind.
    buffKind = kind;
    if (auto* tip = m_ToolTip.Get()) {
        tip->SetTooltipTitle(title);
        tip->SetCloseEvent();
    }
    if (auto* button = m_Button.Get()) {
        engine::Ref<BuffIcon> self(this);
        button->onClick.Subscribe([self] {
            auto* me = self.Get();
            if (auto* tip = me ? me->m_ToolTip.Get() : nullptr) tip->ActiveToolTip();
        }).AddTo(*this);
    }
    SetTimer();
    engine::Ref<BuffIcon> self(this);
    InvokeRepeating(kInvokeName, [self] {
        if (auto* me = self.Get()) me->UpdateMin();
    }, kMinuteSeconds, kMinuteSeconds);
}

void BuffIcon::SetBuffSprite(const std::optional<engine::Sprite>& sprite) { widgets::SetNativeSprite(m_ImageBuffIcon.Get(), sprite); }

// Booster time is in milliseconds and is cut to whole seconds: 5,400,000 becomes 5400, one and a
// half hours. No empire record, no booster of this kind and a time of zero or less all end in
// Close.
void BuffIcon::SetTimer() {
    auto* empire = Player::PlayerEmpire::Instance();
    std::optional<Player::PlayerEmpireBuff::Booster> booster;
    if (empire && empire->GetInfo()) {
        Player::PlayerEmpireBuff buffs(empire->GetInfo());
        buffs.FindSystemBooster(static_cast<Player::BoosterKind>(buffKind), booster);
    }
    if (booster && booster->time > 0) {
        if (auto* text = m_TextBuffTimer.Get()) text->SetText(HelperDateTime::SecToHHMM(booster->time / 1000));
    } else {
        Close();
    }
}

void BuffIcon::SetDesc(const std::string& text) {
    if (auto* tip = m_ToolTip.Get()) tip->SetTooltipDesc(text);
}

void BuffIcon::UpdateMin() {
    if (action) action();
}

void BuffIcon::Close() {
    // The ticks stop first, and the icon is switched off before Destroy so that it leaves the
    // screen at once.
    CancelInvoke();
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

void BuffIcon::ToolTipClose() {
    if (auto* tip = m_ToolTip.Get()) tip->Close();
}

// Switching the icon off ends its ticks, and switching it on again does not bring them back, since
// init is where they start.
void BuffIcon::OnDisable() { CancelInvoke(); }

BuffIcon& BuffIcon::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "BuffIcon", &parent, {0, 0, 120, 120});
    auto& icon = root.AddComponent<BuffIcon>();
    icon.m_ImageBuffIcon = &root.AddComponent<engine::Image>();
    icon.m_Button = &root.AddComponent<engine::Button>();
    icon.m_TextBuffTimer = &MakeLabel(scene, "Timer", &root, {0, -50, 140, 40});
    auto& tipGo = MakeRect(scene, "ToolTip", &root, {0, -220, 600, 260});
    tipGo.AddComponent<engine::Image>();
    auto& title = MakeLabel(scene, "Title", &tipGo, {0, 90, 560, 50});
    auto& desc = MakeLabel(scene, "Desc", &tipGo, {0, -20, 560, 160});
    auto& autoClose = tipGo.AddComponent<UIAutoClose>();
    icon.m_autoClose = &autoClose;
    // The tooltip takes its two labels and the auto-close component in its constructor, so they
    // are made before it. Its box spans -350 to -90 and so hangs below the icon, which ends at
    // -60.
    icon.m_ToolTip = &tipGo.AddComponent<ToolTip>(&title, &desc, &autoClose);
    return icon;
}

} // namespace Norvik::Lobby
