/*
 * These helpers take view references that may be empty and then do nothing, or answer false, so
 * callers can pass fields unchecked; the alert functions turn the stored island alerts into marks
 * that are shown or hidden.
 */
#include "island/IslandWidgets.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerIslandInfoDto.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

void SetSpriteNative(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    if (!sprite) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(*sprite);
    // The size is taken after the sprite is set, because it comes from that sprite.
    image->SetNativeSize();
    image->SetEnabled(true);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

bool IsActive(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.Get();
    // This asks for the object's own switch, which stays on when merely a parent is inactive.
    return g && g->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
}

void TurnOffNewArrival(const engine::Ref<engine::GameObject>& newMark, std::optional<std::int64_t> islandUid) {
    // The visible mark is the guard: once it is hidden, further calls neither touch the alert nor
    // save again.
    if (!IsActive(newMark)) return;
    if (islandUid) {
        auto& alerts = Player::PlayerAlertIsland::Instance();
        alerts.SetOff(*islandUid, Player::PlayerAlertItemKind::NewArrival);
        alerts.Save();
    }
    SetActive(newMark, false);
}

void IslandAlertMarks::Show(const std::shared_ptr<Player::PlayerIslandInfo>& island) const {
    // The record's alerts are read through a DTO built from it, so the case without a record is
    // settled first.
    if (!island) {
        SetActive(fullMark, false);
        SetActive(newMark, false);
        return;
    }
    const Player::PlayerIslandInfoDto dto(island);
    SetActive(fullMark, dto.IsAlertFullResources());
    SetActive(newMark, dto.IsAlertNewArrival());
}

bool IsExplorationDoneMarked() { return Player::PlayerAlertIsland::Instance().IsOn(Player::PlayerAlertItemKind::Island_DoneExploring); }

} // namespace Norvik::Island
