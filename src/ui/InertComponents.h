#pragma once
// Components that only carry layout fields (or nothing at all): the screens' scene data names them, no code
// drives them.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik {

class UICooltime : public engine::Behaviour {};

class UIScrollOffset : public engine::Behaviour {
public:
    engine::Vector2 m_speed;
    engine::Ref<engine::Image> m_image;
};

class PEDestoryTimed : public engine::Behaviour {};

class AutoDestroyPS : public engine::Behaviour {
public:
    float timeLeft = 0;
};

class UserLevelUpView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Text> m_desc2;
    engine::Ref<engine::Button> m_button;
};

class UserLevelUp : public engine::Behaviour {
public:
    engine::Ref<UserLevelUpView> m_view;
    engine::Ref<engine::SkeletonGraphic> m_hireBackLoop_new;
    // Animation event names and the skeleton's events they name (null until looked up).
    std::string m_event_text_on;
    std::string m_event_text_off;
    const engine::EventData* m_eventData_text_on = nullptr;
    const engine::EventData* m_eventData_text_off = nullptr;
};

class WarResultRandomOwn : public engine::Behaviour {};
class PendantSlotExpend : public engine::Behaviour {};
class PendantSlotExpendView : public engine::Behaviour {};
class ToolConvertXmlToJson : public engine::Behaviour {};

} // namespace Norvik
