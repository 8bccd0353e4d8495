#pragma once
// The effects (`SfxKind` numbers of the sound players) that the dialogs and toasts play through `UISound`.
namespace Norvik::UiSfxKind {

inline constexpr int ui_btn_common = 0;
inline constexpr int ui_btn_back = 2;
inline constexpr int ui_popup_reward = 22;
inline constexpr int msg_toast_common = 25;
inline constexpr int msg_toast_error = 27;
inline constexpr int msg_mission_complete = 35;

} // namespace Norvik::UiSfxKind
