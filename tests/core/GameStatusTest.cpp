/*
 * Checks the status bar that stays over the game's scenes: which navigation button it shows, how
 * its amounts follow the empire record, which taps it answers, and how the popup holder closes its
 * windows. The fixture builds a Game scene by hand with a bar, a holder, a controller and fake
 * windows. The tests then push changes through shared singletons such as the scene loader, the
 * back stack, the empire store and the game flow, and read the outcome from the bar's own fields
 * and from what the fakes recorded. Those singletons outlive a test, so the registry is reset
 * before and after it. Animations move with the world's clock, in frames of 0.05 seconds.
 */
#include "core/GameStatus.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameFlow.h"
#include "core/HelperColor.h"
#include "core/IBackButtonStack.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "lobby/IMyInfoAccountInfo.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "support/ShownText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Norvik;

namespace {

// A shared window as the bar and the holder see it; records what was asked of it.
class FakeWindow : public engine::Behaviour {
public:
    // Keeps the order of the requests, with "ani" added when an animation was asked for, so a test
    // can compare the whole history at once.
    std::vector<std::string> calls;
    bool shown = false;
    int resKind = 0;
    bool IsShow() const { return shown; }
    // Finishes at once: the flag changes before the callback runs, so a callback that asks IsShow
    // already sees the new state, and no frames are needed. Close works the same way.
    void Show(std::function<void()> completed, bool ani) {
        shown = true;
        calls.push_back(ani ? "show ani" : "show");
        if (completed) completed();
    }
    void Close(std::function<void()> completed, bool ani) {
        shown = false;
        calls.push_back(ani ? "close ani" : "close");
        if (completed) completed();
    }
    void SetResKind(int kind) { resKind = kind; }
};

// Stands for a window on the back stack. It takes itself off the stack when the back action
// reaches it, so one tap gives one count and leaves no entry behind.
class Handler : public engine::Behaviour, public IBackButtonStack {
public:
    int backs = 0;
    void PlayBackButton() override {
        ++backs;
        BackButtonStack::Instance()->Pop(this);
    }
};

class AccountInfo : public engine::Behaviour, public Lobby::IMyInfoAccountInfo {
public:
    int shows = 0;
    void Show() override { ++shows; }
    void Close() override {}
};

struct GameStatusTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    GameController* controller = nullptr;
    GameStatus* bar = nullptr;
    FakeWindow* purchase = nullptr;
    FakeWindow* chat = nullptr;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // A fixed screen size keeps the layout, and with it the places that taps land on, the same
        // on every machine.
        world.Service<engine::Screen>().SetSize(1000, 2000);
        // Scene kinds have to be registered before they are loaded. The Game scene gets an empty
        // builder because the fixture adds its objects itself just below.
        SceneLoader::RegisterScene(SceneKind::Game, [](engine::Scene&) {});
        for (SceneKind kind : {SceneKind::Main, SceneKind::Island})
            SceneLoader::RegisterScene(kind, [](engine::Scene& s) { s.CreateObject("root"); });
        engine::Scene* game = world.Scenes().LoadScene("Game");
        auto& canvasGo = game->CreateUIObject("Canvas");
        canvasGo.AddComponent<engine::Canvas>();
        bar = &GameStatus::Build(*game, canvasGo);
        auto& common = game->CreateObject("GameCommon").AddComponent<GameCommon>();
        // The holder and the bar are built separately and are joined here by hand.
        common.SetGameStatus(bar);
        purchase = &game->CreateObject("InstantPurchase").AddComponent<FakeWindow>();
        chat = &game->CreateObject("ChatDashboard").AddComponent<FakeWindow>();
        // The bar receives the fakes in place of real windows, so the effect of a tap can be read
        // from their fields.
        bar->SetInstantPurchase(*purchase);
        bar->SetChatDashboard(*chat);
        controller = &game->CreateObject("GameController").AddComponent<GameController>();
        world.Step();
        // Both switches are needed by the tap tests: the first for the back action, which goes
        // through the controller, the second for button clicks.
        controller->EnableBackButton();
        controller->EnableButtonClicksByForce();
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    GameStatusView& view() { return *bar->m_view.Get(); }
    // Loads additively so that the Game scene holding the bar stays alive, then makes the new
    // scene the active one, which is the kind the bar goes by.
    void Enter(SceneKind kind) {
        SceneLoader::LoadSceneAdditive(kind);
        SceneLoader::SetActive(kind);
    }
    // Fields other than gold and credit are fixed, so two records differ just in the amounts a
    // test passes in. The fixed ones give the texts "30/120" and "Lv 7" expected later.
    std::shared_ptr<Player::PlayerEmpireInfo> Empire(int gold, int credit) {
        auto info = std::make_shared<Player::PlayerEmpireInfo>();
        info->name = "Norvik";
        info->side = 1;
        info->level = 7;
        info->a_point = 30;
        info->max_ap = 120;
        info->gold = gold;
        info->mineral = 10;
        info->credit = credit;
        return info;
    }
    // Makes the bar clickable before showing it without animation; the frame at the end lets the
    // change settle before a test taps.
    void ShowBar() {
        bar->SetInteractable(true);
        bar->Show({}, false);
        world.Step();
    }
};

// The user button needs two things at once: the Main scene and a back stack count of zero or less.
// Anything else, including the time before a scene is entered, gives the back button.
TEST_F(GameStatusTest, NavigationFollowsTheSceneKindAndTheBackStackCount) {
    EXPECT_EQ(bar->GetNaviMode(), GameStatus::NaviMode::Back);
    Enter(SceneKind::Main);
    EXPECT_EQ(bar->GetNaviMode(), GameStatus::NaviMode::User);
    EXPECT_TRUE(view().m_userRoot->activeSelf());
    EXPECT_FALSE(view().m_backRoot->activeSelf());

    // A window opened on the lobby switches to the back button; closing it switches back.
    auto& window = SceneLoader::GetActive().first->CreateObject("Window").AddComponent<Handler>();
    // No frame is stepped between the push and the checks, so the bar has to follow the stack's
    // count immediately.
    BackButtonStack::Instance()->Push(&window, true);
    EXPECT_EQ(bar->m_backButtonStackCount, 1);
    EXPECT_EQ(bar->GetNaviMode(), GameStatus::NaviMode::Back);
    EXPECT_TRUE(view().m_backRoot->activeSelf());
    BackButtonStack::Instance()->Pop(&window);
    EXPECT_EQ(bar->GetNaviMode(), GameStatus::NaviMode::User);

    // Elsewhere the back button shows whatever the count.
    Enter(SceneKind::Island);
    EXPECT_EQ(bar->m_activeScene, SceneKind::Island);
    EXPECT_EQ(bar->GetNaviMode(), GameStatus::NaviMode::Back);
    struct Case { SceneKind kind; int count; GameStatus::NaviMode mode; };
    // A count of -1 is treated like an empty stack, while Fleet gets the back button even at 0.
    const Case cases[] = {{SceneKind::Main, 0, GameStatus::NaviMode::User}, {SceneKind::Main, -1, GameStatus::NaviMode::User},
                          {SceneKind::Main, 2, GameStatus::NaviMode::Back}, {SceneKind::Fleet, 0, GameStatus::NaviMode::Back}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.count);
        // Sets kind and count directly, so Fleet can be tried although no scene is registered for
        // it.
        bar->SetNaviMode(c.kind, c.count);
        EXPECT_EQ(bar->GetNaviMode(), c.mode);
    }

    // Starts as true, so a false value can come from nowhere but the event.
    bool lastVisible = true;
    auto sub = bar->EvtNavi_Visible.Subscribe([&](bool v) { lastVisible = v; });
    bar->HideNavi();
    EXPECT_FALSE(lastVisible);
    EXPECT_FALSE(bar->GetVisibleNavi());
    bar->ShowNavi();
    EXPECT_TRUE(bar->GetVisibleNavi());
}

// The empire name in the bar is the player's own text: markup in it shows as typed.
TEST_F(GameStatusTest, TheUserNameShowsMarkupAsTyped) {
    auto hostile = Empire(1000, 50);
    hostile->name = testsupport::kHostileName;
    Player::PlayerEmpire::Instance()->UpdateInfo(hostile, true);
    world.Step();
    EXPECT_EQ(testsupport::ShownText(*view().m_userName.Get()), testsupport::kHostileName);
    // Comparing characters alone would not show whether part of the name was also taken as
    // styling, so that is checked separately.
    EXPECT_FALSE(testsupport::AnyMarkupApplied(*view().m_userName.Get()));
}

// Follows one amount through a change: an idle effect is taken, it carries the signed difference,
// and when it ends the number is replaced, pulses and returns to normal size.
TEST_F(GameStatusTest, AmountsFollowTheEmpireStoreWithAChangeEffect) {
    auto* empire = Player::PlayerEmpire::Instance();
    // A record without a name leaves the bar as it was.
    auto nameless = Empire(999, 999);
    // Two spaces rather than an empty text: a name made of blanks counts as no name.
    nameless->name = "  ";
    empire->UpdateInfo(nameless, true);
    world.Step();
    EXPECT_EQ(bar->m_goldAmount->Current(), 0);

    empire->UpdateInfo(Empire(1000, 50), true);
    GameStatusAmount& gold = *bar->m_goldAmount.Get();
    EXPECT_EQ(gold.m_numberLabel->text(), "1,000");
    EXPECT_EQ(bar->m_apAmount->m_numberLabel->text(), "30/120");
    EXPECT_EQ(view().m_userName->text(), "Norvik");
    EXPECT_EQ(view().m_userLevel->text(), "Lv 7");
    EXPECT_EQ(gold.IdleEffectCount(), 3u);  // the first record shows at once, without effect

    empire->UpdateInfo(Empire(1250, 50), true);
    EXPECT_EQ(gold.IdleEffectCount(), 2u);
    GameStatusAmountEffect* effect = nullptr;
    // The loop keeps the last effect found under the amount. The text check below confirms that it
    // is the one just started.
    for (auto* e : gold.gameObject().GetComponentsInChildren<GameStatusAmountEffect>()) effect = e;
    ASSERT_NE(effect, nullptr);
    // The effect shows the difference, 1250 - 1000, with its sign. A gain and a loss use different
    // gradients, as the drop from 50 to 40 shows further down.
    EXPECT_EQ(effect->m_numberLabel->text(), "+250");
    EXPECT_EQ(effect->m_gradientTop, HelperColor::Make("#62d6ff", 1.0f));
    EXPECT_EQ(effect->m_gradientBottom, HelperColor::Make("#1e77b3", 1.0f));
    const auto dest = gold.m_numberLabel->rectTransform().anchoredPosition();
    // The effect starts 100 units lower in y than the number it belongs to.
    EXPECT_FLOAT_EQ(effect->m_numberLabel->rectTransform().anchoredPosition().y, dest.y - 100);
    EXPECT_EQ(gold.m_numberLabel->text(), "1,000");  // the number waits for the effect

    // After 0.55 seconds the effect has ended and gone back to the idle ones, but the pulse still
    // runs; another 0.35 seconds finishes that too.
    world.Advance(0.55);
    EXPECT_EQ(gold.m_numberLabel->text(), "1,250");
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(gold.IdleEffectCount(), 3u);
    EXPECT_GT(gold.m_numberLabel->transform().localScale().x, 1.0f);  // pulsing down from double size
    world.Advance(0.35);
    EXPECT_FLOAT_EQ(gold.m_numberLabel->transform().localScale().x, 1.0f);

    // Gold stays at 1250 and credit falls from 50 to 40, so the change belongs to the diamond
    // amount.
    empire->UpdateInfo(Empire(1250, 40), true);
    GameStatusAmount& diamond = *bar->m_diamondAmount.Get();
    GameStatusAmountEffect* drop = nullptr;
    for (auto* e : diamond.gameObject().GetComponentsInChildren<GameStatusAmountEffect>()) drop = e;
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->m_numberLabel->text(), "-10");
    EXPECT_EQ(drop->m_gradientTop, HelperColor::Make("#ffff68", 1.0f));

    // Rapid changes never wait: with no idle effect a new one is made.
    for (int i = 1; i <= 5; ++i) empire->UpdateInfo(Empire(1250 + i, 40), true);
    EXPECT_EQ(gold.IdleEffectCount(), 0u);
    world.Advance(0.6);
    EXPECT_EQ(gold.m_numberLabel->text(), "1,255");
    EXPECT_EQ(gold.IdleEffectCount(), 5u);
}

TEST_F(GameStatusTest, ButtonsAnswerTapsOnlyWhenTheBarIsClickable) {
    // Before the lobby makes the bar interactable, taps do nothing.
    bar->Show({}, false);
    world.Step();
    engine::testing::Tap(world, view().m_chatButton->gameObject());
    EXPECT_TRUE(chat->calls.empty());

    ShowBar();
    ASSERT_TRUE(engine::testing::Tap(world, bar->m_goldAmount->gameObject()));
    // The tapped amount decides the kind handed to the purchase window: 2 for gold here, 1 for
    // action points and 3 for mineral below.
    EXPECT_EQ(purchase->resKind, 2);
    EXPECT_TRUE(purchase->shown);
    // The chat stays shut while the quick purchase is open.
    engine::testing::Tap(world, view().m_chatButton->gameObject());
    EXPECT_TRUE(chat->calls.empty());
    // Clearing the flag is enough, since the fake answers IsShow from it.
    purchase->shown = false;

    // New chat lights the mark while the chat is shut, and opening the chat clears it.
    GameFlow::Instance().evtChatAdded.Invoke();
    EXPECT_TRUE(view().ChatAlertVisible());
    engine::testing::Tap(world, view().m_chatButton->gameObject());
    EXPECT_TRUE(chat->shown);
    EXPECT_FALSE(view().ChatAlertVisible());
    GameFlow::Instance().evtChatAdded.Invoke();  // seen while the chat is open
    EXPECT_FALSE(view().ChatAlertVisible());
    // The same button opens and closes the chat. The history then holds exactly two entries, which
    // also proves that the earlier ignored taps asked for nothing.
    engine::testing::Tap(world, view().m_chatButton->gameObject());
    EXPECT_FALSE(chat->shown);
    EXPECT_EQ(chat->calls, (std::vector<std::string>{"show ani", "close ani"}));

    // The back button is the game controller's back action: the window on top closes.
    auto& window = SceneLoader::GetActive().first->CreateObject("Window").AddComponent<Handler>();
    BackButtonStack::Instance()->Push(&window, true);
    // The handler leaves the stack during this tap. An entry left there would keep the back button
    // up on Main and hide the user button needed below.
    engine::testing::Tap(world, view().m_backButton->gameObject());
    EXPECT_EQ(window.backs, 1);

    engine::testing::Tap(world, bar->m_apAmount->gameObject());
    EXPECT_EQ(purchase->resKind, 1);
    engine::testing::Tap(world, bar->m_mineralAmount->gameObject());
    EXPECT_EQ(purchase->resKind, 3);

    // The profile opens on the lobby only.
    auto& accountInfo = SceneLoader::GetActive().first->CreateObject("AccountInfo").AddComponent<AccountInfo>();
    // The account info sits in the scene that was active before Main. Additive loading keeps that
    // scene, so the link still points to a live object when the tap comes.
    Lobby::MyInfoAccountInfoLink::Set(&accountInfo);
    Enter(SceneKind::Main);
    ASSERT_TRUE(engine::testing::Tap(world, view().m_userButton->gameObject()));
    EXPECT_EQ(accountInfo.shows, 1);

    // The title alert drives the new-title mark.
    auto& titles = Player::PlayerAlertTitle::Instance();
    // Switched on by id within category 3 but off for the whole category; the mark follows both
    // without a frame in between.
    titles.SetOn(301, 3, Player::PlayerAlertItemKind::NewComplete, true);
    EXPECT_TRUE(view().IsUserNewIcon());
    titles.SetOffCategory(3, Player::PlayerAlertItemKind::NewComplete);
    EXPECT_FALSE(view().IsUserNewIcon());

    bar->CloseAll();
    EXPECT_FALSE(bar->IsShow());
}

TEST_F(GameStatusTest, CloseAllPopupsClosesOnlyWhatIsShownAndKeepsTheReportWindow) {
    GameCommon& common = *GameCommon::Instance();
    engine::Scene* game = world.Scenes().GetSceneByName("Game");
    std::vector<FakeWindow*> windows;
    // Makes one window for each kind from 0 up to Count, so the position in the list equals the
    // enum value. The lookup further down depends on that.
    for (int i = 0; i < static_cast<int>(GameCommon::PopupKind::Count); ++i) {
        auto* w = &game->CreateObject("Popup" + std::to_string(i)).AddComponent<FakeWindow>();
        common.SetPopup(static_cast<GameCommon::PopupKind>(i), *w);
        windows.push_back(w);
    }
    common.CloseAllPopups();
    for (auto* w : windows) EXPECT_TRUE(w->calls.empty());

    // Sets the flags directly instead of calling Show, so the histories stay empty and hold just
    // the closings that follow.
    for (auto* w : windows) w->shown = true;
    common.CloseAllPopups();
    auto at = [&](GameCommon::PopupKind k) { return windows[static_cast<size_t>(k)]; };
    EXPECT_EQ(at(GameCommon::PopupKind::InstantPurchase)->calls, std::vector<std::string>{"close ani"});
    // The confirm dialog is closed without animation, unlike the two windows checked around it.
    EXPECT_EQ(at(GameCommon::PopupKind::DialogConfirm)->calls, std::vector<std::string>{"close"});
    EXPECT_EQ(at(GameCommon::PopupKind::ShareGremlinWindow)->calls, std::vector<std::string>{"close ani"});
    EXPECT_TRUE(at(GameCommon::PopupKind::UserReportWindow)->shown);
    EXPECT_EQ(common.GetDlgConfirm().Get<FakeWindow>(), at(GameCommon::PopupKind::DialogConfirm));
}

} // namespace
