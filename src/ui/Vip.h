#pragma once
// The VIP badge: the signed-in empire's VIP grade with an optional caption and gauge, hidden for grade 0
// (and while no empire record is loaded).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

class UIOutline;

class Vip : public engine::Behaviour {
public:
    struct Parts {
        engine::Text* textVipLevel = nullptr;
        engine::Text* textVipSometing = nullptr;
        engine::Text* textGaugeExp = nullptr;
        engine::Image* imageVip = nullptr;
        engine::Image* imageGauge = nullptr;
    };
    struct Settings {
        int vipSizePercent = 100;  // 0 reads as 100
        bool onText = false;
        bool textYellowOutLine = false;
        bool onGauge = false;
        bool gaugePositionRight = false;
    };
    Vip(const Parts& parts, Settings settings);

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> m_TextVipLevel, m_TextVipSometing, m_TextGaugeExp;
    engine::Ref<engine::Image> m_ImageVip, m_ImageGauge;
    Settings m_s;
};

} // namespace Norvik
