/*
 * Turns a JSON settings document into the battle's cut-in objects: one small banner for each side
 * and a full-screen one for each large entry. Load fetches the document, Read maps it and Build
 * creates the parts under the given parent. Each cut-in is put together in the same order: child
 * objects first, then the component, then SetUp with the collected parts, and the root is hidden
 * last. When the settings are missing or do not read, the callback receives an empty set, so
 * whoever waits for it can go on.
 */
#include "battle/WarBattleCasterBuilder.h"

#include "battle/WarBattleCasterLargeTrackEvent.h"
#include "battle/WarBattleLog.h"
#include "hero/HeroDetailInfoWindow.h"
#include "popups/PopupWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

namespace {

using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

engine::SkeletonGraphic& MakeLayer(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r,
                                   const std::string& address) {
    auto& layer = MakeRect(scene, name, &parent, r).AddComponent<engine::SkeletonGraphic>();
    // An empty address leaves the layer in place without a skeleton. The small cut-in skips such a
    // layer when it plays.
    if (!address.empty()) Hero::LoadUiSkeleton(layer, address);
    return layer;
}

engine::Image& MakeImage(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r) {
    return MakeRect(scene, name, &parent, r).AddComponent<engine::Image>();
}

} // namespace

// Gives either a fully mapped settings object or nothing; when the mapping fails, the partly
// filled one is dropped.
std::optional<WarBattleCasterSettings> WarBattleCasterBuilder::Read(const engine::json::Value& document) {
    if (!document.is_object()) return std::nullopt;
    WarBattleCasterSettings settings;
    if (!engine::json::MapTo(document, settings)) return std::nullopt;
    return settings;
}

WarBattleCasterSmall& WarBattleCasterBuilder::BuildSmall(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                                         const WarBattleCasterSmallEntry& entry) {
    // A banner across the screen: the portrait on the left, the icon and the skill's name in the middle.
    auto& root = MakeRect(scene, name, &parent, {0, 0, 1920, 360});
    WarBattleCasterSmallParts parts;
    parts.sgLight = &MakeLayer(scene, "Light", root, {0, 0, 1920, 360}, entry.light);
    parts.sgLower = &MakeLayer(scene, "Lower", root, {0, 0, 1920, 360}, entry.lower);
    parts.heroRoot = &MakeRect(scene, "HeroRoot", &root, {-560, 0, 320, 320});
    parts.heroIcon = &MakeImage(scene, "HeroIcon", *parts.heroRoot.Get(), {0, 0, 320, 320});
    // Made after the portrait, so among the root's children the portrait sits between Lower and
    // Upper. Moving this line changes that order.
    parts.sgUpper = &MakeLayer(scene, "Upper", root, {0, 0, 1920, 360}, entry.upper);
    parts.skillIconRoot = &MakeRect(scene, "SkillIconRoot", &root, {0, 30, 160, 160});
    parts.skillIcon = &MakeImage(scene, "SkillIcon", *parts.skillIconRoot.Get(), {0, 0, 160, 160});
    // A child of the icon's root, so it appears and vanishes with the icon. It shares the icon's
    // position, and at 180 against 160 it reaches 10 beyond it on each side.
    parts.skillRarity = &MakeImage(scene, "SkillRarity", *parts.skillIconRoot.Get(), {0, 0, 180, 180}).gameObject();
    parts.skillNameRoot = &MakeRect(scene, "SkillNameRoot", &root, {0, -110, 800, 70});
    parts.skillName = &MakeLabel(scene, "SkillName", parts.skillNameRoot.Get(), {0, 0, 800, 70});
    parts.skillName->SetColor(engine::Color::White());
    auto& caster = root.AddComponent<WarBattleCasterSmall>();
    // The settings are filled by position and must follow the field order of
    // WarBattleCasterSmallSettings. The first six are all strings, so two swapped names would
    // still compile and tie an event to the wrong step.
    caster.SetUp(std::move(parts), {entry.aniName, entry.ch_in, entry.skill_in_start, entry.skill_in_end, entry.skill_out_start,
                                    entry.skill_out_end, entry.skill_in_duration, entry.skill_out_duration});
    // Hidden only once everything is in place; StartPlay activates the object again for each play.
    root.SetActive(false);
    return caster;
}

WarBattleCasterLarge& WarBattleCasterBuilder::BuildLarge(engine::Scene& scene, engine::GameObject& parent, const WarBattleCasterLargeEntry& entry) {
    // The whole screen: the figure on the left over the plain layer, the icon and name on the right.
    const std::string name = "CasterLarge" + std::to_string(entry.id);
    auto& root = MakeRect(scene, name.c_str(), &parent, {0, 0, 1920, 1080});
    WarBattleCasterLargeParts parts;
    parts.id = entry.id;
    parts.sgAniNone = &MakeLayer(scene, "AniNone", root, {0, 0, 1920, 1080}, entry.aniNone);
    // Has no size of its own and serves as an anchor point. It is made between the two skeleton
    // layers, which places it after AniNone and before AniEvent among the children.
    parts.heroRoot = &MakeRect(scene, "HeroRoot", &root, {-420, -120, 0, 0});
    parts.sgAniEvent = &MakeLayer(scene, "AniEvent", root, {0, 0, 1920, 1080}, entry.aniEvent);
    auto& names = MakeRect(scene, "EventNames", &root, {0, 0, 0, 0}).AddComponent<WarBattleCasterLargeEventNames>();
    // Six names in a row, matched by position alone: start and end of the animation, then in and
    // out for the figure and for the skill.
    names.SetUp(entry.ani_start, entry.ani_end, entry.ch_in, entry.ch_out, entry.skill_in, entry.skill_out);
    parts.sgEventNames = &names;
    parts.skillIconRoot = &MakeRect(scene, "SkillIconRoot", &root, {520, 80, 200, 200});
    parts.skillIcon = &MakeImage(scene, "SkillIcon", *parts.skillIconRoot.Get(), {0, 0, 200, 200});
    parts.skillRarity = &MakeImage(scene, "SkillRarity", *parts.skillIconRoot.Get(), {0, 0, 224, 224}).gameObject();
    parts.skillTextRoot = &MakeRect(scene, "SkillTextRoot", &root, {520, -80, 800, 80});
    parts.skillName = &MakeLabel(scene, "SkillName", parts.skillTextRoot.Get(), {0, 0, 800, 80});
    parts.skillName->SetColor(engine::Color::White());
    parts.sgAniName = entry.aniName;
    parts.skillIds = entry.skillIds;
    // The component is added before its parts are complete because the track event script below
    // needs a pointer to it.
    auto& caster = root.AddComponent<WarBattleCasterLarge>();
    // A trackEvent of 0 means that the entry has no script, so no holder is made for it.
    if (entry.trackEvent != 0) {
        auto& holder = MakeRect(scene, "TrackEvent", &root, {0, 0, 0, 0});
        if (auto* script = AddLargeTrackEvent(holder, entry.trackEvent)) {
            script->SetUp(&caster, entry.ch_in_duration, entry.skill_in_duration, entry.skill_out_duration, entry.ch_out_duration);
            parts.trackEvent = script;
        } else {
            // An unknown script number is only logged. The cut-in is still built, with
            // parts.trackEvent left unset.
            BattleLog().Warn("large cut-in {}: no script member {}", entry.id, entry.trackEvent);
        }
    }
    // Must follow the track event block, since the parts are moved away here and a script stored
    // in them later would not reach the component.
    caster.SetUp(std::move(parts));
    root.SetActive(false);
    return caster;
}

WarBattleCasters WarBattleCasterBuilder::Build(engine::Scene& scene, engine::GameObject& parent, const WarBattleCasterSettings& settings) {
    WarBattleCasters casters;
    casters.mySmall = &BuildSmall(scene, parent, "MyCasterSmall", settings.my);
    casters.enemySmall = &BuildSmall(scene, parent, "EnemyCaster", settings.enemy);
    // The large cut-ins keep the order of the settings, and an empty list simply gives none.
    for (const auto& entry : settings.larges) casters.larges.emplace_back(&BuildLarge(scene, parent, entry));
    return casters;
}

// built is called once on either path, but at different times: within this call when the settings
// do not exist, otherwise when the load completes. A caller must not count on having run past Load
// by then. An empty built is allowed.
void WarBattleCasterBuilder::Load(engine::Scene& scene, engine::GameObject& parent, std::function<void(WarBattleCasters)> built) {
    auto& assets = engine::AssetSystem::Get();
    if (!assets.Exists(SETTINGS_ADDRESS)) {
        BattleLog().Warn("no cut-in settings at {}", SETTINGS_ADDRESS);
        if (built) built({});
        return;
    }
    // The parent may be destroyed while the load is running, so it is held as a Ref and looked up
    // again on completion.
    engine::Ref<engine::GameObject> parentRef(&parent);
    engine::Scene* scenePtr = &scene;
    auto handle = assets.LoadAssetAsync<engine::JsonAsset>(SETTINGS_ADDRESS);
    handle.OnCompleted([parentRef, scenePtr, built = std::move(built)](const engine::AssetHandle<engine::JsonAsset>& loaded) {
        auto* p = parentRef.Get();
        const auto* document = loaded.Result();
        // A failed load gives no document and ends up like one that does not read: settings stay
        // empty and the warning below is logged.
        const auto settings = document ? Read(document->value()) : std::nullopt;
        if (!settings) BattleLog().Warn("the cut-in settings did not read");
        // Building needs both the parent and the settings. If the parent is gone nothing is
        // created, and built still gets its call with empty casters.
        WarBattleCasters casters = p && settings ? Build(*scenePtr, *p, *settings) : WarBattleCasters{};
        if (built) built(std::move(casters));
    });
}

} // namespace Norvik::War
