#pragma once
// The content of a vertical scroll list whose rows a layout group places: stretched along the viewport's
// top edge and growing down with its rows.
#include "ui/UiForward.h"

namespace Norvik::Popups::widgets {

// Makes `scroll` vertical over `viewport` and puts an empty content ("Content") at the viewport's top, for
// the layout group the caller adds; `FitScrollContent` then finishes it.
engine::GameObject& MakeScrollContent(engine::Scene& scene, engine::GameObject& viewport, engine::ScrollRect& scroll);
// The content grows with the rows its layout group places and becomes the scroll's content.
void FitScrollContent(engine::GameObject& content, engine::ScrollRect& scroll);

} // namespace Norvik::Popups::widgets
