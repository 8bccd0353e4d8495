#pragma once
// A shared card (a hero's or a gremlin's) shown as a reward, with the wait until the player has closed it:
// the reward hand-outs show their cards one after another this way.
#include "core/PopupHandle.h"

#include "engine/routine/Routine.h"

#include <string>

namespace Norvik::Popups {

// Sets the card that `handle` holds to `info` under `title`, shows it and waits until it has closed (a
// card gone counts as closed). Without a card of that type nothing is shown and nothing waited for.
template <class TCard, class TInfo>
engine::Routine DoShowCard(const PopupHandle handle, const TInfo info, const std::string title) {
    auto* card = handle.Get<TCard>();
    if (!card) co_return;
    card->SetInfo(info, title);
    card->Show({}, true);
    auto shown = engine::While([handle] { return handle.IsShow(); });
    co_await shown;
}

} // namespace Norvik::Popups
