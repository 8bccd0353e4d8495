#pragma once
// One skill row of the hero information window (the hero's skill or its job's ability): background,
// icon, the rarity ornament, the name with its level and the upgrade button. Built by the window.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Norvik::Hero {

class HeroInfoSkillView : public engine::Behaviour {
public:
    static HeroInfoSkillView& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);

    void IsVisible(bool visible);
    void IsIcon(bool visible);
    // An empty label is hidden.
    void Label(const std::string& text);
    void LabelColor(engine::Color color);
    void BackgroundSprite(const std::optional<engine::Sprite>& sprite);
    // At its own size; the icon is enabled only with a sprite.
    void IconSprite(const std::optional<engine::Sprite>& sprite);
    // Nothing when the row has no ornament.
    void RarityDeco(bool visible);

    engine::GameObject* BackgroundRoot() const;
    engine::Button* Button() const;

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_rarityDeco;
    engine::Ref<UIButtonOne> m_button;
};

} // namespace Norvik::Hero
