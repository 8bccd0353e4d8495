#pragma once
// The three read-only share cards: a hero, a gremlin or a battle from a share payload. One instance of
// each lives in the persistent scene for the run, held by `GameCommon`; each `SetInfo` overwrites the card
// and the caller shows it. They send nothing.
#include "player/PlayerShare.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace Norvik::Popups {

// A caption with an optional icon, shown or hidden together.
struct ShareLine {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> value;
};

// The close button and the title every card has.
class ShareWindowBase : public BaseWindow {
public:
    engine::Text* Title() const { return m_title.Get(); }

protected:
    struct Frame {
        engine::GameObject* root = nullptr;
        engine::GameObject* panel = nullptr;
        engine::Text* title = nullptr;
        engine::Button* close = nullptr;
    };
    // The card frame under `parent`: dimmer, panel, title and close button.
    static Frame BuildFrame(engine::GameObject& parent, const char* name);
    // Keeps the title and makes the close button close the card.
    void BindFrame(const Frame& frame);
    // A card `Card` named `name` on its bound frame: the card, the panel its contents go on and its root.
    template <class Card>
    struct Made {
        Card& card;
        engine::GameObject& panel;
        engine::GameObject& root;
    };
    template <class Card>
    static Made<Card> MakeCard(engine::GameObject& parent, const char* name);

    engine::Ref<engine::Text> m_title;
};

class ShareHeroWindow : public ShareWindowBase {
public:
    static ShareHeroWindow& Create(engine::GameObject& parent);
    void SetInfo(const Player::PlayerShareHeroInfo& info, const std::string& title);

    engine::Ref<engine::Image> m_portrait, m_grade;
    engine::Ref<engine::Text> m_level, m_name, m_job;
    engine::Ref<engine::Text> m_attack, m_defence, m_command, m_govern;
    ShareLine m_ability, m_skill;
    engine::Ref<engine::Image> m_gremlinCombat, m_gremlinSupport;
};

class ShareGremlinWindow : public ShareWindowBase {
public:
    static ShareGremlinWindow& Create(engine::GameObject& parent);
    void SetInfo(const Player::PlayerShareGremlinInfo& info, const std::string& title);

    engine::Ref<engine::Image> m_image, m_grade, m_cover, m_deco;
    engine::Ref<engine::Text> m_level, m_name;
    std::vector<ShareLine> m_options;  // the main option, then the three sub-options
    engine::Ref<engine::Image> m_pendant;
    ShareLine m_pendantMain, m_pendantOption;
};

// One fleet row of the battle card.
class ShareBattleOne : public engine::Behaviour {
public:
    void SetFleet(int side, const Player::PlayerShareBattleFleet& fleet);
    void Show();
    void Close();

    engine::Ref<engine::Image> m_background, m_hero, m_barFill;
    engine::Ref<engine::Text> m_level, m_shipName, m_shipCount;
};

class ShareBattleWindow : public ShareWindowBase {
public:
    static constexpr int kRowsPerSide = 5;
    static ShareBattleWindow& Create(engine::GameObject& parent);
    void SetInfo(const Player::PlayerShareBattleInfo& info);

    struct Side {
        engine::Ref<engine::GameObject> winMark;
        engine::Ref<engine::Text> name, remainLabel, ships;
        engine::Ref<engine::Image> barFill;
        std::vector<engine::Ref<ShareBattleOne>> rows;
    };
    Side m_attack, m_defense;

private:
    void SetSide(Side& side, const Player::PlayerShareBattleEmpire& empire, const std::vector<Player::PlayerShareBattleFleet>& fleets,
                 bool won);
};

// Hands the hero and gremlin cards to the reward tooltips (`ToolTip::SetCards`): a special hero or
// gremlin opens its card, titled with the text of the term the tooltip names, and shows it. Called once,
// where the persistent scene makes the cards.
void SetToolTipCards(ShareHeroWindow& hero, ShareGremlinWindow& gremlin);

// "cur/max" thousands-separated with the bar filled to cur/max, or "?/?" with the fill hidden when max is 0.
void SetShipCount(engine::Text* text, engine::Image* fill, std::int64_t cur, std::int64_t max);

} // namespace Norvik::Popups
