/*
 * Reaches the shared level-up panel and confirm dialog through GameCommon, giving up quietly when
 * either is absent, and turns refused calls into toasts.
 */
#include "island/IslandLinks.h"

#include "core/GameCommon.h"
#include "popups/LevelUpUserPanel.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"

namespace Norvik::Island {

void PlayEmpireLevelUp(int level, float delay) {
    auto* common = GameCommon::Instance();
    auto* panel = common ? common->GetLevelPanel().Get<Popups::LevelUpUserPanel>() : nullptr;
    if (!panel) return;
    panel->SetLevel(level);
    // The panel judges the level set just above; when it declines, nothing is initialised or
    // played.
    if (!panel->TryLevelUp()) return;
    panel->Init(true);
    panel->Play(delay, {});
}

bool AskNote(const std::string& text, BoxButton buttons, std::function<void()> ok) {
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    if (!dialog) return false;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(text);
    // Assigned even when empty, so a handler from an earlier use of the dialog is replaced.
    dialog->onOkAfterClosed = std::move(ok);
    dialog->Show(buttons);
    return true;
}

void PutFailedStatus(Network::HttpStatusCode status) {
    ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
}

} // namespace Norvik::Island
