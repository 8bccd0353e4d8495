#include "core/BaseScene.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"

#include "tutorial/ITutorialManager.h"

#include "engine/core/Log.h"

namespace Norvik {

namespace {
const engine::Log s_log("scene");
}

void BaseScene::Init(Callback completed) {
    if (completed) completed();
}

void BaseScene::Show(Callback completed) {
    if (auto* stack = BackButtonStack::Instance()) {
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

void BaseScene::PlayBackButton() {
    auto* controller = GameController::Instance();
    if (!controller) {
        s_log.Warn("back from {} ignored: no game controller", SceneKindUtil::ToName(GetSceneKind()));
        return;
    }
    controller->ChangeSceneAsync(*this, SceneKind::Back);
}

void BaseScene::Close(SceneKind nextScene, Callback completed) { StartRoutine(DoClose(nextScene, std::move(completed))); }

} // namespace Norvik
