#pragma once
// The signed-in stand-in world for the island windows: a canvas of our own in the lobby scene (as the
// island scene has), windows opened by their prefab address under it, the terms the checks read, and
// helpers to wait for the server's replies and read the toasts.
#include "support/StandinWorld.h"

#include "core/GameCommon.h"
#include "data/InfoTermTable.h"
#include "island/IslandLinks.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerIsland.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace islandtest {

namespace fs = std::filesystem;

class IslandWorldTest : public boottest::StandinWorldTest {
protected:
    // Signs in and sets the terms the checks read (each term reads as its own key).
    void SignIn() {
        SignInToLobby();
        std::map<std::string, std::string, std::less<>> terms;
        for (const char* key : kTerms) terms[key] = key;
        Norvik::InfoTermTable::SetTerms(terms);
    }

    // A copy of the sample world without the sample replies of `removed`, so the server refuses them
    // as unknown methods, and with `replies` (a JSON object text) added.
    fs::path WorldWith(std::initializer_list<const char*> removed, const std::string& replies = "{}") {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(world / "replies")) {
            auto doc = engine::json::Parse(*engine::fs::ReadAll(entry.path()));
            if (!doc || !doc->is_object()) continue;
            for (const char* key : removed) doc->as_object().erase(key);
            engine::fs::WriteAll(entry.path(), engine::json::Serialize(*doc));
        }
        engine::fs::WriteAll(world / "replies" / "zz-test.json", replies);
        return world;
    }

    engine::GameObject& Canvas() {
        if (!m_canvas) {
            auto [scene, kind] = Norvik::SceneLoader::GetActive();
            auto& go = scene->CreateUIObject("IslandCanvas");
            go.AddComponent<engine::Canvas>();
            m_canvas = &go;
        }
        return *m_canvas.Get();
    }

    template <class W> W* Open(const char* address) {
        auto* go = engine::AssetSystem::Get().Instantiate(address, &Canvas());
        return go ? go->GetComponent<W>() : nullptr;
    }

    // Frames until no request is on its way (and `pred`, when given, holds).
    bool Settle(const std::function<bool()>& pred = {}) {
        return Pump([&] { return engine::net::Http().ActiveCount() == 0 && (!pred || pred()); }) && (World().Step(3), true);
    }

    bool Press(Norvik::UIButtonOne* button) {
        return button && button->gameObject().activeInHierarchy() && engine::testing::Tap(World(), button->gameObject());
    }

    Norvik::DialogConfirm* Dialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<Norvik::DialogConfirm>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }



    static std::vector<Norvik::Player::PlayerIsland::InfoPtr> Islands(const char* status) {
        return Norvik::Player::PlayerIsland::Instance().GetInfosByStatus({status});
    }

    // Finds an island with diamonds and starts colonising it through the server calls themselves; its id.
    std::int64_t TakeIsland(engine::Behaviour& owner) {
        std::make_shared<Norvik::Network::HttpAction_Island_ExploreStart>(&owner, Norvik::Network::IslandExploreKind::CASH)->RequestAsync();
        if (!Settle([] { return !Islands(Norvik::Player::PlayerIslandStatus::Find).empty(); })) return 0;
        const std::int64_t id = Islands(Norvik::Player::PlayerIslandStatus::Find).front()->uid;
        std::make_shared<Norvik::Network::HttpAction_Island_DevelopStart>(&owner, id)->RequestAsync();
        if (!Settle([] { return !Islands(Norvik::Player::PlayerIslandStatus::Occupy).empty(); })) return 0;
        return id;
    }

    static constexpr const char* kTerms[] = {
        "popup_msg_discover", "popup_msg_discovering", "popup_msg_discover_nothing", "popup_msg_discover_overwrite",
        "toast_start_discover", "toast_island_discover", "toast_island_forgot", "toast_colonize_result", "popup_msg_colonize_01",
        "popup_msg_colonize_02", "popup_msg_colonize_09", "popup_msg_colonize_10", "toast_result_upgrade", "popup_msg_notenough_resource",
        "info_building_construct", "btn_upgrade", "popup_info_lv", "popup_msg_building_max", "diamonds", "toast_msg_pickupall",
        "popup_collect_resource", "toast_island_gone"};

    engine::Ref<engine::GameObject> m_canvas;
};

// Stands in for the island scene's world map and owned list: it records what the windows ask of them.
class MapStandIn : public engine::Behaviour, public Norvik::Island::IIslandWorldWindow, public Norvik::Island::IIslandOwnWindow {
public:
    void AddRxIsland(const Norvik::Player::PlayerIsland::RxInfoPtr& island) override { added.push_back(island->Value()->uid); }
    void RefreshOne(std::int64_t islandId) override { refreshed.push_back(islandId); }
    void ReloadOnes() override { ++reloads; }
    std::vector<std::int64_t> added, refreshed;
    int reloads = 0;
};

} // namespace islandtest
