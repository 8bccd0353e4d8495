/*
 * Plays the reveal as a chain of routines started by `Show`: load the hero figure, open the box,
 * wait for a tap, then play the reward animation until its events bring the item or hero on
 * screen. `Init` with a list and then `UpdateReward` have to run before `Show`, since they choose
 * the reward and fill the widgets. `m_waitTouchable` links callbacks to routines and serves twice,
 * first for the tap on the box and then for the reward being visible. Confirm, which appears with
 * the reward, runs the close hook and closes the window.
 */
#include "war/MedalExchangeOpenWindow.h"

#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroSingle.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using namespace Lobby::widgets;
using Hero::RecruitSpine;

namespace {

const engine::Log s_log("war");

void SetShown(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

// Takes a reference to a component and switches its whole object. A reference to a game object
// would match this template as well, so callers pass `m_itemRoot.Get()` to reach the pointer
// version.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool value) {
    if (auto* c = ref.Get()) c->gameObject().SetActive(value);
}

} // namespace

MedalExchangeOpenWindow& MedalExchangeOpenWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeFull(scene, "MedalExchangeOpenWindow", &parent);
    root.AddComponent<engine::Image>().SetColor({0.03f, 0.03f, 0.06f, 0.94f});
    auto& window = root.AddComponent<MedalExchangeOpenWindow>();
    window.SetUseBackButtonStack(false);

    // The hero's figure and details use the shared hero detail widgets; the detail block slides in
    // from the right when the hero lights up.
    auto& view = root.AddComponent<Hero::HeroDetailInfoWindowView>();
    view.BuildLayout(scene, root);
    view.BuildDetailRows(scene);
    window.m_heroDetailInfoWindowView = &view;
    if (auto* block = view.m_basicObject.Get()) {
        UIMover::Settings mover;
        mover.dir = UIMover::Direction::Right;
        mover.useTweenWhenEnter = true;
        mover.useTweenWhenExit = true;
        window.m_heroDetailMover = &block->AddComponent<UIMover>(mover);
    }
    SetShown(view.m_rotateButton, false);
    window.m_heroGoalPosition = &MakeRect(scene, "HeroGoalPosition", &root, {-480, -40, 0, 0});
    auto& nameFx = MakeRect(scene, "HeroNameFx", &root, {420, 300, 760, 160});
    auto& nameGraphic = nameFx.AddComponent<engine::SkeletonGraphic>();
    window.m_uiFxHeroName = &nameFx.AddComponent<UIFxSpineGraphic>(&nameGraphic, UIFxSpineGraphic::Settings{"idle", "", false});
    Hero::LoadUiSkeleton(nameGraphic, kHeroNameAddress);

    // The box in the middle, tappable as a whole while it waits.
    auto& box = MakeRect(scene, "MedalChange", &root, {0, 40, 640, 640});
    window.m_medalChange = &box.AddComponent<engine::SkeletonGraphic>();
    auto& boxButton = MakeRect(scene, "BtnBox", &root, {0, 40, 640, 640});
    // Almost transparent, so the box drawn by the skeleton stays visible while this rectangle of
    // the same size belongs to the button.
    boxButton.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.01f});
    window.m_btnBox = &boxButton.AddComponent<engine::Button>();

    auto& item = MakeRect(scene, "ItemRoot", &root, {0, 60, 600, 420});
    window.m_itemRoot = &item;
    window.m_itemIcon = &MakeImage(scene, "ItemIcon", &item, {0, 60, 160, 160});
    window.m_itemName = &MakeLabel(scene, "ItemName", &item, {0, -80, 560, 60});
    window.m_itemCount = &MakeLabel(scene, "ItemCount", &item, {0, -150, 560, 60});

    auto& confirm = MakeButton(scene, "BtnConfirm", &root, {0, -440, 300, 90});
    window.m_btnConfirm = &confirm;
    window.m_btnConfirmLabel = confirm.Label();

    window.Init();
    // The content may finish loading after the window is gone, so the callback holds a reference
    // it can test instead of `this`.
    engine::Ref<MedalExchangeOpenWindow> self(&window);
    Hero::LoadUiSkeleton(*window.m_medalChange, kBoxAddress, [self](bool) {
        if (auto* me = self.Get()) me->BoxLoaded();
    });
    root.SetActive(false);
    return window;
}

void MedalExchangeOpenWindow::BoxLoaded() {
    auto* graphic = m_medalChange.Get();
    const auto& data = graphic ? graphic->SkeletonDataAsset() : nullptr;
    if (!data) return;
    m_eventData_item_in = data->FindEvent(m_medalChange_item_in);
    m_eventData_ch_in = data->FindEvent(m_medalChange_ch_in);
    m_eventData_ch_open = data->FindEvent(m_medalChange_ch_open);
    // Only a warning, since the reveal can do without the events: `DoGetReward` falls back on the
    // end of the animation.
    if (!m_eventData_item_in || !m_eventData_ch_in || !m_eventData_ch_open) s_log.Warn("the medal box lacks one of its reward events");
}

engine::GameObject* MedalExchangeOpenWindow::HeroRoot() const {
    auto* view = m_heroDetailInfoWindowView.Get();
    return view ? view->HeroRoot() : nullptr;
}

void MedalExchangeOpenWindow::Start() {
    BaseWindow::Start();
    OnClick(m_btnBox.Get(), *this, [this] { OnClick_Box(); });
    OnClick(m_btnConfirm.Get(), *this, [this] { OnClick_Confirm(); });
    SetText(m_btnConfirmLabel.Get(), Term("button_confirm"));
}

void MedalExchangeOpenWindow::OnEnable() {
    BaseWindow::OnEnable();
    // Sets the skeleton up afresh on each activation, so the box does not reappear in the pose the
    // last reveal left. Until its data has loaded there is nothing to set up.
    if (auto* graphic = m_medalChange.Get(); graphic && graphic->SkeletonDataAsset()) graphic->Initialize(true);
}

// Hooks, hero and reward list last for one showing. Whoever shows the window again has to supply
// them anew.
void MedalExchangeOpenWindow::OnDisable() {
    SetShown(HeroRoot(), false);
    onClose = nullptr;
    onConfirm = nullptr;
    m_heroInfo.reset();
    m_rewardList.clear();
    BaseWindow::OnDisable();
}

void MedalExchangeOpenWindow::Init(Action completed) {
    m_isHero = false;
    SetShown(m_btnBox, false);
    SetShown(m_btnConfirm, false);
    SetShown(m_medalChange, false);
    if (auto* fx = m_uiFxHeroName.Get()) fx->Stop();
    SetShown(m_itemRoot.Get(), false);
    m_waitTouchable = false;
    m_heroEntered = false;
    m_heroInfo.reset();
    if (completed) completed();
}

void MedalExchangeOpenWindow::Init(const DialogConfirmItemList& rewardList, Action completed) {
    // Resets without passing `completed` on, so that it runs once and finds the new list already
    // stored.
    Init();
    m_rewardList = rewardList;
    if (completed) completed();
}

// A null tile fails the cast and gives null like any non-hero tile. When the store does not know
// the uid, the tile's data is copied into a new record, so the result does not depend on the
// tile's lifetime. A record with `img_idx` 0 is refused, and `UpdateReward` then tries the next
// hero.
Player::PlayerHero::InfoPtr MedalExchangeOpenWindow::HeroRecordOf(const DialogConfirmItemPtr& tile) {
    const auto* heroTile = dynamic_cast<const DialogConfirmItemRewardHero*>(tile.get());
    if (!heroTile) return nullptr;
    auto record = Player::PlayerHero::Instance().GetInfoOrNullById(heroTile->info.uid);
    if (!record) record = std::make_shared<Player::PlayerHero::Info>(heroTile->info);
    return record->img_idx > 0 ? record : nullptr;
}

void MedalExchangeOpenWindow::UpdateReward() {
    // Gremlins are not revealed here, as in the exchange.
    const auto [heroes, gremlins, others] = DialogConfirmItem::GetHeroAndGremlinAndOthers(m_rewardList);
    for (const auto& tile : heroes)
        if (auto record = HeroRecordOf(tile)) {
            SetDetailByHero(record);
            return;
        }
    // Reached also when heroes were in the list but none had a picture. For a list of one such
    // hero and two items, the first item is shown; with no other tile the details stay as they
    // were.
    if (!others.empty()) SetDetailByItem(others.front());
}

void MedalExchangeOpenWindow::SetDetailByHero(const Player::PlayerHero::InfoPtr& info) {
    if (!info) return;
    m_isHero = true;
    // Besides holding the record, this opens the gate in `MedalChangeTrackEvent`, which ignores
    // hero events while it is null.
    m_heroInfo = info;
    if (auto* view = m_heroDetailInfoWindowView.Get()) view->SetHero(*info);
}

void MedalExchangeOpenWindow::SetDetailByItem(const DialogConfirmItemPtr& tile) {
    if (!tile) return;
    m_isHero = false;
    const auto values = tile->GetValues();
    if (auto* icon = m_itemIcon.Get()) {
        auto* atlas = ResourceAtlas::Instance();
        // The number is padded to four digits, so picture 37 looks up "item_0037". If the atlas or
        // the sprite is missing, the icon is hidden while name and count still appear.
        const auto sprite = atlas ? atlas->GetItem(engine::text::Format("item_{0:D4}", values.pictureId)) : std::nullopt;
        icon->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) icon->SetNativeSize();
        icon->gameObject().SetActive(sprite.has_value());
    }
    SetText(m_itemCount.Get(), HelperNumber::ToCurreny(values.count, false));
    SetText(m_itemName.Get(), values.name);
}

void MedalExchangeOpenWindow::Show(Action completed, bool ani) {
    BaseWindow::Show({}, ani);
    // `completed` goes to the routine and not to the base call, so it runs at the end of the
    // reveal instead of when the window has opened.
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine MedalExchangeOpenWindow::DoShow(Action completed) {
    engine::Ref<MedalExchangeOpenWindow> self(this);
    // The figure of the detail view's image number comes first, for an item reveal too (the last hero's,
    // under the hero root that only a hero reveal shows).
    if (auto* view = m_heroDetailInfoWindowView.Get()) {
        // Shared with the load callback, which may still fire after this routine has ended.
        auto loaded = std::make_shared<bool>(false);
        view->LoadSingle([loaded] { *loaded = true; });
        engine::Routine figure = RecruitSpine::Wait(std::move(loaded));
        co_await std::move(figure);
        // The window may have been destroyed during the load; nothing below may touch its members
        // then.
        if (!self) co_return;
    }
    if (auto* graphic = m_medalChange.Get()) {
        graphic->gameObject().SetActive(true);
        if (graphic->SkeletonDataAsset()) graphic->Initialize(true);
    }
    co_await DoOpenning();
    engine::Routine reward = DoGetReward(m_isHero);
    co_await std::move(reward);
    // Replaces the looping reward animation on track 0 with an empty one, without a blend, now
    // that the reward itself is on screen.
    if (auto* graphic = m_medalChange.Get(); graphic && graphic->IsValid()) graphic->AnimationState().SetEmptyAnimation(0, 0);
    co_await engine::NextFrame();
    if (completed) completed();
}

engine::Routine MedalExchangeOpenWindow::DoOpenning() {
    SfxManager::Play(SfxKind::medal_1);
    auto opening = RecruitSpine::Play(m_medalChange.Get(), kAniOpening, false);
    // The button appears only after the opening has played, so a tap cannot cut the opening short.
    engine::Routine opened = RecruitSpine::Wait(RecruitSpine::DoneFlag(opening));
    co_await std::move(opened);
    SetShown(m_btnBox, true);
    SfxManager::Play(SfxKind::medal_2_loop, true, false);
    if (auto* graphic = m_medalChange.Get(); graphic && graphic->IsValid()) graphic->AnimationState().AddAnimation(0, kAniBoxLoop, true, 0);
    // `OnClick_Box` raises the flag. It is lowered again below because `DoGetReward` waits on the
    // same flag for a different event.
    auto touched = engine::Until([this] { return m_waitTouchable; });
    co_await touched;
    co_await engine::NextFrame();
    m_waitTouchable = false;
}

engine::Routine MedalExchangeOpenWindow::DoGetReward(bool hero) {
    SfxManager::Stop(SfxKind::medal_2_loop);
    SfxManager::Play(hero ? SfxKind::medal_4_1 : SfxKind::medal_3_1);
    engine::Ref<MedalExchangeOpenWindow> self(this);
    // The track entries keep this handler, so it reaches the window through a reference that can
    // turn null.
    auto forward = [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (auto* me = self.Get()) me->MedalChangeTrackEvent(e.Name());
    };
    auto once = RecruitSpine::Play(m_medalChange.Get(), hero ? kAniGetHero : kAniGetItem, false);
    if (once) {
        // The once animation and the loop queued after it both forward their events, so a reward
        // event in either one is noticed.
        once->Event += forward;
        if (auto* graphic = m_medalChange.Get())
            if (auto loop = graphic->AnimationState().AddAnimation(0, hero ? kAniGetHeroLoop : kAniGetItemLoop, true, 0)) loop->Event += forward;
    }
    m_waitTouchable = false;
    // The reward is on screen once its event has come; a box that never raises it (no skeleton, or a
    // skeleton without the event) shows the reward when its once animation has ended.
    auto ended = RecruitSpine::DoneFlag(once);
    // The plain pointer stays valid through the wait because `ended` lives in this routine until
    // it finishes.
    const bool* endedFlag = ended.get();
    {
        auto condition = engine::Until([this, endedFlag] { return m_waitTouchable || *endedFlag; });
        co_await condition;
    }
    // Fills in only what the events did not do. If "ch_in" came but "ch_open" did not,
    // `m_heroEntered` is already true, so the hero's rise is not restarted and only `HeroOpen`
    // runs.
    if (!m_waitTouchable) {
        if (hero) {
            if (!m_heroEntered) HeroIn();
            HeroOpen();
        } else {
            ShowItem();
        }
    }
    co_await engine::NextFrame();
}

// "ch_in" alone does not end the wait in `DoGetReward`; only `ShowItem` and `HeroOpen` raise the
// flag. The names are compared with the member strings, so they have to match the events in the
// skeleton's content.
void MedalExchangeOpenWindow::MedalChangeTrackEvent(const std::string& name) {
    if (name == m_medalChange_item_in) {
        ShowItem();
    } else if (name == m_medalChange_ch_in) {
        if (m_heroInfo) HeroIn();
    } else if (name == m_medalChange_ch_open) {
        if (m_heroInfo) HeroOpen();
    }
}

void MedalExchangeOpenWindow::ShowItem() {
    SetShown(m_btnConfirm, true);
    SetShown(m_itemRoot.Get(), true);
    m_waitTouchable = true;
}

void MedalExchangeOpenWindow::HeroIn() {
    // Set before the root is checked, so the entrance counts as done even when there is no figure
    // to move.
    m_heroEntered = true;
    auto* root = HeroRoot();
    if (!root) return;
    root->SetActive(true);
    auto* view = m_heroDetailInfoWindowView.Get();
    // Black turns the figure into a silhouette until `HeroOpen` sets it back to white.
    if (auto* figure = view ? view->GetHeroSingle() : nullptr) figure->SetColor(engine::Color::Black());
    auto& t = root->transform();
    // Tweens still running from an earlier reveal would pull against the start position and scale
    // set next.
    engine::DOKill(&t);
    t.SetLocalPosition({0, m_heroPosition, 0});
    t.SetLocalScale({m_heroScale, m_heroScale, m_heroScale});
    // The figure climbs from y -2000 to the marker in 1.5 seconds at 1.7 times its size, then
    // shrinks to normal in 0.2, about 1.7 seconds in all. Without a marker it ends at the parent's
    // origin.
    const auto goal = m_heroGoalPosition ? m_heroGoalPosition->transform().localPosition() : engine::Vector3{};
    engine::Ref<engine::GameObject> rootRef(root);
    engine::DOLocalMove(t, goal, kEntranceSeconds).SetEase(engine::Ease::OutExpo).OnComplete([rootRef] {
        if (auto* r = rootRef.Get()) engine::DOScale(r->transform(), 1.0f, kSettleSeconds).SetEase(engine::Ease::InQuint);
    });
}

void MedalExchangeOpenWindow::HeroOpen() {
    auto* view = m_heroDetailInfoWindowView.Get();
    if (auto* figure = view ? view->GetHeroSingle() : nullptr) figure->SetColor(engine::Color::White());
    if (view) view->HeroBasicInfoVisible(true);
    if (auto* mover = m_heroDetailMover.Get()) mover->Enter({}, true, engine::Ease::Linear);
    if (auto* fx = m_uiFxHeroName.Get()) fx->MaintainPlay();
    SetShown(m_btnConfirm, true);
    // Releases the wait in `DoGetReward`, which does not wait for the slide or the name effect
    // started above.
    m_waitTouchable = true;
}

void MedalExchangeOpenWindow::OnClick_Box() {
    m_waitTouchable = true;
    // Hidden at once so that one tap counts. A second one would raise the flag again while
    // `DoGetReward` waits on it, and the reveal would go on before the reward had appeared.
    SetShown(m_btnBox, false);
}

void MedalExchangeOpenWindow::OnClick_Confirm() {
    // A second tap while the window closes finds Confirm hidden and changes nothing.
    auto* confirm = m_btnConfirm.Get();
    if (!IsShow() || !confirm || !confirm->gameObject().activeSelf()) return;
    confirm->gameObject().SetActive(false);
    // The hook is emptied before it is called, so it runs at most once and may itself set a new
    // one. It has to run before the window closes, because `OnDisable` drops it.
    if (auto close = std::exchange(onClose, nullptr)) close();
    if (auto* controller = GameController::Instance()) controller->EnableBackButton();
    if (auto* common = GameCommon::Instance())
        if (auto* hud = common->GetGameStatus()) hud->Show({}, true);
    Close();
}

void MedalExchangeOpenWindow::Close(Action completed, bool ani) {
    if (auto* mover = m_heroDetailMover.Get()) mover->Exit({}, true, engine::Ease::Linear);
    if (auto* view = m_heroDetailInfoWindowView.Get()) {
        view->ReleaseHeroSingle();
        view->HeroBasicInfoVisible(false);
    }
    // `completed` depends on the base close alone; nothing here waits for the detail block to
    // finish sliding out.
    BaseWindow::Close(std::move(completed), ani);
}

} // namespace Norvik::War
