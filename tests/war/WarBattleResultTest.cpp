// The battle result window over the stand-in server: a fight is asked for as a war screen asks for it,
// the battle scene replays it, and the window's panels are played through their own buttons.
#include "WarModeFixture.h"

#include "war/WarBattleExp.h"
#include "war/WarBattleRaidNotice.h"
#include "war/WarBattleRandomReward.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarBattleReward.h"
#include "war/WarBattleSummary.h"

#include "battle/WarBattleScene.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "player/PlayerRewardUtil.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerWarBattle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace wartest {

using namespace Norvik::War;
using Norvik::SceneKind;
using Norvik::Player::PlayerWarKind;
using Norvik::Player::PlayerWarSituation;
using Norvik::Player::PlayerWarSituationHeader;

class WarBattleResultTest : public WarModeTest {
protected:
    WarBattleResultWindow* Window() { return World().FindObjectOfType<WarBattleResultWindow>(true); }
    bool Press(const engine::Ref<engine::Button>& button) { return button && engine::testing::Tap(World(), button->gameObject()); }

    // From the lobby: the header, the battle call, then the battle scene until its result window shows.
    using Call = std::function<std::shared_ptr<Norvik::Network::HttpAction>(engine::Ref<engine::Behaviour>)>;
    void Fight(const PlayerWarSituationHeader& header, const Call& makeCall) {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        PlayerWarSituation::Instance().SetHeader(header);
        engine::Ref<Norvik::Lobby::MainScene> from(lobby);
        makeCall(engine::Ref<engine::Behaviour>(lobby))->OnCompleted([from](const Norvik::Network::HttpResponse&) {
                if (auto* scene = from.Get()) Norvik::GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
            })->RequestAsync();
        ASSERT_TRUE(Pump([&] { return Window() && Window()->IsShow(); }, std::chrono::seconds(60))) << "the result window never showed";
    }
    // The recorded battle `record` (under the world's battles folder) with every enemy fleet at `ships`:
    // the battle built from the ready preset against it is lost.
    void StrengthenEnemy(const std::string& record, int ships) {
        const auto path = World_() / "battles" / record;
        auto battle = engine::json::Parse(engine::fs::ReadAll(path).value_or("")).value();
        for (auto& fleet : battle.as_object()["enemy_fleets"].as_array())
            if (fleet.is_object()) fleet.as_object()["shipNumber"] = ships;
        ASSERT_TRUE(engine::fs::WriteAll(path, boost::json::serialize(battle)));
    }
    static std::shared_ptr<Norvik::Network::HttpAction> CampaignCall(engine::Ref<engine::Behaviour> owner) {
        return std::make_shared<Norvik::Network::HttpAction_WarCampaign_BattleNPC>(owner);
    }
    using WarModeTest::Shown;
    bool Shown(const engine::Behaviour* b) { return b && b->gameObject().activeInHierarchy(); }
    // The reward cards until their last page's button shows, then through it.
    void ConfirmRewards(std::vector<std::string>* names = nullptr) {
        auto& own = *Window()->m_rewardWindow->m_own;
        ASSERT_TRUE(Pump([&] { return Shown(own.m_okButton.Get()); }));
        EXPECT_EQ(TextOf(own.m_okBtnLabel), Term("button_confirm"));
        if (names)
            for (auto* card : own.GetRewardArray(false)) names->push_back(TextOf(card->m_view->m_itemName) + " " + TextOf(card->m_view->m_itemNumber));
        ASSERT_TRUE(Press(own.m_okButton));
        ASSERT_TRUE(Pump([&] { return !Shown(Window()->m_rewardWindow.Get()) && !Shown(Window()->m_infoWindow.Get()); }));
    }
    void ConfirmExp() {
        auto& exp = *Window()->m_expWindow;
        ASSERT_TRUE(Pump([&] { return Shown(exp.m_btnOkOne.Get()); }));
        ASSERT_TRUE(Press(exp.m_btnOkOne));
        ASSERT_TRUE(Pump([&] { return !Shown(&exp); }));
    }
    // Frames until the random cards are dealt and can be tapped.
    void UntilDealt() {
        auto& random = *Window()->m_randomWindow;
        ASSERT_TRUE(Pump([&] {
            auto& first = *random.m_oneArray[0]->m_view->m_button;
            return Shown(&random) && first.gameObject().activeInHierarchy() && first.interactable() && first.enabled();
        }));
        World().Step(70);
    }
    std::vector<WarResultRandomOne*> ShownCards() {
        std::vector<WarResultRandomOne*> out;
        for (auto& one : Window()->m_randomWindow->m_oneArray)
            if (Shown(one.Get())) out.push_back(one.Get());
        return out;
    }
};

TEST_F(WarBattleResultTest, CampaignWithItemsAndRaidPicksDrawsAgainAndFollowsTheRaid) {
    Fight(PlayerWarSituationHeader::CreateForCampaign(102), &CampaignCall);
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();

    // The random reward comes first: three cards, no buttons until the pick.
    UntilDealt();
    ASSERT_FALSE(HasFatalFailure());
    // The victory banner names the outcome; a campaign shows no score line.
    EXPECT_EQ(TextOf(window.m_viectoryText), Term("title_result_win"));
    auto& random = *window.m_randomWindow;
    EXPECT_FALSE(Shown(window.m_infoWindow.Get())) << "the summary waits for the random reward";
    ASSERT_EQ(ShownCards().size(), 3u);
    EXPECT_EQ(random.m_resultOwn->constraintCount, 3);
    EXPECT_FALSE(Shown(random.m_okButton.Get()));
    // The second card tapped holds the server's first item; the gained ones are highlighted.
    ASSERT_TRUE(Press(random.m_oneArray[1]->m_view->m_button));
    EXPECT_EQ(TextOf(random.m_oneArray[1]->m_view->m_label), "Egg");
    EXPECT_EQ(TextOf(random.m_oneArray[0]->m_view->m_label), "Tonic");
    EXPECT_EQ(TextOf(random.m_oneArray[2]->m_view->m_label), "Gold booster");
    EXPECT_TRUE(Shown(random.m_oneArray[1]->m_view->m_spin));
    EXPECT_FALSE(Shown(random.m_oneArray[0]->m_view->m_spin));
    EXPECT_TRUE(Shown(random.m_oneArray[2]->m_view->m_spin));
    EXPECT_FALSE(random.m_oneArray[0]->m_view->m_button->enabled()) << "a second tap picks nothing";
    EXPECT_TRUE(Shown(random.m_okButton.Get()));
    ASSERT_TRUE(Shown(random.m_reloadButton.Get())) << "more than two items offer another draw";
    EXPECT_EQ(TextOf(random.m_reloadLabel), Term("button_reward_again"));

    // Another draw: one paid request however often it is pressed, then two cards in two columns.
    const int credit = Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit;
    ASSERT_TRUE(Press(random.m_reloadButton));
    engine::testing::Click(*random.m_reloadButton.Get());
    EXPECT_FALSE(random.m_reloadButton->interactable());
    UntilDealt();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(server->Service().LastArguments("Campaign_MoreGainRewardItem").size(), 1u);
    EXPECT_EQ(Arg("Campaign_MoreGainRewardItem", "RoundID"), "102");
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit, credit - 10);
    ASSERT_EQ(ShownCards().size(), 2u);
    EXPECT_EQ(random.m_resultOwn->constraintCount, 2);
    ASSERT_TRUE(Press(random.m_oneArray[0]->m_view->m_button));
    EXPECT_EQ(TextOf(random.m_oneArray[0]->m_view->m_label), "Rare egg");
    EXPECT_TRUE(Shown(random.m_okButton.Get()));
    EXPECT_FALSE(Shown(random.m_reloadButton.Get())) << "two items: only OK";
    ASSERT_TRUE(Press(random.m_okButton));

    // The summary counts to the result of the preset's own fleets: 20 ships, 10 lost; the enemy's 11 all lost.
    auto& info = *window.m_infoWindow;
    ASSERT_TRUE(Pump([&] { return Shown(&info) && info.IsDone(); }));
    EXPECT_EQ(TextOf(info.m_myOne->m_view->m_shipLeftNumber), "10 / 20");
    EXPECT_EQ(TextOf(info.m_myOne->m_view->m_shipDestroyPercent), "50%");
    EXPECT_FLOAT_EQ(info.m_myOne->m_view->m_shipLeftGage->fillAmount(), 0.5f);
    EXPECT_EQ(TextOf(info.m_enemyOne->m_view->m_shipLeftNumber), "0 / 11");
    EXPECT_EQ(TextOf(info.m_enemyOne->m_view->m_shipDestroyPercent), "100%");
    EXPECT_EQ(TextOf(info.m_myOneText), Term("war_result_our_damage"));

    // Reward cards: gold and mineral of the reward (items are the random reward's).
    std::vector<std::string> cards;
    ConfirmRewards(&cards);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], Norvik::Player::PlayerRewardUtil::GetNameByReward(1) + " 800");
    EXPECT_EQ(cards[1], Norvik::Player::PlayerRewardUtil::GetNameByReward(2) + " 400");

    // Experience: hero 9001 gained the round's 60; its fleet lost 10 ships and dealt 3 hits of 40.
    auto& exp = *window.m_expWindow;
    ASSERT_TRUE(Pump([&] { return Shown(exp.m_btnOkOne.Get()); }));
    auto& card = *exp.m_own->GetOneByIndex(0)->m_view;
    EXPECT_EQ(TextOf(card.m_heroLevel), "Lv1");
    EXPECT_EQ(TextOf(card.m_heroGainExpNumber), "+60");
    EXPECT_EQ(TextOf(card.m_fleetShipDestroyNumber), "-10");
    EXPECT_EQ(TextOf(card.m_damageNumber), "120");
    const auto hero = Norvik::Player::PlayerHero::Instance().GetInfoOrNullById(9001);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->exp, 60);
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());

    // The empire record is copied without the elements (only a race tile brings them).
    ASSERT_TRUE(Pump([] { return Norvik::Player::PlayerEmpire::Instance()->GetInfo()->gold == 25800; }));
    const auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    EXPECT_EQ(empire->element1, 300);

    // The raid notice; Raid loads the list and the battle scene leaves for the raid.
    auto& raid = *window.m_raidWindow;
    ASSERT_TRUE(Pump([&] { return Shown(raid.m_infoRoot.Get()); }));
    EXPECT_EQ(TextOf(raid.m_apostleName), "Leviathan");
    EXPECT_EQ(TextOf(raid.m_apostleLevel), "Lv50");
    EXPECT_EQ(raid.PortraitAddress(), "npc/npc_901");
    EXPECT_EQ(TextOf(raid.m_btnRaidLabel), Term("button_raid"));
    ASSERT_TRUE(Press(raid.m_btnRaid));
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarRaid) && !Norvik::GameController::Instance()->IsChangingScene(); }));
}

TEST_F(WarBattleResultTest, CampaignWithoutItemsStartsAtTheSummaryAndCancelReturnsToTheCampaign) {
    StrengthenEnemy("rounds/1300-103.json", 30);
    Fight(PlayerWarSituationHeader::CreateForCampaign(103), &CampaignCall);
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();
    auto& info = *window.m_infoWindow;
    ASSERT_TRUE(Pump([&] { return Shown(&info); }));
    EXPECT_EQ(TextOf(window.m_defeatText), Term("title_result_lose"));
    EXPECT_FALSE(Shown(window.m_randomWindow.Get()));
    // Skip ends the count at once.
    ASSERT_TRUE(Pump([&] { return Shown(info.m_btnSkip.Get()); }));
    ASSERT_TRUE(Press(info.m_btnSkip));
    EXPECT_TRUE(info.IsDone());
    EXPECT_EQ(TextOf(info.m_myOne->m_view->m_shipLeftNumber), "0 / 20") << "every ship lost";
    EXPECT_FALSE(Shown(info.m_btnSkip.Get()));
    ConfirmRewards();
    ASSERT_FALSE(HasFatalFailure());
    // A defeat hides only the defeat art before the experience panel.
    EXPECT_TRUE(window.m_defeat->activeSelf());
    EXPECT_FALSE(window.m_defeatSpine->gameObject().activeSelf());
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());
    // A boss missing from the table: no name, level 0; Cancel still works.
    auto& raid = *window.m_raidWindow;
    ASSERT_TRUE(Pump([&] { return Shown(raid.m_infoRoot.Get()); }));
    EXPECT_EQ(TextOf(raid.m_apostleName), "");
    EXPECT_EQ(TextOf(raid.m_apostleLevel), "Lv0");
    ASSERT_TRUE(Press(raid.m_btnClose));
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarCampaign) && !Norvik::GameController::Instance()->IsChangingScene(); }));
}

TEST_F(WarBattleResultTest, RefusedRaidListToastsAndReturnsToTheCampaign) {
    Fight(PlayerWarSituationHeader::CreateForCampaign(103), &CampaignCall);
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();
    ConfirmRewards();
    ASSERT_FALSE(HasFatalFailure());
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());
    auto& raid = *window.m_raidWindow;
    ASSERT_TRUE(Pump([&] { return Shown(raid.m_infoRoot.Get()); }));
    server->Service().RefuseNext("RaidInfoList", 1351);
    ASSERT_TRUE(Press(raid.m_btnRaid));
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarCampaign) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1351))));
}

TEST_F(WarBattleResultTest, LostRevengeRunsTheRaceSequenceWithoutScoreAndReturnsToTheWarLobby) {
    StrengthenEnemy("1200.json", 30);
    Fight(PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceRevenge, 0, 7),
          [](engine::Ref<engine::Behaviour> owner) { return std::make_shared<Norvik::Network::HttpAction_WarBattle_Revenge>(owner, std::vector<std::int64_t>{}); });
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();
    const int element1 = Norvik::Player::PlayerEmpire::Instance()->GetInfo()->element1;
    // The lost fight's empire record brings the reward cards, then the experience panel.
    ConfirmRewards();
    ASSERT_FALSE(HasFatalFailure());
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf(window.m_defeatText), Term("title_result_lose"));
    EXPECT_FALSE(Shown(window.m_rewardWindow.Get()));
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarSelect) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->element1, element1);
}

TEST_F(WarBattleResultTest, ReplayShowsTheSummaryUntilItsCountEndsThenExperienceAndLeavesTheEmpireAlone) {
    Fight(PlayerWarSituationHeader::CreateForReplay(2, 2),
          [](engine::Ref<engine::Behaviour> owner) { return std::make_shared<Norvik::Network::HttpAction_WarBattle_Replay>(owner, 2, 2); });
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();
    const auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    auto& info = *window.m_infoWindow;
    ASSERT_TRUE(Pump([&] { return Shown(&info); }));
    EXPECT_FLOAT_EQ(info.PanelTransform()->localPosition().y, -20);
    // The summary closes by itself once its count has ended; then the banner goes and the experience comes.
    ASSERT_TRUE(Pump([&] { return Shown(window.m_expWindow.Get()); }));
    EXPECT_TRUE(info.IsDone());
    EXPECT_FALSE(Shown(&info));
    EXPECT_FALSE(window.m_victory->activeSelf());
    EXPECT_FALSE(Shown(window.m_rewardWindow.Get()));
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pump([&] { return !Window() || !Window()->IsShow(); }));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo(), empire) << "a replay copies nothing into the empire store";
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarSelect) && !Norvik::GameController::Instance()->IsChangingScene(); }));
}

TEST_F(WarBattleResultTest, WonRaceTileShowsTheScoreLineUnderTheBanner) {
    Fight(PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceTile, 0, 7),
          [](engine::Ref<engine::Behaviour> owner) { return std::make_shared<Norvik::Network::HttpAction_WarBattle_Enemy>(owner); });
    ASSERT_FALSE(HasFatalFailure());
    auto& window = *Window();
    ASSERT_TRUE(Pump([&] { return Shown(window.m_infoWindow.Get()); }));
    EXPECT_EQ(TextOf(window.m_viectoryText), Term("popup_info_vspoint") + " + 15");
    EXPECT_EQ(window.m_viectoryText->fontSize(), 80);
    EXPECT_FLOAT_EQ(window.m_victory->transform().localScale().x, 0.4f) << "the banner has risen and shrunk";
    // The race reward's cards carry the names of their resources.
    std::vector<std::string> cards;
    ConfirmRewards(&cards);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards[0], Norvik::Player::PlayerRewardUtil::GetNameByReward(1) + " 500");
    ConfirmExp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pump([&] { return !Window() || !Window()->IsShow(); }));
}

} // namespace wartest
