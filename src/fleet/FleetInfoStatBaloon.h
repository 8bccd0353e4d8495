#pragma once
// The stat widgets of the fleet information window and the balloon that explains one headline stat:
// a header with the stat's name, total and icon and up to six contribution rows, all taken from the
// stat calculators. The balloon is a child of the information window, hidden until a stat's more button
// is pressed; it is no window and stays off the back-button stack.
#include "fleet/FleetCalculatorStatBase.h"

#include "player/PlayerFleet.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Fleet {

// One headline stat of the information window: its name, its number and the button that opens the
// balloon.
class FleetInfoStatOne : public engine::Behaviour {
public:
    static FleetInfoStatOne& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);

    void Title(const std::string& value);
    // The short form with two decimals: 1234.5 reads "1.23K", 999 reads "999".
    void Number(float value);
    engine::Button* MoreButton() const { return m_moreButton.Get(); }

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
    engine::Ref<engine::Button> m_moreButton;
};

// One contribution row of the balloon.
class FleetInfoStatBaloonOne : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
};

class FleetInfoStatBaloonView : public engine::Behaviour {
public:
    static constexpr int kOptionCount = 6;

    void Header(const std::string& title, const std::string& desc, const std::optional<engine::Sprite>& icon);
    void Option1(bool visible, const std::string& title, const std::string& desc) { SetOption(0, visible, title, desc); }
    void Option2(bool visible, const std::string& title, const std::string& desc) { SetOption(1, visible, title, desc); }
    void Option3(bool visible, const std::string& title, const std::string& desc) { SetOption(2, visible, title, desc); }
    void Option4(bool visible, const std::string& title, const std::string& desc) { SetOption(3, visible, title, desc); }
    void Option5(bool visible, const std::string& title, const std::string& desc) { SetOption(4, visible, title, desc); }
    void Option6(bool visible, const std::string& title, const std::string& desc) { SetOption(5, visible, title, desc); }
    // The row by index 0 to 5; other indexes change nothing.
    void SetOption(int index, bool visible, const std::string& title, const std::string& desc);
    FleetInfoStatBaloonOne* Option(int index) const;

    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_headerIcon;
    engine::Ref<engine::Text> m_headerTitle;
    engine::Ref<engine::Text> m_HeaderSubTitle;
    engine::Ref<engine::Text> m_headerDesc;
    engine::Ref<FleetInfoStatBaloonOne> m_option1, m_option2, m_option3, m_option4, m_option5, m_option6;
};

class FleetInfoStatBaloon : public engine::Behaviour, public WithView<FleetInfoStatBaloonView> {
public:
    // The balloon with its view under `parent`, hidden.
    static FleetInfoStatBaloon& Create(engine::Scene& scene, engine::GameObject* parent);

    // Fills the balloon with the breakdown of the kind for the fleet, moves it to the world position and
    // shows it. The per-weapon kinds fill nothing and leave the previous content.
    void Show(FleetInfoStatKind kind, engine::Vector3 worldPosition, const Player::PlayerFleetInfo& fleet);
    void Close();

    void MakeAttack();
    void MakeAccuracy();
    void MakeReload();
    void MakeRange();
    void MakeDurability();
    void MakeEvade();
    // The header from the first row, the options from the rest; options without a row are hidden and
    // emptied.
    void SetView(const std::vector<FleetCalculatorStatData>& rows);

    const std::optional<Player::PlayerFleetInfo>& FleetInfo() const { return m_fleetInfo; }

protected:
    void Start() override;

private:
    void Make(FleetInfoStatKind kind);
    void KeepOnScreen();

    std::optional<Player::PlayerFleetInfo> m_fleetInfo;
};

} // namespace Norvik::Fleet
