#include "start/LoginBackPanel.h"

#include "start/LoginLayout.h"

#include "engine/core/GameObject.h"

namespace Norvik::Start {

void LoginBackPanel::OnEnable() { LoginLayout::PushBack(this); }
void LoginBackPanel::OnDisable() { LoginLayout::PopBack(this); }

void LoginPanelPart::Show() { gameObject().SetActive(true); }
void LoginPanelPart::Close() { gameObject().SetActive(false); }

} // namespace Norvik::Start
