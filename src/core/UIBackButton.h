#pragma once
// The standard back button of a panel: a click plays the back effect and raises `m_evtClicked`, whose
// action the panel wires. `BackButtonStackPanel` registers its panel on the back-button stack when the
// panel is disabled and has no back action of its own. Both end with their objects.
#include "core/IBackButtonStack.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "engine/rx/Subscription.h"

namespace engine {
class Button;
}

namespace Norvik {

class UIBackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnBack;
    engine::Event<> m_evtClicked;

    bool Interactable() const;
    void SetInteractable(bool value);
    void OnClicked_Back();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription m_click;
};

class BackButtonStackPanel : public engine::Behaviour, public IBackButtonStack {
public:
    void PlayBackButton() override {}

protected:
    void OnDisable() override;
};

} // namespace Norvik
