#pragma once
// The warning before a fleet's commander is replaced: the current and the new hero side by side with
// their leadership and the ships the fleet keeps under each, since a hero with less leadership shrinks
// the fleet. OK runs the assignment the caller left; close cancels. One instance belongs to the hero
// assignment window, filled before each show.
#include "ui/BaseWindow.h"

#include "player/PlayerHeroInfo.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvik::Fleet {

class FleetHeroConfirmWindowView : public engine::Behaviour {
public:
    // One hero's block.
    struct CompareData {
        engine::Ref<engine::Text> heroName;
        engine::Ref<engine::Image> heroIcon;
        engine::Ref<engine::Text> leadershipTitle;
        engine::Ref<engine::Text> leadershipNumber;
        engine::Ref<engine::Text> shipCountTitle;
        engine::Ref<engine::Text> shipCountNumber;
        engine::Ref<engine::GameObject> shipDiscountRoot;
        engine::Ref<engine::Text> shipDiscountTitle;
        engine::Ref<engine::Text> shipDiscountNumber;
        // The grounds under the two numbers (see `SetNumberGrounds`).
        engine::Ref<engine::Image> leadershipGround;
        engine::Ref<engine::Image> shipCountGround;
    };

    engine::Ref<engine::Text> m_title;
    CompareData m_dataCurrent;
    CompareData m_dataNext;
    engine::Ref<engine::GameObject> m_warningRoot;
    engine::Ref<engine::Text> m_warningNote;
    engine::Ref<UIButtonOne> m_okButton;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

class FleetHeroConfirmWindow : public BaseWindow, public WithView<FleetHeroConfirmWindowView> {
public:
    static constexpr const char* kPrefabAddress = "FleetHeroConfirmWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // What the two blocks show, worked out from the heroes, the current hero's fleet and its hull row.
    struct Comparison {
        std::string curName, nextName;
        int curImageId = 0, nextImageId = 0;
        int curLeadership = 0, nextLeadership = 0;
        int curShips = 0, nextShips = 0;
        int leadershipDiff = 0, shipDiff = 0;
        bool fleetFound = false;
    };
    static Comparison Compare(const std::shared_ptr<Player::PlayerHeroInfo>& heroInfoCur,
                              const std::shared_ptr<Player::PlayerHeroInfo>& heroInfoNext);
    // The new hero's texts: "250(<color=red>-50</color>)", "25(<color=red>-5</color>)".
    static std::string LeadershipText(int leadership, int diff);
    static std::string ShipCountText(int ships, int diff);
    // The numbers' grounds and words follow what the new leadership shows: the game writes a loss in pure
    // red, which reads only on near black, and a gain in green (#008000), which reads only on white.
    static void SetNumberGrounds(const FleetHeroConfirmWindowView::CompareData& block, int leadershipDiff);

    void SetInfo(std::shared_ptr<Player::PlayerHeroInfo> heroInfoCur, std::shared_ptr<Player::PlayerHeroInfo> heroInfoNext);
    // The callback OK runs; it stays until the next caller replaces it.
    void OnOk(std::function<void()> onOk) { m_onOk = std::move(onOk); }
    void OnClick_Ok();
    void OnClick_Cancel();

protected:
    void Start() override;

private:
    std::function<void()> m_onOk;
};

} // namespace Norvik::Fleet
