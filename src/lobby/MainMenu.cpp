/*
 * Builds the lobby's menus and drives their look: titles, pictures, new marks, locks and the
 * slides or fades that bring them in and out. BuildMainMenus creates the objects and stores
 * references in the components; the Start methods then write the texts and subscribe to the player
 * stores. An alert event carries no mark value: its handler asks the alert store again and sets
 * the button's mark. The sliding menus count the animations still running in m_aniCount, which is
 * set before the slides start and lowered as each one reports back.
 */
#include "lobby/MainMenu.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "data/InfoTermTable.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEvent.h"
#include "player/PlayerHero.h"
#include "player/PlayerSocial.h"
#include "popups/PopupWidgets.h"
#include "start/LoginProcess.h"
#include "ui/UIFader.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <exception>
#include <iterator>

namespace Norvik::Lobby {

using namespace Popups::widgets;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

template <class TStore>
bool On() {
    return TStore::Instance().IsOnAny();
}

} // namespace

// ---- MainMenuMainOne ----

void MainMenuMainOne::Visible(bool value) { SetShown(m_root, value); }

void MainMenuMainOne::Title(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

void MainMenuMainOne::IsAlert(bool value) { SetShown(m_isNew, value); }

// `lock` holds whether the button is locked and the level to print. With {true, 10} the button
// stops reacting, icon and caption turn grey and the lock appears with level 10; {false, 10}
// undoes all of this, and the level is written but stays hidden with the lock.
void MainMenuMainOne::LockVisible(std::pair<bool, int> lock) {
    // A half-built button (missing parts) keeps whatever look it has; the lock is not worth a stop.
    try {
        const auto [locked, level] = lock;
        if (auto* b = m_button.Get()) b->SetInteractable(!locked);
        if (auto* icon = m_icon.Get()) {
            // A null material takes off the grey one; the tint has to go back to white as well, or
            // the picture would stay darkened.
            icon->SetMaterial(locked ? m_grayMaterial : nullptr);
            icon->SetColor(locked ? HelperColor::Make(kLockedGrey, 1.0f) : engine::Color::White());
        }
        if (auto* label = m_label.Get()) label->SetColor(HelperColor::Make(locked ? kLockedGrey : kUnlockedLabel, 1.0f));
        if (auto* text = m_lockLevel.Get()) text->SetText(HelperNumber::ToLevel(level));
        SetShown(m_lockRoot, locked);
    } catch (const std::exception& e) {
        // Steps done before the exception stay applied, and the caller goes on as if the call had
        // succeeded.
        engine::Log("MainMenu").Warn("lock look not applied: {}", e.what());
    }
}

engine::Vector3 MainMenuMainOne::GetTutorialMarkPosition() const { return transform().position(); }

// ---- MainMenuMainOwn ----

void MainMenuMainOwn::Start() {
    engine::Ref<MainMenuMainOwn> self(this);
    // The recruit store has to exist by now. An empty info is passed over, so the hire button's
    // mark then keeps its last state.
    Player::PlayerHeroRecruit::Instance()->RxInfo().Subscribe([self](const Player::PlayerHeroRecruit::InfoPtr& info) {
        auto* me = self.Get();
        if (me && info) me->UpdateHeroTickets(*info);
    }).AddTo(*this);
    struct Labelled {
        engine::Ref<MainMenuMainOne>* one;
        const char* term;
        const char* icon;  // the button's picture in the common atlas
    };
    // Holds the addresses of the member references, not copies, with the title term and picture
    // name for each; a button that is absent is skipped below.
    const Labelled labels[] = {
        {&m_warOne, "button_warroom", "icon_menu_war"},       {&m_researchOne, "button_research", "icon_menu_research"},
        {&m_heroOne, "button_hero", "icon_menu_hero"},         {&m_islandOne, "button_island", "icon_menu_island"},
        {&m_fleetOne, "button_fleet", "icon_menu_fleet"},      {&m_presetOne, "button_preset", "icon_menu_preset"},
        {&m_gremlinOne, "button_gremlin", "icon_menu_gremlin"}, {&m_heroHireOne, "button_hire", "icon_menu_hire"},
    };
    auto* atlas = ResourceAtlas::Instance();
    for (const auto& [one, term, icon] : labels) {
        auto* button = one->Get();
        if (!button) continue;
        button->Title(InfoTermTable::GetValue(term));
        // The lock look tints this picture; without one the unlocked white tint would be a blank white box.
        if (auto* image = button->m_icon.Get(); image && atlas)
            if (auto sprite = atlas->GetCommon(icon)) image->SetSprite(*sprite);
    }
    // This menu does not subscribe to the alert stores, so after a change there UpdateAlert has to
    // be called again.
    UpdateAlert();
}

bool MainMenuMainOwn::IsHeroAlert() const { return On<Player::PlayerAlertHeroOwn>() || On<Player::PlayerAlertHeroCollection>(); }

bool MainMenuMainOwn::IsGremlinAlert() const {
    return On<Player::PlayerAlertGremlinOwn>() || On<Player::PlayerAlertGremlinPart>() || On<Player::PlayerAlertGremlinPendant>();
}

void MainMenuMainOwn::UpdateAlert() {
    if (auto* one = m_heroOne.Get()) one->IsAlert(IsHeroAlert());
    if (auto* one = m_islandOne.Get()) one->IsAlert(On<Player::PlayerAlertIsland>());
    if (auto* one = m_gremlinOne.Get()) {
        const auto* empire = Player::PlayerEmpire::Instance();
        // Without an empire or its info the level counts as 0, which gives no mark. Level 9 gives
        // none either; from 10 on the gremlin stores decide.
        const int level = empire && empire->GetInfo() ? empire->GetInfo()->level : 0;
        one->IsAlert(level > 9 && IsGremlinAlert());
    }
    if (auto* one = m_heroHireOne.Get()) one->IsAlert(On<Player::PlayerAlertHeroTicket>());
}

void MainMenuMainOwn::UpdateHeroTickets(const Player::PlayerHeroRecruitInfo& info) {
    // One ticket of either kind is enough: (0, 1) sets the mark, (0, 0) clears it. UpdateAlert
    // writes the same mark from the alert store, so the later of the two calls stands.
    const auto [normal, advanced] = Player::PlayerHeroRecruitDto(info).GetTicketCount();
    if (auto* one = m_heroHireOne.Get()) one->IsAlert(normal > 0 || advanced > 0);
}

void MainMenuMainOwn::Appear(Action completed) {
    // Without a fader the callback runs at once, so a caller that waits for it still goes on.
    if (auto* fader = GetComponent<UIFader>()) fader->Visible(std::move(completed));
    else if (completed) completed();
}

void MainMenuMainOwn::Disappear(Action completed) {
    if (auto* fader = GetComponent<UIFader>()) fader->Invisible(std::move(completed));
    else if (completed) completed();
}

// ---- MainMenuSubOne ----

std::string MainMenuSubOne::Title() const { return m_title.Get() ? m_title->text() : std::string(); }

void MainMenuSubOne::Title(const std::string& text) {
    if (auto* t = m_title.Get()) t->SetText(text);
}

void MainMenuSubOne::IsAlert(bool value) { SetShown(m_alert, value); }

// ---- MainMenuSubOwn ----

void MainMenuSubOwn::Awake() {
    // Shown only if signed in at this moment; OnConnectChanged_Social handles later changes. The
    // reference must be set before Awake, or the button keeps the state it was built in.
    if (auto* one = m_googlePlay.Get()) one->gameObject().SetActive(engine::platform::Platform::GamesPlatform().IsSignedIn());
}

void MainMenuSubOwn::Start() {
    engine::Ref<MainMenuSubOwn> self(this);
    // `bind` is used only inside Start, so it can capture by reference; the listener outlives
    // Start and therefore holds `self` and the handler by value.
    auto bind = [&](engine::Event<>& evt, void (MainMenuSubOwn::*handler)()) {
        evt.Subscribe([self, handler] {
            if (auto* me = self.Get()) (me->*handler)();
        }).AddTo(*this);
    };
    bind(Player::PlayerAlertMail::Instance().evtStatusChanged, &MainMenuSubOwn::OnStatusChanged_AlertMail);
    bind(Player::PlayerAlertMission::Instance().evtStatusChanged, &MainMenuSubOwn::OnStatusChanged_AlertMission);
    bind(Player::PlayerAlertInventory::Instance().evtStatusChanged, &MainMenuSubOwn::OnStatusChanged_AlertInventory);
    bind(Player::PlayerAlertFriend::Instance().evtStatusChanged, &MainMenuSubOwn::OnStatusChanged_AlertFriend);
    bind(Player::PlayerAlertNotice::Instance().evtStatusChanged, &MainMenuSubOwn::OnStatusChanged_AlertNotice);
    Player::PlayerSocial::Instance().evtConnectChanged.Subscribe([self](LoginKind kind) {
        if (auto* me = self.Get()) me->OnConnectChanged_Social(kind);
    }).AddTo(*this);

    const std::pair<engine::Ref<MainMenuSubOne>*, const char*> labels[] = {
        {&m_event, "button_event"}, {&m_notice, "button_notice"}, {&m_mission, "button_mission"},
        {&m_inventory, "button_inventory"}, {&m_mail, "button_inbox"}, {&m_friend, "button_ally"},
        {&m_attendance, "button_dailycheck"},
    };
    for (auto [one, term] : labels)
        if (auto* button = one->Get()) button->Title(InfoTermTable::GetValue(term));
    if (auto* one = m_googlePlay.Get()) one->Title("Google");
    // Read once, when the menu starts; no listener here updates it afterwards.
    if (auto* one = m_event.Get()) one->gameObject().SetActive(Player::PlayerEvent::Instance().IsActivable(Player::EventKind::DropEvent));
}

void MainMenuSubOwn::UpdateAlertMail() {
    if (auto* one = m_mail.Get()) one->IsAlert(On<Player::PlayerAlertMail>());
}
void MainMenuSubOwn::UpdateAlertMission() {
    if (auto* one = m_mission.Get()) one->IsAlert(On<Player::PlayerAlertMission>());
}
void MainMenuSubOwn::UpdateAlertFriend() {
    if (auto* one = m_friend.Get()) one->IsAlert(On<Player::PlayerAlertFriend>());
}
void MainMenuSubOwn::OnStatusChanged_AlertMail() { UpdateAlertMail(); }
void MainMenuSubOwn::OnStatusChanged_AlertMission() { UpdateAlertMission(); }
void MainMenuSubOwn::OnStatusChanged_AlertInventory() {
    if (auto* one = m_inventory.Get()) one->IsAlert(On<Player::PlayerAlertInventory>());
}
void MainMenuSubOwn::OnStatusChanged_AlertFriend() { UpdateAlertFriend(); }
void MainMenuSubOwn::OnStatusChanged_AlertNotice() {
    if (auto* one = m_notice.Get()) one->IsAlert(On<Player::PlayerAlertNotice>());
}

void MainMenuSubOwn::OnConnectChanged_Social(LoginKind loginKind) {
    if (auto* social = Start::SocialManager::Instance()) social->LoadAchievementsFromPlatform();
    // Hidden first and brought back only for Google_Play, so a change to any other kind leaves the
    // button hidden.
    ClearSocial();
    if (loginKind == LoginKind::Google_Play)
        if (auto* one = m_googlePlay.Get()) one->gameObject().SetActive(true);
}

void MainMenuSubOwn::ClearSocial() {
    if (auto* one = m_googlePlay.Get()) one->gameObject().SetActive(false);
}

// Reads all five marks again before sliding in, so changes made while the menu was away are
// visible at once.
void MainMenuSubOwn::Show() {
    UpdateAlertMail();
    UpdateAlertMission();
    OnStatusChanged_AlertInventory();
    UpdateAlertFriend();
    OnStatusChanged_AlertNotice();
    // One count per group, set before the loop because a missing group reports done inside it:
    // with both missing the count runs 2, 1, 0 before Show returns.
    m_aniCount = 2;
    engine::Ref<MainMenuSubOwn> self(this);
    for (auto* group : {m_groupLeft.Get(), m_groupBottom.Get()}) {
        auto done = [self] {
            if (auto* me = self.Get()) me->DoneAnimation();
        };
        // Every started slide must report back, so a missing group counts as done at once.
        if (group) group->Enter(done, true, engine::Ease::Linear);
        else done();
    }
}

void MainMenuSubOwn::Close(std::function<void()> completed) {
    m_aniCount = 2;
    engine::Ref<MainMenuSubOwn> self(this);
    // Both listeners need the one callback, so they share it instead of each holding a copy.
    auto shared = std::make_shared<std::function<void()>>(std::move(completed));
    for (auto* group : {m_groupLeft.Get(), m_groupBottom.Get()}) {
        auto done = [self, shared] {
            auto* me = self.Get();
            if (!me) return;
            me->DoneAnimation();
            // The first group to finish leaves 1 and stays silent; the second leaves 0 and calls
            // back. If the menu is destroyed before that, the callback does not run.
            if (me->m_aniCount == 0 && *shared) (*shared)();
        };
        if (group) group->Exit(done, true, engine::Ease::Linear);
        else done();
    }
}

void MainMenuSubOwn::DoneAnimation() {
    // Stops at zero, so an extra report cannot turn the count negative.
    if (m_aniCount > 0) --m_aniCount;
}

// ---- MainMenuSubOwnTop ----

void MainMenuSubOwnTop::Show() {
    m_aniCount = 1;
    engine::Ref<MainMenuSubOwnTop> self(this);
    auto done = [self] {
        if (auto* me = self.Get()) me->DoneAnimation();
    };
    if (auto* mover = m_mover.Get()) mover->Enter(done, true, engine::Ease::Linear);
    else done();
}

void MainMenuSubOwnTop::Close(std::function<void()> completed) {
    m_aniCount = 1;
    engine::Ref<MainMenuSubOwnTop> self(this);
    // With a single slide no count check is needed. Unlike in MainMenuSubOwn::Close, the callback
    // also runs when the bar itself is gone by then, so it must not rely on the bar.
    auto done = [self, completed = std::move(completed)] {
        if (auto* me = self.Get()) me->DoneAnimation();
        if (completed) completed();
    };
    if (auto* mover = m_mover.Get()) mover->Exit(done, true, engine::Ease::Linear);
    else done();
}

void MainMenuSubOwnTop::DoneAnimation() {
    if (m_aniCount > 0) --m_aniCount;
}

// ---- Layout ----

namespace {

// The main menu's eight buttons side by side along the bottom of the screen.
constexpr float kMainOneWidth = 130;
// Buttons 130 wide in steps of 135 leave gaps of 5; eight of them take 7 * 135 + 130 = 1075, just
// inside the menu's 1080.
constexpr float kMainOneStep = 135;
constexpr float kMainMenuWidth = 1080;

// Icon, button and root are one object, so hiding m_root removes the whole button; caption, mark
// and lock are its children. Mark and lock start hidden and are switched by IsAlert and
// LockVisible.
MainMenuMainOne& MakeMainOne(engine::Scene& scene, const char* name, engine::GameObject& parent, float x) {
    auto& go = MakeRect(scene, name, &parent, {x, 0, kMainOneWidth, 180});
    auto& one = go.AddComponent<MainMenuMainOne>();
    one.m_root = &go;
    one.m_icon = &go.AddComponent<engine::Image>();
    one.m_button = &go.AddComponent<engine::Button>();
    // Under the icon, on the lobby's backdrop: a locked button greys its icon and its caption alike.
    one.m_label = &MakeLabel(scene, "Label", &go, {0, -114, kMainOneWidth, 44});
    auto& badge = MakeNewMark(scene, "New", &go, {50, 70, 36, 36}).gameObject();
    badge.SetActive(false);
    one.m_isNew = &badge;
    auto& lock = MakeRect(scene, "Lock", &go, {0, 0, kMainOneWidth, 180});
    // White: it stands on the greyed icon of a locked button.
    one.m_lockLevel = &MakeLabel(scene, "LockLevel", &lock, {0, 0, kMainOneWidth, 44});
    one.m_lockLevel->SetColor(engine::Color::White());
    lock.SetActive(false);
    one.m_lockRoot = &lock;
    // Each button gets its own material, kept here because LockVisible puts it on and takes it off
    // again.
    one.m_grayMaterial = std::make_shared<engine::Material>(engine::Material{"GrayScale"});
    return one;
}

MainMenuSubOne& MakeSubOne(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Vector2 at, bool badge) {
    // Wide enough for the longest caption ("Attendance") in one line.
    auto& go = MakeRect(scene, name, &parent, {at.x, at.y, 158, 140});
    go.AddComponent<engine::Image>();
    auto& one = go.AddComponent<MainMenuSubOne>();
    one.m_button = &go.AddComponent<engine::Button>();
    one.m_title = &MakeLabel(scene, "Title", &go, {0, 0, 156, 136}, TextRole::Caption);
    one.m_title->SetFontSize(26);   // the least a caption is drawn at: "Attendance" fits in one line
    // Without a mark m_alert stays empty, and IsAlert then does nothing.
    if (badge) {
        auto& alert = MakeNewMark(scene, "Alert", &go, {55, 55, 36, 36}).gameObject();
        alert.SetActive(false);
        one.m_alert = &alert;
    }
    return one;
}

} // namespace

MainMenuParts BuildMainMenus(engine::Scene& scene, engine::GameObject& canvas) {
    MainMenuParts parts;

    auto& topGo = MakeRect(scene, "MainMenuSubOwnTop", &canvas, {0, 480, 1920, 120});
    auto& top = topGo.AddComponent<MainMenuSubOwnTop>();
    top.m_mover = &topGo.AddComponent<UIMover>(UIMover::Settings{UIMover::Direction::Top});
    parts.top = &top;

    auto& mainGo = MakeRect(scene, "MainMenuMainOwn", &canvas, {0, -400, kMainMenuWidth, 220});
    mainGo.AddComponent<UIFader>();
    auto& main = mainGo.AddComponent<MainMenuMainOwn>();
    // The menu belongs to the lobby itself: showing it must not stand on the back-button stack.
    main.SetUseBackButtonStack(false);
    const std::pair<engine::Ref<MainMenuMainOne>*, const char*> buttons[] = {
        {&main.m_warOne, "War"},       {&main.m_researchOne, "Research"}, {&main.m_heroOne, "Hero"},
        {&main.m_islandOne, "Island"}, {&main.m_fleetOne, "Fleet"},       {&main.m_presetOne, "Preset"},
        {&main.m_gremlinOne, "Gremlin"}, {&main.m_heroHireOne, "HeroHire"},
    };
    // Centres the row: eight buttons have seven steps between them, so x starts at -135 * 7 / 2 =
    // -472.5 and the last button lands on 472.5.
    float x = -kMainOneStep * (std::size(buttons) - 1) / 2.0f;
    for (auto [slot, name] : buttons) {
        *slot = &MakeMainOne(scene, name, mainGo, x);
        x += kMainOneStep;
    }
    mainGo.SetActive(false);
    parts.main = &main;

    auto& subGo = MakeRect(scene, "MainMenuSubOwn", &canvas, {0, 0, 1920, 1080});
    auto& leftGo = MakeRect(scene, "GroupLeft", &subGo, {-860, 60, 160, 700});
    // Above the main menu and right of the aide, who stands in the lower left (MainScene's AideRoot).
    auto& bottomGo = MakeRect(scene, "GroupBottom", &subGo, {120, -220, 700, 160});
    // Built inactive, so the menu's creation step sees its buttons.
    subGo.SetActive(false);
    auto& sub = subGo.AddComponent<MainMenuSubOwn>();
    sub.m_groupLeft = &leftGo.AddComponent<UIMover>(UIMover::Settings{UIMover::Direction::Left});
    sub.m_groupBottom = &bottomGo.AddComponent<UIMover>(UIMover::Settings{UIMover::Direction::Bottom});
    // Steps of 160 for 140 high buttons leave gaps of 20, from 270 down to -210. The last argument
    // says whether the button gets a new mark.
    sub.m_event = &MakeSubOne(scene, "Event", leftGo, {0, 270}, false);
    sub.m_notice = &MakeSubOne(scene, "Notice", leftGo, {0, 110}, true);
    sub.m_attendance = &MakeSubOne(scene, "Attendance", leftGo, {0, -50}, false);
    sub.m_googlePlay = &MakeSubOne(scene, "GooglePlay", leftGo, {0, -210}, false);
    sub.m_mission = &MakeSubOne(scene, "Mission", bottomGo, {-285, 0}, true);
    sub.m_inventory = &MakeSubOne(scene, "Inventory", bottomGo, {-115, 0}, true);
    sub.m_mail = &MakeSubOne(scene, "Mail", bottomGo, {55, 0}, true);
    sub.m_friend = &MakeSubOne(scene, "Friend", bottomGo, {225, 0}, true);
    // Below the race-war board, which holds the top right corner.
    sub.m_option = &MakeSubOne(scene, "Option", subGo, {880, 140}, false);
    // The option button hangs on the menu itself, not in a sliding group, so the slides of Show
    // and Close leave it in place. Its title is set here because the table in Start does not
    // include it.
    sub.m_option->Title(InfoTermTable::GetValue("option_option"));
    // Switched on only after the buttons are assigned: Awake reads m_googlePlay and would skip the
    // sign-in check if it were empty.
    subGo.SetActive(true);
    parts.sub = &sub;
    return parts;
}

} // namespace Norvik::Lobby
