#pragma once
// The hero manage view's own panels over the stand-in server: the sample world with the roster of free
// captains (eight heroes of grades 1 to 5, one commanding fleet 8001, one governing island 6101, two
// locked, three wearing gremlins, a limit of 30), signed in to the lobby, with the owned-hero list and the information window built from their
// prefabs on a canvas of the lobby and tied together by `WireHeroManagePanels`, the way to the dashboard
// recorded. A test world may replace the roster (`Heroes`) or add sample replies (`ExtraReplies`; a
// "status" other than 100 refuses). Tests go on through the panels' own buttons.
#include "support/SampleRoster.h"
#include "support/StandinWorld.h"

#include "fleet/FleetManageFixture.h"

#include "hero/HeroInfoStatus.h"
#include "hero/HeroInfoWindow.h"
#include "hero/HeroManagePrefabs.h"
#include "hero/HeroOwnOne.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroSkillUpgradeWindow.h"

#include "core/GameCommon.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "player/PlayerSortData.h"
#include "popups/SortPopup.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace herotest {

namespace fs = std::filesystem;
using Norvik::Hero::HeroInfoWindow;
using Norvik::Hero::HeroOwnOne;
using Norvik::Hero::HeroOwnWindow;
using Norvik::Hero::HeroSkillUpgradeWindow;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerSelect;

// A tutorial manager that runs one step of the given id.
using fleettest::StepTutorial;

class HeroPanelsTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        ResetHeroSort();
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }
    void TearDown() override {
        Norvik::TutorialManagerLink::Set(nullptr);
        StandinWorldTest::TearDown();
        ResetHeroSort();
    }
    // The hero sort settings live for the whole run; every test starts from the defaults.
    static void ResetHeroSort() {
        using Norvik::Player::PlayerSortDataHero;
        using Norvik::Player::SortData;
        PlayerSortDataHero::OrderBy = false;
        PlayerSortDataHero::Group1 = SortData::Group1::Day;
        PlayerSortDataHero::GradeFlag = Norvik::Player::sortdetail::Grades(SortData::GradeComposition::_hero);
    }

    // The roster's "HeroInfoList" reply; empty keeps the sample world's eight heroes, 9002 and 9005 free.
    virtual std::string Heroes() const { return {}; }
    virtual std::string ExtraReplies() const { return "{}"; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "hero-world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        replies->as_object()["HeroInfoList"] = Heroes().empty() ? boottest::RosterWithFreeCaptains() : *engine::json::Parse(Heroes());
        engine::fs::WriteAll(world / "replies" / "zz-hero-manage-test.json", engine::json::Serialize(*replies));
        return world;
    }

    // Signs in and builds both panels on a canvas of the lobby, wired, initialised and hidden.
    void OpenWindows() {
        SignInToLobby();
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        ASSERT_NE(scene, nullptr);
        auto& canvas = scene->CreateUIObject("HeroCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
        auto& assets = engine::AssetSystem::Get();
        auto* ownGo = assets.Instantiate(HeroOwnWindow::kPrefabAddress, &canvas);
        auto* infoGo = assets.Instantiate(HeroInfoWindow::kPrefabAddress, &canvas);
        // The popups draw over the panels.
        auto& popups = scene->CreateUIObject("HeroPopups", &canvas);
        sortPopup = &Norvik::Popups::SortPopup::Create(popups);
        ASSERT_TRUE(ownGo && infoGo) << "the panels' prefabs are not registered";
        own = ownGo->GetComponent<HeroOwnWindow>();
        info = infoGo->GetComponent<HeroInfoWindow>();
        Norvik::Hero::WireHeroManagePanels(info, own, *sortPopup, popups, [this] { ++backs; });
        own->Init();
        info->Init();
        World().Step(2);
    }

    // What the manage view does when a hero is opened: select it, show both panels.
    void Present(std::int64_t uid) {
        if (uid > 0) PlayerSelect::Instance().Hero.SetValueAndForceNotify(Hero(uid));
        info->Show({}, true);
        own->Show({}, true);
        PumpFor(0.8);
    }

    static PlayerHero::InfoPtr Hero(std::int64_t uid) { return PlayerHero::Instance().GetInfoOrNull(uid); }
    static std::int64_t SelectedUid() {
        auto hero = PlayerSelect::Instance().Hero.Value();
        return hero ? hero->uid : 0;
    }
    Norvik::Hero::HeroInfoWindowView& View() { return *info->GetView(); }
    // The cell of a listed hero; the list scrolls it into the rows the grid keeps when it lies outside.
    HeroOwnOne* Cell(std::int64_t uid) {
        if (auto* cell = own->FindOwnOne(uid)) return cell;
        const auto uids = Listed();
        const auto it = std::find(uids.begin(), uids.end(), uid);
        if (it == uids.end()) return nullptr;
        const auto position = own->m_recycleLayoutGroup->GetAnchoredPosition(static_cast<int>(it - uids.begin()));
        Norvik::BaseBehaviour::SnapTo(own->m_scrollView.Get(), {position.x, -position.y}, false);
        World().Step(2);
        return own->FindOwnOne(uid);
    }
    bool TapCell(std::int64_t uid) {
        auto* cell = Cell(uid);
        return cell && Press(cell->BtnClick());
    }
    // The uids of the list's records in list order.
    std::vector<std::int64_t> Listed() const {
        std::vector<std::int64_t> uids;
        if (const auto* list = own->InfoList())
            for (const auto& hero : *list) uids.push_back(hero ? hero->uid : 0);
        return uids;
    }

    // No request is under way; then time for the panels' animations.
    bool PumpSettled() {
        World().Step();
        const bool settled = Pump([] { return engine::net::Http().ActiveCount() == 0; });
        PumpFor(0.5);
        return settled;
    }
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }
    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }

    static Norvik::DialogConfirm* Confirm() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }
    static Norvik::DialogExtendSlot* ExtendSlot() {
        return Norvik::GameCommon::Instance()->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
    }
    // Waits for `dialog` to show and reads its note; false when it never shows.
    bool Shows(Norvik::DialogBase* dialog, std::string* note = nullptr) {
        if (!dialog || !Pump([&] { return dialog->IsShow(); }, std::chrono::seconds(3))) return false;
        World().Step(2);
        if (note && dialog->GetNoteLabel()) *note = dialog->GetNoteLabel()->text();
        return true;
    }
    // The upgrade popup once it shows.
    HeroSkillUpgradeWindow* ShownUpgrade() {
        Pump([&] { return info->GetUpgrade() && info->GetUpgrade()->IsShow(); }, std::chrono::seconds(3));
        World().Step(2);
        auto* popup = info->GetUpgrade();
        return popup && popup->IsShow() ? popup : nullptr;
    }

    static std::string StatusText(int status) {
        return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status));
    }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    // A label's text, or "(hidden)" while it is not shown.
    static std::string Shown(const engine::Text* label) {
        return label && label->gameObject().activeInHierarchy() && label->enabled() ? label->text() : std::string("(hidden)");
    }
    template <class T> static std::string Shown(const engine::Ref<T>& label) { return Shown(label.Get()); }

    Norvik::Popups::SortPopup* sortPopup = nullptr;
    HeroOwnWindow* own = nullptr;
    HeroInfoWindow* info = nullptr;
    int backs = 0;
};

} // namespace herotest
