#pragma once
// Small pieces the mission, drop-event and daily-reward windows share: the grey
// material, colours from hex texts, the reward hand-out (hero cards, gremlin
// cards, then the reward dialog in pages of five) and the icon of a reward
// kind.
#include "ui/DialogConfirmItem.h"

#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Graphic;
}

namespace Norvik::Mail {

// The grey-scale material of greyed icons and buttons.
std::shared_ptr<const engine::Material> GreyMaterial();
void SetGrey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);

// Presents `rewards`: each hero's card, each gremlin's card, then the other
// tiles in the shared confirm dialog five at a time (Next between pages, OK on
// the last). Each stage waits until its popup closed; nothing waits after the
// last one. Ends at once when the shared popups are gone.
engine::Routine DoHandOutRewards(DialogConfirmItemList rewards, std::string title);

// The sprite of a resource reward id of the calendars and products (1 gold ...
// 7 rainbow ore, 11 action points, 12 war points, 13 mileage, 14 friendship;
// other ids as items).
std::optional<engine::Sprite> CalendarResourceSprite(int resId);
// The item-atlas sprite "item_{0:D4}" of an item id.
std::optional<engine::Sprite> ItemSprite(int itemId);

}   // namespace Norvik::Mail
