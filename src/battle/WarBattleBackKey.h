#pragma once
// The back key of the battle's screens (the battle scene and its opening): a press plays the back sound and
// cancels an open confirm dialog or else asks to skip, and the key rests a moment after each press. The
// screen keeps the rest time and whether the key is in use; these helpers only read and count them.
#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "ui/DialogConfirm.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Norvik::War::battleback {

inline DialogConfirm* ConfirmDialog() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

// True when a press of the key in use is to be handled this frame; while the key rests, it counts the
// rest down in unscaled time instead.
inline bool BackKeyPressed(float& delayPressed, bool useBackButton) {
    if (delayPressed > 0) {
        delayPressed -= engine::Time::unscaledDeltaTime();
        return false;
    }
    return useBackButton && engine::Input::Get().GetBackKeyDown();
}

// A handled press: the key rests `delay` seconds, the back sound plays, and an open confirm dialog is
// cancelled; without one, `skip` asks to skip.
template <class Skip> void PressBackKey(float& delayPressed, float delay, Skip&& skip) {
    delayPressed = delay;
    SfxManager::Play(SfxKind::ui_btn_back);
    if (auto* dialog = ConfirmDialog(); dialog && dialog->IsShow()) dialog->OnClick_Cancel();
    else skip();
}

} // namespace Norvik::War::battleback
