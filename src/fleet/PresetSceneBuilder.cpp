// The preset scene's layout: the information panel on the left, the design board in the middle with its
// mode-tinted frames and captions, the preset list (or, while editing, the owned fleets) on the right and
// the popup layer. Positions and sizes are design values for the 1920 x 1080 reference screen.
#include "fleet/PresetScene.h"

#include "fleet/FleetFormationInfoBaloon.h"
#include "fleet/FleetFormationOwn.h"
#include "fleet/FleetManagePrefabs.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FormationEquipWindow.h"
#include "fleet/PresetDesignWindow.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetOwnWindow.h"
#include "fleet/PresetRenameWindow.h"
#include "fleet/ProduceAllWindow.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "popups/PopupWidgets.h"
#include "popups/SortPopup.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Popups::widgets;

namespace {

template <class T>
T* Attach(engine::GameObject& parent, const char* address) {
    auto* go = engine::AssetSystem::Get().Instantiate(address, &parent);
    return go ? go->GetComponent<T>() : nullptr;
}

engine::Image& Frame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& image = MakeRect(scene, name, parent, r).AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Caption(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, const char* term) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetText(TermLookup::GetValue(term));
    return label;
}

// A frame's rectangle: `inner` with `margin` more on every side.
constexpr engine::Rect Around(const engine::Rect& inner, float margin) {
    return {inner.x, inner.y, inner.width + 2 * margin, inner.height + 2 * margin};
}

constexpr float kFrameMargin = 5;
// The two caption bars stand clear of the board, over its head and under its foot: the board's backdrop
// would otherwise dim the caption drawn below it.
constexpr float kCaptionBarHeight = 50, kCaptionBarWidth = 1000, kCaptionGap = 5;
constexpr float kCaptionBarY = PresetDesignWindow::kBoardRect.height / 2 + kCaptionGap + kCaptionBarHeight / 2;
constexpr engine::Rect kFormationBar{PresetDesignWindow::kBoardRect.x, PresetDesignWindow::kBoardRect.y + kCaptionBarY, kCaptionBarWidth,
                                     kCaptionBarHeight};
constexpr engine::Rect kFleetSizeBar{PresetDesignWindow::kBoardRect.x, PresetDesignWindow::kBoardRect.y - kCaptionBarY, kCaptionBarWidth,
                                     kCaptionBarHeight};
constexpr engine::Rect CaptionText(const engine::Rect& bar) { return {bar.x, bar.y, 600, 44}; }

} // namespace

void PresetScene::Build(engine::Scene& scene) {
    auto& sceneRoot = scene.CreateObject("PresetScene");
    // Below the persistent scene's bar and shared popups, as the lobby's canvas is.
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);

    // The frames share the panels' room below the status bar, so each stands around its panel.
    auto& frames = MakeFull(scene, "Frames", &canvasGo);
    FitBelowStatusBar(frames);
    auto& presetFrame = Frame(scene, "PresetFrame", &frames, Around(PresetInfoWindow::kPanelRect, kFrameMargin));
    auto& formationFrame = Frame(scene, "FormationFrame", &frames, kFormationBar);
    auto& fleetSizeFrame = Frame(scene, "FleetSizeFrame", &frames, kFleetSizeBar);
    auto& ownFrame = Frame(scene, "OwnFrame", &frames, Around(PresetOwnWindow::kListRect, kFrameMargin));
    auto& formationText = Caption(scene, "FormationText", &frames, CaptionText(kFormationBar), "info_formation_info");
    auto& fleetSizeText = Caption(scene, "FleetSizeText", &frames, CaptionText(kFleetSizeBar), "info_fleet_scale");

    auto& panels = MakeFull(scene, "Panels", &canvasGo);
    FitBelowStatusBar(panels);
    auto* info = Attach<PresetInfoWindow>(panels, PresetInfoWindow::kPrefabAddress);
    auto* design = Attach<PresetDesignWindow>(panels, PresetDesignWindow::kPrefabAddress);
    auto* presetOwn = Attach<PresetOwnWindow>(panels, PresetOwnWindow::kPrefabAddress);
    // The owned fleets take the preset list's place while editing. Their window keeps the place it has
    // on the fleet scene (its slide-out remembers it), so its room is shifted instead.
    auto& ownRoom = MakeFull(scene, "OwnRoom", &panels);
    auto* fleetOwn = Attach<FleetOwnWindow>(ownRoom, FleetOwnWindow::kPrefabAddress);
    if (auto* rt = fleetOwn ? fleetOwn->gameObject().rectTransform() : nullptr)
        ownRoom.rectTransform()->SetAnchoredPosition(engine::Vector2{PresetOwnWindow::kListRect.x, PresetOwnWindow::kListRect.y} - rt->anchoredPosition());

    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto* formation = Attach<FormationEquipWindow>(popupRoot, FormationEquipWindow::kPrefabAddress);
    auto* rename = Attach<PresetRenameWindow>(popupRoot, PresetRenameWindow::kPrefabAddress);
    auto* produce = Attach<ProduceAllWindow>(popupRoot, ProduceAllWindow::kPrefabAddress);
    auto& sortPopup = Popups::SortPopup::Create(popupRoot);

    auto& main = sceneRoot.AddComponent<PresetScene>();
    main.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    main.m_presetInfo = info;
    main.m_presetDesign = design;
    main.m_presetOwn = presetOwn;
    main.m_fleetOwn = fleetOwn;
    main.m_formationEquipPopup = formation;
    main.m_produceAllWindow = produce;
    main.m_presetFrame = &presetFrame;
    main.m_formationFrame = &formationFrame;
    main.m_fleetSizeFrame = &fleetSizeFrame;
    main.m_ownFrame = &ownFrame;
    main.m_formationText = &formationText;
    main.m_fleetSizeText = &fleetSizeText;
    // The scene opens in the normal mode's colours.
    main.ApplyModeColors(ViewMode::Normal);

    // The panels are the scene itself: the back key reaches the scene, not a panel.
    for (BaseWindow* panel : {static_cast<BaseWindow*>(info), static_cast<BaseWindow*>(design), static_cast<BaseWindow*>(presetOwn),
                              static_cast<BaseWindow*>(fleetOwn)})
        if (panel) panel->SetUseBackButtonStack(false);
    // The popups wait hidden until their openers show them.
    for (BaseWindow* popup : {static_cast<BaseWindow*>(rename), static_cast<BaseWindow*>(produce)})
        if (popup) popup->gameObject().SetActive(false);
    if (fleetOwn) {
        fleetOwn->SetSlotFormatKind(FleetOwnWindow::SlotFormatKind::Preset);
        fleetOwn->m_sortPopup = &sortPopup;
    }
    if (info) {
        info->m_main = &main;
        info->m_design = design;
        info->m_fleetOwn = fleetOwn;
        info->m_presetOwn = presetOwn;
        info->m_formationEquipPopup = formation;
        info->m_fleetPresetRenamePopUp = rename;
        info->m_produceAllWindow = produce;
    }
    if (design) {
        design->m_main = &main;
        design->m_fleetOwn = fleetOwn;
        design->m_presetOwn = presetOwn;
        design->m_thumbRoot = &canvasGo.transform();
        for (auto* one : design->GetOneArray()) one->m_fleetOwnWindow = fleetOwn;
    }
}

void PresetScene::Register() {
    SceneLoader::RegisterScene(SceneKind::FleetPreset, &PresetScene::Build);
    engine::PrefabRegistry::Register(PresetInfoWindow::kPrefabAddress, &PresetInfoWindow::Build);
    engine::PrefabRegistry::Register(PresetDesignWindow::kPrefabAddress, &PresetDesignWindow::Build);
    engine::PrefabRegistry::Register(PresetOwnWindow::kPrefabAddress, &PresetOwnWindow::Build);
    engine::PrefabRegistry::Register(PresetOwnOne::kPrefabAddress, &PresetOwnOne::Build);
    engine::PrefabRegistry::Register(PresetRenameWindow::kPrefabAddress, &PresetRenameWindow::Build);
    engine::PrefabRegistry::Register(FormationEquipWindow::kPrefabAddress, &FormationEquipWindow::Build);
    engine::PrefabRegistry::Register(FormationEquipOne::kPrefabAddress, &FormationEquipOne::Build);
    engine::PrefabRegistry::Register(FleetFormationOwn::kPrefabAddress, &FleetFormationOwn::Build);
    engine::PrefabRegistry::Register(FleetFormationOwnOne::kPrefabAddress, &FleetFormationOwnOne::Build);
    engine::PrefabRegistry::Register(FleetFormationInfoBaloon::kPrefabAddress, &FleetFormationInfoBaloon::Build);
}

} // namespace Norvik::Fleet
