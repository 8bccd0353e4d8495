#pragma once
// The bases of the login screen's parts: a panel that answers the back button while it is shown, and a
// row or card of a panel, shown and hidden with its object.
#include "core/IBackButtonStack.h"

#include "engine/core/Component.h"

namespace Norvik::Start {

// Joins the login screen's back stack when it is enabled and leaves it when it is disabled.
class LoginBackPanel : public engine::Behaviour, public IBackButtonStack {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LoginPanelPart : public engine::Behaviour {
public:
    void Show();
    void Close();
};

} // namespace Norvik::Start
