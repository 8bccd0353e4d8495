#pragma once
// Scales its object with the screen: by half of the screen's growth beyond the 1920 x 1080 layout.
#include "engine/core/Component.h"

namespace Norvik {

class ScreenRescaling : public engine::Behaviour {
public:
    float Scale() const { return m_scale; }

protected:
    void Update() override;

private:
    float m_scale = 1;
};

} // namespace Norvik
