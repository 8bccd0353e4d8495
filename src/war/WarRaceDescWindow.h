#pragma once
// The advice window of the race war's tutorial.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

namespace Norvik::War {

class WarRaceDescWindow : public BaseWindow {
public:
    enum class Anchor { Advice1 = 0, Advice3 = 1 };

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_image;
    engine::Sprite m_advice01, m_advice02, m_advice03;
    engine::Ref<engine::GameObject> m_leftRect, m_rightRect;
    engine::Ref<engine::Text> m_leftDesc, m_rightDesc;

    // Advice n (1, 2 or 3): its picture and, for 1 and 3, the two texts placed for it.
    void SetAdvice(int n);
    void IsVisibleRoot(bool value);
    void isVisibleText(bool value);
};

} // namespace Norvik::War
