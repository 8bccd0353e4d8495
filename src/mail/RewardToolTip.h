#pragma once
// The tooltip of a reward tile in the mailbox, mission and drop-event cells: a
// hidden panel with a title and a description that closes on a touch outside
// it, and the ways a tile fills it (the strings of an item or resource, or
// nothing at all).
#include "core/PlayerUtil.h"

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}   // namespace engine

namespace Norvik {
class ToolTip;
}

namespace Norvik::Mail {

// A "ToolTip" panel at `rect` under `parent`; `withCanvas` gives it a canvas of
// its own so it can draw above the neighbouring cells.
ToolTip& BuildRewardToolTip(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, bool withCanvas = false);
// No card: the tooltip shows the name and description of `id` as `kind`.
void SetItemToolTip(ToolTip* tip, PlayerUtil::FindTypeKind kind, long long id);
// No card and no strings: showing it does nothing.
void ClearToolTip(ToolTip* tip);

}   // namespace Norvik::Mail
