#include "ui/UISound.h"

#include "core/SoundPlayers.h"
#include "ui/UiSfxKind.h"

namespace Norvik {

static_assert(UiSfxKind::ui_btn_common == static_cast<int>(SfxKind::ui_btn_common));
static_assert(UiSfxKind::ui_btn_back == static_cast<int>(SfxKind::ui_btn_back));
static_assert(UiSfxKind::ui_popup_reward == static_cast<int>(SfxKind::ui_popup_reward));
static_assert(UiSfxKind::msg_toast_common == static_cast<int>(SfxKind::msg_toast_common));
static_assert(UiSfxKind::msg_toast_error == static_cast<int>(SfxKind::msg_toast_error));
static_assert(UiSfxKind::msg_mission_complete == static_cast<int>(SfxKind::msg_mission_complete));
static_assert(UISound::ui_btn_toggle == static_cast<int>(SfxKind::ui_btn_toggle));

void UISound::PlaySfx(int sfxKind) {
    // Only a sound player that is already up: a widget's click must not create one.
    if (SfxManager::IsInit()) SfxManager::Play(static_cast<SfxKind>(sfxKind));
}

} // namespace Norvik
