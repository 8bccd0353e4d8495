#include "core/UIBackButton.h"

#include "core/BackButtonStack.h"
#include "core/SoundPlayers.h"

#include "engine/ui/Button.h"

namespace Norvik {

bool UIBackButton::Interactable() const { return m_btnBack.Get() && m_btnBack->interactable(); }

void UIBackButton::SetInteractable(bool value) {
    if (auto* button = m_btnBack.Get()) button->SetInteractable(value);
}

void UIBackButton::OnClicked_Back() {
    SfxManager::Play(SfxKind::ui_btn_back);
    m_evtClicked.Invoke();
}

void UIBackButton::Start() {
    if (auto* button = m_btnBack.Get()) m_click = button->onClick.Subscribe([this] { OnClicked_Back(); });
}

void UIBackButton::OnDestroy() {
    m_click.Dispose();
    if (auto* button = m_btnBack.Get()) button->onClick.Clear();
}

void BackButtonStackPanel::OnDisable() {
    // Only a stack that exists takes it; a disable during shut-down must not make a new one.
    if (!BackButtonStack::IsInit()) return;
    if (auto* stack = BackButtonStack::Instance()) stack->Push(this, false);
}

} // namespace Norvik
