/*
 * Checks how the holder keeps at most one figure under its root while requests overlap, fail or
 * are given up. The fixture places a view with a holder in the headless world and hands a spinner
 * to GameCommon. Each test asks for ids through Show, lets the world run until loading and spinner
 * are over, then compares the figure standing, the callbacks recorded in `shown` and what lies in
 * the pool. A figure is either out under the root or idle in the pool, and the tests check both
 * sides.
 */
#include "hero/HeroSingleHolder.h"

#include "HeroSingleFixture.h"

#include "core/GameCommon.h"
#include "ui/WaitingSingle.h"

#include <functional>
#include <vector>

namespace herofiguretest {
namespace {

using Norvik::Hero::HeroSingleHolder;

// The holder is given only its root; the spinner reaches it by way of GameCommon, so both must be
// set up before the first Show.
struct HeroSingleHolderTest : HeroSingleTest {
    void SetUp() override {
        // Comes first because the scene, the canvas and the pool used below are made there.
        HeroSingleTest::SetUp();
        auto& common = scene->CreateObject("GameCommon").AddComponent<Norvik::GameCommon>();
        waiting = &Norvik::WaitingSingle::Create(*canvas);
        common.SetWaiting(waiting);
        auto& view = scene->CreateUIObject("View", canvas);
        root = &scene->CreateUIObject("HeroRoot", &view);
        holder = &view.AddComponent<HeroSingleHolder>();
        holder->SetRoot(&root->transform());
        world.Step();
    }

    // Shows `id`, recording what arrives.
    void Show(int id) {
        // A null figure is recorded as 0, so "answered without a figure" differs from "not
        // answered", which adds nothing.
        holder->Show(id, [this](HeroSingle* figure) { shown.push_back(figure ? figure->GetId() : 0); });
    }
    // Waits for both ends, as the spinner may stay up after loading is over. False means the limit
    // ran out, so callers assert it.
    bool Settle() { return world.RunUntil([&] { return !holder->IsLoading() && !waiting->IsShown(); }, 120); }

    Norvik::WaitingSingle* waiting = nullptr;
    engine::GameObject* root = nullptr;
    HeroSingleHolder* holder = nullptr;
    std::vector<int> shown;
};

TEST_F(HeroSingleHolderTest, TheIdAskedForLastWinsAndAFigureArrivingLateGoesBackToThePool) {
    Show(1011);
    EXPECT_TRUE(waiting->IsShown()) << "the spinner shows while the figure loads";
    Show(701);
    ASSERT_TRUE(Settle());
    // The callback of the overtaken request for 1011 never runs, not even with null.
    EXPECT_EQ(shown, std::vector<int>{701}) << "only the figure still wanted is placed";
    auto* figure = holder->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetId(), 701);
    EXPECT_EQ(figure->gameObject().parent(), root);
    EXPECT_TRUE(figure->gameObject().activeInHierarchy());
    // ExitsId is true while a figure of that id lies idle in the pool and false while it is out.
    EXPECT_TRUE(pool->ExitsId(1011)) << "the figure that came late waits in the pool";
    EXPECT_EQ(root->transform().childCount(), 1u);

    // The same id keeps its figure; another id sends it back first.
    Show(701);
    EXPECT_EQ(holder->Figure(), figure);
    // The callback does not run again for a figure that already stands.
    EXPECT_EQ(shown.size(), 1u);
    figure->gameObject().SetActive(false);
    Show(701);
    EXPECT_TRUE(figure->gameObject().activeSelf()) << "an inactive figure of the same id is activated";

    // An idle figure from the pool stands at once, without the spinner.
    Show(1011);
    EXPECT_FALSE(waiting->IsShown());
    EXPECT_TRUE(pool->ExitsId(701));
    EXPECT_EQ(shown, (std::vector<int>{701, 1011}));
    ASSERT_NE(holder->Figure(), nullptr);
    EXPECT_EQ(holder->Figure()->GetId(), 1011);
    EXPECT_FALSE(pool->ExitsId(1011));

    holder->Show(0);
    EXPECT_EQ(holder->Figure(), nullptr);
    EXPECT_TRUE(pool->ExitsId(1011));
}

TEST_F(HeroSingleHolderTest, AnImageThePoolDoesNotKnowShowsNoFigureAndNoSpinner) {
    Show(1011);
    ASSERT_TRUE(Settle());
    Show(4242);
    EXPECT_FALSE(waiting->IsShown());
    EXPECT_FALSE(holder->IsLoading());
    EXPECT_EQ(holder->Figure(), nullptr);
    // The unknown id is answered within the call, with null, and the earlier figure has already
    // left.
    EXPECT_EQ(shown, (std::vector<int>{1011, 0}));
    EXPECT_TRUE(pool->ExitsId(1011)) << "the figure shown before went back";
    EXPECT_EQ(root->transform().childCount(), 0u);

    // A descriptor that does not read: the spinner comes and goes, and no figure stands.
    Show(1099);
    // 1099 is in the catalogue, so it has to be loaded before it can fail; 4242 is refused without
    // loading.
    EXPECT_TRUE(waiting->IsShown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(holder->Figure(), nullptr);
    EXPECT_EQ(shown, (std::vector<int>{1011, 0, 0}));
}

// The spinner blocks every touch: choosing a hero without a figure while another figure loads takes it
// down, whichever way the figure is given up.
TEST_F(HeroSingleHolderTest, GivingUpAFigureWhileItLoadsTakesTheSpinnerDown) {
    struct Case {
        const char* name;
        int loading;  // a figure not yet in the pool, so it loads with the spinner
        std::function<void(HeroSingleHolderTest&)> giveUp;
    };
    const std::vector<Case> cases = {
        {"an image the pool does not know", 1011, [](HeroSingleHolderTest& t) { t.Show(4242); }},
        {"no image", 1021, [](HeroSingleHolderTest& t) { t.holder->Show(0); }},
        {"released", 701, [](HeroSingleHolderTest& t) { t.holder->Release(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses an id of its own: after its round a figure rests in the pool and would
        // stand at once, without the spinner.
        ASSERT_FALSE(pool->ExitsId(c.loading));
        Show(c.loading);
        ASSERT_TRUE(waiting->IsShown());
        c.giveUp(*this);
        ASSERT_TRUE(world.RunUntil([&] { return !holder->IsLoading(); }, 120));
        EXPECT_TRUE(world.RunUntil([&] { return !waiting->IsShown(); }, 120)) << "the spinner is still up";
        EXPECT_EQ(holder->Figure(), nullptr);
        EXPECT_EQ(root->transform().childCount(), 0u);
        EXPECT_TRUE(pool->ExitsId(c.loading)) << "the figure that came late waits in the pool";
    }
}

TEST_F(HeroSingleHolderTest, AFigureArrivingAfterItsViewWentAwayGoesBackToThePool) {
    Show(1011);
    // The holder dies with its view, so Settle, which reads it, cannot be used from here on. The
    // recording callback belongs to the fixture, which is still alive.
    engine::DestroyImmediate(&holder->gameObject());
    ASSERT_TRUE(world.RunUntil([&] { return pool->ExitsId(1011); }, 60));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(world.RunUntil([&] { return !waiting->IsShown(); }, 120)) << "the spinner went with the view";
}

} // namespace
} // namespace herofiguretest
