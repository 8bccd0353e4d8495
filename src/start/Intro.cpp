#include "start/Intro.h"

#include "chat/IFileChatManager.h"
#include "chat/IWebSocketMgr.h"
#include "core/BackgroundController.h"
#include "core/BaseScene.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameTimer.h"
#include "core/Helper.h"
#include "core/HelperCoroutine.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "data/WordsTables.h"
#include "network/HttpGet.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionEvent.h"
#include "network/actions/HttpActionFriend.h"
#include "network/actions/HttpActionHero.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "network/actions/HttpActionNotice.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerNotice.h"
#include "start/GameAnalytics.h"
#include "start/LoginLayout.h"
#include "start/LoginProcess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

} // namespace

void IntroView::SetText(const std::string& text) {
    if (auto* t = m_text.Get()) t->SetText(text);
    if (auto* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

Intro& Intro::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& root = LoginLayout::Full(scene, "Intro", &parent);
    // Built inactive: the intro's wake-up step writes the prologue into the view assigned below.
    root.SetActive(false);
    auto& view = root.AddComponent<IntroView>();
    view.m_img1 = &LoginLayout::Full(scene, "Img1", &root).AddComponent<engine::Image>();
    view.m_img2 = &LoginLayout::Full(scene, "Img2", &root).AddComponent<engine::Image>();
    view.m_img3 = &LoginLayout::Full(scene, "Img3", &root).AddComponent<engine::Image>();
    auto& scrollGo = LoginLayout::Rect(scene, "Scroll", &root, {0, 50, 900, 860});
    auto& viewport = LoginLayout::Full(scene, "Viewport", &scrollGo);
    auto& content = LoginLayout::Rect(scene, "Content", &viewport, {0, 0, 900, 860});
    auto& scroll = scrollGo.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetContent(content.rectTransform());
    view.m_scroll = &scroll;
    view.m_text = &LoginLayout::Label(scene, "Text", &content, {0, 0, 900, 860}, 30);
    auto& skip = LoginLayout::KitButton(scene, "BtnSkip", &root, {0, -460, 400, 110});
    skip.SetLabel(TermLookup::GetValue("button_recruit_skip"));
    view.m_button = skip.Button();
    auto& intro = root.AddComponent<Intro>();
    intro.m_view = &view;
    return intro;
}

void Intro::Awake() {
    auto* view = m_view.Get();
    if (!view) return;
    view->SetText(Helper::ReplaceNewline(PrologueTable::Instance().GetPrologue()));
    if (auto* b = view->Button()) b->SetInteractable(false);
}

void Intro::Start() {
    BgmManager::Stop();
    if (auto* view = m_view.Get(); view && view->Button()) m_skip = view->Button()->onClick.Subscribe([this] { OnClick_Skip(); });
}

void Intro::OnDisable() { StopAllRoutines(); }

void Intro::Close() { gameObject().SetActive(false); }

void Intro::LoadMainScene() {
    // One load per login; the skip button stays off once it has started.
    if (m_loading) return;
    m_loading = true;
    gameObject().SetActive(true);
    if (auto* controller = GameController::Instance()) controller->DisableButtonClicks(&gameObject());
    if (auto* view = m_view.Get(); view && view->Button()) view->Button()->SetInteractable(false);
    if (auto* queue = Network::HttpGet::Instance()) queue->ShowWaiting();
    if (auto* socket = Chat::WebSocketMgrLink::Get()) socket->Init();
    if (auto* social = SocialManager::Instance()) social->LoadAchievementsFromPlatform();
    ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::DissolveNoise);
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Fade);
    engine::Ref<Intro> self(this);
    ScreenTransition::Show([self] {
        if (auto* me = self.Get()) me->OnCovered();
    });
}

void Intro::OnCovered() {
    // Only a success goes on; failures are the request queue's dialogs (retry or back to login).
    engine::Ref<Intro> self(this);
    std::make_shared<Network::HttpAction_Empire_Info>(this)
        ->OnCompleted([self](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserId();
            LoadFromLocal();
            HelperCoroutine::Start(me->DoLoadFromRemote([self] {
                if (auto* intro = self.Get()) intro->OnLoaded();
            }));
        })
        ->RequestAsync();
}

void Intro::LoadFromLocal() {
    // The badge keys carry the empire's name, known only now that its record has come.
    Player::PlayerAlertUtil::LoadAll();
    Player::PlayerAdvertisement::Instance().Load();
}

engine::Routine Intro::DoLoadFromRemote(std::function<void()> completed) {
    auto loaded = std::make_shared<bool>(false);
    // The persistent runner owns this routine; the calls belong to it so a later scene still gets them.
    engine::Behaviour* owner = HelperCoroutine::Instance();
    // Failures are the request queue's dialogs: a retry keeps the call and may still succeed, while the
    // way back to login drops it. A call the queue no longer holds without having succeeded ends the load
    // here instead of leaving it waiting for good.
    const auto call = std::make_shared<Network::HttpAction_MultiQuery_Full>(owner);
    call->OnCompleted([loaded](const Network::HttpResponse&) { *loaded = true; })->RequestAsync();
    {
        const Network::HttpAction* pending = call.get();
        auto condition = engine::Until([loaded, pending] {
            const auto* queue = Network::HttpGet::Instance();
            return *loaded || !queue || !queue->Holds(pending);
        });
        co_await condition;
    }
    if (!*loaded) {
        s_log.Info("full state load abandoned");
        co_return;
    }

    const std::vector<std::shared_ptr<Network::HttpAction>> lists = {
        std::make_shared<Network::HttpAction_Contents_Unlock>(owner),
        std::make_shared<Network::HttpAction_Hero_FreeScoutInfo>(owner),
        std::make_shared<Network::HttpAction_Event_List>(owner),
        std::make_shared<Network::HttpAction_Notice_InfoList>(owner, true),
        std::make_shared<Network::HttpAction_Friend_BanList>(owner),
        std::make_shared<Network::HttpAction_Friend_InfoList>(owner),
        std::make_shared<Network::HttpAction_Banner_InfoList>(owner, true),
    };
    for (const auto& list : lists) list->RequestAsyncOnce();
    // Their replies fill the stores whenever they come; the lobby does not wait for them.
    for (size_t i = 0; i < lists.size(); ++i) co_await engine::NextFrame();
    completed();
}

void Intro::InitBeforeLoadMain() {
    auto* empireStore = Player::PlayerEmpire::Instance();
    const auto empire = empireStore ? empireStore->GetInfo() : nullptr;
    const int side = empire ? empire->side : 0;
    BgmManager::SetEmpireKind(side);
    if (auto* common = GameCommon::Instance(); common && common->GetBgCcntroller())
        common->GetBgCcntroller()->SetEmpireKind(static_cast<EmpireSideKind>(side));

    std::vector<std::shared_ptr<Player::PlayerChatInfo>> records;
    if (auto* file = Chat::FileChatManagerLink::Get(); file && empire) records = file->Open(empire->name);
    auto& whispers = Player::PlayerChatWhisper::Instance();
    whispers.Clear();
    whispers.AddInfos(records, false);
    Player::PlayerChatChannel::Instance().AddInfoListFrom(Player::PlayerChatChannelKind::WHISPER, records, false);
    if (auto* socket = Chat::WebSocketMgrLink::Get()) socket->Run();
}

void Intro::OnLoaded() {
    InitBeforeLoadMain();
    auto* controller = GameController::Instance();
    auto* scene = m_loginScene.Get();
    if (!controller || !scene) {
        s_log.Error("the intro has no game controller or login scene to leave");
        return;
    }
    controller->ChangeSceneAsync(*scene, SceneKind::Main, [] {
        if (auto* timer = GameTimer::Instance()) timer->Play();
    });
}

} // namespace Norvik::Start
