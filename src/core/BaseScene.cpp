/*
 * Gives screen scenes their default life cycle: preparing and showing call back at once, closing
 * calls back a frame later, and going back hands the scene to the game controller. The shared
 * objects are looked up at each use and skipped when absent.
 */
#include "core/BaseScene.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "ui/BaseBehaviour.h"

#include "tutorial/ITutorialManager.h"

#include "engine/core/Log.h"
#include "engine/routine/CallFlag.h"

namespace Norvik {

namespace {
const engine::Log s_log("scene");
}

void BaseScene::Init(Callback completed) {
    if (completed) completed();
}

void BaseScene::Show(Callback completed) {
    if (auto* stack = BackButtonStack::Instance()) {
        // Cleared before the push, so that handlers left from an earlier scene do not stay beneath
        // this one.
        stack->Clear();
        if (GetSceneKind() != SceneKind::Main) stack->Push(this, false);
    }
    if (auto* common = GameCommon::Instance()) {
        if (auto* bar = common->GetGameStatus()) bar->Show({}, true);
    }
    if (completed) completed();
}

engine::Routine BaseScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    co_await engine::NextFrame();
    if (completed) completed();
}

engine::Routine BaseScene::DoTutorial() {
    co_await engine::EndOfFrame();
    if (auto* tutorial = TutorialManagerLink::Get()) tutorial->SetLink(m_tutorialLink.Get());
    co_await engine::NextFrame();
}

void BaseScene::RestoreControls() {
    if (auto* common = GameCommon::Instance()) {
        if (auto* bar = common->GetGameStatus()) bar->ShowNavi();
    }
    // The two are independent: the click lock is global, the back key is the controller's.
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
}

engine::Routine BaseScene::DoShowFirstWindow(engine::Ref<BaseBehaviour> window, bool ani) {
    // The window may outlast the scene. Without this check a scene already gone would unlock the
    // buttons in the middle of whatever followed it.
    engine::Ref<BaseScene> self(this);
    engine::CallFlag shown;
    // Without a window the flag is set by hand, which leaves the wait below nothing to wait for.
    if (auto* first = window.Get()) first->Show(shown.Raise(), ani);
    else shown.Set();
    co_await engine::UntilCalled(shown, self, window);
    if (!self) co_return;
    RestoreControls();
}

void BaseScene::PlayBackButton() {
    auto* controller = GameController::Instance();
    if (!controller) {
        s_log.Warn("back from {} ignored: no game controller", SceneKindUtil::ToName(GetSceneKind()));
        return;
    }
    // `Back` names no scene itself; the controller's change routine asks the navigator which one
    // it means.
    controller->ChangeSceneAsync(*this, SceneKind::Back);
}

void BaseScene::Close(SceneKind nextScene, Callback completed) { StartRoutine(DoClose(nextScene, std::move(completed))); }

} // namespace Norvik
