#pragma once
// The race war's season result: the title of victory or defeat, both sides' totals, the own rank and the
// medals it brings.
#include "lobby/ILobbyWindows.h"
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <memory>

namespace Norvik::War {

struct WarRaceResultData {
    bool win = false;
    int ownTotal = 0, otherTotal = 0;
    int ownSide = 0, otherSide = 0;
    int heroImage = 0;
};

class WarRaceResultWindow : public BaseWindow, public Lobby::IWarRaceResultWindow {
public:
    static constexpr const char* kPrefabAddress = "WarRaceResultWindow";
    // The window, hidden, under `parent`.
    static WarRaceResultWindow& Build(engine::Scene& scene, engine::GameObject& parent);

    engine::Ref<engine::GameObject> m_titleMsgRoot, m_scoreRoot, m_rankRewardRoot, m_noticeRoot, m_btnOkdRoot;
    // The victory and defeat titles, each a skeleton on its own frame, and where a title comes in and ends.
    engine::Ref<engine::SkeletonGraphic> m_sgVictory, m_sgDefeat;
    engine::Ref<engine::GameObject> m_resultPositionStart, m_resultPositionEnd;
    engine::Ref<engine::Text> m_titleLabel, m_myScoreLabel, m_otherScoreLabel;
    engine::Ref<engine::Image> m_myScoreSymbol, m_otherScoreSymbol, m_myScoreBackground, m_otherScoreBackground, m_rankIcon;
    engine::Ref<engine::Text> m_rankTitle, m_rankNumber, m_medalTitle, m_medalNumber, m_noticeLabel;
    engine::Ref<engine::Button> m_btnOk;

    void SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) override;
    static WarRaceResultData GetResultData(const Player::PlayerWarRaceResult::Reward& reward, int side, int heroImage);
    void Show(Action completed = {}, bool ani = true) override;
    void OnClick_Ok();
    bool IsShownWhole() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    // How long a title without art waits in place of its "start" animation.
    static constexpr float kTitleStartWithoutArt = 0.5f;

    engine::Routine DoShow();
    engine::Routine DoPlayTitleResult(bool isWin, engine::SkeletonGraphic* titleAnimation);
    void SetRoots(bool value);
    std::shared_ptr<Player::PlayerWarRaceResult::Reward> m_warResultInfo;
};

// The season result window under its lobby address.
void RegisterWarRacePrefabs();

} // namespace Norvik::War
