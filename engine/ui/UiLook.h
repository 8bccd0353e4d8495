#pragma once
// What the kit draws where a screen chose nothing: a panel without a picture or a colour of its own is a
// dark slate, the background of a button or a toggle a light grey, a label light on the panels and dark on
// the controls, and a control's caption larger and centred. These are the defaults of a phone screen at
// the 1920 x 1080 reference; whatever a screen sets itself (a colour, a size, an alignment) is drawn as set,
// and a control whose words the screen made light gets a dark ground instead.
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class GameObject;
class Graphic;

namespace look {

inline constexpr Color kPanel{38 / 255.0f, 50 / 255.0f, 63 / 255.0f, 1};       // #26323F
inline constexpr Color kControl{216 / 255.0f, 221 / 255.0f, 228 / 255.0f, 1};  // #D8DDE4
// The ground of a control whose screen gave its words a light colour.
inline constexpr Color kDarkControl{58 / 255.0f, 74 / 255.0f, 94 / 255.0f, 1};  // #3A4A5E
inline constexpr Color kText{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1};     // #F2F2F2
inline constexpr Color kControlText{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1}; // #313131
inline constexpr int kBodySize = 24;
inline constexpr int kCaptionSize = 28;
inline constexpr TextAnchorKind kCaptionAlignment = TextAnchorKind::MiddleCenter;

// The control whose own ground `graphic` is: a button or toggle on its object, or one on the object above
// whose transition tints it; null for anything else.
const GameObject* ControlOfGround(const Graphic& graphic);
// Whether a control's ground is drawn dark: one of its words has a light colour of its screen's choosing.
bool IsDarkControl(const GameObject& control);
// The button or toggle a label belongs to: one on its object or on one of the two objects above it, when
// the label lies on it (a name standing beside a control belongs to what is around it).
const GameObject* ControlOfLabel(const GameObject& label);
// The colour a graphic is drawn in before tints: its own colour when the screen chose one, otherwise the
// look's colour for its kind and place (`pictured`: an image that shows a sprite, which keeps white).
Color BaseColorOf(const Graphic& graphic, bool pictured);
// Whether a control's ground stays opaque under its transition tint: the look's own ground (no colour or
// picture of the screen's), so that a control that cannot be used now is drawn greyed, not see-through,
// and its dark caption keeps a light ground under it.
bool KeepsGroundOpaque(const Graphic& graphic, bool pictured);

} // namespace look
} // namespace engine
