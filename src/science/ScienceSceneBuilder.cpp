// The science scene's layout: the dashboard with its two cards, the reinforcement panel with its three
// category cards and lists, the upgrade window, and the technology panel when its family registered it.
// Positions and sizes are design values for the 1920 x 1080 reference screen.
#include "science/Reinforce.h"
#include "science/ScienceInfo.h"
#include "science/ScienceScene.h"

#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "popups/PopupWidgets.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/SceneRoots.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Norvik::Science {

using namespace Popups::widgets;

namespace {

// Size of one reinforcement row. The width is also used for the lists' content, so a change here
// moves both together, while the offsets inside the row are fixed numbers and must be adjusted by
// hand.
constexpr float kCellWidth = 1100;
constexpr float kCellHeight = 170;

// A slider that shows a value only; its fill is the object the screens show while the value is above 0.
engine::Slider& MakeGauge(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, bool interactable,
                          engine::Ref<engine::GameObject>* fillOut = nullptr) {
    auto& slider = MakeSlider(scene, name, parent, r);
    slider.SetWholeNumbers(true);
    slider.SetInteractable(interactable);
    // The object comes from the slider's own fill rect, so the view switches the real fill and not
    // a copy. Callers that don't need it leave the pointer null.
    if (fillOut) *fillOut = &slider.fillRect()->gameObject();
    return slider;
}

// Makes one row of a reinforcement list; Register hands this function to the prefab registry, so
// rows are built on request and not with the scene. Only the root's size is set, no position.
// Child offsets count from the row's centre: the button at 420 with width 220 spans 310 to 530,
// inside the half width of 550.
engine::GameObject& BuildOwnOne(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("ReinforceOwnOne", parent);
    go.rectTransform()->sizeDelta = {kCellWidth, kCellHeight};
    go.AddComponent<engine::Image>().SetColor({0.12f, 0.16f, 0.26f, 1});
    auto& view = go.AddComponent<ReinforceOwnOneView>();
    view.m_icon = &MakeImage(scene, "Icon", &go, {-470, 0, 130, 130});
    view.m_subLabel = &MakeLabel(scene, "SubLabel", &go, {-220, 45, 340, 50});
    view.m_effectLabel = &MakeLabel(scene, "EffectLabel", &go, {-220, -20, 340, 50});
    view.m_apNumber = &MakeLabel(scene, "ApNumber", &go, {90, 45, 240, 50});
    view.m_apSlider = &MakeGauge(scene, "ApSlider", &go, {90, 0, 240, 24}, false, &view.m_apSliderFill);
    view.m_upNumber = &MakeLabel(scene, "UpNumber", &go, {90, -45, 240, 50});
    view.m_upGauage = &MakeImage(scene, "UpGauge", &go, {90, -70, 240, 10});
    // The bar is drawn as a filled image, so its progress can be shown by a fill amount without
    // changing its size.
    view.m_upGauage->SetType(engine::ImageTypeKind::Filled);
    auto& button = MakeButton(scene, "BtnReinforce", &go, {420, 0, 220, 90});
    view.m_button = button.Button();
    view.m_buttonText = button.Label();
    view.m_buttonImage = button.Background().GetComponent<engine::Image>();
    // Made after the other children and as large as the row, so it lies over all of them as a
    // faint white sheet. It starts hidden, and the row component keeps the object to switch it.
    auto& fx = MakeImage(scene, "Fx", &go, {0, 0, kCellWidth, kCellHeight});
    fx.SetColor({1, 1, 1, 0.15f});
    fx.gameObject().SetActive(false);
    auto& one = go.AddComponent<ReinforceOwnOne>();
    one.m_view = &view;
    one.m_fx = &fx.gameObject();
    return go;
}

// Builds the window hidden under the popup root and returns it, so that the lists and the
// navigator can share this single instance. The view collects the widgets first; the window
// component then gets the filled view.
ReinforceUpgradeWindow& BuildUpgradeWindow(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeWindowRoot(scene, "ReinforceUpgradeWindow", &parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1100, 900});
    panel.AddComponent<engine::Image>();
    auto& view = root.AddComponent<ReinforceUpgradeWindowView>();
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 390, 900, 70});
    // Fills one ResItem with a block of icon, level and description. The block's root is kept too,
    // so the whole side can be switched at once. With centres at -260 and 260 and a width of 460,
    // the blocks span -490 to -30 and 30 to 490, leaving 60 between them.
    auto block = [&](const char* name, float x, ReinforceUpgradeWindowView::ResItem& item) {
        auto& b = MakeRect(scene, name, &panel, {x, 130, 460, 300});
        item.root = &b;
        item.icon = &MakeImage(scene, "Icon", &b, {0, 70, 130, 130});
        item.level = &MakeLabel(scene, "Level", &b, {0, -40, 400, 50});
        item.desc = &MakeLabel(scene, "Desc", &b, {0, -100, 440, 50});
    };
    block("Current", -260, view.m_current);
    block("Next", 260, view.m_next);
    // Has the same rectangle as the Next block, so it can stand in its place. It starts hidden, as
    // both would otherwise be drawn over each other.
    auto& maxRoot = MakeRect(scene, "MaxLevel", &panel, {260, 130, 460, 300});
    view.m_maxLevelRoot = &maxRoot;
    view.m_maxLevelNote = &MakeLabel(scene, "Note", &maxRoot, {0, 0, 440, 60});
    maxRoot.SetActive(false);
    // The amount's grey maximum reads only on a near-black strip.
    MakeImage(scene, "ApGround", &panel, {0, -60, 420, 54}).SetColor({0.03f, 0.04f, 0.06f, 1});
    view.m_apNumber = &MakeLabel(scene, "ApNumber", &panel, {0, -60, 400, 50});
    // Unlike the gauge in a row, this slider can be dragged. It spans -410 to 290, and the plus
    // button beside it starts at 335, so widening either one by more than 45 towards the other
    // makes them overlap.
    view.m_apSlider = &MakeGauge(scene, "ApSlider", &panel, {-60, -120, 700, 36}, true, &view.m_apSliderFill);
    auto& add = MakeRect(scene, "BtnApAdd", &panel, {380, -120, 90, 90});
    add.AddComponent<engine::Image>().SetColor({0.12f, 0.35f, 0.65f, 1});
    MakeLabel(scene, "Label", &add, {0, 0, 80, 80}).SetText("+");
    view.m_btnApAdd = &add.AddComponent<SciencePressRelay>();
    view.m_researchPointTitle = &MakeLabel(scene, "RpTitle", &panel, {-300, -210, 300, 50});
    view.m_researchPointNumber = &MakeLabel(scene, "RpNumber", &panel, {0, -210, 240, 50});
    view.m_ownresearchPointNumber = &MakeLabel(scene, "RpOwn", &panel, {260, -210, 240, 50});
    view.m_btnOkOne = &MakeButton(scene, "BtnOk", &panel, {200, -360, 340, 100});
    view.m_btnCancelOne = &MakeButton(scene, "BtnCancel", &panel, {-200, -360, 340, 100}, UIButtonOne::Kind::Cancel);
    auto& window = root.AddComponent<ReinforceUpgradeWindow>();
    window.m_view = &view;
    root.SetActive(false);
    return window;
}

// Lays out the category cards on the left and their lists on the right, all tied to one window
// component. The upgrade window has to exist already, because each list gets a pointer to it. The
// cards' column spans -880 to -360 and the list area -320 to 920, which leaves 40 between them.
ReinforcePanelWindow& BuildReinforcePanel(engine::Scene& scene, engine::GameObject& parent, ReinforceUpgradeWindow& upgrade) {
    auto& root = MakeFull(scene, "ReinforcePanelWindow", &parent);
    // Opaque: the dashboard's words behind it would read as a second copy of the panel's own.
    root.AddComponent<engine::Image>().SetColor({0.03f, 0.06f, 0.12f, 1});
    auto& window = root.AddComponent<ReinforcePanelWindow>();
    auto& cards = MakeRect(scene, "Cards", &root, {-620, -40, 520, 900});
    // Both loops below run over this array, so m_cards and m_ownArray have the same order: the
    // entries at one index belong to the same kind. Keep a single array for both.
    const TreeKind kinds[] = {TreeKind::Reinforce_Building, TreeKind::Reinforce_Weapon, TreeKind::Reinforce_Fleet};
    // The cards sit at 280, 0 and -280. With a height of 260 that leaves gaps of 20, and the
    // column reaches from 410 to -410, inside its 900 high parent.
    float y = 280;
    for (auto kind : kinds) {
        const std::string name = "Card" + std::to_string(static_cast<int>(kind));
        auto& c = MakeRect(scene, name.c_str(), &cards, {0, y, 500, 260});
        c.AddComponent<engine::Image>().SetColor({0.12f, 0.16f, 0.26f, 1});
        auto& view = c.AddComponent<ReinforcePanelOneView>();
        view.m_button = &c.AddComponent<engine::Button>();
        view.m_unselecttitle = &MakeLabel(scene, "Title", &c, {60, 60, 340, 60});
        view.m_unselectDesc = &MakeLabel(scene, "Desc", &c, {60, -30, 340, 110});
        // The marked card's own face, opaque over the plain one, so its words never show through the marker's.
        auto& selected = MakeImage(scene, "Selected", &c, {0, 0, 500, 260});
        selected.SetColor({0.30f, 0.24f, 0.08f, 1});
        view.m_selected = &selected.gameObject();
        selected.gameObject().SetActive(false);
        view.m_selectTitle = &MakeLabel(scene, "SelectTitle", &selected.gameObject(), {60, 60, 340, 60});
        view.m_selectDesc = &MakeLabel(scene, "SelectDesc", &selected.gameObject(), {60, -30, 340, 110});
        // Over both faces.
        view.m_icon = &MakeImage(scene, "Icon", &c, {-170, 0, 120, 120});
        auto& one = c.AddComponent<ReinforcePanelOne>();
        one.m_view = &view;
        // The kind is kept as a plain number; the list made for this kind below carries the same
        // one.
        one.m_nodeKind = static_cast<int>(kind);
        one.m_panel = &window;
        window.m_cards.emplace_back(&one);
        y -= 280;
    }
    auto& list = MakeRect(scene, "Scroll", &root, {300, -40, 1240, 900});
    list.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    // The list area is its own viewport, and Sub, which holds the lists of all kinds, is what
    // scrolls. One ScrollRect therefore serves all the lists, and each of them gets a pointer to
    // it.
    scroll.SetViewport(list.rectTransform());
    auto& sub = MakeRect(scene, "Sub", &list, {0, 0, 1240, 900});
    window.m_subRect = &sub;
    window.m_scrollRect = &scroll;
    for (auto kind : kinds) {
        const std::string name = "Own" + std::to_string(static_cast<int>(kind));
        // Each list starts at the same rectangle, on top of the one before it.
        auto& o = MakeRect(scene, name.c_str(), &sub, {0, 0, 1240, 900});
        auto& info = MakeLabel(scene, "Info", &o, {0, 400, 1100, 60});
        auto& content = MakeRect(scene, "Content", &o, {0, -40, kCellWidth, 800});
        auto& group = content.AddComponent<engine::VerticalLayoutGroup>();
        // Rows of kCellHeight with this gap step by 182: four take 4 * 170 + 3 * 12 = 716 of the
        // content's 800, and a fifth needs 898.
        group.spacing = 12;
        auto& own = o.AddComponent<ReinforceOwn>();
        own.m_scrollView = &scroll;
        own.m_content = &content;
        own.m_nodeKind = static_cast<int>(kind);
        own.m_reinforceInfoText = &info;
        own.m_reinforceOneUpgrade = &upgrade;
        window.m_ownArray.emplace_back(&own);
    }
    scroll.SetContent(sub.rectTransform());
    // In the panel's upper right corner, inside its room below the top bar.
    auto& close = MakeButton(scene, "BtnClose", &root, {860, 425, 90, 90}, UIButtonOne::Kind::Close);
    // The handler holds a reference it can test instead of a bare pointer, and the subscription is
    // bound to the window's life.
    engine::Ref<ReinforcePanelWindow> self(&window);
    close.Button()->onClick.Subscribe([self] {
        if (auto* w = self.Get()) w->Close({}, true);
    }).AddTo(window);
    root.SetActive(false);
    return window;
}

// Builds one dashboard card and wires it to its board, through which its taps reach the scene. The
// view's labels, images and button are assigned before SetKind and before the board's Init, which
// both write to them.
ScienceDashBoardOne& BuildCard(engine::Scene& scene, engine::GameObject& parent, const char* name, float x, TreeKind kind,
                               ScienceDashBoardWindow& board) {
    auto& c = MakeRect(scene, name, &parent, {x, 0, 760, 720});
    auto& view = c.AddComponent<ScienceDashBoardOneView>();
    // The card's ground and its label frame are pictures: the lock tints them grey, or white to show them
    // as drawn, so a plain image would turn white behind the card's light words.
    auto common = [](const char* sprite) { return ResourceAtlas::FindCommon(sprite); };
    view.m_background = &c.AddComponent<engine::Image>();
    // Any kind but Tech gets the reinforcement picture. A picture that is not found leaves the
    // sprite null, and the card is still built.
    const auto ground = common(kind == TreeKind::Tech ? "img_science_card_tech" : "img_science_card_reinforce");
    view.m_background->SetSprite(ground ? &*ground : nullptr);
    view.m_btnSelect = &c.AddComponent<engine::Button>();
    view.m_dashBoardIcon = &MakeImage(scene, "Icon", &c, {0, 120, 360, 360});
    auto& frame = MakeImage(scene, "LabelFrame", &c, {0, -190, 700, 220});
    const auto frameSprite = common("frm_science_card_label");
    frame.SetSprite(frameSprite ? &*frameSprite : nullptr);
    view.m_labelFrame = &frame;
    view.m_title = &MakeLabel(scene, "Title", &c, {0, -140, 660, 70});
    view.m_desc = &MakeLabel(scene, "Desc", &c, {0, -230, 660, 110});
    // Centred on the icon and made after it, so the dark strip with the level note covers the
    // icon's middle. SetLock switches it on.
    auto& lock = MakeRect(scene, "Lock", &c, {0, 120, 500, 120});
    lock.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    view.m_lockRoot = &lock;
    view.m_lockDesc = &MakeLabel(scene, "LockDesc", &lock, {0, 0, 480, 100});
    lock.SetActive(false);
    // Needed before the first SetLock: a locked card without it would be tinted grey but drawn
    // with a null material.
    view.m_grayScale = std::make_shared<engine::Material>(engine::Material{"grayscale"});
    view.SetKind(kind);
    if (auto sprite = ScienceUtil::GetIcon(kind)) view.m_dashBoardIcon->SetSprite(&*sprite);
    auto& one = c.AddComponent<ScienceDashBoardOne>();
    one.m_view = &view;
    // Stored as a number and cast back by GetKind, so a technology card keeps 2000 and SetNodeKind
    // receives TreeKind::Tech.
    one.m_nodeKind = static_cast<int>(kind);
    one.m_dashBoard = &board;
    return one;
}

} // namespace

// Builds from back to front, as later siblings are drawn over earlier ones: dashboard, panels,
// then popups. The upgrade window comes before the reinforcement panel because the panel's lists
// point to it. The scene component is added once its windows exist, and the root is switched on
// only after the fields are set, since Awake and Start use them.
void ScienceScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "ScienceScene");

    auto& boardGo = MakeRect(scene, "ScienceDashBoardWindow", &canvasGo, {0, -50, 1700, 860});
    AddPopScaler(boardGo);
    auto& board = boardGo.AddComponent<ScienceDashBoardWindow>();
    // At -420 and 420 with a width of 760, the cards span -800 to -40 and 40 to 800, inside the
    // board's half width of 850.
    board.m_reinforceOne = &BuildCard(scene, boardGo, "ReinforceOne", -420, TreeKind::Reinforce, board);
    board.m_technologyOne = &BuildCard(scene, boardGo, "TechnologyOne", 420, TreeKind::Tech, board);

    auto& panels = MakeFull(scene, "Panels", &canvasGo);
    FitBelowStatusBar(panels);
    auto& popupRoot = MakeFull(scene, "PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& upgrade = BuildUpgradeWindow(scene, popupRoot);
    auto& reinforce = BuildReinforcePanel(scene, panels, upgrade);
    // Stays null if the panel is not registered, cannot be made or has no BaseWindow; the
    // technology card then opens nothing.
    BaseWindow* technology = nullptr;
    if (engine::PrefabRegistry::Has(kTechnologyPanel)) {
        if (auto* go = engine::AssetSystem::Get().Instantiate(kTechnologyPanel, &panels)) technology = go->GetComponent<BaseWindow>();
    }
    // The tree navigator, a second way into the same content, over the dashboard and under the popups.
    if (engine::PrefabRegistry::Has(ScienceInfo::kPrefabAddress)) {
        // The navigator gets the same upgrade window as the panel's lists, so both ways lead to
        // one instance.
        if (auto* go = engine::AssetSystem::Get().Instantiate(ScienceInfo::kPrefabAddress, &canvasGo))
            if (auto* navigator = go->GetComponent<ScienceInfo>()) navigator->SetReinforceUpgradeWindow(&upgrade);
        // The navigator was added to the canvas after the popup root and would cover it; moving
        // the root to the end puts the popups, the upgrade window among them, back on top.
        popupRoot.transform().SetAsLastSibling();
    }

    auto& science = sceneRoot.AddComponent<ScienceScene>();
    science.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    science.m_dashBoard = &board;
    science.m_reinforcePanel = &reinforce;
    science.m_technologyPanel = technology;
    // The link back can be set only now that the scene component exists. Without it the board's
    // SetSelectedOne ignores taps.
    board.m_scene = &science;
    sceneRoot.SetActive(true);
}

// Only records the two builder functions and builds nothing itself. It has to run before the scene
// is loaded or a row is requested by its address.
void ScienceScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Science, &ScienceScene::Build);
    engine::PrefabRegistry::Register(ReinforceOwnOne::kPrefabAddress, &BuildOwnOne);
}

} // namespace Norvik::Science
