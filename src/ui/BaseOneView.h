#pragma once
// The widgets the views of the roster cards share: the tap button over the card, its ground, and the
// faces of a card with a record and of an empty one. A component on the card object, beside its cell.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik {

class BaseOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_stateNormal;
    engine::Ref<engine::GameObject> m_stateEmpty;
};

} // namespace Norvik
