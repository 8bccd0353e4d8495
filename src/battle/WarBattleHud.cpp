/*
 * Drives the battle overlay: it pushes turn and distance values into the info bar and both card
 * columns, and plays the start banner. Turn data arrives through a subscription made in `Start`,
 * while the other setters are called directly. `DoBattleStart` is a routine that runs across
 * frames, so it holds its objects as `Ref`s and checks them again after each wait. The info bar
 * opens from inside that routine, normally on the banner's "text_on" event.
 */
#include "battle/WarBattleHud.h"

#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleInfo.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerWarBattle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

void WarBattleHUD::Start() {
    engine::Ref<WarBattleHUD> self(this);
    // The callback holds a `Ref`, not `this`, so a late value finds null instead of a destroyed
    // HUD; null turn infos are skipped.
    m_turnSub = Player::PlayerWarBattle::Instance().RxTurnInfo().Subscribe([self](const Player::PlayerWarBattle::TurnInfoPtr& info) {
        if (auto* me = self.Get(); me && info) me->UpdateTurnInfo(*info);
    });
}

void WarBattleHUD::SetDistanceActive(bool value) {
    // Equal values return early, so the flag must match the objects' real state from the start;
    // the builder hides them to fit the initial false.
    if (value == m_isDistance) return;
    m_isDistance = value;
    if (auto* t = m_distance.Get()) t->gameObject().SetActive(value);
    if (auto* l = m_leftDistance.Get()) l->gameObject().SetActive(value);
    if (auto* r = m_rightDistance.Get()) r->gameObject().SetActive(value);
}

void WarBattleHUD::Distance(int value) {
    if (auto* t = m_distance.Get()) t->SetText(engine::text::Format("{0}m", value));
    // Both columns get the distance even while the read-out is hidden.
    if (auto* my = m_myHeroOwn.Get()) my->Distance(value);
    if (auto* enemy = m_enemyHeroOwn.Get()) enemy->Distance(value);
}

void WarBattleHUD::SideTurnActive(bool value) {
    if (auto* root = m_sideTurnRoot.Get()) root->SetActive(value);
}

void WarBattleHUD::SideTurnNote(const std::string& text) {
    if (auto* t = m_sideTurnNote.Get()) t->SetText(text);
}

void WarBattleHUD::BattleStartText(const std::string& text) {
    // The caption shows only with a text: the banner stands empty (scale 0) until its "text_on".
    if (auto* t = m_battleStartText.Get()) {
        t->SetText(text);
        t->SetEnabled(!text.empty());
    }
}

void WarBattleHUD::ControlActive(bool value) {
    if (auto* control = m_control.Get()) control->SetActive(value);
}

void WarBattleHUD::UpdateTurnInfo(const Player::PlayerWarBattleTurnInfo& turnInfo) {
    if (auto* info = m_info.Get()) info->TurnCount(turnInfo.current, turnInfo.max);
    Distance(turnInfo.distance);
}

engine::Routine WarBattleHUD::DoBattleStart() {
    engine::Ref<WarBattleHUD> self(this);
    auto* banner = m_battleStart.Get();
    if (!banner) {
        // Without a banner the bar still has to open, or the battle would run without it.
        if (auto* info = m_info.Get()) info->Show();
        co_return;
    }
    BattleStartText({});
    engine::Ref<engine::SkeletonGraphic> bannerRef(banner);
    // The banner is activated at scale 0, so nothing shows during the frame that passes before its
    // entrance.
    banner->transform().SetLocalScale({0, 0, 0});
    banner->gameObject().SetActive(true);
    co_await engine::NextFrame();
    // The HUD or the banner may have been destroyed during the wait, so both are checked before
    // use.
    if (!self.Get() || !bannerRef.Get()) co_return;

    bannerRef.Get()->transform().SetLocalScale({10, 10, 10});
    engine::SequenceHandle opening(engine::NewSequence());
    auto& scale = engine::DOScale(bannerRef.Get()->transform(), 1.0f, 0.5f);
    scale.SetEase(engine::Ease::OutBounce);
    opening->Append(scale);
    // The shake starts at 0.35 s and lasts 0.1 s, ending at 0.45 s, inside the 0.5 s bounce; it
    // does not lengthen the sequence.
    if (auto* camera = engine::Camera::main()) opening->Insert(0.35f, engine::DOShakeRotation(camera->transform(), 0.1f, 1.0f, 10, 90, true));
    opening->SetLink(*this);
    // The pointer stays valid across the wait because `opening` lives in the routine's own frame.
    const engine::SequenceHandle* watched = &opening;
    {
        auto condition = engine::Until([watched] { return !watched->IsPlaying(); });
        co_await condition;
    }
    if (!self.Get() || !bannerRef.Get()) co_return;

    SfxManager::Play(SfxKind::msg_battle_start);
    // Shared, because the animation callbacks hold the flag too and may outlive this routine.
    auto done = std::make_shared<bool>(false);
    auto textOn = [self] {
        auto* me = self.Get();
        if (!me) return;
        me->BattleStartText(TermLookup::GetValue("msg_battle_start"));
        if (auto* info = me->m_info.Get()) info->Show();
    };
    auto* skeleton = bannerRef.Get();
    if (skeleton->IsValid()) {
        auto entry = skeleton->AnimationState().SetAnimation(0, kBannerAnimation, false);
        entry->Event += [self, textOn](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.Name() == "text_on") textOn();
            else if (e.Name() == "text_off")
                if (auto* me = self.Get()) me->BattleStartText({});
        };
        entry->Complete += [done](engine::TrackEntry&) { *done = true; };
        // `End` also sets the flag, so an animation that is replaced or cleared before completing
        // does not leave the routine waiting forever.
        entry->End += [done](engine::TrackEntry&) { *done = true; };
    } else {
        // A banner without its skeleton shows nothing to wait for; the bar still opens.
        textOn();
        *done = true;
    }
    const bool* finished = done.get();
    {
        auto condition = engine::Until([finished] { return *finished; });
        co_await condition;
    }
    if (auto* b = bannerRef.Get()) b->gameObject().SetActive(false);
}

} // namespace Norvik::War
