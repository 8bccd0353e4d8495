/*
 * Runs the window that shows a governor's experience gain, from the data set on it to the OK or
 * Back that closes it. A small content pack is written to disk and its hero atlas loaded before
 * the window is created, so portraits resolve as real sprites. The portrait is found through
 * shared state: the selected island, then the hero assigned to it, then the atlas. Other tests
 * follow the order of closing and callback through the back-button stack, and the removal of
 * listeners on destruction.
 */
#include "player/RewardHeroExpWindow.h"

#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSelect.h"

#include "../ui/UiBaseFixture.h"
#include "core/HelperCoroutine.h"
#include "core/ResourceAtlas.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <random>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// The UI base world with a content pack whose hero atlas holds one portrait (64x48), and a governed
// island 5001 beside an island 5002 without a governor.
struct RewardHeroExpWindowTest : uibasetest::UiBaseFixture {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("norvik-heroexp-" + std::to_string(std::random_device{}()));
    RewardHeroExpWindow* window = nullptr;

    void SetUp() override {
        // The sprite name must match what img_idx 301015 below turns into: 301, 01 and 5, joined
        // as hero_301_01_5.
        Write("atlas/hero.json", R"({"sprites": [{"name": "hero_301_01_5", "width": 64, "height": 48}]})");
        Write("catalog.json", R"({"assets": [{"address": "atlas/hero", "file": "atlas/hero.json", "kind": "atlas"}]})");
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure({root, root / "cache", "", {}}));
        // Preloading is a coroutine that advances with the world's frames; the limit of 200 makes
        // a load that hangs fail here instead of blocking the run.
        auto run = HelperCoroutine::Start(ResourceAtlas::Instance()->DoPreload([](float) {}));
        ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 200));

        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 7;
        hero->img_idx = 301015;
        hero->status = "I";
        // Assigning the hero to island 5001 is what makes him its governor.
        hero->assign_id = 5001;
        PlayerHero::Instance().AddInfo(hero);
        window = &RewardHeroExpWindow::Create(*canvasObject);
        world.Step();
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    void SelectIsland(std::int64_t uid) {
        // Uid 0 stands for no selection, which the store holds as a null island.
        if (uid == 0) {
            PlayerSelect::Instance().Island.SetValue(nullptr);
            return;
        }
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        PlayerSelect::Instance().Island.SetValue(island);
    }
    static PlayerIsland::Inspect Gain(int exp) {
        PlayerIsland::Inspect inspect;
        inspect.hero_get_exp = exp;
        return inspect;
    }
    engine::GameObject& OkButton() { return window->View()->OkButton()->gameObject(); }
};

} // namespace

TEST_F(RewardHeroExpWindowTest, ShowsTheGainAndTheGovernorsPortrait) {
    struct Case {
        const char* name;
        std::int64_t island;
        int gain;
        const char* text;
        bool portrait;
    };
    // The cases share one window and their order matters: the governed island comes first, so the
    // next two also prove that a portrait already shown is switched off again.
    const Case cases[] = {
        {"governed island", 5001, 120, "+120", true},
        {"island without a governor", 5002, 35, "+35", false},
        {"no island selected", 0, 0, "+0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectIsland(c.island);
        window->SetData(Gain(c.gain));
        window->Show();
        world.Step(3);
        auto* view = window->View();
        EXPECT_EQ(view->Desc()->text(), c.text);
        EXPECT_EQ(view->Thumbnail()->enabled(), c.portrait);
        if (c.portrait) {
            ASSERT_NE(view->Thumbnail()->sprite(), nullptr);
            EXPECT_EQ(view->Thumbnail()->sprite()->name, "hero_301_01_5");
            // The image takes the sprite's own 64 by 48, so a portrait is not stretched to the
            // size laid out for it.
            EXPECT_FLOAT_EQ(view->Thumbnail()->gameObject().rectTransform()->sizeDelta.x, 64);
            EXPECT_FLOAT_EQ(view->Thumbnail()->gameObject().rectTransform()->sizeDelta.y, 48);
        }
        // Show was given no callback here, so OK has nothing to call and must still close, which
        // also readies the window for the next case.
        ASSERT_TRUE(engine::testing::Tap(world, OkButton()));
        world.Step();
        EXPECT_FALSE(window->gameObject().activeSelf());
    }
}

TEST_F(RewardHeroExpWindowTest, OkClosesBeforeTheCallbackWhichMayShowItAgain) {
    SelectIsland(5001);
    window->SetData(Gain(10));
    int calls = 0;
    window->Show([&] {
        ++calls;
        // The window must be hidden and off the stack by now. If closing came after the callback,
        // it would hide the window this callback shows again and the new gain would be lost.
        EXPECT_FALSE(window->gameObject().activeSelf()) << "closed before the callback";
        EXPECT_EQ(Stack().Count(), 0);
        window->SetData(Gain(20));
        window->Show(Done("second"));
    });
    world.Step(3);
    ASSERT_EQ(Stack().Count(), 1);
    // Being on top of the stack is what routes Back to this window.
    EXPECT_EQ(Stack().Peek()->ibackButton(), window);
    ASSERT_TRUE(engine::testing::Tap(world, OkButton()));
    world.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(window->gameObject().activeSelf());
    // The text is the second gain, so the window on screen is the one opened inside the callback.
    EXPECT_EQ(window->View()->Desc()->text(), "+20");

    // Back acts as OK: the second callback runs once, and a later OK without one only closes.
    Stack().Play();
    world.Step(3);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_FALSE(window->gameObject().activeSelf());
    // A callback left over from the previous showing would raise the "second" count to 2 at the
    // next OK.
    window->Show();
    world.Step(3);
    ASSERT_TRUE(engine::testing::Tap(world, OkButton()));
    world.Step();
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(Count("second"), 1);
}

TEST_F(RewardHeroExpWindowTest, DestroyingTheWindowRemovesTheOkListeners) {
    // The pointer is taken first because the window cannot be asked for its view once destroyed.
    // Destroy is given the window component, and the button is still read afterwards, so a
    // listener left on it would call into a dead window.
    auto* button = window->View()->OkButton();
    window->Show();
    world.Step(3);
    EXPECT_GT(button->onClick.Count(), 0u);
    engine::Destroy(window);
    world.Step();
    EXPECT_EQ(button->onClick.Count(), 0u);
}
