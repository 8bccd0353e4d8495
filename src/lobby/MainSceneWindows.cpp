// The windows the lobby opens under its popup layer, each released again when it closes.
#include "lobby/MainScene.h"

#include "lobby/BattleReportPopup.h"
#include "lobby/ILobbyWindows.h"
#include "lobby/MainMenu.h"
#include "lobby/MainSceneCalls.h"

#include "data/InfoTermTable.h"
#include "player/PlayerDropEvent.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"
#include "ui/ToastMessageBox.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace Norvik::Lobby {

using mainscene::Log;

// ---- Windows ----

void MainScene::OpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed) {
    // The arguments are moved into the routine's own parameters, so the address and callbacks
    // outlive this call while the window loads.
    StartRoutine(DoOpenWindow(std::move(address), std::move(setup), std::move(followUp), followUpFirst, std::move(failed)));
}

engine::Routine MainScene::DoOpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed) {
    auto* popupRoot = m_popupRoot.Get();
    auto handle = engine::AssetSystem::Get().InstantiateAsync(address, popupRoot ? &popupRoot->gameObject() : nullptr);
    co_await handle;
    // Failed loading and an object without a BaseWindow meet in the same branch below; in the
    // second case there is an instance, and it must be released.
    engine::GameObject* go = handle.Succeeded() ? handle.Result() : nullptr;
    BaseWindow* window = go ? go->GetComponent<BaseWindow>() : nullptr;
    if (!window) {
        // A window no subsystem has built yet: nothing is shown and a waiting check goes on.
        Log().Warn("window {} is not available", address);
        if (go) engine::AssetSystem::Get().ReleaseInstance(go);
        // When opening fails, failed runs and followUp does not, because onClosed is never set. A
        // caller that waits must therefore pass its callback as both, or it would hear nothing
        // here.
        if (failed) failed();
        co_return;
    }
    window->SetParent(m_popupRoot.Get(), true, true, true, true);
    // Without a setup the window is shown here. A setup has to fill and show the window itself and
    // return true; false means the window lacks the expected type, and the instance is released
    // unshown.
    if (!setup) window->Show({}, true);
    else if (!setup(*window)) {
        Log().Warn("window {} is not the window the lobby opens there", address);
        engine::AssetSystem::Get().ReleaseInstance(go);
        if (failed) failed();
        co_return;
    }
    engine::Ref<engine::GameObject> instance(go);
    // With followUpFirst the follow-up runs while the instance still exists; otherwise the
    // instance is released first. The reference is checked because the object may already have
    // been destroyed by the time the window reports its closing.
    window->onClosed = [instance, followUp = std::move(followUp), followUpFirst] {
        if (followUpFirst && followUp) followUp();
        if (auto* g = instance.Get()) engine::AssetSystem::Get().ReleaseInstance(g);
        if (!followUpFirst && followUp) followUp();
    };
}

void MainScene::OpenEventWindow() {
    engine::Ref<MainScene> self(this);
    Request_Drop_Event_List([self](std::vector<Player::PlayerDropEvent::InfoPtr>* list) {
        auto* me = self.Get();
        if (!me) return;
        if (!list) {
            ToastMessageBox::PutFailed(InfoTermTable::GetValue("toast_recruit_event_off"));
            return;
        }
        // The list is copied into the setup because the window loads asynchronously, and by the
        // time the setup runs the store's list may have changed.
        me->OpenWindow(me->m_refDropEventWindow, [list = *list](BaseWindow& window) {
            auto* events = dynamic_cast<IDropEventWindow*>(&window);
            if (!events) return false;
            events->SetInfoList(list);
            window.Show({}, true);
            return true;
        }, {}, false, {});
    });
}

// The callback is passed as follow-up and as failure handler, so DoCheck_Notices goes on whether
// the window closes or never opens.
void MainScene::OpenNoticeWindow(Callback completed) { OpenWindow(m_refNoticeWindow, {}, completed, true, completed); }

void MainScene::OpenMissionWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refMissionWindow, {}, [self] {
        // The mission alert is refreshed on closing, since the player may have changed its state
        // inside the window. The scene and its menu are checked because either may be gone by
        // then.
        if (auto* me = self.Get(); me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertMission();
    }, false, {});
}

void MainScene::OpenInventoryWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refInvenWindow, {}, [self] {
        auto& select = Player::PlayerSelect::Instance();
        // The window leaves its wish for another scene in PlayerSelect. It is read and reset to
        // None before the change, so closing the inventory later does not repeat an old jump.
        const SceneKind next = select.Inven_GotoScene;
        if (next == SceneKind::None) return;
        select.Inven_GotoScene = SceneKind::None;
        if (auto* me = self.Get()) me->ChangeScene(next);
    }, false, {});
}

void MainScene::OpenMailWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refMailWindow, {}, [self] {
        auto* me = self.Get();
        // The mail alert is refreshed before the jump test, so it is brought up to date even when
        // no scene change was asked for.
        if (me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertMail();
        auto& select = Player::PlayerSelect::Instance();
        const SceneKind next = select.Mail_GotoScene;
        if (next == SceneKind::None) return;
        select.Mail_GotoScene = SceneKind::None;
        // The stored wish is cleared even when the lobby has gone, and only the change itself
        // needs the scene.
        if (me) me->ChangeScene(next);
    }, false, {});
}

void MainScene::OpenFriendWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refFriendWindow, {}, [self] {
        if (auto* me = self.Get(); me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertFriend();
    }, false, {});
}

void MainScene::OpenDailyComplexWindow(bool skipRequest, Callback completed) {
    OpenWindow(m_refDailyComplexWindow, [skipRequest](BaseWindow& window) {
        auto* hub = dynamic_cast<IDailyComplexWindow*>(&window);
        if (!hub) return false;
        // The hub is shown through its own Show, which takes skipRequest, so a setup is needed
        // here in place of the plain show in DoOpenWindow.
        hub->Show(skipRequest, {}, true);
        return true;
    }, completed, false, completed);
}

void MainScene::OpenGooglePlayWindow(Callback completed) { OpenWindow(m_refGooglePlayWindow, {}, completed, true, completed); }

void MainScene::OpenWarRaceResult(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward, Callback completed) {
    OpenWindow(m_refWarRaceResultWindow, [reward = std::move(reward)](BaseWindow& window) {
        auto* result = dynamic_cast<IWarRaceResultWindow*>(&window);
        if (!result) return false;
        // The data is set before the window is shown, so it never appears without its reward.
        result->SetData(reward);
        window.Show({}, true);
        return true;
    }, completed, true, completed);
}

void MainScene::OpenWarRaceOfflineReport(Callback completed) {
    OpenWindow(m_refBattleReport, [](BaseWindow& window) {
        auto* popup = dynamic_cast<BattleReportPopup*>(&window);
        if (!popup) return false;
        auto& race = Player::PlayerWarRace::Instance();
        // The report is read from the store when the window has loaded, not when it was asked for,
        // so it shows the list as it stands at that moment.
        popup->SetInfo(race.OfflineReportList(), race.OfflineTime);
        window.Show({}, true);
        return true;
    }, completed, true, completed);
}

} // namespace Norvik::Lobby
