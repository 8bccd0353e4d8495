#pragma once
// Makes the hero pool's figures from the content: each character is one skeleton descriptor (labels
// "Hero" and "Spine", its address carrying the image id) whose "aniParams" list the animation pairs
// the figure may play. Aides get `AideSingle` with three touch areas, computer-run commanders
// `NpcSingle`, every other id `HeroSingle` with one. Also gives the equip slots the deploy voice.
#include "core/SinglePool.h"
#include "hero/HeroSingle.h"
#include "ui/UIEquipSlot.h"
#include "ui/UiForward.h"

#include "engine/anim/SkeletonData.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Norvik::Hero {

class HeroSingleBuilder {
public:
    // The size of a figure's rectangle; the skeleton and the touch areas fill it.
    static constexpr engine::Vector2 kFigureSize{520, 860};

    // Registers the hero pool's builder and the equip slots' deploy voice (both forgotten between tests).
    static void Register();

    // The pool's builder: loads the descriptor at `location`, builds the figure under `parent` (the
    // active scene when null) and hands it to `built`; null when the descriptor cannot be read or the
    // parent went away meanwhile.
    static engine::Routine DoBuild(engine::AssetLocation location, engine::GameObject* parent, SinglePool::OnSpawned built);
    // A figure of image `id` under `parent`, inactive, its skeleton made from `data` (none: no skeleton).
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent, int id, engine::SkeletonDataPtr data,
                                     std::vector<AniParam> params);
    // The descriptor's "aniParams"; a member that does not read keeps its default and is logged.
    static std::vector<AniParam> ParseAniParams(std::string_view descriptor);

    // The deploy voice of the hero found (by uid, or on that fleet or island): its clip's seconds, 0
    // without a clip, none without such a hero.
    static std::optional<float> PlayDeployVoice(UIEquipSlot::HeroLookupKind kind, std::int64_t id);
};

} // namespace Norvik::Hero
