#pragma once
// The total ranking: the leading commanders as the server last sent them, with the player's own row
// pinned above the list and the date the ranking was made. Under the profile holder; asked for afresh on
// every opening.
#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"

#include "player/PlayerRank.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik::Lobby {

class MyInfoRankOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background, m_userIcon;
    engine::Ref<engine::Text> m_rank, m_name, m_level, m_victory, m_score;
};

class MyInfoRankOne : public BaseOneInfo<Player::PlayerRank::Info> {
public:
    static constexpr const char* TAG = "MyInfoRankOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    void Show(bool ani = false) override;

    engine::Ref<MyInfoRankOneView> m_view;

protected:
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class MyInfoRankWindow : public BaseOneInfoWindow<Player::PlayerRank::Info, MyInfoRankOne> {
public:
    static MyInfoRankWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void SetInfosAsync(const std::string& tagOfAssetPool, const InfoList& infoList) override;
    // Yesterday's standard game date, "yyyy-MM-dd".
    static std::string GetLastUpdate();

    engine::Ref<MyInfoRankOne> m_myRank;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Text> m_lastUpdate, m_rankTitle, m_rankLabel, m_userName, m_winCount, m_score;

protected:
    void Start() override;
};

} // namespace Norvik::Lobby
