#pragma once
// A login panel that answers the back button while it is shown: it joins the login screen's back stack
// when it is enabled and leaves it when it is disabled.
#include "core/IBackButtonStack.h"

#include "engine/core/Component.h"

namespace Norvik::Start {

class LoginBackPanel : public engine::Behaviour, public IBackButtonStack {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Norvik::Start
