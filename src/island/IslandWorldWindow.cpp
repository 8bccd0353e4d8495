/*
 * Keeps a fixed set of markers bound to the player's island records and moves the world map
 * between the overview and a close view of one island. Init hands the records to the marker slots
 * in order; each marker subscribes to its record and redraws on a change, while a one-second tick
 * refreshes alert marks and harvest buttons. A redraw outside manage mode leaves the marker
 * transparent, so a fade-in has to follow before it is seen. A tap passes from the marker to the
 * window, which asks the scene for the other view mode, and m_selectedOne holds the marker in
 * focus until the camera has zoomed out.
 */
#include "island/IslandWorldWindow.h"

#include "island/IslandCamera.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandScene.h"
#include "island/IslandWidgets.h"

#include "core/GameContentLocker.h"
#include "core/HelperColor.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/IslandDiscoverButton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Island {

using Player::PlayerIslandInfoDto;
using Player::PlayerIslandStatus;
using Player::PlayerSelect;

namespace {
// The stocks the marker's five gauges show, in gauge order.
constexpr int kMarkerStocks[5] = {0, 1, 6, 7, 8};
} // namespace

// ---- IslandWorldOneView ----

void IslandWorldOneView::SetIslandAnimation(const std::string& name, engine::Color tint, float timeScale) {
    // UpdateView passes this name for a marker without a record. All animations go off, and
    // m_chosen = -1 tells SetAlpha that there is no skeleton to tint.
    if (name == "none") {
        for (auto& ani : m_envAnis) {
            if (auto* a = ani.Get()) {
                a->SetEnabled(false);
                a->gameObject().SetActive(false);
            }
        }
        m_chosen = -1;
        return;
    }
    auto it = std::find_if(kEnvNames.begin(), kEnvNames.end(), [&](const char* n) { return name == n; });
    // An unknown name changes nothing: the animation shown before and m_chosen both stay.
    if (it == kEnvNames.end()) return;
    // The position in kEnvNames is also the index into m_envAnis, so the two must keep the same
    // order.
    const int chosen = static_cast<int>(it - kEnvNames.begin());
    for (int i = 0; i < static_cast<int>(m_envAnis.size()); ++i) {
        auto* a = m_envAnis[static_cast<size_t>(i)].Get();
        if (!a) continue;
        a->gameObject().SetActive(i == chosen);
        a->SetEnabled(i == chosen);
        if (i != chosen) continue;
        a->timeScale = timeScale;
        if (a->IsValid()) a->Skeleton().SetColor(tint);
    }
    m_chosen = chosen;
    // Remembered even when the skeleton was not valid yet, so that a later SetAlpha can still
    // apply the colour.
    m_chosenTint = tint;
}

std::string IslandWorldOneView::ChosenAnimation() const { return m_chosen < 0 ? std::string() : kEnvNames[static_cast<size_t>(m_chosen)]; }

// Opacity lives in two places, the canvas group and the tint of the chosen skeleton, and both are
// set here so that they fade together. The value replaces the tint's own alpha instead of scaling
// it: a tint with alpha 0.5 ends at 1 after a full fade-in.
void IslandWorldOneView::SetAlpha(float value) {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(value);
    // Without a chosen animation the cast of -1 to size_t further down would index far past the
    // array.
    if (m_chosen < 0) return;
    // The colonisation animation lives inside the colonisation panel, which decides whether it is seen.
    SetActive(m_developeAni, true);
    m_chosenTint.a = value;
    if (auto* a = m_envAnis[static_cast<size_t>(m_chosen)].Get(); a && a->IsValid()) a->Skeleton().SetColor(m_chosenTint);
}

// ---- IslandWorldOne ----

void IslandWorldOne::Awake() {
    // Neither panel shows until UpdateView has a record whose status picks one.
    if (auto* view = m_view.Get()) {
        SetActive(view->m_normalPanel, false);
        SetActive(view->m_developePanel, false);
    }
}

void IslandWorldOne::Start() {
    if (!m_islandScene) m_islandScene = engine::World::Current()->FindObjectOfType<IslandScene>();
    auto* view = m_view.Get();
    if (!view) return;
    engine::Ref<IslandWorldOne> self(this);
    if (auto* touch = view->m_touchButton.Get()) {
        // AddTo ties the subscription to this marker's lifetime, and the Ref lets a late click
        // find out that the marker is gone.
        touch->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_One();
        }).AddTo(*this);
    }
}

IslandInfoPtr IslandWorldOne::Info() const { return m_rxInfo ? m_rxInfo->Value() : nullptr; }

// Returns 0 for a marker without a record, which is why FindOne refuses to search for 0.
std::int64_t IslandWorldOne::GetId() const {
    auto info = Info();
    return info ? info->uid : 0;
}

bool IslandWorldOne::IsManageMode() const { return PlayerSelect::Instance().VIEW_MODE_MANAGE; }

void IslandWorldOne::SetRxInfo(RxInfoPtr rxInfo) {
    // The old subscription ends first, so a change to the former island cannot redraw a marker
    // that now shows another one or none.
    m_rxInfoSubscribe.Dispose();
    if (!rxInfo) {
        m_rxInfo.reset();
        UpdateView(nullptr);
        return;
    }
    m_rxInfo = std::move(rxInfo);
    engine::Ref<IslandWorldOne> self(this);
    // The property reports its value on subscribe; that first report is the redraw below.
    bool initial = true;
    // The lambda is mutable because it clears its own captured copy of the flag; the local
    // variable above is not shared with it.
    m_rxInfoSubscribe = m_rxInfo->Subscribe([self, initial](const IslandInfoPtr& value) mutable {
        if (initial) {
            initial = false;
            return;
        }
        if (auto* me = self.Get()) me->UpdateView(value);
    });
    UpdateView(m_rxInfo->Value());
}

void IslandWorldOne::UpdateView(const IslandInfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    if (!record) {
        view->SetIslandAnimation("none", engine::Color::White(), 1.0f);
        if (auto* grade = view->m_gradeImage.Get()) SetSpriteNative(grade, std::nullopt);
        SetInteractable(view->m_harvestButton, false);
        SetActive(view->m_heroIcon, false);
        SetActive(view->m_normalPanel, false);
        SetActive(view->m_developePanel, false);
        UpdateGauges(nullptr);
        return;
    }
    PlayerIslandInfoDto dto(record);
    // While the marker is inactive in the hierarchy its animation is left as it was, until a
    // redraw finds it active.
    if (gameObject().activeInHierarchy()) view->SetIslandAnimation(dto.GetEnvName(), dto.GetSpineColor(), dto.GetSpineTimeScale());
    SetActive(view->m_heroIcon, dto.GetHero().first);
    SetText(view->m_title, dto.GetName());
    if (auto* grade = view->m_gradeImage.Get()) SetSpriteNative(grade, dto.GetSpriteGrade());
    SetInteractable(view->m_harvestButton, dto.CanTakeHarvestItems());
    SetActive(view->m_marks.newMark, dto.IsAlertNewArrival());
    // Each of these two statuses has its own panel; a record in another status shows neither.
    const bool normal = record->status == PlayerIslandStatus::Normal;
    const bool occupy = record->status == PlayerIslandStatus::Occupy;
    SetActive(view->m_normalPanel, normal);
    SetActive(view->m_developePanel, occupy);
    if (occupy) SetActive(view->m_developeAni, true);
    // Manage mode hides the status panel but leaves the opacity alone, so a marker in close view
    // does not vanish when it is redrawn.
    if (IsManageMode()) {
        SetActive(view->m_statusPanel, false);
    } else {
        SetActive(view->m_statusPanel, true);
        // The marker shows again with the next fade-in.
        view->SetAlpha(0);
    }
    UpdateGauges(record);
}

// Each gauge ends in one of three states: hidden without a capacity, red when full, white
// otherwise. With a capacity of 100, a stock of 40 puts the slider at 40, while 100 or 130 puts it
// at 100 in red. A null record leaves every capacity at 0 and so hides all the bars.
void IslandWorldOne::UpdateGauges(const IslandInfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    for (size_t g = 0; g < view->m_gauges.size(); ++g) {
        auto& gauge = view->m_gauges[g];
        std::int64_t max = 0, cur = 0;
        if (record) {
            auto [mn, mx, cu] = PlayerIslandInfoDto(record).GetTakeHarvestItemInfo(kMarkerStocks[g]);
            (void)mn;
            max = mx;
            cur = cu;
        }
        // Colour and visibility are reset first, because the last update may have left the gauge
        // red or hidden and the cases below change only what differs.
        if (auto* gage = gauge.gage.Get()) gage->SetColor(engine::Color::White());
        SetActive(gauge.gageBar, true);
        auto* slider = gauge.slider.Get();
        if (max <= 0) {
            // The value is set without notifying, so that a redraw is not reported to listeners as
            // a slider change.
            if (slider) slider->SetValueWithoutNotify(0);
            SetActive(gauge.gageBar, false);
            continue;
        }
        if (slider) {
            // The range comes before the value, so the value is placed against this stock's own
            // capacity and not the one shown before.
            slider->SetMinValue(0);
            slider->SetMaxValue(static_cast<float>(max));
        }
        if (max - cur <= 0) {
            if (slider) slider->SetValueWithoutNotify(static_cast<float>(max));
            if (auto* gage = gauge.gage.Get()) gage->SetColor(engine::Color(1, 0, 0, 1));
            continue;
        }
        if (slider) slider->SetValueWithoutNotify(static_cast<float>(cur));
    }
}

// Called by the window's tick for bound markers. It refreshes only the marks and the harvest
// button; a full UpdateView here would make the marker transparent every second outside manage
// mode.
void IslandWorldOne::UpdateTimer() {
    auto* view = m_view.Get();
    if (!view) return;
    auto record = Info();
    view->m_marks.Show(record);
    if (!record) {
        SetInteractable(view->m_harvestButton, false);
        return;
    }
    SetInteractable(view->m_harvestButton, PlayerIslandInfoDto(record).CanTakeHarvestItems());
}

// Switches objects on without touching the opacity, so a marker faded to 0 still needs Visible. In
// manage mode only the animation root comes on and the status panel keeps its state.
void IslandWorldOne::Show() {
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_aniRoot, true);
    if (IsManageMode()) return;
    SetActive(view->m_statusPanel, true);
    auto record = Info();
    SetActive(view->m_marks.fullMark, record && PlayerIslandInfoDto(record).IsAlertFullResources());
}

// Hides the marker but keeps its record and subscription; emptying a slot also takes
// SetRxInfo(nullptr). Show does not bring m_normalPanel back, that is left to UpdateView.
void IslandWorldOne::Close() {
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_statusPanel, false);
    SetActive(view->m_normalPanel, false);
    SetActive(view->m_aniRoot, false);
    SetActive(view->m_marks.fullMark, false);
}

void IslandWorldOne::Fade(float to, float duration, std::function<void()> complete) {
    auto* view = m_view.Get();
    auto* group = view ? view->m_canvasGroup.Get() : nullptr;
    // The fade started last decides the marker's look; the one it replaces still reports its end.
    engine::KillTweensOf(this, true);
    // Without a canvas group or a duration the end value is applied at once. The completion still
    // runs, so a caller waiting for it, such as DoFade, can go on.
    if (!group || duration <= 0) {
        if (view) view->SetAlpha(to);
        if (complete) complete();
        return;
    }
    engine::Ref<IslandWorldOne> self(this);
    // The tween reads its start from the canvas group and writes through the view's SetAlpha,
    // which carries the skeleton's tint along. Its target is this marker, which is how the next
    // Fade finds and ends it.
    engine::DOFloat(
        [self] {
            auto* me = self.Get();
            auto* v = me ? me->View() : nullptr;
            auto* g = v ? v->m_canvasGroup.Get() : nullptr;
            return g ? g->alpha() : 0.0f;
        },
        [self](float value) {
            auto* me = self.Get();
            if (auto* v = me ? me->View() : nullptr) v->SetAlpha(value);
        },
        to, duration)
        .SetTarget(this)
        .OnComplete([complete = std::move(complete)] {
            if (complete) complete();
        });
}

void IslandWorldOne::Visible(float duration, std::function<void()> complete) { Fade(1.0f, duration, std::move(complete)); }
void IslandWorldOne::Invisible(float duration, std::function<void()> complete) { Fade(0.0f, duration, std::move(complete)); }

void IslandWorldOne::SetPosition(float x, float y, float z) { transform().SetLocalPosition({x, y, z}); }

// The harvest button keeps this state only until the next UpdateTimer or UpdateView, which set it
// from the record; the touch button keeps it until the next call.
void IslandWorldOne::SetTouched(bool on) {
    auto* view = m_view.Get();
    if (!view) return;
    SetInteractable(view->m_harvestButton, on);
    SetInteractable(view->m_touchButton, on);
}

void IslandWorldOne::StatusCanvas(bool visible) {
    if (auto* view = m_view.Get()) SetActive(view->m_statusPanel, visible);
}

void IslandWorldOne::OnClick_One() {
    if (!IslandWorldWindow::UNLOCK_INPUT) return;
    if (auto* view = m_view.Get()) {
        // The alert goes off before the redraw at the end, because UpdateView sets the mark from
        // that alert and would otherwise show it again.
        const auto record = Info();
        TurnOffNewArrival(view->m_marks.newMark, record ? std::optional(record->uid) : std::nullopt);
    }
    SfxManager::Play(SfxKind::ui_card);
    if (auto* world = m_world.Get()) world->OnClicked_One(*this);
    // Redrawn after the window has handled the tap, so the redraw reads the view mode as that
    // handler left it.
    UpdateView(Info());
}

// ---- IslandWorldWindow ----

void IslandWorldWindow::Start() {
    // The window only forwards this click: the popup is opened by the info window, and when that
    // is missing just the sound plays.
    if (auto* discover = m_discoverButton.Get()) {
        if (auto* button = discover->Button()) {
            engine::Ref<IslandWorldWindow> self(this);
            button->onClick.Subscribe([self] {
                SfxManager::Play(SfxKind::ui_btn_common);
                auto* me = self.Get();
                if (auto* info = me ? me->m_islandInfo.Get() : nullptr) info->OnClick_OpenDiscoverPopUp();
            }).AddTo(*this);
        }
    }
    RecordSpawns();
}

void IslandWorldWindow::RecordSpawns() {
    // Start and DoInit both call this, and whichever runs first records the positions; later calls
    // keep that first set.
    if (!m_spawns.empty()) return;
    // An empty slot still adds a zero vector, so that m_spawns[i] keeps belonging to m_islands[i].
    for (auto& ref : m_islands) m_spawns.push_back(ref.Get() ? ref->transform().localPosition() : engine::Vector3{});
}

// The tick starts one second after enabling and is cancelled under the same name in OnDisable, so
// a disabled window does not refresh its markers.
void IslandWorldWindow::OnEnable() {
    engine::Ref<IslandWorldWindow> self(this);
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void IslandWorldWindow::OnDisable() { CancelInvoke("UpdateSec"); }

void IslandWorldWindow::UpdateSec() {
    for (auto* one : BoundOnes()) one->UpdateTimer();
}

// The raw pointers are meant for immediate use; code that waits over several frames, such as
// DoFade, turns them into Refs first.
std::vector<IslandWorldOne*> IslandWorldWindow::BoundOnes() const {
    std::vector<IslandWorldOne*> ones;
    for (auto& ref : m_islands) {
        if (auto* one = ref.Get(); one && one->IsBound()) ones.push_back(one);
    }
    return ones;
}

void IslandWorldWindow::MoveToSpawn(IslandWorldOne& one, size_t index) {
    // Before RecordSpawns has run the list is empty, and the marker then stays where it is.
    if (index >= m_spawns.size()) return;
    const auto p = m_spawns[index];
    one.SetPosition(p.x, p.y, p.z);
}

void IslandWorldWindow::RefreshDiscoverButton() {
    auto* discover = m_discoverButton.Get();
    if (!discover) return;
    const auto [locked, level] = GameContentLocker::IsLockedIslandDiscover();
    discover->SetLockVisible(locked, level);
    discover->SetIsNewIcon(IsExplorationDoneMarked());
}

void IslandWorldWindow::Init(Action completed) { StartRoutine(DoInit(std::move(completed))); }

engine::Routine IslandWorldWindow::DoInit(Action completed) {
    // Binding happens after this wait and not inside the call to Init, so work that needs bound
    // markers belongs in completed.
    co_await engine::EndOfFrame();
    RecordSpawns();
    RefreshDiscoverButton();
    auto islands = Player::PlayerIsland::Instance().GetRxInfosByStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy});
    // Slot i takes record i. With three islands and five markers, slots 0 to 2 are bound, while 3
    // and 4 are unbound and hidden; islands beyond the last slot get no marker.
    for (size_t i = 0; i < m_islands.size(); ++i) {
        auto* one = m_islands[i].Get();
        if (!one) continue;
        if (i < islands.size()) {
            one->SetRxInfo(islands[i]);
            MoveToSpawn(*one, i);
        } else {
            one->SetRxInfo(nullptr);
            MoveToSpawn(*one, i);
            one->Close();
        }
    }
    if (completed) completed();
}

void IslandWorldWindow::Appear(Action completed) { StartRoutine(DoFade(true, std::move(completed))); }
void IslandWorldWindow::Disappear(Action completed) { StartRoutine(DoFade(false, std::move(completed))); }

engine::Routine IslandWorldWindow::DoFade(bool in, Action completed) {
    engine::Ref<IslandWorldWindow> self(this);
    std::vector<engine::Ref<IslandWorldOne>> ones;
    for (auto* one : BoundOnes()) {
        // Touch goes off before the first fade and comes back only at the end of a fade-in; a
        // fade-out leaves it off.
        one->SetTouched(false);
        ones.emplace_back(one);
    }
    // The whole fade takes one second, shared out evenly over the markers, one after another.
    const float each = ones.empty() ? 0.0f : 1.0f / static_cast<float>(ones.size());
    // With four markers each fade lasts 0.25 seconds, and the next one starts only when the one
    // before has reported its end.
    for (auto& ref : ones) {
        auto* one = ref.Get();
        if (!one) continue;
        engine::CallFlag done;
        auto finish = done.Raise();
        if (in) one->Visible(each, finish);
        else one->Invisible(each, finish);
        co_await engine::UntilCalled(done, ref);
    }
    // The window may have been destroyed during the waits; the routine then ends without calling
    // completed.
    if (!self) co_return;
    if (in) {
        for (auto& ref : ones) {
            if (auto* one = ref.Get()) one->SetTouched(true);
        }
    }
    if (completed) completed();
}

void IslandWorldWindow::Awake() { IslandWorldWindowLink::Set(this); }

void IslandWorldWindow::OnDestroy() { IslandWorldWindowLink::Unset(this); }

void IslandWorldWindow::RefreshOne(std::int64_t islandId) {
    if (auto* one = FindOne(islandId)) one->RefreshView();
}

// The first unbound slot takes the island; when all slots are bound, nothing changes.
void IslandWorldWindow::AddRxIsland(const IslandRxInfoPtr& rxInfo) {
    if (!rxInfo) return;
    for (size_t i = 0; i < m_islands.size(); ++i) {
        auto* one = m_islands[i].Get();
        if (!one || one->IsBound()) continue;
        one->SetRxInfo(rxInfo);
        MoveToSpawn(*one, i);
        // In manage mode the new marker is faded out and its animation root switched on
        // afterwards, so it stays transparent until a later fade-in such as the one in ZoomOut.
        if (PlayerSelect::Instance().VIEW_MODE_MANAGE) {
            engine::Ref<IslandWorldOne> ref(one);
            one->Invisible(IslandWorldOne::kFadeSec, [ref] {
                if (auto* o = ref.Get()) o->Show();
            });
        } else {
            // The Visible call below replaces this fade-out straight away, because Fade ends the
            // marker's running tween first; what remains is a fade-in.
            one->Invisible(IslandWorldOne::kFadeSec, {});
            one->Show();
            one->Visible(IslandWorldOne::kFadeSec, {});
        }
        return;
    }
}

void IslandWorldWindow::RemoveIsland(const IslandInfoPtr& info) {
    if (!info) return;
    for (auto& ref : m_islands) {
        auto* one = ref.Get();
        // The match is by record pointer and not by uid, so another record object with the same
        // uid is not found.
        if (!one || one->Info() != info) continue;
        engine::Ref<IslandWorldOne> marker(one);
        // The record is dropped only once the fade has ended, so the marker keeps its picture
        // while it disappears. Until then the slot counts as bound and AddRxIsland passes it over.
        one->Invisible(IslandWorldOne::kFadeSec, [marker] {
            if (auto* o = marker.Get()) {
                o->SetRxInfo(nullptr);
                o->Close();
            }
        });
        return;
    }
}

IslandWorldOne* IslandWorldWindow::FindOne(std::int64_t islandUID) const {
    if (islandUID == 0) return nullptr;
    for (auto* one : BoundOnes()) {
        if (one->GetId() == islandUID) return one;
    }
    return nullptr;
}

namespace {
std::int64_t SelectedUid() {
    auto info = PlayerSelect::Instance().Island.Value();
    return info ? info->uid : 0;
}
} // namespace

void IslandWorldWindow::ZoomIn(Action complete) {
    // The marker in focus comes from the player's selection, so that has to be set before this
    // call.
    m_selectedOne = FindOne(SelectedUid());
    auto* selected = m_selectedOne.Get();
    for (auto* one : BoundOnes()) {
        // The other markers fade out completely; the selected one keeps its opacity and loses only
        // its status panel.
        if (one != selected) one->Invisible(IslandWorldOne::kFadeSec, {});
        one->StatusCanvas(false);
    }
    SetParticleVisible(false);
    if (auto* discover = m_discoverButton.Get()) discover->SetIsVisible(false);
    auto* camera = m_islandCamera.Get();
    if (!selected || !camera) {
        // Without a marker to aim at the camera stays; the mode change still completes.
        if (complete) complete();
        return;
    }
    engine::Ref<IslandWorldOne> ref(selected);
    // The marker counts as selected only once the camera reports its arrival, and complete runs
    // even if the marker is gone by then.
    camera->ZoomIn(selected->transform().position(), [ref, complete = std::move(complete)] {
        if (auto* one = ref.Get()) one->SetSelected(true);
        if (complete) complete();
    });
}

void IslandWorldWindow::ZoomOut(Action complete) {
    // The selected marker fades in too: a tap on it has just redrawn it for the world view, which leaves it
    // transparent until a fade-in, and no other fade-in follows.
    for (auto* one : BoundOnes()) {
        one->Visible(IslandWorldOne::kFadeSec, {});
        one->StatusCanvas(true);
    }
    SetParticleVisible(true);
    RefreshDiscoverButton();
    if (auto* discover = m_discoverButton.Get()) discover->SetIsVisible(true);
    engine::Ref<IslandWorldWindow> self(this);
    // The selection is held until the camera is back and then cleared; without a camera the same
    // cleanup runs at once.
    auto finish = [self, complete = std::move(complete)] {
        if (auto* me = self.Get()) {
            if (auto* one = me->m_selectedOne.Get()) one->SetSelected(false);
            me->m_selectedOne = nullptr;
        }
        if (complete) complete();
    };
    if (auto* camera = m_islandCamera.Get()) camera->ZoomOut(std::move(finish));
    else finish();
}

// Changes the focused island while staying zoomed in: the old marker fades out at once, and the
// new one fades in after the camera has reached it.
void IslandWorldWindow::MoveToSelectedOne(Action complete) {
    if (auto* old = m_selectedOne.Get()) {
        old->SetSelected(false);
        old->Invisible(IslandWorldOne::kFadeSec, {});
    }
    m_selectedOne = FindOne(SelectedUid());
    auto* selected = m_selectedOne.Get();
    auto* camera = m_islandCamera.Get();
    if (!selected || !camera) {
        if (complete) complete();
        return;
    }
    engine::Ref<IslandWorldOne> ref(selected);
    // The lambda is mutable so that complete can be moved on into the fade, which calls it at its
    // end. If the marker has gone meanwhile, complete is called here instead.
    camera->MoveTo(selected->transform().position(), [ref, complete = std::move(complete)]() mutable {
        auto* one = ref.Get();
        if (!one) {
            if (complete) complete();
            return;
        }
        one->SetSelected(true);
        one->Visible(IslandWorldOne::kFadeSec, std::move(complete));
    });
}

void IslandWorldWindow::OnClicked_One(IslandWorldOne& one) {
    if (!UNLOCK_INPUT) return;
    auto* scene = m_islandMain.Get();
    if (!scene) return;
    // A tap works as a toggle: in manage mode it leads back to the world view whichever marker was
    // hit, otherwise it opens the tapped marker's island.
    if (scene->ViewMode() == ViewModeKind::Manage) scene->SetViewMode(ViewModeKind::World, nullptr);
    else scene->SetViewMode(ViewModeKind::Manage, one.Info());
}

// Searches in slot order and returns the first bound marker whose island has no governor, or null
// when there is none.
IslandWorldOne* IslandWorldWindow::GetOneNotAssignedHero() const {
    for (auto* one : BoundOnes()) {
        if (!Player::PlayerIsland::FindGovernor(one->GetId())) return one;
    }
    return nullptr;
}

// This is the first slot whether bound or not, so the marker returned may have no record.
IslandWorldOne* IslandWorldWindow::GetIslandOneFirst() const { return m_islands.empty() ? nullptr : m_islands.front().Get(); }

void IslandWorldWindow::SetParticleVisible(bool visible) { SetActive(m_particleCanversRoot, visible); }

// Puts bound and unbound markers alike back on their recorded positions.
void IslandWorldWindow::UpdateReposition() {
    for (size_t i = 0; i < m_islands.size(); ++i) {
        if (auto* one = m_islands[i].Get()) MoveToSpawn(*one, i);
    }
}

} // namespace Norvik::Island
