#pragma once
// Holder of what every screen shares on the persistent "Game" scene: the top status bar, the background
// controller, the waiting spinner and the shared popups (confirm, reward, reclaim and slot-extension
// dialogs, quick purchase, level-up panel, share and profile windows). Set when the component is made,
// it lives for the whole run.
#include "core/BackgroundController.h"
#include "core/GameStatus.h"
#include "core/PopupHandle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>

namespace Norvik {

class GameCommon : public engine::Behaviour {
public:
    // The shared popups, in the order of the scene data.
    enum class PopupKind : int {
        InstantPurchase = 0,
        DialogConfirm,
        DialogExtendSlot,
        DialogReward,
        DialogReclaim,
        LevelUpPanel,
        ShareTargetWindow,
        UserProfileWindow,
        UserReportWindow,
        ShareBattleWindow,
        ShareHeroWindow,
        ShareGremlinWindow,
        Count,
    };

    GameCommon() { s_instance = this; }

    // The holder, or null before the "Game" scene is built and after it is gone.
    static GameCommon* Instance() { return s_instance.Get(); }

    // The status bar, or null when the scene data gives none.
    GameStatus* GetGameStatus() const { return m_gameStatus.Get(); }
    // The holder's status bar; null without a holder or a bar.
    static GameStatus* CurrentGameStatus() {
        auto* common = Instance();
        return common ? common->GetGameStatus() : nullptr;
    }
    void SetGameStatus(GameStatus* gameStatus) { m_gameStatus = gameStatus; }
    BackgroundController* GetBgCcntroller() const { return m_bgController.Get(); }
    void SetBgController(BackgroundController* controller) { m_bgController = controller; }
    engine::Behaviour* GetWaiting() const { return m_waitingSingle.Get(); }
    void SetWaiting(engine::Behaviour* waiting) { m_waitingSingle = waiting; }

    template <class W> void SetPopup(PopupKind kind, W& window) { m_popups[static_cast<size_t>(kind)] = PopupHandle(window); }
    const PopupHandle& GetPopup(PopupKind kind) const { return m_popups[static_cast<size_t>(kind)]; }

    const PopupHandle& GetInstantPurchase() const { return GetPopup(PopupKind::InstantPurchase); }
    const PopupHandle& GetDlgConfirm() const { return GetPopup(PopupKind::DialogConfirm); }
    const PopupHandle& GetDlgExtendSlot() const { return GetPopup(PopupKind::DialogExtendSlot); }
    const PopupHandle& GetDlgReward() const { return GetPopup(PopupKind::DialogReward); }
    const PopupHandle& GetDlgReclaim() const { return GetPopup(PopupKind::DialogReclaim); }
    const PopupHandle& GetLevelPanel() const { return GetPopup(PopupKind::LevelUpPanel); }
    const PopupHandle& GetShareTargetWindow() const { return GetPopup(PopupKind::ShareTargetWindow); }
    const PopupHandle& GetUserProfileWindow() const { return GetPopup(PopupKind::UserProfileWindow); }
    const PopupHandle& GetUserReportWindow() const { return GetPopup(PopupKind::UserReportWindow); }
    const PopupHandle& GetShareBattleWindow() const { return GetPopup(PopupKind::ShareBattleWindow); }
    const PopupHandle& GetShareHeroWindow() const { return GetPopup(PopupKind::ShareHeroWindow); }
    const PopupHandle& GetShareGremlinWindow() const { return GetPopup(PopupKind::ShareGremlinWindow); }

    // Closes each shared popup that is shown; the user report window stays.
    void CloseAllPopups();

private:
    static inline engine::Ref<GameCommon> s_instance;
    engine::Ref<GameStatus> m_gameStatus;
    engine::Ref<BackgroundController> m_bgController;
    engine::Ref<engine::Behaviour> m_waitingSingle;
    std::array<PopupHandle, static_cast<size_t>(PopupKind::Count)> m_popups;
};

} // namespace Norvik
