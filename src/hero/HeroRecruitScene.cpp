/*
 * Start fits the canvas to the screen and shows the scene; DoShow then opens the ticket window,
 * gives the controls back, and after a frame loads the aide and runs the tutorial. DoClose returns
 * the aide on leaving.
 */
#include "hero/HeroRecruitScene.h"

#include "hero/AideSingle.h"
#include "hero/HeroRecruitTicketWindow.h"

#include "core/EmpireSideKind.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperScreen.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "ui/WaitingSingle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

#include <memory>

namespace Norvik::Hero {

void HeroRecruitScene::Start() {
    // The lobby's recruit menu showed the spinner before the change.
    if (auto* common = GameCommon::Instance())
        if (auto* waiting = dynamic_cast<WaitingSingle*>(common->GetWaiting())) waiting->Hide(nullptr, {});
    if (auto* canvas = m_canvasScaler.Get()) {
        const auto& screen = engine::Screen::Get();
        canvas->SetMatchWidthOrHeight(HelperScreen::CanvasCalculator(screen.width(), screen.height()));
    }
    Show({});
}

void HeroRecruitScene::Show(Callback completed) {
    BaseScene::Show({});
    // The callback goes to DoShow and not to the base class, so it runs once, after the ticket
    // window is up.
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine HeroRecruitScene::DoShow(Callback completed) {
    engine::Ref<HeroRecruitScene> self(this);
    std::make_shared<Network::HttpAction_Hero_FreeScoutInfo>(engine::Ref<engine::Behaviour>(this))->RequestAsyncOnce();
    if (auto* ticket = m_ticketWindow.Get()) {
        ticket->Init();
        ticket->Show();
    }
    RestoreControls();
    // Set before the callback, which may already ask IsShown.
    m_shown = true;
    if (completed) completed();
    co_await engine::EndOfFrame();
    // The scene may have ended during the wait.
    if (!self) co_return;
    const auto* empire = Player::PlayerEmpire::Instance();
    // Side 1 stands in while there is no empire or its info has not arrived.
    const int side = empire && empire->GetInfo() ? Player::PlayerEmpireInfoDto(empire->GetInfo()).GetSide() : 1;
    AideSingle::Load(static_cast<EmpireSideKind>(side), m_aideRoot.Get(), [self] {
        auto* me = self.Get();
        auto* aide = AideSingle::Current();
        // By the time the aide is loaded the scene, its root or the aide itself may be gone, so
        // all three are checked again.
        if (!me || !aide || !me->m_aideRoot.Get()) return;
        aide->SetParent(*me->m_aideRoot.Get(), false);
    }, false);
    co_await DoTutorial();
}

engine::Routine HeroRecruitScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    co_await engine::NextFrame();
    AideSingle::Return(true);
    if (completed) completed();
}

} // namespace Norvik::Hero
