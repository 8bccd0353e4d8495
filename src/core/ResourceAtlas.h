#pragma once
// The 28 sprite atlases of the screens, loaded once during start-up and kept for the whole run. A
// persistent manager; getters look a sprite up by name (or by an id through `ResourceSprite`) and give
// none while an atlas is not loaded or lacks the name, so screens leave the picture empty.
#include "core/MonoSingleton.h"
#include "core/ResourceSprite.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetTypes.h"
#include "engine/routine/Routine.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

class ResourceAtlas : public MonoSingleton<ResourceAtlas> {
public:
    using SpriteOpt = std::optional<engine::Sprite>;
    using OnPercent = std::function<void(float)>;

    // One atlas: its content address and, once loaded, the atlas itself.
    class ResourceAtlasSprites {
    public:
        explicit ResourceAtlasSprites(std::string reference) : m_reference(std::move(reference)) {}
        SpriteOpt Get(const std::string& spriteName) const;
        bool Has(const std::string& spriteName) const;
        bool IsLoaded() const { return m_spriteAtlas != nullptr; }
        const std::string& Reference() const { return m_reference; }
        void SetReference(std::string reference) { m_reference = std::move(reference); }

        // Loads the atlas, reporting progress mapped into [percentMin, percentMax]; a failure leaves
        // the holder empty.
        engine::Routine DoLoad(float percentMin, float percentMax, OnPercent onPercent);

    private:
        std::string m_reference;
        engine::AssetHandle<engine::SpriteAtlas> m_handle;  // kept: atlases live for the run
        const engine::SpriteAtlas* m_spriteAtlas = nullptr;
    };

    static constexpr int kAtlasCount = 28;
    // Holder names in preload order; each default reference is "atlas/" + name.
    static const std::array<const char*, kAtlasCount>& AtlasNames();

    ResourceAtlas();

    // Loads all atlases one after another; `onPercent` climbs from 0 to exactly 100.
    engine::Routine DoPreload(OnPercent onPercent);

    // The holder by its name ("common", "fleet_long_arvon"), or null.
    ResourceAtlasSprites* FindHolder(const std::string& name);

    SpriteOpt GetCommon(const std::string& resId) const { return m_common.Get(resId); }
    // A common-atlas sprite of the running atlas store; none while the atlases are not loaded or the atlas
    // lacks it.
    static SpriteOpt FindCommon(const std::string& resId) {
        const auto* atlas = Instance();
        return atlas ? atlas->GetCommon(resId) : std::nullopt;
    }
    SpriteOpt GetCommonSmall(const std::string& resId) const { return m_common_small.Get(resId); }
    SpriteOpt GetEffect(const std::string& resId) const { return m_effect.Get(resId); }
    // Both sides' ships come from the first side's atlases.
    SpriteOpt GetFleetLong(const std::string& resId, int side) const;
    SpriteOpt GetFleetLong(int resId, int side) const;
    SpriteOpt GetFleetShip(const std::string& resId, int side) const;
    SpriteOpt GetFleetShip(int resId, int side) const;
    SpriteOpt GetFleetSmall(const std::string& resId, int side) const;
    SpriteOpt GetFleetSmall(int resId, int side) const;
    SpriteOpt GetFleetGrade(int resId) const { return ByNumber(m_common, SpriteCategory::FleetGrade, resId); }
    SpriteOpt GetFleetPartGrade(int resId) const { return ByNumber(m_common, SpriteCategory::FleetPartGrade, resId); }
    SpriteOpt GetGremlin(const std::string& resId) const { return m_gremlin.Get(resId); }
    SpriteOpt GetGremlin(int resId) const { return ByNumber(m_gremlin, SpriteCategory::Gremlin, resId); }
    SpriteOpt GetGremlinLong(const std::string& resId) const { return m_gremlin_long.Get(resId); }
    SpriteOpt GetGremlinLong(int resId) const { return ByNumber(m_gremlin_long, SpriteCategory::Gremlin, resId); }
    SpriteOpt GetGremlinVertical(const std::string& resId) const { return m_gremlin_vertical.Get(resId); }
    SpriteOpt GetGremlinVertical(int resId) const { return ByNumber(m_gremlin_vertical, SpriteCategory::Gremlin, resId); }
    SpriteOpt GetGremlinGrade(int resId) const { return ByNumber(m_common, SpriteCategory::GremlinGrade, resId); }
    SpriteOpt GetGremlinPartGrade(int resId) const { return ByNumber(m_common, SpriteCategory::GremlinPartGrade, resId); }
    SpriteOpt GetPendantNormal(int resId) const { return ByNumber(m_item, SpriteCategory::PendantNormal, resId); }
    SpriteOpt GetPendantAdv(int resId) const { return ByNumber(m_item, SpriteCategory::PendantAdv, resId); }
    SpriteOpt GetItem(const std::string& resId) const { return m_item.Get(resId); }
    SpriteOpt GetItem(int resId) const { return ByNumber(m_item, SpriteCategory::Item, resId); }
    SpriteOpt GetItemGrade(int resId) const { return ByNumber(m_common, SpriteCategory::ItemGrade, resId); }
    SpriteOpt GetHero(const std::string& resId) const { return m_hero.Get(resId); }
    SpriteOpt GetHero(int resId) const { return ByNumber(m_hero, SpriteCategory::Hero, resId); }
    SpriteOpt GetHeroGrade(const std::string& resId) const { return m_common.Get(resId); }
    SpriteOpt GetIslandBuild(const std::string& resId) const { return m_island_build.Get(resId); }
    SpriteOpt GetIslandLong(const std::string& resId) const { return m_island_long.Get(resId); }
    SpriteOpt GetIslandLong(int resId) const { return ByNumber(m_island_long, SpriteCategory::Island, resId); }
    SpriteOpt GetIslandSmall(const std::string& resId) const { return m_island_small.Get(resId); }
    SpriteOpt GetIslandSmall(int resId) const { return ByNumber(m_island_small, SpriteCategory::Island, resId); }
    SpriteOpt GetIslandGrade(int resId) const { return ByNumber(m_common, SpriteCategory::IslandGrade, resId); }
    SpriteOpt GetNpcHero(const std::string& resId) const { return m_npc.Get(resId); }
    SpriteOpt GetNpcHero(int resId) const { return ByNumber(m_npc, SpriteCategory::Npc, resId); }
    SpriteOpt GetNpcWar(const std::string& resId) const { return m_npc_war.Get(resId); }
    SpriteOpt GetShop(const std::string& resId) const { return m_shop.Get(resId); }
    SpriteOpt GetShop(int resId) const { return ByNumber(m_shop, SpriteCategory::Shop, resId); }
    SpriteOpt GetScience(const std::string& resId) const { return m_science.Get(resId); }
    SpriteOpt GetScience(int resId) const { return ByNumber(m_science, SpriteCategory::Science, resId); }
    SpriteOpt GetScienceGrade(int resId) const { return ByNumber(m_common, SpriteCategory::ScienceGrade, resId); }
    SpriteOpt GetScienceShip(int resId) const { return ByNumber(m_common, SpriteCategory::ScienceShip, resId); }
    SpriteOpt GetScienceReinforce(int resId) const { return ByNumber(m_science, SpriteCategory::ScienceReinforce, resId); }
    SpriteOpt GetSkill(const std::string& resId) const { return m_skill.Get(resId); }
    // None in test mode and for categories other than the four skill ones.
    SpriteOpt GetSkill(SpriteCategory category, int resId) const;
    SpriteOpt GetSkillAbility(int resId) const { return ByNumber(m_skill, SpriteCategory::SkillAbility, resId); }
    SpriteOpt GetSkillHero(int resId) const { return ByNumber(m_skill, SpriteCategory::SkillHero, resId); }
    SpriteOpt GetSkillApostle(int resId) const { return ByNumber(m_skill, SpriteCategory::SkillApostle, resId); }
    SpriteOpt GetSkillLeader(int resId) const { return ByNumber(m_skill, SpriteCategory::SkillLeader, resId); }
    SpriteOpt GetTechEquipment(const std::string& resId) const { return m_tech_equipment.Get(resId); }
    SpriteOpt GetTechEquipment(int resId) const { return ByNumber(m_tech_equipment, SpriteCategory::TechEquipment, resId); }
    SpriteOpt GetTechFormation(const std::string& resId) const { return m_tech_formation.Get(resId); }
    SpriteOpt GetTechFormation(int resId) const { return ByNumber(m_tech_formation, SpriteCategory::TechFormation, resId); }
    SpriteOpt GetTechFormationSmall(const std::string& resId) const { return m_tech_formation_small.Get(resId); }
    SpriteOpt GetTechFormationSmall(int resId) const { return ByNumber(m_tech_formation_small, SpriteCategory::TechFormation, resId); }
    SpriteOpt GetTitle(const std::string& resId) const { return m_title.Get(resId); }
    SpriteOpt GetTitle(int resId) const { return ByNumber(m_title, SpriteCategory::Title, resId); }
    SpriteOpt GetTitleFrame(int resId) const { return ByNumber(m_title, SpriteCategory::TitleFrame, resId); }
    SpriteOpt GetWar(const std::string& resId) const { return m_war.Get(resId); }
    SpriteOpt GetWarFormation(const std::string& resId) const { return m_war_formation.Get(resId); }
    SpriteOpt GetWarFormation(int resId) const { return ByNumber(m_war_formation, SpriteCategory::WarFormation, resId); }
    // Whether the hero atlas holds the portrait of that hero image id.
    bool ExitsHero(int resId) const { return m_hero.Has(ResourceSprite::GetResId(SpriteCategory::Hero, resId)); }

private:
    static SpriteOpt ByNumber(const ResourceAtlasSprites& holder, SpriteCategory category, int value);
    std::vector<ResourceAtlasSprites*> Holders();

    ResourceAtlasSprites m_common, m_common_small, m_effect, m_fleet_long_arvon, m_fleet_long_tessal, m_fleet_ship_arvon,
        m_fleet_ship_tessal, m_fleet_small_arvon, m_fleet_small_tessal, m_gremlin, m_gremlin_long, m_gremlin_vertical,
        m_hero, m_island_build, m_island_long, m_island_small, m_item, m_npc, m_npc_war, m_shop, m_science, m_skill,
        m_tech_equipment, m_tech_formation, m_tech_formation_small, m_title, m_war, m_war_formation;
};

} // namespace Norvik
