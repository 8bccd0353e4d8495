#pragma once
// The widgets of one recruitment offer: its title, product picture, description, the price with its
// currency, the button, an optional extra price and the free-recruit mark. The recruitment screens lay
// several out and fill them; a component of the offer's object.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace Norvik::Hero {

class HireHeroOneView : public engine::Behaviour {
public:
    static HireHeroOneView& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);

    void Title(const std::string& text);
    void Desc(const std::string& text);
    void CostNum(const std::string& text);
    engine::Button* button() const { return m_button.Get(); }

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_productImage;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Image> m_costImage;
    engine::Ref<engine::Text> m_cost;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_extraSlot;
    engine::Ref<engine::Image> m_extraCostImage;
    engine::Ref<engine::Text> m_extraCost;
    engine::Ref<engine::Text> m_freeRecruit;

protected:
    // The free-recruit mark reads "button_recruit_free".
    void Start() override;
};

} // namespace Norvik::Hero
