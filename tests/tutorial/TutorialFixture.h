#pragma once
// A headless world with the tutorial manager and its overlay on a scene of their own, the player-state
// stores filled by each test, and scenes with tutorial links that tests load and destroy. Singletons and
// the scene registry are reset around each test.
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "tutorial/TutorialSequences.h"

#include "core/FakeScene.h"
#include "core/HelperScreen.h"
#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHero.h"
#include "player/PlayerTutorial.h"
#include "ui/UiBasePrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tutorialtest {

struct TutorialFixture : ::testing::Test {
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    Norvik::TutorialManager* manager = nullptr;

    TutorialFixture() {
        Norvik::SingletonRegistry::ResetAllForTests();
        Norvik::RegisterUiBasePrefabs();
        Norvik::TermLookup::SetSource([](std::string_view key) -> std::string {
            if (key == "popup_mission_reward") return "Reward";
            if (key.starts_with("toast_tutorial_")) return "done " + std::string(key.substr(15));
            return std::string(Norvik::TermLookup::kMissing);
        });
        engine::SceneRegistry::Register("TutorialTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("TutorialTest");
        world.Service<engine::Screen>().SetSize(static_cast<int>(Norvik::HelperScreen::WIDTH), static_cast<int>(Norvik::HelperScreen::HEIGHT));
        manager = &Norvik::TutorialManager::Create(*scene);
        world.Step();
    }
    ~TutorialFixture() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        Norvik::TermLookup::SetSource(nullptr);
    }

    // Replaces the tutorial records with `statuses` (id → one-letter status).
    static void Records(const std::map<int, std::string>& statuses) {
        auto& store = Norvik::Player::PlayerTutorial::Instance();
        store.Clear();
        for (const auto& [id, status] : statuses) {
            auto info = std::make_shared<Norvik::Player::PlayerTutorial::Info>();
            info->tutorial_id = id;
            info->status = status;
            store.AddInfo(info);
        }
    }
    // Every tutorial id of the list with `status`.
    static std::map<int, std::string> AllIds(const std::string& status) {
        std::map<int, std::string> out;
        for (int id : {1000, 1001, 1002, 1011, 1021, 1031, 1121, 1042, 1051, 1041, 1061, 1101, 1111, 1131, 1132, 1133, 1211, 1212, 1221, 1311})
            out[id] = status;
        return out;
    }
    static void Empire(int level, int side = 1, int aPoint = 0, int gold = 0, int mineral = 0) {
        auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>();
        info->level = level;
        info->side = side;
        info->a_point = aPoint;
        info->gold = gold;
        info->mineral = mineral;
        Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
    }
    // One fleet without a captain and one free hero: what the captain sequence needs.
    static void CaptainlessFleet() {
        auto fleet = std::make_shared<Norvik::Player::PlayerFleet::Info>();
        fleet->uid = 8001;
        fleet->status = "N";
        Norvik::Player::PlayerFleet::Instance().AddInfo(fleet);
        auto hero = std::make_shared<Norvik::Player::PlayerHero::Info>();
        hero->uid = 9001;
        hero->status = "N";
        Norvik::Player::PlayerHero::Instance().AddInfo(hero);
    }

    // The position of `seq` in the manager's list (1-based), 0 for none.
    int Position(const Norvik::TutorialSequence* seq) const {
        const auto& list = manager->GetSeqList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == seq) return static_cast<int>(i) + 1;
        return 0;
    }

    // A scene of `kind` with a placeholder controller and its tutorial link.
    Norvik::FakeScene& LoadLinkedScene(const std::string& name, Norvik::SceneKind kind) {
        engine::SceneRegistry::Register(name, [kind](engine::Scene& s) {
            auto& root = s.CreateObject("Root");
            auto& fake = root.AddComponent<Norvik::FakeScene>(kind);
            fake.m_tutorialLink = &root.AddComponent<Norvik::TutorialLinkFromScene>();
        });
        auto* loaded = world.Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
        return *loaded->GetRootGameObjects().front()->GetComponent<Norvik::FakeScene>();
    }
};

} // namespace tutorialtest
