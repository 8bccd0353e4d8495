#pragma once
// The experience-buff label of the battle result and the level-up panel: "EXP + n%" or a buff icon with
// its effect text, yellow for VIP buffs and green otherwise.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik {

class ExpBuff : public engine::Behaviour {
public:
    static constexpr const char* kVipColor = "#f7e366";
    static constexpr const char* kNormalColor = "#73ffc5";

    ExpBuff(engine::Image* imageBuff, engine::Text* textBuffEffect, engine::LayoutGroup* layoutGroup)
        : m_ImageBuff(imageBuff), m_TextBuffEffect(textBuffEffect), m_LayoutGroup(layoutGroup) {}

    void SetExpDetailAndSpriteStyle(int _effectPercent, int _leftPadding, bool _vip, int _fontSize);
    void SetSemiDetailStyle(const engine::Sprite* _sprite, const std::string& _effect, bool _vip, int _fontSize);

private:
    void StyleText(bool vip, int fontSize);

    engine::Ref<engine::Image> m_ImageBuff;
    engine::Ref<engine::Text> m_TextBuffEffect;
    engine::Ref<engine::LayoutGroup> m_LayoutGroup;
};

} // namespace Norvik
