/*
 * Keeps at most one hero figure for a view and swaps it through asynchronous spawns, with a
 * waiting spinner in between. `Show` notes the wanted id and starts `DoSpawn`, which hands its
 * result to `Arrived`; a figure that is still wanted goes on to `Place`, others return to the
 * pool. Several loads may overlap, so `m_wantedId` decides which arrival counts and `m_loadingIds`
 * whether the spinner is still needed.
 */
#include "hero/HeroSingleHolder.h"

#include "core/GameCommon.h"
#include "core/HelperCoroutine.h"
#include "core/SinglePool.h"
#include "ui/WaitingSingle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Norvik::Hero {

namespace {
const engine::Log s_log("HeroSingle");
}

void HeroSingleHolder::SetRoot(engine::Transform* root) { m_root = root; }

// Null when there is no common object or its waiting view is of another type, so callers check the
// result.
WaitingSingle* HeroSingleHolder::Waiting() {
    auto* common = GameCommon::Instance();
    return common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr;
}

void HeroSingleHolder::Show(int imageId, OnShown shown) {
    // An id of 0 or less clears the view; `shown` is not called.
    if (imageId <= 0) {
        Release();
        return;
    }
    // The figure already held is only made active again, without a new spawn or a call to `shown`.
    if (auto* figure = m_figure.Get(); figure && figure->GetId() == imageId) {
        m_wantedId = imageId;
        if (!figure->gameObject().activeSelf()) figure->gameObject().SetActive(true);
        return;
    }
    ReleaseFigure();
    m_wantedId = imageId;
    SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero);
    if (!pool || (!pool->HasLocation(imageId) && !pool->ExitsId(imageId))) {
        s_log.Info("no figure of image {}", imageId);
        // A figure still loading for an id chosen before is not wanted any more: its spinner goes.
        HideSpinner();
        if (shown) shown(nullptr);
        return;
    }
    // One entry per load, duplicates included: asking for 5, 7 and 5 again before any arrives
    // gives {5, 7, 5}, and each finished load removes one entry.
    m_loadingIds.push_back(imageId);
    // The spawn runs on the persistent runner, so a figure that arrives after this view went away still
    // finds its way back to the pool.
    HelperCoroutine::Start(DoSpawn(engine::Ref<HeroSingleHolder>(this), imageId, std::move(shown)));
}

engine::Routine HeroSingleHolder::DoSpawn(engine::Ref<HeroSingleHolder> self, int id, OnShown shown) {
    engine::Ref<engine::GameObject> spawned;
    bool done = false;
    if (SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero)) {
        auto loading = [self, id] {
            auto* me = self.Get();
            auto* waiting = Waiting();
            // The pool may report loading after another id was chosen; only the wanted id may
            // raise the spinner.
            if (!me || !waiting || me->m_wantedId != id) return;
            waiting->Show(me->m_root.Get() ? me->m_root->position() : me->transform().position());
            me->m_spinnerUp = true;
        };
        // The captured locals live in this routine's frame, which stays suspended until the spawn
        // has finished.
        engine::Routine spawn = pool->DoSpawnAsync(id, true, loading, [&spawned, &done](engine::GameObject* go) {
            spawned = go;
            done = true;
        });
        co_await std::move(spawn);
    }
    if (auto* me = self.Get()) {
        auto& ids = me->m_loadingIds;
        if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
        me->Arrived(id, done ? spawned.Get() : nullptr, std::move(shown));
    } else if (auto* go = spawned.Get()) {
        SinglePoolManager::Despawn(go);
    }
}

void HeroSingleHolder::Arrived(int id, engine::GameObject* go, OnShown shown) {
    auto* figure = go ? go->GetComponent<HeroSingle>() : nullptr;
    if (id != m_wantedId) {
        // Asked for before the id wanted now: back to the pool.
        if (go) SinglePoolManager::Despawn(go);
        // After asking for 5 and then 7, the arrival of 5 leaves the spinner up while 7 is still
        // listed. After `Release` the wanted id is 0, which is never listed, so the spinner goes.
        if (std::find(m_loadingIds.begin(), m_loadingIds.end(), m_wantedId) == m_loadingIds.end()) HideSpinner();
        return;
    }
    // The same id can arrive twice if it was asked for again while loading; the later figure
    // replaces the earlier one, which goes back to the pool.
    ReleaseFigure();
    if (!figure) {
        if (go) SinglePoolManager::Despawn(go);
        s_log.Warn("image {} gave no hero figure", id);
        HideSpinner();
        if (shown) shown(nullptr);
        return;
    }
    m_figure = figure;
    auto* waiting = Waiting();
    if (!waiting) {
        Place(*figure, shown);
        return;
    }
    // Cleared before hiding starts, so a `Release` in the meantime does not hide the spinner a
    // second time.
    m_spinnerUp = false;
    engine::Ref<HeroSingleHolder> self(this);
    engine::Ref<HeroSingle> arrived(figure);
    waiting->Hide(this, [self, arrived, shown] {
        auto* me = self.Get();
        auto* f = arrived.Get();
        // The figure may have been swapped or released before the spinner was gone; it is then
        // neither placed nor reported.
        if (me && f && me->m_figure.Get() == f) me->Place(*f, shown);
    });
}

void HeroSingleHolder::Place(HeroSingle& figure, const OnShown& shown) {
    if (auto* root = m_root.Get()) figure.SetParent(*root, false);
    figure.Show();
    figure.transform().SetLocalEulerAngles({0, 0, 0});
    if (shown) shown(&figure);
}

void HeroSingleHolder::ReleaseFigure() {
    if (auto* figure = m_figure.Get()) figure->Despawn();
    m_figure = nullptr;
}

void HeroSingleHolder::Release() {
    // With no wanted id, loads still under way are handed back to the pool when they arrive.
    m_wantedId = 0;
    ReleaseFigure();
    HideSpinner();
}

// The spinner blocks every touch, so it goes as soon as no figure this holder still wants is loading.
void HeroSingleHolder::HideSpinner() {
    // The waiting view is shared, so this holder only takes down a spinner it raised itself.
    if (!m_spinnerUp) return;
    m_spinnerUp = false;
    if (auto* waiting = Waiting()) waiting->Hide(this, {});
}

void HeroSingleHolder::OnDestroy() { Release(); }

} // namespace Norvik::Hero
