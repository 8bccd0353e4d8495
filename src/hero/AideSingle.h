#pragma once
// The aide figure: the player's guide character, one per empire side (hero image 701 or 702), taken from
// the hero pool and moved between scenes. Exactly one exists at a time (`Current`); the pool keeps it
// when it is returned, so a later `Load` of the same side brings back the same object. It speaks the
// aide words and answers touches on its head, body and legs.
#include "core/EmpireSideKind.h"
#include "core/SinglePool.h"
#include "hero/HeroSingle.h"
#include "hero/IAideSingle.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>

namespace Norvik::Hero {

class AideSingle : public HeroSingle {
public:
    // Where a figure that was sent back to the pool enters from.
    static constexpr engine::Vector3 kEnterPosition{-1175, 125, 0};
    static constexpr float kMoveSeconds = 0.7f;

    // The aide figure, or null when none exists (or it was destroyed).
    static AideSingle* Current() { return s_current.Get(); }
    // Brings the aide of `side` on stage under `parent`; `completed` runs when it stands there. A figure
    // that was newly spawned is not placed: the caller places it in `completed`.
    static void Load(EmpireSideKind side, engine::Transform* parent, std::function<void()> completed, bool isTutorial);
    // With `visible` false the aide goes back to the hero pool; with true it waits under the game
    // controller's aide root for the next scene. `completed` is not called (callers go on at once).
    static void Return(bool visible, std::function<void()> completed = {});

    // Arvon for image 701, Tessal for any other.
    EmpireSideKind GetEmpireSide();

    PlayData GetMent(SituationKind kind) override;
    PlayData GetMent(EmotionKind kind) override;
    // The three touch areas: "11" or "12", "13" or "14", "15" or "16" at even odds.
    void Touch_Top();
    void Touch_Mid();
    void Touch_Under();

    // Where `RestoreParnet` puts the aide back, when set.
    engine::Ref<engine::Transform> m_savedParent;
    void RestoreParnet();

    // Makes `figure` (a spawned hero-pool figure) the current aide.
    static void Adopt(engine::GameObject& figure);

protected:
    void OnDestroy() override;

private:
    // What the game controller calls on the way back to the login scene; registered while an aide exists.
    class Link final : public IAideSingle {
    public:
        void Return(bool visible, std::function<void()> complete) override { AideSingle::Return(visible, std::move(complete)); }
    };
    static void SetCurrent(AideSingle* aide);
    // The hero pool's figure of `id`, made as a plain placeholder when the content has no figure of it.
    static engine::GameObject* SpawnPlaceholder(SinglePool& pool, int id);

    static inline engine::Ref<AideSingle> s_current;
    static inline Link s_link;
};

} // namespace Norvik::Hero
