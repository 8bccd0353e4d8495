#pragma once
// Small widget steps the island screens share: a picture shown at its native size or hidden without
// one, null-safe switches of objects, labels and buttons, and the island alerts the cards and buttons show.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Norvik::Player {
struct PlayerIslandInfo;
}

namespace Norvik::Island {

// The alert marks of an island card: the island is new to the player, its stocks are full.
struct IslandAlertMarks {
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::GameObject> fullMark;

    // Both marks as the island's alerts say; without an island neither shows.
    void Show(const std::shared_ptr<Player::PlayerIslandInfo>& island) const;
};


// The sprite at native size, the image enabled; without a sprite the image is disabled.
void SetSpriteNative(engine::Image* image, const std::optional<engine::Sprite>& sprite);
void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
bool IsActive(const engine::Ref<engine::GameObject>& go);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetInteractable(const engine::Ref<engine::Button>& button, bool on);
// An island card's new-arrival mark, when it shows, goes out: the island's alert (when the card has an
// island) is switched off and saved, and the mark hidden.
void TurnOffNewArrival(const engine::Ref<engine::GameObject>& newMark, std::optional<std::int64_t> islandUid);
// Whether a finished exploration waits to be looked at: the discover button's new mark.
bool IsExplorationDoneMarked();

} // namespace Norvik::Island
