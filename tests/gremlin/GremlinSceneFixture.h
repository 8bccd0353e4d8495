/*
 * Gives each test its own copy of the sample world, starts the server on that copy and drives the
 * real scene by pressing buttons and stepping frames. A test first calls `EnterGremlinScene`,
 * since the window accessors reach through the live scene, and then `OpenManage` before it reads
 * the manage windows. After an action it pumps until requests and scene changes have ended, and
 * only then looks at views, toasts or the player's store. The selected gremlin sits in a singleton
 * that outlives the test, so it is cleared at the end.
 */
#pragma once
// The gremlin scene over the stand-in server: the sample world's seven gremlins (six hatched, 7001 on
// hero 9002 wearing pendant 7501, and the egg 7007 with ninety seconds left), signed in to the lobby and
// moved to the scene through the lobby's gremlin menu. Tests go on through the scene's own buttons. A test
// world replaces sample replies through `ExtraReplies` (a "status" other than 100 refuses) and the slot
// limit through `SlotMax`.
#include "support/StandinWorld.h"

#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinInfoWindow.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerSelect.h"
#include "player/PlayerSortData.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <regex>
#include <string>
#include <vector>

namespace gremlintest {

namespace fs = std::filesystem;
using namespace Norvik::Gremlin;
using Norvik::Player::PlayerSelect;

class GremlinSceneTest : public boottest::StandinWorldTest {
protected:
    // The base starts up first; its server is then dropped and another one started on the edited
    // world. The virtual hooks are called from here and not from a constructor, so the overrides
    // of a derived fixture take effect.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }
    // Clears the selection last, because `PlayerSelect` is shared by the whole process and a
    // leftover gremlin would show up in the next test's `SelectedUid`.
    void TearDown() override {
        StandinWorldTest::TearDown();
        PlayerSelect::Instance().Gremlin.SetValue(nullptr);
    }

    // The empty object keeps the extra file valid JSON while replacing nothing.
    virtual std::string ExtraReplies() const { return "{}"; }
    virtual int SlotMax() const { return 10; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-gremlin-test.json", ExtraReplies());
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        // Accepts any spacing after the colon and a negative number. With `SlotMax()` at 7, the
        // whole match becomes "gremlin_slot_max": 7 and the rest of the file stays as it was.
        player = std::regex_replace(player, std::regex(R"("gremlin_slot_max": *-?[0-9]+)"), "\"gremlin_slot_max\": " + std::to_string(SlotMax()));
        engine::fs::WriteAll(world / "player.json", player);
        return world;
    }

    // Signs in and taps the lobby's gremlin menu; done once the scene's show routine has shown the list.
    // `withoutPrefab`: an address to take out after the boot registered every prefab, before the scene loads.
    void EnterGremlinScene(const char* withoutPrefab = nullptr) {
        SignInToLobby();
        // The lobby must have finished arriving before its menu is looked up and pressed.
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        if (withoutPrefab) engine::PrefabRegistry::Unregister(withoutPrefab);
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* gremlin = menu ? menu->GremlinOne() : nullptr;
        ASSERT_TRUE(gremlin && Press(gremlin->Button()));
        // Being shown is not enough: a request still running could change the list under the test,
        // so the wait also asks for `Settled`.
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the gremlin scene never showed";
    }

    // Looked up afresh on each call, because scene changes replace the object. It gives null
    // outside the gremlin scene, which lets `EnterGremlinScene` poll it; the accessors below
    // dereference it.
    GremlinScene* Scene() { return World().FindObjectOfType<GremlinScene>(); }
    GremlinDashBoardWindow& DashBoard() { return *Scene()->GetDashBoard(); }
    GremlinAllWindow& List() { return *DashBoard().GetGremlinAll(); }
    GremlinAllWindowView& ListView() { return *List().GetView(); }
    GremlinManageWindow& Manage() { return *Scene()->GetManage(); }
    GremlinInfoWindow& Info() { return *Manage().GetInfoPanel(); }
    GremlinDesignWindow& Design() { return *Manage().GetDesignPanel(); }
    GremlinOwnWindow& Own() { return *Manage().GetGremlinOwn(); }

    bool Settled() {
        return !Norvik::GameController::Instance()->IsChangingScene() && engine::net::Http().ActiveCount() == 0;
    }
    // The first step lets a press just made start its request or scene change; without it
    // `Settled` could be true before anything began. The extra second may start more work, so the
    // state is asked again at the end.
    bool PumpSettled() {
        World().Step();
        const bool settled = Pump([&] { return Settled(); });
        PumpFor(1.0);
        return settled && Settled();
    }
    // Counts sixty frames to the second and drops the fraction: 0.5 gives 30 frames.
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }
    void PressBack() {
        engine::Input::Get().PressKey(engine::Input::BackKey);
        World().Step();
        engine::Input::Get().ReleaseKey(engine::Input::BackKey);
        PumpFor(0.5);
    }

    // A null button gives false, so an `ASSERT_TRUE` around the press fails instead of crashing.
    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }

    GremlinAllOne* Card(std::int64_t uid) {
        for (auto* one : List().GetGremlinOneArray(false))
            if (one->IsEqualId(uid)) return one;
        return nullptr;
    }
    bool TapCard(std::int64_t uid) {
        auto* card = Card(uid);
        return card && Press(card->GetView()->m_button.Get());
    }
    // Keeps the list's order; a null record shows as 0 and a missing list as an empty vector.
    std::vector<std::int64_t> ListedUids() {
        std::vector<std::int64_t> out;
        if (const auto& list = List().GetInfoList())
            for (const auto& info : *list) out.push_back(info ? info->uid : 0);
        return out;
    }
    // Taps the card and waits for the manage view.
    void OpenManage(std::int64_t uid) {
        ASSERT_TRUE(TapCard(uid));
        // The view is ready only when the manage window is active, its side list is shown and the
        // dashboard has gone.
        ASSERT_TRUE(Pump([&] { return Manage().gameObject().activeSelf() && Own().IsShow() && !DashBoard().IsShow(); }));
        PumpFor(1.0);
    }
    static std::int64_t SelectedUid() {
        const auto& info = PlayerSelect::Instance().Gremlin.Value();
        return info ? info->uid : 0;
    }
    static const Norvik::Player::PlayerEmpireInfo& Empire() { return *Norvik::Player::PlayerEmpire::Instance()->GetInfo(); }
    // Null unless the dialog is showing, so the same call proves both that a question is open and
    // that none is.
    Norvik::DialogConfirm* ConfirmDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<Norvik::DialogConfirm>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    Norvik::DialogExtendSlot* ExtendSlotDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    // Looks at the whole parent chain: an active object under a hidden parent does not count as
    // shown.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Behaviour* c) { return c && c->gameObject().activeInHierarchy(); }
};

} // namespace gremlintest
