#pragma once
// The sliding on/off switch: a tap slides the handle to the other side while the on and off labels and
// images swap their colours, then the state flips and `onChanged` is raised once. Each switch keeps its
// own progress, so several switches animate independently.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik {

class ToggleController : public engine::Behaviour {
public:
    // The parts of the switch's layout; labels and images may be absent.
    struct Parts {
        engine::RectTransform* toggleRect = nullptr;
        engine::GameObject* handle = nullptr;
        engine::Text* onLabel = nullptr;
        engine::Text* offLabel = nullptr;
        engine::Image* onImage = nullptr;
        engine::Image* offImage = nullptr;
        engine::Button* button = nullptr;
    };
    struct Settings {
        bool isOn = false;
        float handleOffset = 0;
        float speed = 3;  // progress per second; each frame takes three steps of it
    };

    ToggleController(const Parts& parts, Settings settings);

    bool OnOff() const { return m_isOn; }
    void SetOnLabel(const std::string& text);
    void SetOffLabel(const std::string& text);
    // Puts the switch in `onOff` at once and raises `onChanged`, even when it already was in that state.
    void SetToggleMove(bool onOff);
    // What a tap does: the switch sound, then the slide.
    void OnClick_Toggle();

    bool IsSwitching() const { return m_switching; }
    float Progress() const { return t; }
    float OnPosX() const { return m_onPosX; }
    float OffPosX() const { return m_offPosX; }

    engine::Event<bool> onChanged;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Colors {
        engine::Color on, off;
    };
    static Colors ColorsOf(bool isOn);
    void ApplyColors(Colors colors);
    void PlaceHandle(float x);

    bool m_isOn = false;
    engine::Ref<engine::RectTransform> m_toggleRect;
    engine::Ref<engine::GameObject> m_handle;
    engine::Ref<engine::Text> m_onLabel, m_offLabel;
    engine::Ref<engine::Image> m_onImage, m_offImage;
    engine::Ref<engine::Button> m_button;
    float m_handleOffset = 0;
    float m_speed = 3;
    float m_handleSize = 0;
    float m_onPosX = 0, m_offPosX = 0;
    float t = 0;
    bool m_switching = false;
};

} // namespace Norvik
