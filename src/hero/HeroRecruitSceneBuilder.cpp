// The recruitment scene's layout: the aide on the left, the ticket window with its four tabs, panels,
// stock counts and mileage bar, the result cards over it, the reveal over the cards and the rates window
// on top. Positions and sizes are design values for the 1920 x 1080 reference screen; the skeletal
// effects are content ("spine/fx_recruit_*").
#include "hero/HeroRecruitScene.h"

#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroRecruitOpenWindow.h"
#include "hero/HeroRecruitOwnOne.h"
#include "hero/HeroRecruitTicketWindow.h"
#include "hero/HeroSceneRoots.h"
#include "hero/HeroSceneWidgets.h"

#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <array>

namespace Norvik::Hero {

using namespace widgets;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;
using Popups::widgets::Style;
using Popups::widgets::TextRole;
using K = HeroRecruitTicketKind;

namespace {

// Content addresses of the effects. The three card ones are loaded once for each card built, the
// others once for the scene.
constexpr const char* kOpeningSkeleton = "spine/fx_recruit_opening";
constexpr const char* kCardBackSkeleton = "spine/fx_recruit_card";
constexpr const char* kCardSRSkeleton = "spine/fx_recruit_card_sr";
constexpr const char* kCardRotateSkeleton = "spine/fx_recruit_rotate";
constexpr const char* kRevealSkeleton = "spine/fx_recruit_open";
constexpr const char* kGlitterSkeleton = "spine/fx_recruit_glitter";
constexpr const char* kNamePlateSkeleton = "spine/fx_recruit_name";
constexpr const char* kGachaSkeleton = "spine/fx_recruit_gacha";

// A skeletal effect under `parent`, loaded from content.
engine::SkeletonGraphic& MakeSkeleton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, const char* address) {
    auto& graphic = MakeRect(scene, name, parent, r).AddComponent<engine::SkeletonGraphic>();
    LoadUiSkeleton(graphic, address);
    return graphic;
}

// A label with a colour of its own, used mostly where the text lies on a dark or tinted ground.
engine::Text& MakeText(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Color color) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(color);
    return label;
}

// ---- ticket window ----

TicketOne& BuildTicketOne(engine::Scene& scene, engine::GameObject& parent, K kind, engine::Vector2 at) {
    // The card is split in two: the frame picture covers x -250 to -50 on the left, while
    // description and cost stand to the right of it, within the half width of 270.
    auto& root = MakeRect(scene, "TicketOne", &parent, {at.x, at.y, 540, 240});
    auto& one = root.AddComponent<TicketOne>();
    one.m_heroRecruitTicketKind = kind;
    // The custom button takes its parts on construction, so root, background and button have to
    // exist before UIButtonOne is added.
    UIButtonOne::Parts parts;
    parts.root = &root;
    parts.background = &root.AddComponent<engine::Image>();
    // Dark, as the card's white free-recruit words make it: its count and cost read light on it.
    parts.background->SetColor(engine::look::kDarkControl);
    parts.button = &root.AddComponent<engine::Button>();
    one.m_button = &root.AddComponent<UIButtonOne>(UIButtonOne::Kind::Custom, parts);
    one.m_frame = &MakeImage(scene, "Frame", &root, {-150, 0, 200, 200});
    one.m_desc = &MakeLabel(scene, "Desc", &root, {110, 50, 280, 70});
    one.m_costIcon = &MakeImage(scene, "CostIcon", &root, {40, -50, 60, 60});
    one.m_costNumber = &MakeLabel(scene, "CostNumber", &root, {170, -50, 200, 60});
    // The free tag holds its words ("Free recruit") and the count left on one line each.
    auto& free = MakeRect(scene, "Free", &root, {120, 95, 300, 44});
    // Within the 300 wide tag the label ends at x 35 and the count begins there, so widening one
    // means moving the other.
    free.AddComponent<engine::Image>().SetColor({0.85f, 0.2f, 0.2f, 1});
    one.m_freeRoot = &free;
    one.m_freeLabel = &MakeText(scene, "Label", &free, {-55, 0, 180, 40}, engine::Color::White());
    Style(*one.m_freeLabel, TextRole::Cell);
    one.m_freeCount = &MakeText(scene, "Count", &free, {90, 0, 110, 40}, engine::Color::White());
    Style(*one.m_freeCount, TextRole::Number);
    // Hidden until there is a free recruit to announce.
    free.SetActive(false);
    return one;
}

// The worded pictures by their names in `HeroRecruitTicketLocalization::kNames`.
struct Decorations {
    // Twelve slots match what the builders register: four banners, two side pictures on each of
    // two panels, and four tab pictures. The name table must hold at least as many entries, as Set
    // reads one for each slot.
    std::array<engine::Image*, 12> images{};
    // Compares the text and not the pointer, so names put together at run time match as well. A
    // name that is not in the table fills no slot, and its picture then misses out on
    // localization.
    void Set(const char* name, engine::Image& image) {
        for (size_t i = 0; i < images.size(); ++i)
            if (std::string_view(HeroRecruitTicketLocalization::kNames[i]) == name) images[i] = &image;
    }
};

// Builds one tab's page of four cards. The background is a sibling of the panel and not its
// parent, made first so that it is drawn behind the cards. Hiding the panel alone therefore leaves
// the background visible; whoever switches the page has to switch m_background too.
TicketPanel& BuildPanel(engine::Scene& scene, engine::GameObject& parent, const char* name, std::array<K, 4> kinds, Decorations& deco,
                        const char* banner, const char* decoration) {
    auto& background = MakeImage(scene, "Background", &parent, {140, 10, 1180, 560});
    background.SetColor({0.15f, 0.2f, 0.3f, 0.6f});
    deco.Set(banner, MakeImage(scene, "Banner", &background.gameObject(), {0, 250, 600, 60}));
    if (decoration) {
        // "deco_hire_special" becomes "deco_hire_special_01" for the left picture and "_02" for
        // the right. Both results must be names in the localization table.
        const std::string first = std::string(decoration) + "_01";
        const std::string second = std::string(decoration) + "_02";
        deco.Set(first.c_str(), MakeImage(scene, "Deco1", &background.gameObject(), {-560, 250, 60, 60}));
        deco.Set(second.c_str(), MakeImage(scene, "Deco2", &background.gameObject(), {560, 250, 60, 60}));
    }
    auto& root = MakeRect(scene, name, &parent, {140, 10, 1180, 560});
    auto& panel = root.AddComponent<TicketPanel>();
    panel.m_background = &background.gameObject();
    // Order of the kinds: upper left, upper right, lower left, lower right. Cards are 540 by 240,
    // so centres at 290 and 140 from the middle leave a gap of 40 between them both ways and keep
    // them inside the 1180 by 560 panel.
    constexpr std::array<engine::Vector2, 4> kAt{{{-290, 140}, {290, 140}, {-290, -140}, {290, -140}}};
    for (size_t i = 0; i < kinds.size(); ++i) panel.m_oneArray.emplace_back(&BuildTicketOne(scene, root, kinds[i], kAt[i]));
    // Panel and background both start hidden, so no page shows before a tab is applied.
    root.SetActive(false);
    background.gameObject().SetActive(false);
    return panel;
}

// Builds one tab of the left column. The type decides the picture's name and whether there is a
// strip for the free recruit; the toggle group ties the tab to the other three.
HeroRecruitTapOne& BuildTab(engine::Scene& scene, engine::GameObject& parent, const char* name, HeroRecruitTicketType type, float y,
                            engine::ToggleGroup& group, Decorations& deco) {
    auto& root = MakeRect(scene, name, &parent, {-700, y, 360, 130});
    // Dark, under the light title and description.
    root.AddComponent<engine::Image>().SetColor(engine::look::kDarkControl);
    // The name comes from the enum's number: a type with value 2 gives "hire_tab_02". Renumbering
    // the enum would change which picture a tab gets, and the fixed 0 suits one-digit values only.
    const std::string picture = "hire_tab_0" + std::to_string(static_cast<int>(type));
    deco.Set(picture.c_str(), MakeImage(scene, "Picture", &root, {-130, 0, 80, 80}));
    auto& toggle = root.AddComponent<engine::Toggle>();
    // The narrow bar at the tab's left edge is the toggle's mark, so it shows which tab is on.
    toggle.SetGraphic(&MakeImage(scene, "Check", &root, {-170, 0, 12, 120}));
    // The shared group keeps the tabs exclusive: turning one on turns the others off.
    toggle.SetGroup(&group);
    auto& view = root.AddComponent<HeroRecruitTapOneView>();
    // The title and a description of up to two lines stand right of the picture.
    view.m_title = &MakeLabel(scene, "Title", &root, {40, 32, 250, 44}, TextRole::Cell);
    // Title and description share the column from x -85 to 165, clear of the picture that ends at
    // -90. The title's lower edge is at 10 and the description's upper edge at 7, so neither can
    // grow without moving the other.
    view.m_desc = &MakeLabel(scene, "Desc", &root, {40, -22, 250, 58}, TextRole::Cell);
    auto& fresh = MakeImage(scene, "New", &root, {160, 50, 28, 28});
    SetSprite(&fresh, Common("icon_new"));
    view.m_new = &fresh.gameObject();
    // The mark is set up with its picture here but stays off until something new is to be pointed
    // out.
    fresh.gameObject().SetActive(false);
    // Only these two types get the strip. On the other tabs m_freeRoot, m_freeLabel and m_freeTime
    // stay null, so code that updates a tab must check them first.
    if (type == HeroRecruitTicketType::Normal || type == HeroRecruitTicketType::Advance) {
        // The strip hangs over the tab's lower edge: the tab ends at y -65 and the strip reaches
        // from -60 to -100. Tabs stand 160 apart with 30 free between them, so a taller strip
        // would cover the next tab's title area.
        auto& free = MakeRect(scene, "Free", &root, {0, -80, 340, 40});
        free.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.8f});
        view.m_freeRoot = &free;
        view.m_freeLabel = &MakeText(scene, "Label", &free, {-75, 0, 180, 36}, engine::Color::White());
        view.m_freeTime = &MakeText(scene, "Time", &free, {95, 0, 140, 36}, engine::Color::White());
        free.SetActive(false);
    }
    auto& tab = root.AddComponent<HeroRecruitTapOne>();
    tab.m_view = &view;
    tab.m_ticketType = type;
    tab.m_toggle = &toggle;
    return tab;
}

// Builds the mileage bar along the bottom and the guide that its question button belongs to. It is
// called after the panels because the guide has to lie over them.
HeroRecruitMileageView& BuildMileage(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "MileageView", &parent, {140, -390, 1180, 130});
    root.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.18f, 0.85f});
    auto& view = root.AddComponent<HeroRecruitMileageView>();
    view.m_title = &MakeText(scene, "Title", &root, {-470, 30, 220, 50}, engine::Color::White());
    auto& sliderGo = MakeRect(scene, "Slider", &root, {-130, -25, 460, 24});
    sliderGo.AddComponent<engine::Image>().SetColor({0.3f, 0.3f, 0.3f, 1});
    auto& slider = sliderGo.AddComponent<engine::Slider>();
    slider.SetMinValue(0);
    // The slider runs in mileage points, so the value can be set directly without turning it into
    // a fraction.
    slider.SetMaxValue(HeroRecruitTicketWindow::kMileageMax);
    view.m_slider = &slider;
    view.m_number = &MakeText(scene, "Number", &root, {-130, 30, 300, 50}, engine::Color::White());
    view.m_btnQuestion = &MakeButton(scene, "BtnQuestion", &root, {-560, -25, 50, 50});
    view.m_btnQuestion->SetLabel("?");
    view.m_btnBuy = &MakeButton(scene, "BtnBuy", &root, {230, 0, 220, 90});
    view.m_btnBuy->SetLabel(TermLookup::GetValue("button_recruit_mileage"));
    view.m_btnRecruitInfo = &MakeButton(scene, "BtnRecruitInfo", &root, {470, 0, 220, 90});
    // A child of the window and not of the bar, placed over the ticket cards: it covers y -300 to
    // 60, while the bar's upper edge is at -325.
    auto& guide = MakeRect(scene, "Guide", &parent, {140, -120, 900, 360});
    guide.AddComponent<engine::Image>().SetColor(engine::look::kPanel);
    view.m_guide = &guide;
    view.m_guideTitle = &MakeLabel(scene, "Title", &guide, {0, 130, 800, 60});
    // This text is looked up once while building; nothing keeps a reference to the label.
    MakeLabel(scene, "Text", &guide, {0, 0, 820, 160}).SetText(TermLookup::GetValue("msg_milage_guide"));
    view.m_btnGuideClose = &MakeButton(scene, "BtnClose", &guide, {0, -130, 220, 70}, UIButtonOne::Kind::Close);
    // The guide stays closed until it is asked for.
    guide.SetActive(false);
    return view;
}

// Builds the strip with the player's ticket stock above the panels, one icon and number for each
// kind of ticket.
HeroRecruitCountView& BuildCount(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "CountView", &parent, {140, 350, 1180, 80});
    root.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.18f, 0.85f});
    auto& view = root.AddComponent<HeroRecruitCountView>();
    const engine::Color white = engine::Color::White();
    view.m_title = &MakeText(scene, "Title", &root, {-450, 0, 260, 60}, white);
    // Makes one icon and number pair around x. For x 40 the icon covers -55 to -5 and the number
    // starts right at -5, running to 125. The next pair is 240 further on, which leaves room
    // between them.
    auto number = [&](const char* name, const char* icon, float x) -> engine::Text* {
        SetSprite(&MakeImage(scene, "Icon", &root, {x - 70, 0, 50, 50}), Common(icon));
        return &MakeText(scene, name, &root, {x + 20, 0, 130, 60}, white);
    };
    // The picture numbers do not follow the order of the columns: the friend ticket is 002 and the
    // normal one 001.
    view.m_friend = number("Friend", "ticket_002", -200);
    view.m_normal = number("Normal", "ticket_001", 40);
    view.m_advance = number("Advance", "ticket_003", 280);
    view.m_special = number("Special", "ticket_004", 520);
    return view;
}

// Puts the ticket window together. Tabs and panels come first because they collect the worded
// pictures that the localization component takes over further down, and because children made
// later are drawn over earlier ones.
HeroRecruitTicketWindow& BuildTicketWindow(engine::Scene& scene, engine::GameObject& canvas) {
    auto& root = MakeFull(scene, "HeroRecruitTicketWindow", &canvas);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The holder has no size and sits at the centre, so the tab positions below count from the
    // middle of the window.
    auto& tabsGo = MakeRect(scene, "Tabs", &root, {0, 0, 0, 0});
    auto& tabGroup = tabsGo.AddComponent<engine::ToggleGroup>();
    auto& tabs = tabsGo.AddComponent<HeroRecruitTapView>();
    Decorations deco;
    tabs.m_btnHeartFriend = &BuildTab(scene, tabsGo, "TabFriend", HeroRecruitTicketType::Friend, 270, tabGroup, deco);
    tabs.m_btnNormalTicket = &BuildTab(scene, tabsGo, "TabNormal", HeroRecruitTicketType::Normal, 110, tabGroup, deco);
    tabs.m_btnAdvanceTicket = &BuildTab(scene, tabsGo, "TabAdvance", HeroRecruitTicketType::Advance, -50, tabGroup, deco);
    tabs.m_btnSpecialTicket = &BuildTab(scene, tabsGo, "TabSpecial", HeroRecruitTicketType::Special, -210, tabGroup, deco);
    // Marks the friendship tab as chosen without telling any listener, as the window and its
    // panels do not exist yet.
    tabs.m_btnHeartFriend->m_toggle->SetIsOnWithoutNotify(true);

    auto& window = root.AddComponent<HeroRecruitTicketWindow>();
    window.m_canvasGroup = &group;
    window.m_tapView = &tabs;
    // Kinds are given row by row: single recruits land in the left column and tens in the right.
    // Here hearts take the upper row and tickets the lower; on the other three panels tickets are
    // above and diamonds below. A null decoration leaves the panel without side pictures.
    window.m_friendTicketPanel = &BuildPanel(scene, root, "FriendPanel", {K::Heart_One, K::Heart_Ten, K::Heart_One_Ticket, K::Heart_Ten_Ticket},
                                             deco, "hire_friendship", nullptr);
    window.m_normalTicketPanel = &BuildPanel(scene, root, "NormalPanel",
                                             {K::Normal_One_Ticket, K::Normal_Ten_Ticket, K::Normal_One_Diamond, K::Normal_Ten_Diamond}, deco,
                                             "hire_normal", nullptr);
    window.m_advanceTicketPanel = &BuildPanel(scene, root, "AdvancePanel", {K::Adv_One_Ticket, K::Adv_Ten_Ticket, K::Adv_One_Diamond, K::Adv_Ten_Diamond},
                                              deco, "hire_advanced", "deco_hire_advanced");
    window.m_specialTicketPanel = &BuildPanel(scene, root, "SpecialPanel",
                                              {K::Rare_One_Ticket, K::Rare_Ten_Ticket, K::Rare_One_Diamond, K::Rare_Ten_Diamond}, deco,
                                              "hire_special", "deco_hire_special");
    auto& localization = root.AddComponent<HeroRecruitTicketLocalization>();
    // Copied only now, after each tab and panel has registered its pictures; a copy made earlier
    // would miss some of them. The slot order is the name table's order, so the same index finds
    // name and picture.
    for (size_t i = 0; i < deco.images.size(); ++i) localization.m_images[i] = deco.images[i];
    window.m_localization = &localization;
    window.m_countView = &BuildCount(scene, root);
    window.m_mileageView = &BuildMileage(scene, root);
    // Its `Show` activates it once the scene has laid everything out.
    root.SetActive(false);
    return window;
}

// ---- result cards ----

HeroRecruitCardOne& BuildCard(engine::Scene& scene, engine::GameObject& parent) {
    // Builds one result card in layers. The face with its button is at the bottom, then the
    // figure's root, the two effects, and the back on top, which hides the face until the card is
    // turned. The order of creation is the order of drawing, so moving a block changes what covers
    // what.
    auto& root = MakeRect(scene, "HeroRecruitCardOne", &parent, {0, 0, 240, 340});
    auto& card = root.AddComponent<HeroRecruitCardOne>();
    auto& view = root.AddComponent<HeroRecruitCardOneView>();
    auto& buttonGo = MakeRect(scene, "Button", &root, {0, 0, 240, 340});
    view.m_background = &buttonGo.AddComponent<engine::Image>();
    view.m_background->SetColor({0.2f, 0.2f, 0.25f, 1});
    view.m_button = &buttonGo.AddComponent<engine::Button>();
    // Everything drawn on the face sits in one node, so it can be hidden or shown without touching
    // the button and its background.
    auto& content = MakeRect(scene, "Content", &buttonGo, {0, 0, 240, 340});
    card.m_Content = &content;
    // Both frames are built in the same place, and nothing here picks one. The card has to leave
    // only one of them on for the hero it shows.
    auto& rFrame = MakeImage(scene, "RFrame", &content, {0, 0, 240, 340});
    SetSprite(&rFrame, Common("frm_recruit_card_r"));
    card.m_RCardFrame = &rFrame.gameObject();
    auto& srFrame = MakeImage(scene, "SRFrame", &content, {0, 0, 240, 340});
    SetSprite(&srFrame, Common("frm_recruit_card_sr"));
    card.m_SRCardFrame = &srFrame.gameObject();
    view.m_hero = &MakeImage(scene, "Hero", &content, {0, 20, 200, 240});
    view.m_grade = &MakeImage(scene, "Grade", &content, {-80, 130, 60, 60});
    view.m_name = &MakeText(scene, "Name", &content, {0, -140, 220, 44}, engine::Color::White());
    card.m_heroSingleRoot = &MakeRect(scene, "HeroSingleRoot", &root, {0, 0, 0, 0});
    // The effects are 20 larger than the card each way, so their glow reaches 10 beyond its edges.
    card.m_srCard = &MakeSkeleton(scene, "EffectSR", &root, {0, 0, 260, 360}, kCardSRSkeleton);
    card.m_gachOpen = &MakeSkeleton(scene, "EffectRotate", &root, {0, 0, 260, 360}, kCardRotateSkeleton);
    auto& back = MakeSkeleton(scene, "Back", &root, {0, 0, 240, 340}, kCardBackSkeleton);
    SetSprite(&back.gameObject().AddComponent<engine::Image>(), Common("frm_recruit_card_back"));
    // The back covers the whole card, so it must let clicks through to the button beneath it.
    back.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    card.m_skeletonGraphic = &back;
    card.m_view = &view;
    card.m_srCard->gameObject().SetActive(false);
    card.m_gachOpen->gameObject().SetActive(false);
    // The face starts hidden while the back stays active, so a card that is switched on lies face
    // down.
    buttonGo.SetActive(false);
    root.SetActive(false);
    return card;
}

// Builds the results window with its ten cards, the opening effect behind them and the buttons
// below. The root ends up inactive, so building it shows nothing over the ticket window.
HeroRecruitCardWindow& BuildCardWindow(engine::Scene& scene, engine::GameObject& canvas) {
    auto& root = MakeFull(scene, "HeroRecruitCardWindow", &canvas);
    root.AddComponent<engine::Image>().SetColor({0.02f, 0.03f, 0.06f, 0.95f});
    auto& window = root.AddComponent<HeroRecruitCardWindow>();
    // Made before the cards so that they are drawn over it.
    window.m_openningSkeletonAni = &MakeSkeleton(scene, "Opening", &root, {0, 0, 1200, 800}, kOpeningSkeleton);
    auto& cards = MakeRect(scene, "Cards", &root, {0, 40, 1500, 760});
    for (int i = 0; i < 10; ++i) {
        // Cards come from the prefab registry by address, so Register must have run before the
        // scene is built.
        auto* go = engine::AssetSystem::Get().Instantiate(HeroRecruitCardOne::kPrefabAddress, &cards);
        auto* card = go ? go->GetComponent<HeroRecruitCardOne>() : nullptr;
        // A card that could not be made is left out, so the array may hold fewer than ten.
        // Positions follow the loop index and not the array's size, so the remaining cards keep
        // their places.
        if (!card) continue;
        // Five columns 280 apart in two rows: index 7 is in column 2 of the lower row, at (0,
        // -190).
        go->rectTransform()->SetAnchoredPosition({-560.0f + 280.0f * static_cast<float>(i % 5), i < 5 ? 190.0f : -190.0f});
        window.m_heroOneArray.emplace_back(card);
    }
    auto& view = root.AddComponent<HeroRecruitCardWindowView>();
    // Skip stands in the middle and overlaps the place of the complete button in the same row, so
    // the two are not to be shown together.
    view.m_btnSkip = &MakeButton(scene, "BtnSkip", &root, {0, -440, 260, 90});
    view.m_btnComplete = &MakeButton(scene, "BtnComplete", &root, {-220, -440, 260, 90});
    auto& retry = MakeButton(scene, "BtnRetry", &root, {220, -440, 300, 90});
    // The caption moves left to make room for the cost icon and number placed on the button's
    // right half.
    if (auto* label = retry.Label()) label->rectTransform().SetAnchoredPosition({-60, 0});
    view.m_btnRetry = &retry;
    view.m_retryIcon = &MakeImage(scene, "CostIcon", &retry.gameObject(), {60, 0, 50, 50});
    view.m_retryCost = &MakeLabel(scene, "Cost", &retry.gameObject(), {115, 0, 80, 60});
    // All three wait hidden, as which of them fits depends on how far the cards have been opened.
    for (auto* b : {view.m_btnSkip.Get(), view.m_btnComplete.Get(), view.m_btnRetry.Get()}) b->gameObject().SetActive(false);
    window.m_view = &view;
    root.SetActive(false);
    return window;
}

// ---- reveal ----

HeroRecruitOpenWindow& BuildOpenWindow(engine::Scene& scene, engine::GameObject& canvas) {
    // Builds the reveal around a borrowed hero detail panel: the panel supplies the figure and the
    // information blocks, and the window adds the effects, the speech line and the close button
    // over them. Nothing is shown until the window's own Show activates the root.
    auto& root = MakeFull(scene, "HeroRecruitOpenWindow", &canvas);
    auto& window = root.AddComponent<HeroRecruitOpenWindow>();
    auto* detailGo = engine::AssetSystem::Get().Instantiate(HeroDetailInfoWindow::kPrefabAddress, &root);
    auto* detail = detailGo ? detailGo->GetComponent<HeroDetailInfoWindow>() : nullptr;
    // Without the panel the references to figure and details stay null. The reveal checks them
    // before use, so it then plays its effects alone.
    if (detail) {
        // Activated by hand because the panel's own show is not called; only the window's root
        // decides whether it is seen.
        detailGo->SetActive(true);
        window.m_detailInfoWindow = detail;
        // The panel's own buttons and frame belong to its own showing, which the reveal does not use.
        if (auto* ok = detail->m_okButton.Get()) ok->gameObject().SetActive(false);
        if (auto* frame = detail->m_skeleton.Get()) frame->gameObject().SetActive(false);
        if (auto* view = detail->GetView()) {
            if (auto* rotate = view->RotateButton()) rotate->gameObject().SetActive(false);
            // Figure root and holder belong to the panel's view. The window only keeps references
            // and moves the root during the reveal.
            window.m_heroSingleRoot = view->HeroRoot();
            window.m_heroSingle = view->m_heroSingle;
            if (auto* block = view->m_basicObject.Get()) {
                // The mover is given its settings on construction, so they are filled in first.
                // The window calls its Enter when the details are due and its Exit when it resets.
                UIMover::Settings mover;
                mover.dir = UIMover::Direction::Right;
                mover.useTweenWhenEnter = true;
                window.m_detailInfoDetail = &block->AddComponent<UIMover>(mover);
            }
            // The reveal switches the name title's parent on and off, so whatever else hangs under
            // that parent appears together with the name. The title must have a parent, as it is
            // used without a check.
            if (auto* name = view->m_nameTitle.Get()) window.m_detailInfoBasic = &name->transform().parent()->gameObject();
        }
    }
    // An empty marker. Only its local position is read, as the point the dark figure drifts to;
    // moving the marker changes that path and not the place where the lit figure settles.
    auto& target = MakeRect(scene, "MoveTarget", &root, {-480, -120, 0, 0});
    window.m_heroSingleMoveTarget = &target;
    auto& viewGo = MakeRect(scene, "Speech", &root, {-480, 300, 640, 100});
    auto& view = viewGo.AddComponent<HeroRecruitOpenWindowView>();
    view.m_chOpenSpeechText = &MakeText(scene, "Text", &viewGo, {0, 0, 620, 90}, engine::Color::White());
    // Stays hidden until the reveal's text_on event puts a line into it.
    view.m_chOpenSpeechText->gameObject().SetActive(false);
    window.m_view = &view;
    // The effects are created after the panel so that they are drawn over the figure and the
    // details.
    window.m_chOpenSkeletonAni = &MakeSkeleton(scene, "Reveal", &root, {0, 0, 1600, 900}, kRevealSkeleton);
    window.m_gliterEffect = &MakeSkeleton(scene, "Glitter", &root, {-480, 0, 800, 900}, kGlitterSkeleton);
    window.m_detailInfoNameAni = &MakeSkeleton(scene, "NamePlate", &root, {420, 300, 760, 160}, kNamePlateSkeleton);
    auto& gacha = MakeSkeleton(scene, "Gacha", &root, {420, 0, 900, 800}, kGachaSkeleton);
    // Plays the burst that the reveal's result event starts. The component sits on the skeleton's
    // own object, which begins inactive.
    window.m_uiFxGacha = &gacha.gameObject().AddComponent<UIFxSpineGraphic>(&gacha, UIFxSpineGraphic::Settings{"idle", "", false});
    gacha.gameObject().SetActive(false);
    // Created last, so no effect covers it or takes its clicks.
    window.m_closeButton = &MakeButton(scene, "BtnClose", &root, {800, 470, 220, 80}, UIButtonOne::Kind::Close);
    root.SetActive(false);
    return window;
}

// Builds the rates window: a title, a list with the owned number, four lines of rates and a close
// button.
HeroRecruitInfoWindow& BuildInfoWindow(engine::Scene& scene, engine::GameObject& canvas) {
    auto& root = MakeRect(scene, "HeroRecruitInfoWindow", &canvas, {0, 0, 1100, 760});
    root.AddComponent<engine::Image>().SetColor(engine::look::kPanel);
    auto& window = root.AddComponent<HeroRecruitInfoWindow>();
    window.m_title = &MakeLabel(scene, "Title", &root, {0, 320, 900, 70});
    auto& list = MakeRect(scene, "HeroRecruitInfoView", &root, {0, 60, 1000, 380});
    window.m_listTitle = &MakeLabel(scene, "Title", &list, {-300, 150, 360, 56});
    window.m_ownNumber = &MakeLabel(scene, "Number", &list, {300, 150, 300, 56});
    const std::array<const char*, 4> rates{"info_recruit_rate_1", "info_recruit_rate_2", "info_recruit_rate_3", "info_recruit_rate_4"};
    // Rows are 80 apart and 64 high, at y 70, -10, -90 and -170. Their words are looked up once
    // here and not kept, so the window cannot change them later through its own fields.
    for (size_t i = 0; i < rates.size(); ++i)
        MakeLabel(scene, "HeroRecruitInfoOne", &list, {0, 70.0f - 80.0f * static_cast<float>(i), 940, 64}).SetText(TermLookup::GetValue(rates[i]));
    window.m_closeButton = &MakeButton(scene, "BtnClose", &root, {0, -310, 240, 80}, UIButtonOne::Kind::Close);
    root.SetActive(false);
    return window;
}

} // namespace

// Builds the whole scene in one go. The windows are made from the lowest layer to the highest,
// then linked, and the root is activated at the very end.
void HeroRecruitScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "HeroRecruitScene");
    auto& recruit = AddLinkedScene<HeroRecruitScene>(sceneRoot);
    recruit.m_canvasScaler = canvasGo.GetComponent<engine::Canvas>();
    // Made before the windows, so the aide stands behind them.
    auto& aideRoot = MakeRect(scene, "AideRoot", &canvasGo, {-620, -60, 0, 0});
    recruit.m_aideRoot = &aideRoot.transform();

    auto& ticket = BuildTicketWindow(scene, canvasGo);
    auto& cards = BuildCardWindow(scene, canvasGo);
    auto& open = BuildOpenWindow(scene, canvasGo);
    auto& info = BuildInfoWindow(scene, canvasGo);
    // Links wait until all four windows exist, because the ticket window and the card window refer
    // to each other.
    ticket.m_heroRecruitCardWindow = &cards;
    ticket.m_recruitInfoWindow = &info;
    cards.m_recruitTicketWindow = &ticket;
    cards.m_recruitOpenWindow = &open;
    recruit.m_ticketWindow = &ticket;
    recruit.m_cardWindow = &cards;
    recruit.m_openWindow = &open;
    recruit.m_infoWindow = &info;
    // Comes after the references are set, because the scene's Start goes on to use the canvas, the
    // ticket window and the aide root.
    sceneRoot.SetActive(true);
}

// Has to run before the scene is first built, since BuildCardWindow asks for the card by its
// address.
void HeroRecruitScene::Register() {
    SceneLoader::RegisterScene(SceneKind::HeroRecruit, &HeroRecruitScene::Build);
    engine::PrefabRegistry::Register(HeroRecruitCardOne::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        // The card needs a parent: the pointer is dereferenced without a check, and
        // BuildCardWindow passes its card area.
        return BuildCard(scene, *parent).gameObject();
    });
    // The cell's builder already has the registry's signature, including a parent that may be
    // null, so it goes in without a wrapper.
    engine::PrefabRegistry::Register(HeroRecruitOwnOne::kPrefabAddress, &HeroRecruitOwnOne::Build);
}

} // namespace Norvik::Hero
