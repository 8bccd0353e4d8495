#pragma once
// A small owned-hero cell of the recruitment screens: the hero's portrait, grade and level, a pop that
// scales the cell up and back, and a blink that runs a brightness fade over the portrait through its own
// material. The cell lives with its parent; the blink's material lives only while the blink runs.
#include "player/PlayerHero.h"
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct PropertyMaterial;
} // namespace engine

namespace Norvik::Hero {

class HeroRecruitOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background, m_heroIcon, m_grade;
    engine::Ref<engine::Text> m_level;
};

class HeroRecruitOwnOne : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kPrefabAddress = "HeroRecruitOwnOne";
    // The shader the blink puts on the portrait; it brightens the picture by the fade property.
    static constexpr const char* kBrightnessShader = "fx_brightness_fade";
    static constexpr float kPopScale = 1.2f, kPopSeconds = 0.15f, kBlinkSeconds = 0.2f;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<HeroRecruitOwnOneView> m_view;
    engine::Ref<engine::RectTransform> m_btnRectTrans;   // the node that pops
    engine::AnimationCurve m_anmCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::shared_ptr<engine::PropertyMaterial> m_material;        // the blink's material while it runs
    Player::PlayerHero::InfoPtr m_heroInfo;
    std::string variable = "_Brightness_Fade_1";

    // Records the hero; a hero draws its portrait (shown only when there is one), "Lv {0}" and its grade
    // at native size.
    void SetOneInfo(Player::PlayerHero::InfoPtr hero);
    // The pop: up to kPopScale and back, each in kPopSeconds, then `completed`.
    void Play(Callback completed);
    // A new brightness material on the portrait whose `variable` follows the curve over kBlinkSeconds;
    // then the portrait's material is removed and `completed` runs.
    void PlayBlink(Callback completed);
    // Under `parent` at unit scale and zero position.
    void SetParent(engine::Transform* parent);
    void Show();
    void Close();
    // Background, portrait, grade and level on or off together.
    void isEnabled(bool on);
    engine::Button* ClickButton() const;
    engine::Image* HeroIcon() const;
};

} // namespace Norvik::Hero
