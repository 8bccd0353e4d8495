#pragma once
// The label of a hero list's sort button: its title and the icon of the current order. A component of
// the button, owned by it.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Norvik::Hero {

class HeroSort : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_sortTitle;
    engine::Ref<engine::Image> m_currentIcon;

protected:
    // The title is the sort term.
    void Start() override;
};

} // namespace Norvik::Hero
