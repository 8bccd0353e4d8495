/*
 * Exercises a tooltip panel through its texts, its two card popups and its reaction to outside
 * touches. The fixture loads one hero row (id 5) and one gremlin row (id 8) into the shared
 * tables, then installs card callbacks that record what they receive. Each test sets the content
 * first and opens the tooltip afterwards. With a card set, Show hands the filled info to a
 * recorder and the panel stays closed, so the log tells which path was taken.
 */
#include "ui/ToolTip.h"
#include "ui/UIAutoClose.h"

#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"

#include "WidgetFixture.h"

#include "engine/input/Input.h"
#include "engine/json/Json.h"

using namespace Norvik;

namespace {

// A text that fails to parse leaves value as it was constructed and reports nothing here, so
// callers have to check what ApplyDocument returns.
JsonDocumentResult Doc(std::string_view text) {
    JsonDocumentResult doc;
    auto parsed = engine::json::Parse(text);
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

struct ToolTipTest : widgettest::WidgetFixture {
    ToolTip* tip = nullptr;
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;
    std::vector<Player::PlayerHeroInfo> heroCards;
    std::vector<Player::PlayerGremlinInfo> gremlinCards;

    ToolTipTest() {
        EXPECT_TRUE(HeroSpecialsTable::Instance().ApplyDocument(Doc(R"({"herospecialdatas":{"herospecialdata":[
            {"id":5,"image":10231,"job":2,"grade":3,"level":7,"att":11,"def":12,"leadership":13,"skill_id":901,"skill_level":2,"type":4}]}})")));
        EXPECT_TRUE(GremlinSpecialsTable::Instance().ApplyDocument(Doc(R"({"gremlinspecialdatas":{"gremlinspecialdata":[
            {"id":8,"grade":2,"level":3,"type":1,"num":10,"op1_type":2,"op1_num":20,"op2_type":3,"op2_num":30}]}})")));
        // The callbacks belong to the class, not to one tooltip, so each fixture installs a pair
        // bound to its own vectors and log.
        ToolTip::SetCards({[this](const Player::PlayerHeroInfo& h, const std::string& term) {
                               heroCards.push_back(h);
                               log.push_back("hero card " + term);
                           },
                           [this](const Player::PlayerGremlinInfo& g, const std::string& term) {
                               gremlinCards.push_back(g);
                               log.push_back("gremlin card " + term);
                           }});
        // The title, description and auto-close components come first because ToolTip takes
        // pointers to them.
        auto& go = Panel("tooltip", {960, 540}, {300, 200});
        title = &Panel("title", {}, {}, &go).AddComponent<engine::Text>();
        desc = &Panel("desc", {}, {}, &go).AddComponent<engine::Text>();
        auto& autoClose = go.AddComponent<UIAutoClose>();
        tip = &go.AddComponent<ToolTip>(title, desc, &autoClose);
    }
};

} // namespace

TEST_F(ToolTipTest, ShowsOnlyWhatItHas) {
    EXPECT_FALSE(tip->IsShown());
    // The literal holds a backslash and an n as two characters; SetTooltip turns them into a real
    // line break. The empty title switches its text object off.
    tip->SetTooltip("", "Gold\\nfor you");
    EXPECT_FALSE(title->gameObject().activeSelf());
    EXPECT_TRUE(desc->gameObject().activeSelf());
    EXPECT_EQ(desc->text(), "Gold\nfor you");
    tip->Show();
    EXPECT_TRUE(tip->IsShown());

    tip->Close();
    // With both texts empty and no card set, Show has nothing to present and leaves the panel
    // closed.
    tip->SetTooltip("", "");
    tip->Show();
    EXPECT_FALSE(tip->IsShown());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToolTipTest, SetPopupKeepsOneCardKindAndTheLatestWins) {
    tip->SetPopup(false, 8);
    // Replaces the gremlin chosen just before, so the Show below logs a single hero entry.
    tip->SetPopup(true, 5);
    EXPECT_TRUE(tip->PopupHero());
    EXPECT_FALSE(tip->PopupGrmlin());
    tip->Show();
    ASSERT_EQ(log, std::vector<std::string>{"hero card info_hero"});
    const auto& h = heroCards.at(0);
    EXPECT_EQ(h.uid, -1);
    EXPECT_EQ(h.img_idx, 10231);
    EXPECT_EQ(h.govern, 13);
    EXPECT_EQ(h.ability, 2);
    EXPECT_EQ(h.ability_lvl, 1);
    EXPECT_EQ(h.skill, 901);
    EXPECT_EQ(h.hero_type, 4);
    EXPECT_FALSE(tip->IsShown());  // the card shows, not the tooltip

    tip->SetPopup(false, 8);
    tip->Show();
    ASSERT_EQ(gremlinCards.size(), 1u);
    const auto& g = gremlinCards[0];
    // The gremlin card carries the table id as its uid, whereas the hero card above has -1 there.
    EXPECT_EQ(g.uid, 8);
    EXPECT_EQ(g.assign_id, -1);
    EXPECT_EQ(g.option_type3, 3);
    EXPECT_EQ(g.option_val2, 20);
    EXPECT_EQ(heroCards.size(), 1u);

    tip->SetPopup(true, 99);  // no such special hero: nothing opens
    tip->Show();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ToolTipTest, ACardTooltipIgnoresOutsideTouches) {
    tip->SetTooltip("Title", "Desc");
    tip->SetPopup(true, 5);
    // Opens the panel itself although a card is set, which Show would not do.
    tip->ActiveToolTip();
    // Lets the popup's first frame pass, since touches in that frame are ignored anyway and would
    // prove nothing.
    world.Step();
    auto& input = engine::Input::Get();
    input.PointerDown({10, 10});
    world.Step();
    input.PointerUp({10, 10});
    world.Step();
    EXPECT_TRUE(tip->IsShown());
}

TEST_F(ToolTipTest, OutsideTouchClosesAPlainTooltip) {
    tip->SetTooltip("Title", "Desc");
    tip->Show();
    world.Step();
    auto& input = engine::Input::Get();
    // The panel covers x 810 to 1110 and y 440 to 640, so this point is outside. The press alone
    // closes it, before the release.
    input.PointerDown({10, 10});
    world.Step();
    EXPECT_FALSE(tip->IsShown());
    input.PointerUp({10, 10});
}
