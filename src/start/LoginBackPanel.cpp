#include "start/LoginBackPanel.h"

#include "start/LoginLayout.h"

namespace Norvik::Start {

void LoginBackPanel::OnEnable() { LoginLayout::PushBack(this); }
void LoginBackPanel::OnDisable() { LoginLayout::PopBack(this); }

} // namespace Norvik::Start
