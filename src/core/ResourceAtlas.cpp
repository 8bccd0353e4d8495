/*
 * Fills a fixed set of atlas holders one by one, then answers sprite lookups from them. DoPreload
 * walks the holders and gives each a slice of the overall percentage, and DoLoad stores the atlas
 * in its holder when the load succeeds. Lookups by number turn the id into a sprite name through
 * ResourceSprite and end in the same Get as lookups by name. Until its holder is filled a lookup
 * gives none, so the preload has to come before the first screen that needs pictures.
 */
#include "core/ResourceAtlas.h"

#include "player/PlayerSetting.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Norvik {

namespace {
const engine::Log s_log("atlas");
}

// The order must match Holders() entry for entry, because FindHolder pairs the two lists by index.
// A name added or moved here alone would hand out the wrong atlas.
const std::array<const char*, ResourceAtlas::kAtlasCount>& ResourceAtlas::AtlasNames() {
    static const std::array<const char*, kAtlasCount> names = {
        "common", "common_small", "effect", "fleet_long_arvon", "fleet_long_tessal", "fleet_ship_arvon",
        "fleet_ship_tessal", "fleet_small_arvon", "fleet_small_tessal", "gremlin", "gremlin_long",
        "gremlin_vertical", "hero", "island_build", "island_long", "island_small", "item", "npc", "npc_war",
        "shop", "science", "skill", "tech_equipment", "tech_formation", "tech_formation_small", "title", "war",
        "war_formation"};
    return names;
}

// One word gives both the member and its address: NORVIK_ATLAS_REF(common) becomes
// m_common("atlas/common"). The member names must therefore equal the asset names.
#define NORVIK_ATLAS_REF(n) m_##n("atlas/" #n)
ResourceAtlas::ResourceAtlas()
    : NORVIK_ATLAS_REF(common), NORVIK_ATLAS_REF(common_small), NORVIK_ATLAS_REF(effect),
      NORVIK_ATLAS_REF(fleet_long_arvon), NORVIK_ATLAS_REF(fleet_long_tessal), NORVIK_ATLAS_REF(fleet_ship_arvon),
      NORVIK_ATLAS_REF(fleet_ship_tessal), NORVIK_ATLAS_REF(fleet_small_arvon), NORVIK_ATLAS_REF(fleet_small_tessal),
      NORVIK_ATLAS_REF(gremlin), NORVIK_ATLAS_REF(gremlin_long), NORVIK_ATLAS_REF(gremlin_vertical),
      NORVIK_ATLAS_REF(hero), NORVIK_ATLAS_REF(island_build), NORVIK_ATLAS_REF(island_long),
      NORVIK_ATLAS_REF(island_small), NORVIK_ATLAS_REF(item), NORVIK_ATLAS_REF(npc), NORVIK_ATLAS_REF(npc_war),
      NORVIK_ATLAS_REF(shop), NORVIK_ATLAS_REF(science), NORVIK_ATLAS_REF(skill), NORVIK_ATLAS_REF(tech_equipment),
      NORVIK_ATLAS_REF(tech_formation), NORVIK_ATLAS_REF(tech_formation_small), NORVIK_ATLAS_REF(title),
      NORVIK_ATLAS_REF(war), NORVIK_ATLAS_REF(war_formation) {}
#undef NORVIK_ATLAS_REF

// The pointers lead to members of this object, so they hold for as long as the manager lives. The
// order is also the loading order.
std::vector<ResourceAtlas::ResourceAtlasSprites*> ResourceAtlas::Holders() {
    return {&m_common, &m_common_small, &m_effect, &m_fleet_long_arvon, &m_fleet_long_tessal, &m_fleet_ship_arvon,
            &m_fleet_ship_tessal, &m_fleet_small_arvon, &m_fleet_small_tessal, &m_gremlin, &m_gremlin_long,
            &m_gremlin_vertical, &m_hero, &m_island_build, &m_island_long, &m_island_small, &m_item, &m_npc,
            &m_npc_war, &m_shop, &m_science, &m_skill, &m_tech_equipment, &m_tech_formation,
            &m_tech_formation_small, &m_title, &m_war, &m_war_formation};
}

ResourceAtlas::ResourceAtlasSprites* ResourceAtlas::FindHolder(const std::string& name) {
    auto holders = Holders();
    const auto& names = AtlasNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return holders[i];
    }
    return nullptr;
}

// An empty name is turned away here, so an id without a sprite name ends as no picture.
ResourceAtlas::SpriteOpt ResourceAtlas::ResourceAtlasSprites::Get(const std::string& spriteName) const {
    if (!m_spriteAtlas || spriteName.empty()) return std::nullopt;
    return m_spriteAtlas->GetSprite(spriteName);
}

bool ResourceAtlas::ResourceAtlasSprites::Has(const std::string& spriteName) const {
    return m_spriteAtlas && !spriteName.empty() && m_spriteAtlas->HasSprite(spriteName);
}

// The callback is taken by value because the coroutine outlives the caller's expression. After
// each wait it writes to this holder, which must still exist by then.
engine::Routine ResourceAtlas::ResourceAtlasSprites::DoLoad(float percentMin, float percentMax, OnPercent onPercent) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::SpriteAtlas>(m_reference);
    while (!handle.IsDone()) {
        // Download progress counts as complete at 90 percent.
        if (onPercent) onPercent(percentMin + (percentMax - percentMin) * engine::Mathf::Clamp01(handle.PercentComplete() / 0.9f));
        co_await engine::NextFrame();
    }
    // Reported on failure too, so the bar moves on to the next atlas's slice. In the range 25 to
    // 50, a load at 0.45 reports 37.5 and the end reports 50.
    if (onPercent) onPercent(percentMax);
    if (handle.Succeeded()) {
        // The handle is stored with the pointer because the atlas belongs to the asset system; the
        // handle is what keeps it loaded.
        m_handle = handle;
        m_spriteAtlas = handle.Result();
    } else {
        s_log.Warn("atlas {} did not load: {}", m_reference, handle.Error());
    }
}

engine::Routine ResourceAtlas::DoPreload(OnPercent onPercent) {
    auto holders = Holders();
    const size_t count = holders.size();
    const float step = count == 0 ? 100.0f : 100.0f / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i) {
        const float min = step * static_cast<float>(i);
        // With 28 atlases a slice is about 3.57 wide, so the second runs from 3.57 to 7.14. The
        // last upper bound is written as 100 outright, since the multiplied steps could miss it by
        // a rounding error.
        const float max = i + 1 == count ? 100.0f : step * static_cast<float>(i + 1);
        engine::Routine load = holders[i]->DoLoad(min, max, onPercent);
        // Each load is awaited before the next starts, which keeps the reported percentages from
        // going backwards between atlases. A failed one only logs, and the rest still load.
        co_await std::move(load);
    }
}

// The text overloads take the sprite name itself, while the number overloads build it from the
// Fleet category. All three shapes share that category and differ only in the atlas searched.
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetLong(const std::string& resId, int) const { return m_fleet_long_arvon.Get(resId); }
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetLong(int resId, int) const { return ByNumber(m_fleet_long_arvon, SpriteCategory::Fleet, resId); }
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetShip(const std::string& resId, int) const { return m_fleet_ship_arvon.Get(resId); }
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetShip(int resId, int) const { return ByNumber(m_fleet_ship_arvon, SpriteCategory::Fleet, resId); }
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetSmall(const std::string& resId, int) const { return m_fleet_small_arvon.Get(resId); }
ResourceAtlas::SpriteOpt ResourceAtlas::GetFleetSmall(int resId, int) const { return ByNumber(m_fleet_small_arvon, SpriteCategory::Fleet, resId); }

ResourceAtlas::SpriteOpt ResourceAtlas::GetSkill(SpriteCategory category, int resId) const {
    // The test-mode check applies to this overload only; GetSkillHero and its siblings call
    // ByNumber directly.
    if (Player::PlayerSetting::IsTestMode) return std::nullopt;
    switch (category) {
    case SpriteCategory::SkillAbility:
    case SpriteCategory::SkillHero:
    case SpriteCategory::SkillApostle:
    case SpriteCategory::SkillLeader: return ByNumber(m_skill, category, resId);
    default: return std::nullopt;
    }
}

ResourceAtlas::SpriteOpt ResourceAtlas::ByNumber(const ResourceAtlasSprites& holder, SpriteCategory category, int value) {
    return holder.Get(ResourceSprite::GetResId(category, value));
}

} // namespace Norvik
