/*
 * Runs the gremlin maker screen as a chain of coroutines. On start it loads the skeletons, selects
 * the incubating record or a blank one, and shows the running incubator or the assembly view; a
 * one-second tick then feeds the countdown. A birth is six numbered steps raised by animation
 * events, with a bitmask that keeps a step from running twice and a sweep that runs whatever was
 * not raised. Several waits share a pattern: a shared counter goes up before a call and down in
 * its callback, and the coroutine resumes at zero.
 */
#include "gremlin/GremlinMakerScene.h"

#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerWindows.h"
#include "gremlin/GremlinSingle.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/ResourceSingle.h"
#include "core/SinglePool.h"
#include "core/TermLookup.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

#include <bit>
#include <memory>
#include <tuple>

namespace Norvik::Gremlin {

using Player::PlayerGremlin;
using Player::PlayerSelect;
using InfoPtr = std::shared_ptr<Player::PlayerGremlinInfo>;

namespace {

const engine::Log s_log("gremlin");

// The values do two jobs: each is a bit position in `m_birthDone`, and each is one more than the
// index of its event in `m_birthEvents`. Reordering them therefore means reordering the event
// names too.
enum BirthStepKind : int { kStart = 1, kBackOff = 2, kBlackStart = 3, kBlackEnd = 4, kResult = 5, kShowName = 6 };
static_assert(GremlinMakerScene::kBirthEventNames.size() == kShowName - kStart + 1, "one birth event a step");

// Shows a window and raises `done` when it has appeared.
void ShowAndMark(BaseWindow* window, const std::shared_ptr<int>& left) {
    // A missing window leaves the count alone, so a wait on it does not hang.
    if (!window) return;
    // Counted before the call, so a window that raises its callback at once still brings the count
    // back to where it was.
    ++*left;
    window->Show([left] { --*left; }, true);
}

const engine::EventData* FindEvent(const engine::Ref<engine::SkeletonGraphic>& graphic, const std::string& name) {
    auto* g = graphic.Get();
    const auto& data = g ? g->SkeletonDataAsset() : nullptr;
    return data ? data->FindEvent(name) : nullptr;
}

} // namespace

// Loads a skeleton description and gives the parsed data to `target`. The target is held as a Ref
// because it can be destroyed while the load runs; it is looked up again only after the wait.
engine::Routine DoLoadSkeleton(engine::Ref<engine::SkeletonComponent> target, std::string address) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::SkeletonDescriptor>(address);
    co_await handle;
    engine::SkeletonDataPtr data;
    // Parsed before the handle is released, because the JSON belongs to the loaded asset. A failed
    // load leaves `data` null, and the handle is still released.
    if (const auto* descriptor = handle.Succeeded() ? handle.Result() : nullptr) data = engine::SkeletonData::FromJson(descriptor->json);
    engine::AssetSystem::Get().Release(handle);
    auto* component = target.Get();
    if (!component) co_return;
    if (data) component->SetSkeletonData(std::move(data));
    else s_log.Warn("no skeleton at {}; its animations complete at once", address);
}

// Counts the set bits, not the highest step: with steps 1, 2 and 5 done the mask is 0b100110 and
// the result is 3.
int GremlinMakerScene::BirthStepsDone() const { return std::popcount(m_birthDone); }

void GremlinMakerScene::Start() { StartRoutine(DoStart()); }

void GremlinMakerScene::OnEnable() { InvokeRepeating("UpdateSec", [this] { UpdateSec(); }, 1.0f, 1.0f); }

// The name must match the one given in `OnEnable`, or the tick keeps running. The figure is
// released here as well as in `DoClose`, which covers a scene that is disabled without being
// closed.
void GremlinMakerScene::OnDisable() {
    CancelInvoke("UpdateSec");
    ReleaseGremlinSingle();
}

void GremlinMakerScene::OnDestroy() {
    if (auto* background = m_background.Get()) background->SetSprite(nullptr);
}

engine::Routine GremlinMakerScene::DoStart() {
    engine::Ref<GremlinMakerScene> self(this);
    // The skeletons come first: the event names are looked up in their data.
    {
        engine::Ref<engine::SkeletonComponent> incubator(m_incubator ? m_incubator->m_skeleton.Get() : nullptr);
        engine::Routine load = DoLoadSkeleton(incubator, kIncubatorSkeleton);
        co_await std::move(load);
    }
    // A null graphic may stand in this table: its load still runs, finds no target and ends
    // without a change.
    const std::pair<engine::SkeletonGraphic*, const char*> graphics[] = {{m_skeleton.Get(), kHatchSkeleton},
                                                                          {m_resultGraphicName.Get(), kResultNameSkeleton},
                                                                          {m_gremlinOpen.Get(), kOpenSkeleton},
                                                                          {m_gliter.Get(), kGlitterSkeleton}};
    for (const auto& entry : graphics) {
        engine::Routine load = DoLoadSkeleton(engine::Ref<engine::SkeletonComponent>(entry.first), entry.second);
        co_await std::move(load);
        if (!self) co_return;
    }
    ResolveEvents();
    if (auto* info = m_makerInfo.Get()) info->Init();
    if (auto* design = m_makerDesign.Get()) {
        design->Init();
        design->SetResultRoot(false);
    }
    if (auto* star = m_starFieldEffect.Get()) star->SetActive(false);
    if (auto* title = m_resultGraphicName.Get()) title->gameObject().SetActive(false);
    ClearSkeletons();
    LoadBackground(kBgAssemble);
    co_await engine::NextFrame();
    if (!self) co_return;
    // Every visit shows the incubating egg when there is one, whichever screen opened the maker.
    auto& hatch = PlayerSelect::Instance().GremlinHatch;
    InfoPtr incubating;
    // With an egg in the incubator its record is selected and listeners are told even if it was
    // selected already. Otherwise a blank record replaces whatever an earlier visit left selected.
    if (PlayerGremlin::Instance().FindInfoByStatus(Player::PlayerGremlinStatus::Incubation, incubating)) {
        hatch.SetValueAndForceNotify(incubating);
    } else {
        hatch.SetValue(std::make_shared<Player::PlayerGremlinInfo>());
    }
    Show({});
}

void GremlinMakerScene::ResolveEvents() {
    // The last event is looked up in the result name skeleton and the ones before it in the hatch
    // skeleton. With six events, indices 0 to 4 use `m_skeleton` and index 5 uses
    // `m_resultGraphicName`. A name that is not found stays null and is skipped in `OnHatchEvent`.
    for (size_t i = 0; i < m_birthEvents.size(); ++i)
        m_birthEvents[i] = FindEvent(i + 1 < m_birthEvents.size() ? m_skeleton : m_resultGraphicName, kBirthEventNames[i]);
}

void GremlinMakerScene::Show(Callback completed) {
    // Cleared on each show, so that `UpdateSec` reports a finished incubation again to the windows
    // of this visit.
    m_isDoneHatching = false;
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine GremlinMakerScene::DoShow(Callback completed) {
    engine::Ref<GremlinMakerScene> self(this);
    // This reference into the selection is read before the first wait and not after it, since the
    // selected value can change while the windows open.
    const auto& record = PlayerSelect::Instance().GremlinHatch.Value();
    if (record && record->status == Player::PlayerGremlinStatus::Incubation) {
        engine::Routine show = DoShowIncubating();
        co_await std::move(show);
    } else {
        engine::Routine show = DoShowAssemble();
        co_await std::move(show);
    }
    if (!self) co_return;
    RestoreControls();
    m_shown = true;
    // Raised before the tutorial starts, so the caller does not wait for the tutorial to end.
    if (completed) completed();
    engine::Routine tutorial = DoTutorial();
    co_await std::move(tutorial);
}

// A plain function that returns a coroutine: touch picking goes off at the call, before anything
// is awaited. The wait covers both the info window and the first pass of the run, so the count
// rises to 2 and the show ends when both callbacks have come.
engine::Routine GremlinMakerScene::DoShowIncubating() {
    if (auto* incubator = m_incubator.Get()) incubator->SetTouchByRaycast(false);
    return DoShowMakerWindows([this](const std::shared_ptr<int>& left) {
        ShowAndMark(m_makerInfo.Get(), left);
        if (auto* incubator = m_incubator.Get()) {
            ++*left;
            incubator->PlayIncubation([left] { --*left; }, true);
        }
    });
}

// The counterpart for an empty incubator: slots can be picked, and the idle animation gets no
// callback, so only the info window holds the wait.
engine::Routine GremlinMakerScene::DoShowAssemble() {
    if (auto* design = m_makerDesign.Get()) design->StopOneEffects();
    if (auto* incubator = m_incubator.Get()) incubator->SetTouchByRaycast(true);
    return DoShowMakerWindows([this](const std::shared_ptr<int>& left) {
        if (auto* incubator = m_incubator.Get()) incubator->PlayIdle({});
        ShowAndMark(m_makerInfo.Get(), left);
    });
}

// Shows the design window first, then lets `afterDesign` start the rest and waits until its count
// is back to zero. The function is taken by value so that it lives in the coroutine's frame; a
// reference would dangle after the first wait. Its lambdas use the scene, hence the check on
// `self` before the call.
engine::Routine GremlinMakerScene::DoShowMakerWindows(std::function<void(const std::shared_ptr<int>&)> afterDesign) {
    engine::Ref<GremlinMakerScene> self(this);
    co_await engine::EndOfFrame();
    engine::Routine design = DoShowDesign();
    co_await std::move(design);
    if (!self) co_return;
    auto left = std::make_shared<int>(0);
    // The raw pointer stays valid because `left` lives in this coroutine's frame for the whole
    // wait.
    int* pending = left.get();
    afterDesign(left);
    auto condition = engine::Until([pending] { return *pending <= 0; });
    co_await condition;
}

// Waits until the design window has appeared. It touches no member after the wait; callers that go
// on using the scene check their own `self`.
engine::Routine GremlinMakerScene::DoShowDesign() {
    auto left = std::make_shared<int>(0);
    int* pending = left.get();
    ShowAndMark(m_makerDesign.Get(), left);
    auto condition = engine::Until([pending] { return *pending <= 0; });
    co_await condition;
}

void GremlinMakerScene::UpdateSec() {
    InfoPtr incubating;
    // `m_isDoneHatching` works as a latch: the first tick with `remain_time` at or below 0 tells
    // both windows and sets it, and later ticks return here until `Show` clears it.
    if (!PlayerGremlin::Instance().FindInfoByStatus(Player::PlayerGremlinStatus::Incubation, incubating) || m_isDoneHatching) return;
    Player::PlayerGremlinHatchTime time(incubating);
    if (incubating->remain_time <= 0) {
        if (auto* info = m_makerInfo.Get()) info->CompletedIncubation();
        if (auto* design = m_makerDesign.Get()) design->CompletedIncubation();
        m_isDoneHatching = true;
        return;
    }
    m_isDoneHatching = false;
    if (auto* design = m_makerDesign.Get()) design->RefreshTime(time.GetLeftSec(), static_cast<float>(time.GetMaxSec()));
}

void GremlinMakerScene::StartIncubation() { StartRoutine(DoStartIncubation()); }

engine::Routine GremlinMakerScene::DoStartIncubation() {
    engine::Ref<GremlinMakerScene> self(this);
    if (auto* incubator = m_incubator.Get()) incubator->SetTouchByRaycast(false);
    if (auto* info = m_makerInfo.Get()) info->Close({}, true);
    // Starts as true when there is no incubator, so the wait below ends without a callback. The
    // flag is shared with the callback, which may outlive this coroutine.
    auto ran = std::make_shared<bool>(m_incubator.Get() == nullptr);
    bool* passed = ran.get();
    if (auto* incubator = m_incubator.Get()) incubator->PlayIncubation([ran] { *ran = true; }, false);
    {
        auto condition = engine::Until([passed] { return *passed; });
        co_await condition;
    }
    if (!self) co_return;
    engine::Routine design = DoShowDesign();
    co_await std::move(design);
    if (!self) co_return;
    // Nobody waits for this window, so the counter is a throwaway that `ShowAndMark` needs for its
    // callback.
    ShowAndMark(m_makerInfo.Get(), std::make_shared<int>(0));
}

// Locks the back button and the clicks for the whole birth. `RestoreControls` is called in the
// `kShowName` step, so every path through `DoMakeBorn` that leaves the scene alive has to reach
// that step.
void GremlinMakerScene::MakeBorn(std::int64_t gremlinId) {
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->HideNavi();
    if (auto* controller = GameController::Instance()) {
        controller->DisableBackButton(&gameObject());
        controller->DisableButtonClicks(&gameObject());
    }
    auto& alerts = Player::PlayerAlertGremlinOwn::Instance();
    alerts.SetOn(gremlinId, Player::PlayerAlertItemKind::NewArrival, false);
    alerts.Save();
    StartRoutine(DoMakeBorn(gremlinId));
}

namespace {

// The result panel's name and four option rows. (A table of member-function pointers here tripped GCC 12's
// bounds instrumentation, so each row has its own call.)
void ShowBornGremlin(GremlinMakerDesignWindow& design, const Player::PlayerGremlinInfoDto& dto) {
    design.GremlinInfo(dto.GetGrade(), static_cast<int>(dto.GetTypeToEnum()), dto.GetName());
    // Option 1 is the main row and options 2 to 4 are sub rows 1 to 3, so n = 3 fills sub option
    // 2. `value` and `bonus` are named because the binding must cover the whole tuple.
    for (int n = 1; n <= 4; ++n) {
        const auto [visible, text, iconId, total, value, bonus] = dto.GetOptionData(n);
        switch (n) {
        case 1: design.SetMainOption(visible, iconId, text, total); break;
        case 2: design.SetSubOption1(visible, iconId, text, total); break;
        case 3: design.SetSubOption2(visible, iconId, text, total); break;
        default: design.SetSubOption3(visible, iconId, text, total); break;
        }
    }
}

} // namespace

engine::Routine GremlinMakerScene::DoMakeBorn(std::int64_t gremlinId) {
    engine::Ref<GremlinMakerScene> self(this);
    // Must be cleared before any step runs; bits left from an earlier birth would make `BirthStep`
    // skip those steps.
    m_birthDone = 0;
    if (auto* info = m_makerInfo.Get()) info->Close({}, true);
    if (auto* design = m_makerDesign.Get()) design->SetVisibleMenu({}, false);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (auto* incubator = m_incubator.Get()) incubator->PlayEnd({});

    // Without a record or a spawned figure the birth still plays: the steps test the figure for
    // null.
    if (auto gremlin = PlayerGremlin::Instance().GetInfoOrNull(gremlinId)) {
        Player::PlayerGremlinInfoDto dto(gremlin);
        if (auto* design = m_makerDesign.Get()) ShowBornGremlin(*design, dto);
        engine::GameObject* spawned = nullptr;
        if (SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Gremlin)) {
            engine::GameObject** out = &spawned;
            engine::Routine spawn = pool->DoSpawnAsync(dto.GetImageId(), false, {}, [out](engine::GameObject* go) { *out = go; });
            co_await std::move(spawn);
        }
        if (!self) co_return;
        if (spawned) {
            m_goSingle = spawned;
            m_gremlinSingle = spawned->GetComponent<GremlinSingle>();
            if (auto* root = m_gremlinSingleRoot.Get()) spawned->transform().SetParent(&root->transform(), false);
            spawned->transform().SetLocalPosition({0, 0, 0});
            spawned->transform().SetLocalScale({1, 1, 1});
            if (auto* rect = spawned->rectTransform()) rect->SetAnchoredPosition({0, kFigureY});
            // Tinted black to show a silhouette; the `kResult` step turns it white.
            if (auto* graphic = spawned->GetComponentInChildren<engine::SkeletonGraphic>(true)) graphic->color = engine::Color::Black();
        }
    }

    auto* skeleton = m_skeleton.Get();
    engine::TrackEntryPtr end;
    if (skeleton && skeleton->IsValid()) {
        skeleton->gameObject().SetActive(true);
        end = skeleton->AnimationState().SetAnimation(0, "end", false);
    }
    // With no animation to raise events, the steps run at once and in order, ending with the
    // controls restored.
    if (!end || end->IsMissingAnimation()) {
        RunMissingBirthSteps();
        co_return;
    }
    end->Event.Add([this](engine::TrackEntry&, const engine::SkeletonEvent& e) { OnHatchEvent(e); });
    // Whatever the animation did not raise runs when it is over, so the clicks never stay locked.
    end->Complete.Add([this](engine::TrackEntry&) { RunMissingBirthSteps(); });
    // `Complete` and `End` may both arrive for one play; the second sweep finds the bits set and
    // does nothing.
    end->End.Add([this](engine::TrackEntry&) { RunMissingBirthSteps(); });
}

// Serves both the hatch and the name animation. Events are matched by the address of their data,
// not by name, so `ResolveEvents` must have read the same skeleton data that is playing. A match
// at index 2 runs step 3, `kBlackStart`.
void GremlinMakerScene::OnHatchEvent(const engine::SkeletonEvent& e) {
    if (!e.Data) return;
    // The events stand in the order of the steps, from `kStart`.
    for (size_t i = 0; i < m_birthEvents.size(); ++i)
        if (m_birthEvents[i] && m_birthEvents[i] == e.Data) BirthStep(kStart + static_cast<int>(i));
}

// Goes through the steps in ascending order, so skipped ones are made up in sequence. If only
// steps 1 and 2 were raised, it runs 3 to 6.
void GremlinMakerScene::RunMissingBirthSteps() {
    for (int step = kStart; step <= kShowName; ++step) BirthStep(step);
}

void GremlinMakerScene::BirthStep(int step) {
    if (IsBirthStepDone(step)) return;
    // Marked before the work, so a callback that comes back here for the same step returns at
    // once. Step 3 sets the bit with value 8.
    m_birthDone |= 1u << step;
    auto* figure = m_goSingle.Get();
    auto* single = m_gremlinSingle.Get();
    switch (step) {
    case kStart:
        if (auto* incubator = m_incubator.Get()) incubator->VisibleOnes(false);
        break;
    case kBackOff:
        if (auto* incubator = m_incubator.Get()) incubator->SetBackPanel(false);
        break;
    case kBlackStart:
        if (figure) figure->SetActive(true);
        if (auto* stage = m_stage.Get()) stage->SetActive(true);
        LoadBackground(kBgBirth);
        break;
    case kBlackEnd:
        for (auto [graphic, name, loop] : {std::tuple{m_gliter.Get(), "idle", true}, std::tuple{m_gremlinOpen.Get(), "flore", false}}) {
            if (!graphic) continue;
            if (graphic->IsValid()) {
                graphic->AnimationState().SetAnimation(0, name, loop);
                // An update by zero time applies the first pose of the new animation before the
                // graphic is enabled, so no older pose is drawn.
                graphic->Update(0);
            }
            graphic->SetEnabled(true);
        }
        break;
    case kResult: {
        if (figure)
            if (auto* graphic = figure->GetComponentInChildren<engine::SkeletonGraphic>(true)) graphic->color = engine::Color::White();
        if (auto* star = m_starFieldEffect.Get()) star->SetActive(true);
        if (auto* mover = m_resultMover.Get()) mover->Enter({}, true, engine::Ease::Linear);
        auto* title = m_resultGraphicName.Get();
        engine::TrackEntryPtr idle;
        if (title) {
            title->gameObject().SetActive(true);
            if (title->IsValid()) idle = title->AnimationState().SetAnimation(0, "idle", false);
        }
        // The name step comes from this animation's event or, failing that, from its completion.
        // If the title has no such animation, the sweep at the end of the hatch animation runs it
        // instead.
        if (idle && !idle->IsMissingAnimation()) {
            idle->Event.Add([this](engine::TrackEntry&, const engine::SkeletonEvent& e) { OnHatchEvent(e); });
            idle->Complete.Add([this](engine::TrackEntry&) { BirthStep(kShowName); });
        }
        if (single) single->Play(GremlinSingle::SituationKind::Idle);
        break;
    }
    case kShowName:
        if (auto* design = m_makerDesign.Get()) design->SetResultRoot(true);
        RestoreControls();
        // Set in the last step, so a key press during the birth does not leave the scene.
        m_closeAnyTouch = true;
        ToastMessageBox::Put(TermLookup::GetValue("popup_msg_hatch_end"), 0);
        break;
    default: break;
    }
}

void GremlinMakerScene::Update() {
    if (!m_closeAnyTouch || !engine::Input::Get().anyKeyDown()) return;
    // Cleared before the scene change, so further presses do not ask for it again.
    m_closeAnyTouch = false;
    if (auto* controller = GameController::Instance()) controller->ChangeSceneAsync(*this, SceneKind::Back);
}

engine::Routine GremlinMakerScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<GremlinMakerScene> self(this);
    auto left = std::make_shared<int>(0);
    int* pending = left.get();
    for (BaseWindow* window : {static_cast<BaseWindow*>(m_makerInfo.Get()), static_cast<BaseWindow*>(m_makerDesign.Get())}) {
        // A window that is not shown is left out of the count. The others start closing together,
        // and the wait below ends when the last of them is done.
        if (!window || !window->IsShow()) continue;
        ++*left;
        window->Close([left] { --*left; }, true);
    }
    {
        auto condition = engine::Until([pending] { return *pending <= 0; });
        co_await condition;
    }
    if (!self) co_return;
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->Show({}, true);
    if (auto* mover = m_resultMover.Get()) mover->Exit({}, true, engine::Ease::Linear);
    ClearSkeletons();
    ReleaseGremlinSingle();
    if (auto* controller = GameController::Instance()) controller->EnableBackButton();
    // The recipe written back without a notification; an unsent recipe has no entry and changes nothing.
    if (const auto& record = PlayerSelect::Instance().GremlinHatch.Value()) PlayerGremlin::Instance().UpdateInfo(record, false);
    if (auto* incubator = m_incubator.Get()) incubator->gameObject().SetActive(false);
    if (completed) completed();
}

// Stops and hides the two birth effects, on start and on close; `kBlackEnd` enables them again.
// Tracks are cleared only on a valid graphic, but the graphic is disabled either way.
void GremlinMakerScene::ClearSkeletons() {
    for (auto* graphic : {m_gliter.Get(), m_gremlinOpen.Get()}) {
        if (!graphic) continue;
        if (graphic->IsValid()) graphic->AnimationState().ClearTracks();
        graphic->SetEnabled(false);
    }
}

// May be called repeatedly: `DoClose` and `OnDisable` both do so, and once the Refs are cleared
// the second call finds nothing to despawn.
void GremlinMakerScene::ReleaseGremlinSingle() {
    if (auto* single = m_gremlinSingle.Get()) single->Despawn();
    m_gremlinSingle = nullptr;
    m_goSingle = nullptr;
}

void GremlinMakerScene::LoadBackground(const char* resId) {
    // The callback holds the image by Ref instead of using the scene, since the image may be gone
    // when the load ends. A null sprite leaves the current background in place.
    engine::Ref<engine::Image> image = m_background;
    ResourceSingle::Instance().LoadAsync(this, resId, [image](const engine::Sprite* sprite) {
        if (auto* target = image.Get(); target && sprite) target->SetSprite(sprite);
    });
}

} // namespace Norvik::Gremlin
