/*
 * Builds a scene with a canvas and a controller, points the asset system at the source tree's
 * content folder, and fills the research table, the text terms and the empire before each test.
 * Order matters: the singletons are reset first, and the technology store is cleared after a table
 * is applied so that its records come from the new rows. Tables, store and empire are
 * process-wide, so TearDown resets them again for the next test. Derived fixtures run this SetUp
 * first and then build their own window on the canvas.
 */
#pragma once
// A headless world for the technology screens: the sample pack's research table and tree grid (read
// through the asset system from content/), a 1920 x 1080 canvas, a game controller and an empire with
// the technology points and resources each test gives it. The technology store is built from the table.
#include "player/TableFixture.h"

#include "core/GameController.h"
#include "core/SingletonRegistry.h"
#include "data/ScienceTables.h"
#include "data/TextTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace sciencetest {

namespace fs = std::filesystem;

class TechnologyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("TechnologyTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("TechnologyTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& controller = scene->CreateObject("GameController").AddComponent<Norvik::GameController>();
        world.Step();
        // One frame passes before clicks are forced on, so nothing the controller does in that
        // first frame can overwrite the setting.
        controller.EnableButtonClicksByForce();
        // The random suffix gives each test its own cache folder, so test processes running side
        // by side do not share files.
        std::random_device rd;
        cache = fs::temp_directory_path() / ("norvik_tech_cache_" + std::to_string(rd()));
        engine::AssetSettings settings;
        settings.contentFolder = content;
        settings.cacheFolder = cache;
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
        LoadSample<Norvik::TechResearchTable>("tech_research");
        // The window tests compare labels with these words, for example "Research" on the button
        // and "Repeater desc" under the tree.
        Norvik::InfoTermTable::SetTerms({{"tech_research_ship_desc", "Ships desc"},
                                         {"tech_weapon_repeater_desc", "Repeater desc"},
                                         {"tech_weapon_ballista_desc", "Ballista desc"},
                                         {"tech_weapon_repeater", "Repeater"},
                                         {"button_tech_research", "Research"},
                                         {"popup_compare_research", "Compare"},
                                         {"error049", "Not enough points"},
                                         {"toast_research_complete", " done"}});
        SetEmpire(500);
    }
    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("TechnologyTest");
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(cache, ec);
    }

    // The table of the sample pack (English), as the client loads it.
    template <class T> void LoadSample(const char* label) {
        const auto text = engine::fs::ReadAll(content / "Table" / "en" / (std::string(label) + ".json"));
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(T::Instance().ApplyDocument(Norvik::Testing::TableDoc(*text)));
        // The technology store builds its records from the table it finds.
        Norvik::Player::PlayerScienceTechnology::Instance().Clear();
    }

    // One elements value fills all three elements. Each call hands over a new Info, so fields not
    // named here fall back to their defaults. Called while a window is open, it acts as an empire
    // change.
    static void SetEmpire(int researchPoints, int elements = 100, int ap = 80, int gold = 20000, int mineral = 10000, int dark = 40) {
        auto empire = std::make_shared<Norvik::Player::PlayerEmpire::Info>();
        empire->research_point = researchPoints;
        empire->element1 = elements;
        empire->element2 = elements;
        empire->element3 = elements;
        empire->a_point = ap;
        empire->gold = gold;
        empire->mineral = mineral;
        empire->dark_matter = dark;
        Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
    }

    static Norvik::Player::PlayerScienceTechnology::InfoPtr Record(int id) {
        return Norvik::Player::PlayerScienceTechnology::Instance().GetInfoOrNull(id);
    }

    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    fs::path content = ::testsupport::SourceDir() / "content";
    fs::path cache;
};

} // namespace sciencetest
