// The battle HUD's layout: the info bar along the top, the player's card column on the left and the
// opponent's on the right, the distance read-out under the bar and the start banner in the middle.
// Positions and sizes are design values for the 1920 x 1080 reference screen; the banner and the
// distance markers are skeletons of the content pack.
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleInfo.h"
#include "hero/HeroDetailInfoWindow.h"
#include "popups/PopupWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShineEffects.h"

#include <memory>
#include <string>

namespace Norvik::War {

namespace {

using Popups::widgets::MakeFull;
using Popups::widgets::MakeImage;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

// The horizontal fill starts at 1, a full bar; later updates change only the fill amount, never
// the width. A caller that wants the bar to fill from the other end sets the fill origin itself.
engine::Image& MakeGauge(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Color color) {
    auto& image = MakeImage(scene, name, parent, r, color);
    image.SetType(engine::ImageTypeKind::Filled);
    image.SetFillMethod(engine::FillMethodKind::Horizontal);
    image.SetFillAmount(1);
    return image;
}

engine::Text& MakeText(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, int size) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(engine::Color::White());
    label.SetFontSize(size);
    return label;
}

// Builds the bar with two components on one object: the view, which holds the widgets, and
// `WarBattleInfo`, which does the counting and reaches them through `m_view`.
WarBattleInfo& BuildInfo(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "WarBattleInfo", &parent, {0, 480, 1500, 110});
    MakeImage(scene, "Background", &root, {0, 0, 1500, 110}, {0.05f, 0.08f, 0.14f, 0.85f});
    auto& view = root.AddComponent<WarBattleInfoView>();
    view.m_turnCount = &MakeText(scene, "TurnCount", &root, {0, 0, 140, 100}, 35);
    const engine::Color fx{1, 1, 1, 0.6f};
    struct SideLayout {
        // Mirrors the x positions about the bar's centre: the emblem at `s * 690` lands at -690
        // for the player and 690 for the enemy.
        float sign;
        engine::Color colour;
        // Pointer to the view's member this side fills, so one loop body can write both `m_my` and
        // `m_enemy`.
        WarBattleInfoView::Side WarBattleInfoView::*part;
    };
    for (const SideLayout side : {SideLayout{-1, {0.2f, 0.55f, 1, 1}, &WarBattleInfoView::m_my},
                                  SideLayout{1, {1, 0.3f, 0.25f, 1}, &WarBattleInfoView::m_enemy}}) {
        const float s = side.sign;
        auto& icon = MakeImage(scene, "SideIcon", &root, {s * 690, 0, 90, 90}, engine::Color::White());
        auto& name = MakeText(scene, "Name", &root, {s * 480, 28, 300, 40}, 24);
        auto& amount = MakeText(scene, "FleetAmount", &root, {s * 230, 28, 160, 40}, 24);
        MakeImage(scene, "GageBack", &root, {s * 390, -22, 520, 22}, {0.15f, 0.15f, 0.15f, 1});
        // The three bars share one rectangle and are made from back to front: track, effect gauge,
        // current gauge. When ships are lost the current gauge drops at once and the pale effect
        // gauge shows beyond it until it catches up.
        auto& gageFx = MakeGauge(scene, "GageFx", &root, {s * 390, -22, 520, 22}, fx);
        auto& gageCur = MakeGauge(scene, "GageCur", &root, {s * 390, -22, 520, 22}, side.colour);
        // The enemy's gauges fill from the right.
        if (s > 0) {
            gageFx.SetFillOrigin(1);
            gageCur.SetFillOrigin(1);
        }
        // Aggregate initialisation: the order here must match the order of the fields in `Side`.
        // Swapping the two gauges would still compile, but would make the wrong one trail.
        view.*side.part = {&icon, &name, &amount, &gageFx, &gageCur};
    }
    auto& info = root.AddComponent<WarBattleInfo>();
    info.m_view = &view;
    return info;
}

// Builds one card from a root with two components, the view for the widgets and
// `WarBattleFleetOne` for the behaviour. The regular widgets hang under `Panel`; the damage flash,
// the dead-hero marker and the shield are children of the root, made after the panel.
WarBattleFleetOne& BuildCard(engine::Scene& scene, engine::GameObject& parent, float y,
                             const std::shared_ptr<const engine::Material>& grey) {
    auto& root = MakeRect(scene, "WarBattleFleetOne", &parent, {0, y, 200, 124});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 200, 124});
    auto& view = root.AddComponent<WarBattleFleetOneView>();
    view.m_panel = &panel;
    view.m_background = &MakeImage(scene, "Background", &panel, {0, 0, 200, 124}, engine::Color::White());
    // Kept in a local because the shine effect is added to this same object further down; the
    // skill icon is kept for the same reason.
    auto& hero = MakeImage(scene, "HeroIcon", &panel, {-55, 12, 84, 84}, engine::Color::White());
    view.m_heroIcon = &hero;
    view.m_heroGrade = &MakeImage(scene, "HeroGrade", &panel, {-55, 12, 92, 92}, engine::Color::White());
    view.m_slotNumber = &MakeText(scene, "SlotNumber", &panel, {-88, 46, 32, 32}, 24);
    view.m_weaponIcon = &MakeImage(scene, "WeaponIcon", &panel, {25, 38, 36, 36}, engine::Color::White());
    auto& skill = MakeImage(scene, "SkillIcon", &panel, {72, 38, 44, 44}, engine::Color::White());
    view.m_skillIcon = &skill;
    auto& rarity = MakeImage(scene, "SkillRarity", &panel, {88, 56, 16, 16}, {1, 0.8f, 0.2f, 1});
    view.m_skillRarity = &rarity.gameObject();
    view.m_rangeNumber = &MakeText(scene, "RangeNumber", &panel, {48, 4, 100, 30}, 22);
    auto& sliderGo = MakeRect(scene, "RangeSlider", &panel, {48, -20, 100, 10});
    // This image is the slider's dark track; the coloured `Fill` child made below is what the
    // slider resizes.
    sliderGo.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
    auto& slider = sliderGo.AddComponent<engine::Slider>();
    auto& fill = MakeImage(scene, "Fill", &sliderGo, {0, 0, 100, 10}, engine::Color::White());
    slider.SetFillRect(&fill.rectTransform());
    // The slider only displays the range, so it must not react to input.
    slider.SetInteractable(false);
    view.m_rangeSlider = &slider;
    view.m_rangeFill = &fill;
    auto& reload = MakeGauge(scene, "Reload", &panel, {-55, -42, 84, 8}, {0.3f, 0.9f, 1, 1});
    view.m_reload = &reload;
    MakeImage(scene, "ShipGageBack", &panel, {0, -54, 190, 12}, {0.15f, 0.15f, 0.15f, 1});
    // Same stacking as in the info bar: effect gauge first, current gauge over it, both on the
    // track's rectangle.
    view.m_shipGageFx = &MakeGauge(scene, "ShipGageFx", &panel, {0, -54, 190, 12}, engine::Color::White());
    view.m_shipGageCur = &MakeGauge(scene, "ShipGageCur", &panel, {0, -54, 190, 12}, {0.3f, 0.85f, 0.3f, 1});

    auto& card = root.AddComponent<WarBattleFleetOne>();
    card.m_view = &view;
    // The flash covers the whole card, starts with alpha 0 and is disabled as well, so a fresh
    // card shows no red.
    auto& flash = MakeImage(scene, "FxDamage", &root, {0, 0, 200, 124}, {1, 0, 0, 0});
    flash.SetEnabled(false);
    card.m_fxDamage = &flash.gameObject();
    // The cards share one const material through the pointer, so a card must not expect a copy of
    // its own to change.
    card.m_matGrayscale = grey;
    // The dead-hero marker: the hero's portrait darkened over the portrait, shown once the card greys.
    auto& dead = MakeRect(scene, "DeadHeroIcon", &root, {-55, 12, 84, 84});
    view.m_heroIconDead = &MakeImage(scene, "HeroIconDead", &dead, {0, 0, 84, 84}, {0.4f, 0.4f, 0.4f, 1});
    dead.SetActive(false);
    card.m_deadHeroIcon = &dead;
    card.m_heroShiny = &hero.gameObject().AddComponent<engine::UIShiny>();
    card.m_skillShiny = &skill.gameObject().AddComponent<engine::UIShiny>();
    // Slightly larger than the 84-unit portrait and centred on it, so the shield shows around its
    // edge. It starts inactive.
    auto& shield = MakeImage(scene, "HeroShield", &root, {-55, 12, 96, 96}, {0.5f, 0.8f, 1, 0.7f});
    card.m_heroShield = &shield.gameObject().AddComponent<engine::UIDissolve>();
    shield.gameObject().SetActive(false);
    return card;
}

// Builds one side's column. The side is stored on the component, and the cards are appended from
// top to bottom, so index 0 in `m_oneArray` is the top card.
WarBattleFleetOwn& BuildColumn(engine::Scene& scene, engine::GameObject& parent, const char* name, float x,
                               WarBattleFleetOwn::WarBattleSide side, const std::shared_ptr<const engine::Material>& grey) {
    auto& root = MakeRect(scene, name, &parent, {x, -40, 200, 680});
    auto& own = root.AddComponent<WarBattleFleetOwn>();
    own.m_side = side;
    // Cards are 124 high and 134 apart, leaving a gap of 10: their centres lie at 270, 136, 2,
    // -132 and -266. The outer edges, 332 and -328, fit the column's 680 height.
    for (int i = 0; i < 5; ++i) own.m_oneArray.emplace_back(&BuildCard(scene, root, 270.0f - 134.0f * static_cast<float>(i), grey));
    return own;
}

// The load result is not checked here; for the banner, `DoBattleStart` asks `IsValid` before it
// plays an animation.
engine::SkeletonGraphic& MakeSkeleton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, const char* address) {
    auto& graphic = MakeRect(scene, name, parent, r).AddComponent<engine::SkeletonGraphic>();
    Hero::LoadUiSkeleton(graphic, address);
    return graphic;
}

} // namespace

// Creates the whole tree and wires the HUD's references, but leaves `m_control` unset: the scene
// has to assign it, and until then `ControlActive` does nothing.
WarBattleHUD& WarBattleHUD::Build(engine::Scene& scene, engine::GameObject& canvas) {
    auto& root = MakeFull(scene, "WarBattleHUD", &canvas);
    auto& hud = root.AddComponent<WarBattleHUD>();
    // One material for both columns, kept alive by the cards' shared pointers after this function
    // returns.
    auto grey = std::make_shared<const engine::Material>(engine::Material{"grayscale"});

    auto& info = BuildInfo(scene, root);
    hud.m_info = &info;
    // The same view that the info component uses, not a second one.
    hud.m_infoView = info.m_view;
    hud.m_myHeroOwn = &BuildColumn(scene, root, "MyHeroOwn", -840, WarBattleFleetOwn::WarBattleSide::My, grey);
    hud.m_enemyHeroOwn = &BuildColumn(scene, root, "EnemyHeroOwn", 840, WarBattleFleetOwn::WarBattleSide::Enemy, grey);

    auto& sideTurn = MakeRect(scene, "SideTurn", &root, {0, 330, 400, 50});
    hud.m_sideTurnRoot = &sideTurn;
    hud.m_sideTurnNote = &MakeText(scene, "Note", &sideTurn, {0, 0, 400, 50}, 24);
    // Hidden until `SideTurnActive(true)`.
    sideTurn.SetActive(false);

    hud.m_distance = &MakeText(scene, "Distance", &root, {0, 390, 240, 50}, 30);
    hud.m_leftDistance = &MakeSkeleton(scene, "LeftDistance", &root, {-170, 390, 60, 40}, kDistanceSkeleton);
    hud.m_rightDistance = &MakeSkeleton(scene, "RightDistance", &root, {170, 390, 60, 40}, kDistanceSkeleton);
    // These must start inactive to match `m_isDistance`, which begins false.
    // `SetDistanceActive(false)` returns early on an equal value, so `Init` would not hide them if
    // they were built visible.
    for (auto* go : {&hud.m_distance.Get()->gameObject(), &hud.m_leftDistance.Get()->gameObject(), &hud.m_rightDistance.Get()->gameObject()})
        go->SetActive(false);

    auto& banner = MakeSkeleton(scene, "BattleStart", &root, {0, 80, 900, 220}, kBannerSkeleton);
    hud.m_battleStart = &banner;
    // A child of the banner, so it scales and hides together with it.
    hud.m_battleStartText = &MakeText(scene, "Text", &banner.gameObject(), {0, 0, 860, 120}, 64);
    // Disabled while it has no text, the same rule that `BattleStartText` keeps.
    hud.m_battleStartText->SetEnabled(false);
    // The banner stays inactive until `DoBattleStart` shows it, and that routine deactivates it
    // again at the end.
    banner.gameObject().SetActive(false);
    return hud;
}

} // namespace Norvik::War
