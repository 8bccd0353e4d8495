#pragma once
// The lobby's event booster icon: the icon, title and remaining time of the first active system booster
// and a tooltip listing every active one. The lobby makes one under its booster root at the end of its
// entry checks and rebuilds it every minute through `action`; it is destroyed with the next rebuild.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvik {
class ToolTip;
class UIAutoClose;
} // namespace Norvik

namespace Norvik::Lobby {

class BuffIcon : public engine::Behaviour {
public:
    static constexpr float kMinuteSeconds = 60.0f;

    engine::Ref<engine::Image> m_ImageBuffIcon;
    engine::Ref<engine::Text> m_TextBuffTimer;
    engine::Ref<ToolTip> m_ToolTip;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<UIAutoClose> m_autoClose;
    int buffKind = 0;
    std::function<void()> action;

    void init(const std::optional<engine::Sprite>& sprite, const std::string& title, int kind);
    void SetBuffSprite(const std::optional<engine::Sprite>& sprite);
    // The remaining time of the shown booster in the current empire record; the icon closes without one.
    void SetTimer();
    void SetDesc(const std::string& text);
    void SetAction(std::function<void()> callback) { action = std::move(callback); }
    void UpdateMin();
    void Close();
    void ToolTipClose();

    // An icon under `parent`, as the lobby's template makes it.
    static BuffIcon& Build(engine::Scene& scene, engine::GameObject& parent);

protected:
    void OnDisable() override;
};

} // namespace Norvik::Lobby
