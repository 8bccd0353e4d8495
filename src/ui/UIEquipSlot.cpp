/*
 * Moves the slot between parents, animates its scale with tweens and starts its effect, sound and
 * voice. SetParent saves the place that RestoreParent puts back, so it has to come first. The
 * voice calls all go through one player shared by the slots, which is set from outside and may be
 * empty.
 */
#include "ui/UIEquipSlot.h"

#include "ui/KeptUntilReset.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UISound.h"

#include "engine/tween/Shortcuts.h"

#include <algorithm>

namespace Norvik {

UIEquipSlot::DeployVoice& UIEquipSlot::Voice() { return KeptUntilReset<DeployVoice, UIEquipSlot>(); }

void UIEquipSlot::SetDeployVoice(DeployVoice voice) { Voice() = std::move(voice); }

UIEquipSlot::UIEquipSlot(UIFxSpineGraphic* vfx) : m_vfx(vfx) {}

void UIEquipSlot::SetParent(engine::Transform* parent, bool ani) {
    // Both are read before the re-parenting, since the local position only has meaning under the
    // old parent. A second SetParent without a restore in between overwrites them.
    m_savedLocalPosition = transform().localPosition();
    m_savedParent = transform().parent();
    transform().SetParent(parent, true);
    if (!ani) return;
    transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::DOScale(transform(), 1.0f, 0.3f);
}

void UIEquipSlot::RestoreParent() {
    transform().SetParent(m_savedParent.Get(), true);
    transform().SetLocalPosition(m_savedLocalPosition);
}

void UIEquipSlot::PopFrom(float scale, float duration) {
    transform().SetLocalScale({scale, scale, scale});
    // InOutBack overshoots at both ends: from 1.2 the scale first grows a little, then dips under
    // 1 and settles there.
    engine::DOScale(transform(), 1.0f, duration).SetEase(engine::Ease::InOutBack);
}

void UIEquipSlot::Deployed(float duration) { PopFrom(1.2f, duration); }

void UIEquipSlot::Switched(float duration) { PopFrom(1.2f, duration); }

void UIEquipSlot::UnEquipped(float duration) { engine::DOShakeScale(transform(), duration, 0.3f, 10, 90, true); }

void UIEquipSlot::PlayFx(bool useSfx, int sfxKind) {
    if (auto* vfx = m_vfx.Get()) vfx->Play();
    if (useSfx) UISound::PlaySfx(sfxKind);
}

float UIEquipSlot::PlayVoice(HeroLookupKind kind, std::int64_t id) {
    auto& voice = Voice();
    if (!voice) return 0;
    std::optional<float> length = voice(kind, id);
    // A clip of 2 s answers 0.3, one of 0.1 s answers 0.1.
    return length ? std::min(*length, kVoiceWait) : 0.0f;
}

float UIEquipSlot::PlayHeroVoiceByHero(std::int64_t heroId) { return PlayVoice(HeroLookupKind::Hero, heroId); }

float UIEquipSlot::PlayHeroVoiceByFleet(std::int64_t fleetId) { return PlayVoice(HeroLookupKind::Fleet, fleetId); }

float UIEquipSlot::PlayHeroVoiceByIsland(std::int64_t islandId) { return PlayVoice(HeroLookupKind::Island, islandId); }

} // namespace Norvik
