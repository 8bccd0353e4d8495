/*
 * Runs the lobby's entry once for each case, with a tutorial manager whose answers the case fixes,
 * and compares the calls it received with an ordered list. The test copies the case's manager into
 * the fixture, links it, signs in and closes the windows that the entry checks open. It then waits
 * until the lobby reports its entry done before it compares. A case that starts with the tutorial
 * active must skip those checks, so there nothing is closed and the requests sent after sign-in
 * are searched as well.
 */
#include "support/StandinWorld.h"

#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"

#include "tutorial/ITutorialManager.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/routine/Routine.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Lobby;

// The tutorial manager as the lobby's gate sees it, answering from its fields and writing down what the
// gate asked of it, in order.
class GateTutorial final : public ITutorialManager {
public:
    // Only SetActive changes one of these during a run; the others keep what the case gave them,
    // so claiming a reward does not empty the pending list.
    bool active = false, rewardedAll = false, first = false, playable = false, firstPlayable = false;
    std::vector<std::vector<std::int64_t>> pending;
    std::vector<std::string> calls;

    bool IsActive() const override { return active; }
    void SetLink(TutorialLinkFromScene* link) override { calls.push_back(link ? "link" : "no link"); }
    void Clear() override {}
    bool IsRewardedAll() const override { return rewardedAll; }
    // The value is stored as well as recorded, so a later IsActive answers what the gate last set.
    void SetActive(bool value) override {
        active = value;
        calls.push_back(value ? "on" : "off");
    }
    std::vector<std::vector<std::int64_t>> GetSeqIdsWithNotReceivedRewards() const override { return pending; }
    engine::Routine DoReward(std::int64_t id) override {
        calls.push_back("reward " + std::to_string(id));
        co_await engine::NextFrame();
    }
    bool IsFirst() const override { return first; }
    bool IsPlayable() const override { return playable; }
    void PlayOnPlayable() override { calls.push_back("play playable"); }
    bool IsFirstSeqPlayable() const override { return firstPlayable; }
    // Two entries a second apart show whether the gate waits: with "welcome done" expected before
    // "play first", a gate that started the first sequence without awaiting the welcome would
    // fail.
    engine::Routine DoPlayWelcome() override {
        calls.push_back("welcome");
        co_await engine::Seconds(1);
        calls.push_back("welcome done");
    }
    void PlayFirstSeq() override { calls.push_back("play first"); }
};

// The call list is compared as a whole, so a missing, extra or swapped call fails the case.
struct GateCase {
    const char* name;
    GateTutorial tutorial;
    std::vector<std::string> calls;
};

class MainSceneTutorialGateTest : public StandinWorldTest, public ::testing::WithParamInterface<GateCase> {
protected:
    template <class T>
    T* Shown() {
        auto* found = World().FindObjectOfType<T>();
        return found && found->gameObject().activeInHierarchy() ? found : nullptr;
    }

    // Closes what the entry checks open with the sample state, each through its own button.
    void CloseEntryPopups() {
        // The board must be filled as well as visible before its close button is pressed.
        ASSERT_TRUE(Pump([&] { return Shown<NoticeWindow>() && Shown<NoticeWindow>()->IsFilled(); }));
        ASSERT_TRUE(engine::testing::Click(*Shown<NoticeWindow>()->m_closeButton.Get()));
        PassDailyHub([&] { return Shown<BattleReportPopup>() != nullptr; });
        ASSERT_TRUE(Pump([&] { return Shown<BattleReportPopup>() != nullptr; }));
        World().Step(2);
        ASSERT_TRUE(engine::testing::Click(*Shown<BattleReportPopup>()->View()->BtnClose()));
        ASSERT_TRUE(Pump([&] { return Shown<AdvertisementPopupWindow>() != nullptr; }));
        // Several advertisements can share the window, so the current index is read again on each
        // pass and the loop ends once the window is no longer active.
        while (auto* ads = Shown<AdvertisementPopupWindow>()) {
            World().Step(2);
            ASSERT_TRUE(engine::testing::Click(*ads->UseOneList()[static_cast<size_t>(ads->OneIndex())]->m_btnClose.Get()));
        }
    }

    // A member and not a local, because the manager link keeps a pointer to it while the lobby
    // runs.
    GateTutorial tutorial;
};

TEST_P(MainSceneTutorialGateTest, TheGateDecidesAfterTheChecks) {
    // The parameter is const, while the gate changes the manager and adds to its calls, so each
    // run works on a copy.
    tutorial = GetParam().tutorial;
    TutorialManagerLink::Set(&tutorial);
    // Read before sign-in, because the gate can switch the tutorial on during entry. The first-run
    // cases start inactive and record "on", yet their checks did run.
    const bool skipsChecks = tutorial.active;
    SignInToLobby();
    // Marks where the requests made after sign-in begin; the loop below looks only from this index
    // on.
    const size_t atLobby = GraphQLMethods().size();
    auto* lobby = World().FindObjectOfType<MainScene>();
    if (!skipsChecks) CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return lobby->IsEntryDone(); }));
    EXPECT_EQ(tutorial.calls, GetParam().calls);
    if (skipsChecks) {
        const auto methods = GraphQLMethods();
        for (size_t i = atLobby; i < methods.size(); ++i) EXPECT_EQ(methods[i].find("War_OffLineReport"), std::string::npos) << methods[i];
        EXPECT_EQ(Shown<NoticeWindow>(), nullptr);
    }
}

// The flags go by position: Make(false, false, true, false, true) is inactive, with rewards left,
// on a first run, with nothing playable but a playable first sequence.
GateTutorial Make(bool active, bool rewardedAll, bool first, bool playable, bool firstPlayable, std::vector<std::vector<std::int64_t>> pending = {}) {
    GateTutorial t;
    t.active = active;
    t.rewardedAll = rewardedAll;
    t.first = first;
    t.playable = playable;
    t.firstPlayable = firstPlayable;
    t.pending = std::move(pending);
    return t;
}

// The pending lists {11, 12} and {21} are claimed flat and in order, as rewards 11, 12 and 21,
// before the welcome. The case with every reward claimed also has both playable flags set and
// still expects only "off", so that answer outranks them. The last argument gives each run its
// case name, which googletest needs to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainSceneTutorialGateTest,
    ::testing::Values(GateCase{"ActiveOnEntrySkipsTheChecks", Make(true, false, false, true, false), {"on", "link", "play playable"}},
                      GateCase{"EveryRewardClaimedSwitchesOff", Make(false, true, false, true, true), {"off"}},
                      GateCase{"FirstRunClaimsRewardsThenWelcomesThenPlays", Make(false, false, true, false, true, {{11, 12}, {21}}),
                               {"on", "link", "reward 11", "reward 12", "reward 21", "welcome", "welcome done", "play first"}},
                      GateCase{"FirstRunWithoutAPlayableFirstSequenceSwitchesOff", Make(false, false, true, false, false),
                               {"on", "link", "off"}},
                      GateCase{"LaterRunWithNothingPlayableSwitchesOff", Make(false, false, false, false, false), {"on", "link", "off"}}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace boottest
