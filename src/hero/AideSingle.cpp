/*
 * Keeps track of the one current aide and moves it between the hero pool, a scene's parent and the
 * game controller's aide root. Load either spawns a figure, through a coroutine or directly with a
 * placeholder as fallback, or brings the existing one back and slides it into place. Both spawn
 * paths finish in Adopt, and SetCurrent keeps the current reference and the registered link in
 * step. Return sends the figure away without forgetting it, which lets the next Load for the same
 * side reuse it.
 */
#include "hero/AideSingle.h"

#include "core/GameController.h"
#include "core/HelperCoroutine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

#include <string>

namespace Norvik::Hero {

namespace {

engine::Log& Log() {
    static engine::Log log("AideSingle");
    return log;
}

// The aide component of a spawned figure; a figure whose content carries none gets one.
AideSingle* AideOf(engine::GameObject& figure) {
    if (auto* aide = figure.GetComponent<AideSingle>()) return aide;
    auto& aide = figure.AddComponent<AideSingle>();
    aide.SetKind(SinglePoolKind::Hero);
    aide.ApplyNameAndId();
    return &aide;
}

// The callback writes to locals of this coroutine by reference, which works because the coroutine
// waits for the spawn before it reads them. The completion callback runs even if there is no pool
// or no figure came, so a caller waiting on it is not left hanging; it has to check Current
// itself.
engine::Routine DoSpawn(int id, std::function<void()> completed) {
    engine::GameObject* spawned = nullptr;
    bool done = false;
    if (SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero)) {
        auto onSpawned = [&spawned, &done](engine::GameObject* go) {
            spawned = go;
            done = true;
        };
        engine::Routine spawn = pool->DoSpawnAsync(id, true, {}, onSpawned);
        co_await std::move(spawn);
    }
    if (done && spawned) AideSingle::Adopt(*spawned);
    else Log().Warn("aide {} yielded no figure", id);
    if (completed) completed();
}

} // namespace

void AideSingle::Adopt(engine::GameObject& figure) { SetCurrent(AideOf(figure)); }

// The link is registered exactly when an aide is set, so changes to s_current should go through
// here rather than be assigned directly.
void AideSingle::SetCurrent(AideSingle* aide) {
    s_current = aide;
    AideSingleLink::Set(aide ? &s_link : nullptr);
}

EmpireSideKind AideSingle::GetEmpireSide() { return GetId() == 701 ? EmpireSideKind::Arvon : EmpireSideKind::Tessal; }

HeroSingle::PlayData AideSingle::GetMent(SituationKind kind) {
    return Pick(AideWordsTable::Instance().GetInfosBySortId(GetId(), static_cast<int>(kind)));
}

HeroSingle::PlayData AideSingle::GetMent(EmotionKind kind) {
    return Pick(AideWordsTable::Instance().GetInfoByAniId1(GetId(), ToStr(kind)));
}

void AideSingle::Touch_Top() { Play(engine::Random::Range(0, 2) == 0 ? EmotionKind::_11 : EmotionKind::_12); }
void AideSingle::Touch_Mid() { Play(engine::Random::Range(0, 2) == 0 ? EmotionKind::_13 : EmotionKind::_14); }
void AideSingle::Touch_Under() { Play(engine::Random::Range(0, 2) == 0 ? EmotionKind::_15 : EmotionKind::_16); }

void AideSingle::RestoreParnet() {
    if (auto* parent = m_savedParent.Get()) transform().SetParent(parent, true);
}

// The new object is handed to the pool first and then spawned from it, so the placeholder is taken
// out by the same route as a normal figure. The result is null if the pool has no root in a scene
// or the spawn still fails.
engine::GameObject* AideSingle::SpawnPlaceholder(SinglePool& pool, int id) {
    engine::GameObject* root = pool.RootGo();
    if (!root || !root->scene()) return nullptr;
    // A figure without skeleton content: a plain UI object that stands where the aide stands.
    auto& go = root->scene()->CreateUIObject(std::to_string(id), root);
    auto& aide = go.AddComponent<AideSingle>();
    aide.SetKind(SinglePoolKind::Hero);
    aide.ApplyNameAndId();
    pool.Despawn(&go);
    engine::GameObject* spawned = nullptr;
    return pool.TrySpawn(id, true, spawned) ? spawned : nullptr;
}

void AideSingle::Load(EmpireSideKind side, engine::Transform* parent, std::function<void()> completed, bool isTutorial) {
    AideSingle* aide = Current();
    // An aide of the other side is despawned and cleared first, so the code below takes the spawn
    // path for the requested side.
    if (aide && aide->GetEmpireSide() != side) {
        SinglePoolManager::Despawn(&aide->gameObject());
        SetCurrent(nullptr);
        aide = nullptr;
    }
    if (!aide) {
        const int id = EmpireSideKindUtil::ToAideId(side);
        SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero);
        // With no content location for the id there is nothing to wait for, so this path runs the
        // completion callback before Load returns. The coroutine path may run it later.
        if (pool && !pool->HasLocation(id)) {
            engine::GameObject* figure = nullptr;
            if (!pool->TrySpawn(id, true, figure)) figure = SpawnPlaceholder(*pool, id);
            if (figure) Adopt(*figure);
            if (completed) completed();
            return;
        }
        HelperCoroutine::Start(DoSpawn(id, std::move(completed)));
        return;
    }
    auto& t = aide->transform();
    // The tutorial puts the aide in place at once, without the slide.
    if (isTutorial) {
        if (parent) {
            t.SetParent(parent, true);
            t.SetPosition(parent->position());
        }
        if (completed) completed();
        return;
    }
    // A figure that Return hid is inactive; it is moved to the entry point before the slide
    // starts. One that stayed visible slides from where it stands.
    if (!aide->gameObject().activeSelf()) {
        aide->gameObject().SetActive(true);
        t.SetPosition(kEnterPosition);
    }
    if (!parent) {
        if (completed) completed();
        return;
    }
    t.SetParent(parent, true);
    // The target is read once, so a parent that moves during the 0.7 seconds is not followed.
    auto& move = engine::DOMove(t, parent->position(), kMoveSeconds);
    move.SetEase(engine::Ease::InQuad);
    move.OnComplete([done = std::move(completed)] {
        if (done) done();
    });
}

void AideSingle::Return(bool visible, std::function<void()> completed) {
    (void)completed;
    AideSingle* aide = Current();
    if (!aide) return;
    if (!visible) {
        // The current reference is kept on purpose of reuse: Load finds this figure again and
        // reactivates it.
        SinglePoolManager::Despawn(&aide->gameObject());
        return;
    }
    auto* controller = GameController::Instance();
    if (auto* root = controller ? controller->AideRoot() : nullptr) aide->transform().SetParent(root, true);
}

void AideSingle::OnDestroy() {
    // A figure destroyed after another became current must not clear the newer one. The second
    // test covers a reference that already reads as null, so that the link is unregistered too.
    if (s_current.Get() == this || !s_current.Get()) SetCurrent(nullptr);
    HeroSingle::OnDestroy();
}

} // namespace Norvik::Hero
