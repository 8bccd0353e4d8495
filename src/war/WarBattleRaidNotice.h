#pragma once
// The raid discovery notice that ends a campaign result which found a raid boss: a warning animation, a
// blinking alert, then the boss's portrait, level and name with Cancel and Raid.
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"
#include "ui/OwnOverloads.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace engine {
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

namespace Norvik::War {

class WarResultRaidWindow : public BaseWindow {
public:
    // How long the notice waits for the warning's events before showing the details anyway.
    static constexpr float EVENT_WAIT_SEC = 3.0f;

    engine::Ref<engine::Text> m_noticeLabel, m_noticeLabel2;
    engine::Ref<engine::GameObject> m_infoRoot;
    engine::Ref<engine::Image> m_apostleImage;
    engine::Ref<engine::Text> m_apostleLevel, m_apostleName;
    engine::Ref<engine::Button> m_btnClose, m_btnRaid;
    engine::Ref<engine::Text> m_btnCloseLabel, m_btnRaidLabel;
    engine::Ref<engine::SkeletonGraphic> m_warningSpine;
    std::string m_eventTextOn = "text_on", m_eventTextOff = "text_off";

    std::function<void()> onClose, onRaid;

    NORVIK_OWN_OVERLOADS_BEGIN
    void Init();
    NORVIK_OWN_OVERLOADS_END
    void SetInfo(const Player::PlayerWarBattleResultRaid& raid);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void Play();
    void TrackEvent(const std::string& name);
    void OnClick_Close();
    void OnClick_Raid();
    // The portrait's asset address, empty without a boss row.
    const std::string& PortraitAddress() const { return m_portrait; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine DoEventTimeout();
    engine::Routine DoBlink();
    std::string m_portrait;
    bool m_detailsShown = false;
};

} // namespace Norvik::War
