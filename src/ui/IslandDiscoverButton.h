#pragma once
// The island discovery button: a standard button that greys and shows its unlock level while locked,
// with a "new" mark.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <memory>
#include <string>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik {

class UIButtonOne;

class IslandDiscoverButton : public engine::Behaviour {
public:
    struct Parts {
        UIButtonOne* button = nullptr;
        engine::Text* buttonLabel = nullptr;
        engine::GameObject* lockRoot = nullptr;
        engine::Image* buttonImage = nullptr;
        engine::Text* lockLevel = nullptr;
        engine::GameObject* newIcon = nullptr;
        std::shared_ptr<const engine::Material> grayMaterial;
    };
    explicit IslandDiscoverButton(const Parts& parts);

    engine::Button* Button() const;
    void SetLabel(const std::string& text);
    void SetIsVisible(bool visible);
    bool IsNewIcon() const;
    void SetIsNewIcon(bool value);
    // Locked: not interactable, grey material, colour "#808080", the level shown; else "#EBAF3C".
    void SetLockVisible(bool locked, int level);

protected:
    void Start() override;

private:
    engine::Ref<UIButtonOne> m_button;
    engine::Ref<engine::Text> m_buttonLabel;
    engine::Ref<engine::GameObject> m_lockRoot;
    engine::Ref<engine::Image> m_buttonImage;
    engine::Ref<engine::Text> m_lockLevel;
    engine::Ref<engine::GameObject> m_newIcon;
    std::shared_ptr<const engine::Material> m_grayMaterial;
    // The caption's own colour, for the unlocked button; a locked one is grey, and its texts are white.
    engine::Color m_labelColor = engine::Color::White();
};

} // namespace Norvik
