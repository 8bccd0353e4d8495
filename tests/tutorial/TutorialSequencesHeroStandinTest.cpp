// Players with one hero or gremlin sequence left, against the stand-in started with new tutorials: the
// lobby leads them through the screens' own handlers, whose calls carry the tutorial id, to the reward.
#include "TutorialPlayHelpers.h"
#include "support/StandinWorld.h"

#include "tutorial/IDialogTalk.h"
#include "tutorial/IDialogTip.h"
#include "tutorial/TutorialManager.h"

#include "core/SceneLoader.h"
#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinMakerWindows.h"
#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroDesignWindow.h"
#include "hero/HeroManageWindow.h"
#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinEquipWindow.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"
#include "gremlin/PendantEquipWindow.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerGremlin.h"
#include "hero/HeroScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "player/PlayerSelect.h"
#include "player/PlayerTutorial.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

namespace tutorialtest {
namespace {

using namespace std::chrono_literals;
using namespace Norvik;

// The overlay's talk box: writes down the voice of each line and plays it for a moment.
class RecordingTalk final : public engine::Behaviour, public IDialogTalk {
public:
    // Keeps the file names as text and in the order played. The tests compare the whole list, so
    // an extra or repeated line fails as surely as a missing one.
    std::vector<std::string> voices;
    bool playing = false;

    // Reports completion at once, so a caller waiting for the prologue isn't held up. The test of
    // `completed` is needed because calling an empty `std::function` throws.
    engine::Routine DoPlayPrologue(EmpireSideKind, std::vector<int>, std::vector<CampaignDialogueLine>, std::function<void()> completed) override {
        if (completed) completed();
        co_return;
    }
    void Close() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    // `playing` stays true across the wait, so code that polls `IsPlaying` sees a line in progress
    // and then its end. The voice is written down before the wait, so it is recorded even if the
    // box is closed while the line plays.
    engine::Routine DoPlayTutorial(EmpireSideKind, std::string, int, WordsMent ment) override {
        voices.push_back(ment.voice_file);
        playing = true;
        co_await engine::Seconds(0.2);
        playing = false;
    }
};

// The overlay's tip panel: keeps each tip it is given and where.
class RecordingTip final : public engine::Behaviour, public IDialogTip {
public:
    // Tip and position as one pair, so a test can ask for the right tip in the right place. Unlike
    // a list of bare ids it shows nothing for a tip that was set but never placed.
    std::vector<std::pair<std::int64_t, PositionKind>> shown;
    bool active = false;
    std::int64_t current = 0;

    void SetTip(std::int64_t tipId) override { current = tipId; }
    // The pair is made here and not in `SetTip`, so the tip must be set before its position.
    // `SetTip(170)` followed by `SetPosition(Middle)` adds {170, Middle}; a position that comes
    // before the first tip is dropped, and placing the same tip again adds another entry.
    void SetPosition(PositionKind kind) override {
        if (current) shown.emplace_back(current, kind);
    }
    bool IsActive() const override { return active; }
    void IsActive(bool on) override { active = on; }
};

class HeroAreaStandinTest : public boottest::StandinWorldTest {
protected:
    // The server made by the base set-up is dropped and another started on the sample world as it
    // is. Nothing is changed in that folder here; tests that need other data derive from the
    // seeded fixture below.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(standin::SampleWorldFolder(), true);
    }
    TutorialManager* Manager() { return TutorialManager::Instance(); }
    // Waits for the arrow, checks that it stands on `target` when one is given, and taps it.
    void TapArrow(const char* what, std::function<const engine::GameObject*()> target = {}) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow for " << what;
        World().Step(2);
        if (target) {
            EXPECT_TRUE(ArrowOn(arrow->m_button->gameObject(), target())) << what;
        }
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
    }
    // Signs in with the overlay's talk and tip recorded and only `open` left to play.
    void SignInWithOnlyOpen(std::vector<std::int64_t> open) {
        SignInToLobby();
        auto* manager = Manager();
        ASSERT_NE(manager, nullptr);
        talk = &manager->gameObject().AddComponent<RecordingTalk>();
        tip = &manager->gameObject().AddComponent<RecordingTip>();
        manager->SetDlgTalk(talk);
        manager->SetDlgTip(tip);
        LeaveOnlyOpen(open);
    }
    // Looks through the whole history, so a tip counts even if another has replaced it since. Both
    // id and position must match: 171 shown in the middle doesn't satisfy a question for 171 on
    // the floor.
    bool Shown(std::int64_t tipId, IDialogTip::PositionKind kind) const {
        return std::find(tip->shown.begin(), tip->shown.end(), std::make_pair(tipId, kind)) != tip->shown.end();
    }
    // Looks only at the latest call of `method`, and an argument must match in full: "HeroID=12"
    // is not found in "HeroID=123". A method that was not called carries nothing.
    bool Carries(const std::string& method, const std::string& argument) const {
        const auto args = server->Service().LastArguments(method);
        return std::find(args.begin(), args.end(), argument) != args.end();
    }
    // Null until `SignInWithOnlyOpen` has run; the manager's game object owns what they point to.
    RecordingTalk* talk = nullptr;
    RecordingTip* tip = nullptr;

    static std::string Status(int id) {
        auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }
};

// Plays 1121 from the lobby to its reward. The upgrade has to go out as the tutorial's own call,
// with the id and the hero the player tapped, and the ordinary upgrade must not be sent beside it.
TEST_F(HeroAreaStandinTest, TheHeroScreenUpgradesAnAbilityWithTheTutorialId) {
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1121}));
    auto* manager = Manager();
    // The number before anything is granted. The sequence must add exactly one before the popup
    // opens, so a player who holds none can still do the upgrade.
    const int upgradeItems = Player::PlayerInventory::Instance().GetNumberById(301);

    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Train a hero");
    EXPECT_TRUE(TutorialManager::IsActiveId(1121));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's hero button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701610"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Hero) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the third hero of the roster"));
    auto* scene = World().FindObjectOfType<Hero::HeroScene>();
    ASSERT_NE(scene, nullptr);
    // Indexes start at zero, so 2 is the third hero. Comparing its uid with the selected hero
    // proves that the arrow stood on that cell and that the tap reached it.
    auto* third = scene->GetDashBoard()->GetAll()->GetOneByIndex(2);
    ASSERT_NE(third, nullptr);
    const auto selected = Player::PlayerSelect::Instance().Hero.Value();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->uid, third->Info()->uid) << "the tap selected the cell the arrow pointed at";
    // The number is kept, not the selection, because the request further down must name the hero
    // who was chosen at this point.
    const auto heroUid = selected->uid;

    ASSERT_TRUE(Pump([&] { return tip->active; }, 5s));
    ASSERT_FALSE(tip->shown.empty());
    EXPECT_EQ(tip->shown.back(), std::make_pair(std::int64_t{170}, IDialogTip::PositionKind::Middle));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the ability upgrade area"));
    EXPECT_EQ(Player::PlayerInventory::Instance().GetNumberById(301), upgradeItems + 1) << "one upgrade item granted before the popup";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the upgrade popup's OK"));

    // Both letters are accepted because the status can move on from "C" to "R" between two looks;
    // waiting for "C" alone could miss it.
    ASSERT_TRUE(Pump([&] { return Status(1121) == "C" || Status(1121) == "R"; }, 10s));
    const auto args = server->Service().LastArguments("Tutorial_Hero_Ability_Upgrade");
    EXPECT_NE(std::find(args.begin(), args.end(), "TutorialID=1121"), args.end()) << "the tutorial variant of the upgrade";
    EXPECT_NE(std::find(args.begin(), args.end(), "HeroID=" + std::to_string(heroUid)), args.end());
    EXPECT_EQ(CountMethod("mutation Hero_Ability_Upgrade 100"), 0) << "not the ordinary upgrade";

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1121";
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Train a hero complete");
    EXPECT_EQ(Status(1121), "R");
    EXPECT_NE(std::find(tip->shown.begin(), tip->shown.end(), std::make_pair(std::int64_t{216}, IDialogTip::PositionKind::Middle)), tip->shown.end());
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button again"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Hero); }, 20s));
    // Nothing else is open for this player: the lobby ends the tutorial and the game is theirs.
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(TutorialManager::IsActiveId(1121));
}

// The sample player has an egg incubating: the lobby offers the hatching, not the making.
TEST_F(HeroAreaStandinTest, AnIncubatingEggIsHatchedAtOnceThroughTheMaker) {
    // Both gremlin tutorials are open, yet the making must not be offered, because an egg is
    // already incubating. The toast tells which of the two was chosen.
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1131, 1132}));
    auto* manager = Manager();
    auto* empire = Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());

    CloseEntryPopups();
    // Read before the sequence starts, as a plain number. The quick hatch needs credit that the
    // sequence grants, so the check further down expects exactly 100 more.
    const int credit = empire->GetInfo()->credit;
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Hatch a gremlin");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's gremlin button"));
    EXPECT_TRUE(talk->voices.empty()) << "the hatching has no talk";
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Gremlin) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the incubating egg of the roster"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the confirmation's OK"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::GremlinMaker) && !SceneLoader::IsLoaded(SceneKind::Gremlin); }, 20s));
    ASSERT_TRUE(Pump([&] { return manager->GetButtonArrow()->IsActive(); }, 10s));
    // Asks the server, not the client's store: the tutorial has to be started there before the
    // player is shown the button.
    EXPECT_EQ(server->Service().Tutorials().StatusOf(empire->GetInfo()->uid, 1132), "S") << "started before the arrow";
    EXPECT_EQ(empire->GetInfo()->credit, credit + 100) << "the quick hatch's credit is granted before its arrow";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the quick hatch"));
    ASSERT_TRUE(Pump([&] { return Status(1132) == "C" || Status(1132) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Tutorial_Gremlin_Born", "TutorialID=1132"));
    EXPECT_EQ(CountMethod("mutation Gremlin_Born 100"), 0) << "not the ordinary hatch";
    // The maker shows the newborn until the player touches the screen.
    auto* maker = World().FindObjectOfType<Gremlin::GremlinMakerScene>();
    ASSERT_NE(maker, nullptr);
    // Waits until the maker accepts a touch as its close; a tap sent earlier, while the newborn is
    // still being brought in, would not close it. There is no arrow for this step, so a bare point
    // on the screen is tapped.
    ASSERT_TRUE(Pump([&] { return maker->IsCloseAnyTouch(); }, 10s));
    engine::testing::TapAt(World(), {100, 100});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Gremlin); }, 20s));

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1132";
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Hatch a gremlin complete");
    EXPECT_TRUE(Shown(192, IDialogTip::PositionKind::Middle));
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(TutorialManager::IsActiveId(1132));
}

TEST_F(HeroAreaStandinTest, AHeroTakesAGremlinInTheSlotOfTheFirstGremlinsType) {
    // The type of the player's first gremlin decides which slot the arrow points at, and the
    // choice must then list that type only. The assignment is the ordinary call, so the tutorial
    // has to be ended by a call of its own.
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1133}));
    auto* manager = Manager();
    const auto first = Player::PlayerGremlin::Instance().GetInfoOrNullByIndex(0);
    ASSERT_TRUE(first);

    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Gremlin partner");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's hero button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701615"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Hero) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the second hero of the roster"));
    auto* scene = World().FindObjectOfType<Hero::HeroScene>();
    ASSERT_NE(scene, nullptr);
    auto* second = scene->GetDashBoard()->GetAll()->GetOneByIndex(1);
    ASSERT_TRUE(second && second->Info());
    const auto selected = Player::PlayerSelect::Instance().Hero.Value();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->uid, second->Info()->uid);
    EXPECT_TRUE(Pump([&] { return Shown(171, IDialogTip::PositionKind::Floor); }, 5s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the gremlin slot"));
    auto* design = dynamic_cast<Hero::HeroDesignWindow*>(scene->GetManage()->GetDesign());
    ASSERT_NE(design, nullptr);
    auto* popup = dynamic_cast<Gremlin::GremlinEquipWindow*>(design->GetGremlinEquip());
    // The window is fetched again on each look, because it may not exist when the slot has just
    // been tapped. The same variable is then used for the cells below.
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<Gremlin::GremlinEquipWindow*>(design->GetGremlinEquip());
        return popup != nullptr && popup->gameObject().activeInHierarchy();
    }, 5s));
    const auto cells = popup->GetOneArray(false);
    ASSERT_FALSE(cells.empty());
    for (auto* cell : cells)
        if (cell->Info()) {
            EXPECT_EQ(cell->Info()->type, first->type) << "the choice of the slot of the first gremlin's type";
        }
    // The uid is taken before the taps, so that the request can be compared with the gremlin that
    // stood first when the choice opened.
    const auto chosen = cells.front()->Info()->uid;
    ASSERT_NO_FATAL_FAILURE(TapArrow("the first gremlin of the choice"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the choice's deploy button"));
    ASSERT_TRUE(Pump([&] { return Status(1133) == "C" || Status(1133) == "R"; }, 10s)) << "ended explicitly";
    EXPECT_TRUE(Carries("Gremlin_AssignToHero", "GremlinID=" + std::to_string(chosen))) << "the ordinary assignment";
    EXPECT_TRUE(Carries("Gremlin_AssignToHero", "HeroID=" + std::to_string(selected->uid)));
    // The assignment carries no tutorial id here, so exactly one ending call must have been sent:
    // none would leave 1133 open, and two would end it twice.
    EXPECT_EQ(CountMethod("mutation Tutorial_End 100"), 1);

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1133";
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Gremlin partner complete");
    EXPECT_TRUE(Shown(172, IDialogTip::PositionKind::Middle));
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Hero)) << "it ends where it stands";
}

// The ticket's own scouting call carries the tutorial id, so no separate ending call is looked
// for. After the scouting the cards must still be opened and closed before the reward comes.
TEST_F(HeroAreaStandinTest, AHeroIsRecruitedWithAnAdvancedTicketCarryingTheTutorialId) {
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1031}));
    auto* manager = Manager();
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Hire a hero");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's recruit button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701607"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::HeroRecruit) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the advanced ticket tab"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the advanced single ticket"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the confirmation's OK"));
    ASSERT_TRUE(Pump([&] { return Status(1031) == "C" || Status(1031) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Hero_Scout", "Tutorial=1031"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the first card"));
    // The opened card is closed through a button that covers the whole screen and not through the
    // arrow, so it is waited for and tapped on its own.
    auto* full = manager->GetButtonFullScreen();
    ASSERT_TRUE(Pump([&] { return full->IsActive(); }, 10s)) << "the full-screen tap that closes the opened card";
    World().Step(2);
    ASSERT_TRUE(engine::testing::Tap(World(), full->m_button->gameObject()));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the complete button"));
    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1031";
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Hire a hero complete");
    EXPECT_TRUE(Shown(151, IDialogTip::PositionKind::Middle));
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::HeroRecruit)) << "it ends where it stands";
}

// The sample world with the test's own replies over it.
class SeededHeroAreaTest : public HeroAreaStandinTest {
protected:
    // Calls the set-up two levels up on purpose: that of `HeroAreaStandinTest` would start a
    // server on the unchanged sample world. `Replies()` can be asked here because the object is
    // fully built by now; in a constructor the call would not reach the derived class.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(SeedWorld(standin::SampleWorldFolder(), m_dir / "world", Replies()), true);
    }
    // Gives the replies that take the place of the sample's, keyed by the name of the reply. What
    // isn't named keeps the sample's content.
    virtual boost::json::object Replies() const = 0;
    // Waits for the dialog, checks that the client already counts the tutorial as rewarded while
    // the dialog is open, and closes it with OK. The sequence goes on after that click, so
    // anything that must be read before the next step has to be read earlier.
    void ClaimReward(std::int64_t id, const char* subtitle) {
        SCOPED_TRACE(id);
        auto* reward = Manager()->GetDlgReward();
        ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial " << id;
        EXPECT_EQ(reward->GetSubTitleLabel()->text(), subtitle);
        EXPECT_EQ(Status(id), "R");
        World().Step(5);
        ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    }
    // The server's side of the status, next to `Status`, which reads the client's store. It needs
    // a signed-in empire for the uid; without one it returns a text that matches no status, so the
    // comparison fails instead of using a null.
    std::string ServerStatus(int id) const {
        const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
        return empire ? server->Service().Tutorials().StatusOf(empire->uid, id) : "no empire";
    }
    // Takes the sample's reply and changes the level alone, so the rest of the empire stays as the
    // other tests know it. The sample itself isn't touched, since the value is the test's own
    // copy.
    static boost::json::value EmpireAtLevel(int level) {
        auto empire = SampleMember(standin::SampleWorldFolder(), "EmpireInfo");
        empire.as_object()["empire"].as_object()["level"] = level;
        return empire;
    }
};

// No egg incubating, and one of each of the three ingredients the tutorial hands out on the server.
class GremlinMakingTest : public SeededHeroAreaTest {
protected:
    static constexpr int kIngredients[] = {1011, 1211, 1411};
    // Removes the gremlins with status "I" so that no egg is incubating and the lobby offers the
    // making. Then it adds an entry of one piece for each ingredient, so the inventory holds them
    // from the start and the grant shows as a change in number. Both replies are returned whole,
    // with the other gremlins and items kept.
    boost::json::object Replies() const override {
        auto gremlins = SampleMember(standin::SampleWorldFolder(), "GremlinInfoList");
        auto& list = gremlins.as_object()["gremlin"].as_array();
        list.erase(std::remove_if(list.begin(), list.end(), [](const boost::json::value& g) { return g.at("status") == "I"; }), list.end());
        auto items = SampleMember(standin::SampleWorldFolder(), "InventoryItemList");
        for (int id : kIngredients)
            items.as_object()["item"].as_array().push_back(boost::json::object{{"item_id", id}, {"item_cnt", 1}, {"updatedAt", "2026-12-01T00:00:00"}});
        return {{"GremlinInfoList", gremlins}, {"InventoryItemList", items}};
    }
};

// Plays both gremlin tutorials in one go: the egg is made from three granted ingredients, its
// reward is claimed in the maker, and the same egg is hatched at once. Afterwards the touch
// blocker must be off and the lobby must take taps again.
TEST_F(GremlinMakingTest, AnEggIsMadeFromThreeIngredientsAndHatchedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1131, 1132}));
    auto* manager = Manager();
    auto& inventory = Player::PlayerInventory::Instance();
    auto* empire = Player::PlayerEmpire::Instance();
    ASSERT_FALSE(Player::PlayerGremlin::Instance().FindIncubatingStatus()) << "the seeded roster has no egg";
    // Counts in the order of `kIngredients`, so index i of one belongs to index i of the other.
    // Comparing with the number before plus one keeps the check right even when the sample already
    // has some.
    std::vector<int> before;
    for (int id : kIngredients) before.push_back(inventory.GetNumberById(id));

    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Make a gremlin");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's gremlin button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701614"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Gremlin) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* gremlinScene = World().FindObjectOfType<Gremlin::GremlinScene>();
    ASSERT_NE(gremlinScene, nullptr);
    // The target is looked up when the arrow stands, not when this line begins, because the
    // roster's view may still be filling.
    ASSERT_NO_FATAL_FAILURE(TapArrow("the roster's incubator button", [&] {
        return &gremlinScene->GetDashBoard()->GetGremlinAll()->GetView()->m_incubatorButton->gameObject();
    }));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::GremlinMaker) && !SceneLoader::IsLoaded(SceneKind::Gremlin); }, 20s));
    ASSERT_TRUE(Pump([&] { return manager->GetButtonArrow()->IsActive(); }, 10s));
    EXPECT_EQ(ServerStatus(1131), "S") << "started before the first ingredient";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(inventory.GetNumberById(kIngredients[i]), before[i] + 1) << kIngredients[i] << " granted";

    auto* maker = World().FindObjectOfType<Gremlin::GremlinMakerScene>();
    ASSERT_NE(maker, nullptr);
    auto* design = maker->GetDesign();
    // In the order in which the sequence asks for them. The arrow is checked against each slot, so
    // a changed order fails at the slot in question.
    const std::pair<const char*, Gremlin::GremlinMakerDesignOne*> parts[] = {
        {"egg", design->GetPartEgg()}, {"tonic", design->GetPartTonic()}, {"tube", design->GetPartTube()}};
    // Lives outside the loop and is captured by reference, so the functions that name the targets
    // use the window found for the current part and not the one from the round before.
    auto* popup = design->GetPartsEquip();
    for (const auto& [part, slot] : parts) {
        SCOPED_TRACE(part);
        // `slot = slot` makes a real variable out of the structured binding, which a lambda could
        // not capture directly before C++20.
        ASSERT_NO_FATAL_FAILURE(TapArrow("the ingredient slot", [slot = slot] { return &slot->gameObject(); }));
        // Waits for the cells as well as for the window: `front()` on an empty list is undefined,
        // and the choice may be open before it is filled.
        ASSERT_TRUE(Pump([&] {
            popup = design->GetPartsEquip();
            return popup && popup->gameObject().activeInHierarchy() && !popup->GetOneArray(false).empty();
        }, 5s)) << "the ingredient choice opens";
        ASSERT_NO_FATAL_FAILURE(TapArrow("the first ingredient of the choice", [&] { return &popup->GetOneArray(false).front()->gameObject(); }));
        ASSERT_NO_FATAL_FAILURE(TapArrow("the choice's deploy button", [&] { return &popup->GetView()->m_btnDeployOne->gameObject(); }));
    }
    ASSERT_NO_FATAL_FAILURE(TapArrow("the start button", [&] { return &maker->GetInfo()->GetView()->BtnStartOne()->Background(); }));
    ASSERT_TRUE(Pump([&] { return Status(1131) == "C" || Status(1131) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Gremlin_Incubation", "Tutorial=1131"));
    // Keeps the egg that has just been made. Its uid is compared with the hatching call later,
    // which proves that this egg is hatched and not another.
    Player::PlayerGremlin::InfoPtr egg;
    ASSERT_TRUE(Player::PlayerGremlin::Instance().FindInfoByStatus("I", egg) && egg) << "the egg incubates";
    // Claimed in the maker: once 1132 is claimed, no lobby visit would claim 1131 any more.
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1131, "Make a gremlin complete"));

    // Read again after the first reward has been claimed, right before the hatching, so the
    // difference of 100 belongs to the quick hatch alone.
    const int credit = empire->GetInfo()->credit;
    // Waits for both signs together. The arrow alone could be seen before the server has the
    // second tutorial as started.
    ASSERT_TRUE(Pump([&] { return ServerStatus(1132) == "S" && manager->GetButtonArrow()->IsActive(); }, 10s)) << "the hatching starts at once";
    EXPECT_EQ(empire->GetInfo()->credit, credit + 100) << "the quick hatch's credit is granted before its arrow";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the quick hatch", [&] { return &design->GetView()->BtnQuickOne()->Background(); }));
    ASSERT_TRUE(Pump([&] { return Status(1132) == "C" || Status(1132) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Tutorial_Gremlin_Born", "TutorialID=1132"));
    EXPECT_TRUE(Carries("Tutorial_Gremlin_Born", "GremlinID=" + std::to_string(egg->uid)));
    EXPECT_EQ(CountMethod("mutation Gremlin_Born 100"), 0) << "not the ordinary hatch";
    ASSERT_TRUE(Pump([&] { return maker->IsCloseAnyTouch(); }, 10s));
    engine::testing::TapAt(World(), {100, 100});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Gremlin); }, 20s));
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1132, "Hatch a gremlin complete"));
    EXPECT_TRUE(Shown(192, IDialogTip::PositionKind::Middle));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(Player::PlayerGremlin::Instance().FindIncubatingStatus()) << "the egg has hatched";
    // One claim for 1131 and one for 1132; a higher number would mean that a reward was asked for
    // twice.
    EXPECT_EQ(CountMethod("mutation Tutorial_GetReward 100"), 2);
    EXPECT_FALSE(manager->GetTouchblock()->activeInHierarchy());
    EXPECT_TRUE(Pump([&] { return LobbyActive(); }, 10s)) << "the lobby takes the player's taps";
}

// A commander of level 20 whose gremlins can wear the free pendants.
class PendantTest : public SeededHeroAreaTest {
protected:
    // Only the empire's reply is replaced. The sample's gremlins and pendants stay, and level 20
    // is what allows the pendants to be worn.
    boost::json::object Replies() const override { return {{"EmpireInfo", EmpireAtLevel(20)}}; }
};

// The gremlin isn't fixed by its place in the roster: the test asks the roster which cell can wear
// a pendant and expects the arrow on that one. The pendant that is offered first must fit the
// gremlin's type, and the call must carry both the tutorial id and this gremlin.
TEST_F(PendantTest, AGremlinIsGivenAFreePendantOfItsType) {
    ASSERT_NO_FATAL_FAILURE(SignInWithOnlyOpen({1311}));
    auto* manager = Manager();
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Pendants");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's gremlin button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701617"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Gremlin) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* scene = World().FindObjectOfType<Gremlin::GremlinScene>();
    ASSERT_NE(scene, nullptr);
    Gremlin::GremlinAllOne* wearer = nullptr;
    // The roster gives null while no cell qualifies, and a cell may be there before its data, so
    // both are waited for before the uid is read.
    ASSERT_TRUE(Pump([&] {
        wearer = scene->GetDashBoard()->GetGremlinAll()->GetOneOrNullByCanEquip();
        return wearer && wearer->Info();
    }, 5s)) << "a gremlin that can wear a pendant";
    const auto gremlinUid = wearer->Info()->uid;
    ASSERT_NO_FATAL_FAILURE(TapArrow("the gremlin that can wear a pendant", [&] { return &wearer->GetView()->m_button->gameObject(); }));
    const auto selected = Player::PlayerSelect::Instance().Gremlin.Value();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->uid, gremlinUid) << "the tap selected the cell the arrow pointed at";
    EXPECT_TRUE(Pump([&] { return Shown(176, IDialogTip::PositionKind::Top); }, 5s));
    auto* design = scene->GetManage()->GetDesignPanel();
    ASSERT_NE(design, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapArrow("the pendant slot", [&] { return &design->GetPendantOne()->m_button->gameObject(); }));
    Gremlin::PendantEquipWindow* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<Gremlin::PendantEquipWindow*>(design->GetPendantEquip());
        return popup && popup->gameObject().activeInHierarchy() && !popup->GetOneArray(false).empty();
    }, 5s));
    // The pendant's data is held here, not its cell, because the choice closes after the deploy
    // and the uid is still needed for the check in the store.
    const auto first = popup->GetOneArray(false).front()->Info();
    ASSERT_TRUE(first);
    // Gremlins and pendants number their types separately, so the gremlin's type is translated
    // before the two are compared.
    EXPECT_EQ(first->main_type, Player::PlayerPendantUtil::GremlinTypeToPedantType(selected->option_type1)) << "a pendant of the gremlin's type";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the first pendant of the choice", [&] { return &popup->GetOneArray(false).front()->gameObject(); }));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the choice's deploy button", [&] { return &popup->GetView()->m_btnDeployOne->gameObject(); }));
    ASSERT_TRUE(Pump([&] { return Status(1311) == "C" || Status(1311) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Pendant_AssignToGremlin", "Tutorial=1311"));
    EXPECT_TRUE(Carries("Pendant_AssignToGremlin", "GremlinID=" + std::to_string(gremlinUid)));
    EXPECT_TRUE(Pump([&] {
        // The store is looked at over several steps because it may take in the change a little
        // after the tutorial's status.
        const auto worn = Player::PlayerPendant::Instance().GetInfoByAssignId(gremlinUid);
        return worn && worn->uid == first->uid;
    }, 5s)) << "the gremlin wears the pendant in the store";
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1311, "Pendants complete"));
    EXPECT_TRUE(Shown(177, IDialogTip::PositionKind::Middle));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Gremlin)) << "it ends where it stands";
    EXPECT_FALSE(manager->GetTouchblock()->activeInHierarchy());
    // The gremlin screen takes the player's own taps again: the pendant slot opens its choice.
    ASSERT_TRUE(Pump([&] { return !popup->gameObject().activeInHierarchy(); }, 5s)) << "the choice closed after the deploy";
    World().Step(2);
    ASSERT_TRUE(engine::testing::Tap(World(), design->GetPendantOne()->m_button->gameObject())) << "a tap reaches the pendant slot";
    EXPECT_TRUE(Pump([&] {
        auto* again = design->GetPendantEquip();
        return again && again->gameObject().activeInHierarchy();
    }, 5s));
}

} // namespace
} // namespace tutorialtest
