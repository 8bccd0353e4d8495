#pragma once
// The room the top status bar takes on every screen. The bar stays over the screens' windows to show the
// amounts and the back button of the window on top, so the windows' layers keep out from under it.
namespace engine {
class GameObject;
}

namespace Norvik {

// The height the bar takes along the top of the 1920 x 1080 reference screen.
inline constexpr float kStatusBarHeight = 120.0f;

// Stretches `layer` over the screen below the bar.
void FitBelowStatusBar(engine::GameObject& layer);

} // namespace Norvik
