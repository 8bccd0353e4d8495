// The war lobby's layout: one window with the four entry tiles in two pairs (campaign and race war on top,
// bounty hunt and raid below), each with its lock, ticket, diamond, round and ceasefire badges. Design
// values for the 1920 x 1080 reference screen.
#include "war/WarSelectScene.h"
#include "ui/SceneRoots.h"

#include "core/SceneLoader.h"
#include "popups/PopupWidgets.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using namespace Popups::widgets;

namespace {

// Makes a dark translucent strip with a white label and hands back both: the strip as the result,
// so it can be switched on and off as a whole, and the label through the reference. The label is
// inset by 10 and 6, so a 420 by 80 badge leaves 410 by 74 for its text.
engine::GameObject& Badge(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r, engine::Ref<engine::Text>& label) {
    auto& root = MakeRect(scene, name, &parent, r);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    label = &MakeLabel(scene, "Label", &root, {0, 0, r.width - 10, r.height - 6});
    label->SetColor({1, 1, 1, 1});
    return root;
}

// Positions count from the tile's centre with y growing upwards. At a height of 420 the title
// lands at -210 + 50 = -160, near the lower edge, and the ticket badge at 210 - 50 = 160, near the
// upper one.
WarSelectOne& BuildTile(engine::Scene& scene, engine::GameObject& parent, const char* name, engine::Rect r, WarSelectKind kind,
                        const std::shared_ptr<const engine::Material>& gray) {
    auto& go = MakeRect(scene, name, &parent, r);
    auto& picture = go.AddComponent<engine::Image>();
    picture.SetColor({0.16f, 0.2f, 0.34f, 1});
    // Placeholder art: the tile's name in its middle.
    MakeLabel(scene, "Placeholder", &go, {0, 40, r.width - 40, 60}).SetText(name);
    auto& one = go.AddComponent<WarSelectOne>();
    one.m_selectKind = kind;
    one.m_renderer = &picture;
    one.m_grayScale = gray;
    one.m_button = &go.AddComponent<engine::Button>();
    auto& titleBox = MakeRect(scene, "TitleBox", &go, {0, -r.height / 2 + 50, kind == WarSelectKind::A || kind == WarSelectKind::Bounty ? 340.0f : 300.0f, 70});
    titleBox.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
    one.m_title = &MakeLabel(scene, "Title", &titleBox, {0, 0, 300, 60});
    one.m_lockRoot = &Badge(scene, "Lock", go, {0, 0, 420, 80}, one.m_lockDesc);
    one.m_freeTickeRoot = &Badge(scene, "FreeTicket", go, {0, r.height / 2 - 50, 420, 60}, one.m_freeTicketLabel);
    // Takes the same spot as the ticket badge, so with both switched on this one covers the other.
    one.m_diamondRoot = &Badge(scene, "Diamond", go, {0, r.height / 2 - 50, 200, 60}, one.m_diamondLabel);
    one.m_roundRoot = &Badge(scene, "Round", go, {0, r.height / 2 - 120, 420, 60}, one.m_roundDesc);
    // Campaign and raid tiles get no ceasefire widgets; their references stay null, which the
    // badge setters accept.
    if (kind == WarSelectKind::B || kind == WarSelectKind::Bounty) {
        auto& cease = Badge(scene, "Ceasefire", go, {0, r.height / 2 - 50, 460, 60}, one.m_ceasefireLabel);
        one.m_ceasefireRoot = &cease;
        if (kind == WarSelectKind::B) {
            // The timer hangs on the tile and not on the ceasefire badge, so hiding the badge
            // leaves it visible; it has to be switched off on its own.
            one.m_ceasefireTimer = &MakeLabel(scene, "Timer", &go, {0, r.height / 2 - 110, 460, 50});
            one.m_ceasefireTimer->SetColor({1, 1, 1, 1});
            one.m_ceasefireTimer->gameObject().SetActive(false);
        }
        cease.SetActive(false);
    }
    return one;
}

} // namespace

void WarSelectScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarSelectScene");
    // Woken once every reference is in place.
    canvasGo.SetActive(false);
    auto& windowGo = MakeRect(scene, "WarSelectWindow", &canvasGo, {0, -40, 1700, 900});
    UIScaler::Settings pop;
    pop.uiType = UIScaler::UIType::One;
    pop.useInit = false;
    windowGo.AddComponent<UIScaler>(pop);
    auto& panel = MakeRect(scene, "Panel", &windowGo, {0, 0, 1700, 900});
    // One material serves all four tiles, which share its ownership.
    auto gray = std::make_shared<engine::Material>(engine::Material{"grayscale"});
    auto& window = windowGo.AddComponent<WarSelectWindow>();
    window.SetUseBackButtonStack(false);
    window.m_panel = &panel;
    // Centres at x -420 and 420 with a width of 800 leave a gap of 40 in the middle and 30 to each
    // side of the 1700 wide panel.
    window.m_sectorA = &BuildTile(scene, panel, "Campaign", {-420, 220, 800, 420}, WarSelectKind::A, gray);
    window.m_sectorB = &BuildTile(scene, panel, "RaceWar", {420, 220, 800, 420}, WarSelectKind::B, gray);
    window.m_bounty = &BuildTile(scene, panel, "Bounty", {-420, -230, 800, 420}, WarSelectKind::Bounty, gray);
    window.m_raid = &BuildTile(scene, panel, "Raid", {420, -230, 800, 420}, WarSelectKind::Raid, gray);
    // Scene and window refer to each other, so both must exist before the links are set and the
    // canvas is switched on.
    auto& select = sceneRoot.AddComponent<WarSelectScene>();
    select.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    select.m_window = &window;
    window.m_selectScene = &select;
    canvasGo.SetActive(true);
    sceneRoot.SetActive(true);
}

// The kind given here has to match GetSceneKind, since it is the key under which the loader finds
// Build.
void WarSelectScene::Register() { SceneLoader::RegisterScene(SceneKind::WarSelect, &WarSelectScene::Build); }

} // namespace Norvik::War
