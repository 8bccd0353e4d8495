#pragma once
// Helpers of the battle result panels: pictures shown only with a sprite, gauges, number formats and the
// card turn the reward and random cards share.
#include "war/CampaignUi.h"

#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

namespace Norvik::War::resultui {

using campaignui::SetActive;
using campaignui::SetText;
using campaignui::Term;
using campaignui::Wire;

// The picture at the sprite's own size, shown only when there is one.
inline void SetSpriteOrHide(const engine::Ref<engine::Image>& image, const std::optional<engine::Sprite>& sprite) {
    auto* img = image.Get();
    if (!img) return;
    if (sprite) {
        img->SetSprite(*sprite);
        img->SetNativeSize();
    } else {
        img->SetSprite(nullptr);
    }
    img->gameObject().SetActive(sprite.has_value());
}

// A gauge's fill; the fill is shown only above 0.
inline void SetGauge(const engine::Ref<engine::Image>& gauge, float value) {
    auto* g = gauge.Get();
    if (!g) return;
    g->SetFillAmount(value);
    g->SetEnabled(value > 0);
}

inline std::string Amount(std::int64_t n) { return engine::text::Format("{0:#,###0}", n); }

// One card's turn: the frame's width folds to 0 in 0.1 s, `atMiddle` changes the face, the width opens
// to 1 in 0.1 s and `completed` runs. Nothing more when the frame is gone.
engine::Routine DoTurnCard(engine::Ref<engine::RectTransform> frame, std::function<void()> atMiddle, std::function<void()> completed);

// A result panel's show: the base show, then, while the panel lives, its own `play` routine, which hands
// `completed` on.
template <class Window>
void ShowThenPlay(Window& window, BaseWindow::Action completed, bool ani, engine::Routine (Window::*play)(BaseWindow::Action)) {
    engine::Ref<Window> self(&window);
    window.BaseWindow::Show(
        [self, play, completed = std::move(completed)]() mutable {
            if (auto* me = self.Get()) me->StartRoutine((me->*play)(std::move(completed)));
        },
        ani);
}

} // namespace Norvik::War::resultui
