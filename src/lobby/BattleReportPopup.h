/*
 * Splits the report into a popup that takes the whole list of records with the offline time, a row
 * component that takes one record, and view components that hold references to texts and buttons
 * together with the setters for them. Records come in through the popup's SetInfo, and
 * BattleReportOne takes them one at a time.
 */
#pragma once
// The defence report: the race-war attacks other players made while the player was offline, one row
// each, with the offline time, the contribution total and the resources lost. The lobby instantiates it
// by address ("BattleReportPopup") and releases it when it has closed.
#include "ui/BaseWindow.h"

#include "player/PlayerWarRace.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Lobby {

class BattleReportOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_attacker;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_winLose;
    engine::Ref<engine::Text> m_time;
    engine::Ref<engine::Text> m_result;

    void Attacker(const std::string& text);
    void Level(const std::string& text);
    void winLose(const std::string& text);
    void Time(const std::string& text);
    void Result(const std::string& text);
    void BackgroundColor(engine::Color color);
};

class BattleReportOne : public engine::Behaviour {
public:
    engine::Ref<BattleReportOneView> m_view;

    void SetInfo(const Player::PlayerWarRace::BattleRecord& record);
    void Show();
    void Close();
    // Does nothing: a call leaves the row's texts, colour and parent as they were.
    void Clear() {}
    void BackgroundColor(engine::Color color);
    void SetParent(engine::RectTransform& parent);
    BattleReportOneView* View() const { return m_view.Get(); }
};

class BattleReportPopupView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_offlineTime;
    engine::Ref<engine::Text> m_headAttacker;
    engine::Ref<engine::Text> m_headLevel;
    engine::Ref<engine::Text> m_headWinLose;
    engine::Ref<engine::Text> m_headTime;
    engine::Ref<engine::Text> m_headResult;
    engine::Ref<engine::Text> m_contributionLabel;
    engine::Ref<engine::Text> m_contribution;
    engine::Ref<engine::Text> m_loseLabel;
    engine::Ref<engine::Text> m_loseGold;
    engine::Ref<engine::Text> m_loseMineral;
    engine::Ref<engine::Button> m_btnClose;

    engine::Button* BtnClose() const { return m_btnClose.Get(); }
    // Takes 64 bits because a 32-bit count of milliseconds ends at 2,147,483,647, which is less
    // than 25 days offline.
    void OfflineTIme(std::int64_t milliseconds);
    // Sums of 64-bit amounts stay 64-bit.
    void ContributionPoint(std::int64_t points);
    // Gold is first and mineral second. Both halves have the same type, so a swapped pair compiles
    // without a warning.
    void LoseResources(std::pair<std::int64_t, std::int64_t> goldMineral);

protected:
    void Start() override;
};

class BattleReportPopup : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "BattleReportPopup";

    engine::Ref<BattleReportPopupView> m_view;
    engine::Ref<engine::ScrollRect> m_scrollRect;

    void SetInfo(const std::vector<Player::PlayerWarRace::BattleRecord>& records, std::int64_t offlineTime);
    // Default arguments are chosen by the static type of the call, not by the override that runs,
    // so these must stay equal to the ones BaseWindow declares.
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Close();
    // The popup has no field that lists its rows, so callers ask here. The pointers are borrowed
    // and must not be kept past the life of the rows.
    std::vector<BattleReportOne*> GetOneArray(bool includeInactive) const;
    BattleReportOne& CreateOne();
    BattleReportPopupView* View() const { return m_view.Get(); }

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

protected:
    void Start() override;

private:
    engine::GameObject* Content() const;
};

} // namespace Norvik::Lobby
