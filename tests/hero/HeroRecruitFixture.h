#pragma once
// The recruitment scene over the stand-in server, entered from the lobby's recruit menu, with the
// recruitment's effects replaced by the fixture's own skeletons, whose event offsets the tests know:
// the opening lasts 0.5 s, a card's "show_R" 0.3 s with "next" at 0.1 s, "change_SR" 0.6 s, the flips
// 0.3 s with "flip" at 0.05 s, the reveal 1 s ("idle_SR" 1.2 s) with its events between 0.1 and 0.9 s.
// The stand-in deals from its sample pool: grades 2, 3, 5, 1, 4, 2, 5, 1, 3, 2.
#include "HeroSceneFixture.h"

#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroRecruitOpenWindow.h"
#include "hero/HeroRecruitScene.h"
#include "hero/HeroRecruitTicketWindow.h"
#include "hero/HeroSingleHolder.h"

#include "core/GameStatus.h"
#include "lobby/MainMenu.h"
#include "player/PlayerHero.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace herotest {

using Norvik::Hero::HeroRecruitCardOne;
using Norvik::Hero::HeroRecruitCardWindow;
using Norvik::Hero::HeroRecruitOpenWindow;
using Norvik::Hero::HeroRecruitScene;
using Norvik::Hero::HeroRecruitTicketKind;
using Norvik::Hero::HeroRecruitTicketWindow;

class HeroRecruitTest : public HeroSceneTest {
protected:
    void SetUp() override {
        HeroSceneTest::SetUp();
        WriteSkeletons();
    }
    // The normal free recruit is due, the advanced one in an hour and a half (the shared world offers both).
    std::string ExtraReplies() const override {
        return R"({"Hero_GetFreeScoutInfo": {"normal_free_count": 1, "normal_remain_time": 0, "adv_free_count": 0, "adv_remain_time": 5400000}})";
    }

    void WriteSkeletons() {
        const fs::path spine = m_dir / "pack" / "spine";
        auto write = [&](const char* name, const std::string& animations) {
            engine::fs::WriteAll(spine / (std::string(name) + ".json"),
                                 std::string(R"({"name": ")") + name + R"(", "bones": [{"name": "root"}], "events": {"next": {}, "flip": {},
                                   "particle": {}, "text_on": {}, "text_off": {}, "ch_black_vfx_start": {}, "ch_black_end": {},
                                   "result": {}, "show_name": {}}, "animations": {)" + animations + "}}");
        };
        write("fx_recruit_opening", R"("idle": {"duration": 0.5})");
        write("fx_recruit_card", R"("show_R": {"duration": 0.3, "events": [{"name": "next", "time": 0.1}]},
            "change_SR": {"duration": 0.6, "events": [{"name": "particle", "time": 0.2}]},
            "flip_R": {"duration": 0.3, "events": [{"name": "flip", "time": 0.05}, {"name": "particle", "time": 0.1}]},
            "flip_SR": {"duration": 0.3, "events": [{"name": "flip", "time": 0.05}, {"name": "particle", "time": 0.1}]})");
        write("fx_recruit_card_sr", R"("change": {"duration": 1}, "idle": {"duration": 1})");
        write("fx_recruit_rotate", R"("idle": {"duration": 0.5})");
        const std::string reveal = R"([{"name": "text_on", "time": 0.1}, {"name": "ch_black_vfx_start", "time": 0.2},
            {"name": "ch_black_end", "time": 0.5}, {"name": "result", "time": 0.7}, {"name": "text_off", "time": 0.9}])";
        write("fx_recruit_open", R"("idle_R": {"duration": 1, "events": )" + reveal + R"(}, "idle_SR": {"duration": 1.2, "events": )" + reveal + "}");
        write("fx_recruit_glitter", R"("idle": {"duration": 1})");
        write("fx_recruit_name", R"("idle": {"duration": 0.5, "events": [{"name": "show_name", "time": 0.2}]})");
        write("fx_recruit_gacha", R"("idle": {"duration": 0.5})");
    }

    // Signs in and taps the lobby's recruit menu; true once the scene has released the input.
    void EnterRecruit() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        freeInfoBefore = CountMethod("mutation Hero_GetFreeScoutInfo 100");
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* recruit = menu ? menu->HeroHireOne() : nullptr;
        ASSERT_TRUE(recruit && Press(recruit->Button()));
        ASSERT_TRUE(Pump([&] { return Recruit() && Recruit()->IsShown() && Idle(); })) << "the recruitment scene never showed";
        PumpFor(0.2);
    }
    bool Idle() { return !Norvik::GameController::Instance()->IsChangingScene() && engine::net::Http().ActiveCount() == 0; }

    HeroRecruitScene* Recruit() { return World().FindObjectOfType<HeroRecruitScene>(); }
    HeroRecruitTicketWindow& Ticket() { return *Recruit()->GetTicket(); }
    HeroRecruitCardWindow& Cards() { return *Recruit()->GetCard(); }
    HeroRecruitOpenWindow& Open() { return *Recruit()->GetOpen(); }
    Norvik::Hero::HeroRecruitCardWindowView& CardButtons() { return *Cards().GetView(); }

    bool SelectTab(Norvik::Hero::HeroRecruitTapOne* tab) {
        return tab && engine::testing::Tap(World(), tab->gameObject()) && tab->m_toggle->isOn();
    }
    // Presses the recruit button of `kind` in `panel` and answers the confirmation with OK; the note is
    // what the dialog asked.
    std::string RecruitWith(Norvik::Hero::TicketPanel* panel, HeroRecruitTicketKind kind) {
        auto* one = panel ? panel->GetOneOrNull(kind) : nullptr;
        EXPECT_NE(one, nullptr);
        if (!one || !Press(one->m_button.Get())) return "(not pressed)";
        auto* dialog = ConfirmDialog();
        if (!dialog) return "(no dialog)";
        const std::string note = dialog->GetNoteLabel()->text();
        EXPECT_TRUE(Press(dialog->GetBtnOk()));
        return note;
    }
    // Frames until the deal ended and Skip shows; the seconds from the first dealing frame.
    double Deal() {
        EXPECT_TRUE(Pump([&] { return Cards().IsShow() && Cards().IsOpening; })) << "no deal began";
        int frames = 0;
        EXPECT_TRUE(Pump([&] {
            if (!Cards().IsOpening && CardButtons().m_btnSkip->IsVisible()) return true;
            ++frames;
            return false;
        })) << "the deal never ended";
        return frames / 60.0;
    }
    std::vector<std::string> ScoutArguments() const { return server->Service().LastArguments("Hero_Scout"); }
    static std::vector<std::string> Arguments(int invite, int payment, int number) {
        return {"eInviteType=" + std::to_string(invite), "ePaymentType=" + std::to_string(payment), "eNumType=" + std::to_string(number)};
    }
    // Which dealt cards show the high-grade frame.
    std::vector<int> HighGradeCards() {
        std::vector<int> out;
        const auto cards = Cards().DealtCards();
        for (size_t i = 0; i < cards.size(); ++i)
            if (Shown(cards[i]->m_SRCardFrame.Get())) out.push_back(static_cast<int>(i));
        return out;
    }
    bool Tap(HeroRecruitCardOne* card) { return card && Press(card->m_view->m_button.Get()); }
    // Closes the reveal once its close button shows.
    void CloseReveal() {
        ASSERT_TRUE(Pump([&] { return Open().m_closeButton->IsVisible(); }));
        ASSERT_TRUE(Press(Open().m_closeButton.Get()));
        World().Step();
    }
    bool BarShown() { return Norvik::GameCommon::Instance()->GetGameStatus()->IsShow(); }

    int freeInfoBefore = 0;
};

// No free recruit is due.
class HeroRecruitPaidTest : public HeroRecruitTest {
protected:
    std::string ExtraReplies() const override {
        return R"({"Hero_GetFreeScoutInfo": {"normal_free_count": 0, "normal_remain_time": 3723000, "adv_free_count": 0, "adv_remain_time": 60000}})";
    }
};

} // namespace herotest
