#pragma once
// The discovery window: a normal exploration on the server's four-hour timer, a quick one paid with
// diamonds or an exploration item, the choice between two found islands and the start of colonising the
// found one. A child of the island detail window, opened by its prefab address; it redraws from the island
// store after each reply and goes back to the window pool when it closes.
#include "island/IslandLinks.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Sprite;
} // namespace engine

namespace Norvik::Island {

using Network::IslandExploreKind;

class IslandDiscoverWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Text> m_title, m_subTitle;
    engine::Ref<engine::GameObject> m_foundRoot, m_sampleIsland;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Text> m_levelMaxLabel, m_levelMax, m_envBonusTitle, m_envBonusEffect;
    // Forest, desert, polar, volcano, paradise.
    std::vector<engine::Ref<engine::GameObject>> m_previews;
    engine::Ref<engine::GameObject> m_gaugeRoot;
    engine::Ref<engine::Text> m_gaugeLabel;
    engine::Ref<engine::Image> m_gaugeFill;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<UIButtonOne> m_btnDevelopStart, m_btnExploreQuick, m_btnExploreStart, m_btnExploreEnd, m_btnClose;

    // Done: the end button; running with time left: the gauge; otherwise the start button.
    void SetExplore(bool done, std::int64_t secLeft, float factor);
    void SetExploreLeftTime(std::int64_t secLeft, float factor);
    void SetIsFoundIslandVisible(bool visible);
    void SetGradeSprite(const std::optional<engine::Sprite>& sprite);
    void SetEnvBonus(const std::pair<std::string, std::string>& bonus);
    void SetLevelMaxNumber(int level);
    // Environment n (1..5) shows the n-th preview alone.
    void SetIslandEnvNum(int env);
    void SetSubTitle(const std::string& text);
    // Hides the previews, remembering which were shown; `IslandPreviewOn` shows exactly those again.
    void IslandPreviewOff();
    void IslandPreviewOn();
    bool IsGaugeVisible() const;
    UIButtonOne* BtnDevelopStart() const { return m_btnDevelopStart.Get(); }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_previewsShown;
};

class IslandDiscoverQuickOne : public engine::Behaviour {
public:
    IslandExploreKind m_exploreKind = IslandExploreKind::CASH;
    engine::Ref<UIButtonOne> m_button;
    engine::Ref<engine::Text> m_title, m_number, m_desc;

    void Set(const std::string& title, int number, const std::string& desc);
};

class IslandDiscoverQuickWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<UIButtonOne> m_btnClose;
    std::array<engine::Ref<IslandDiscoverQuickOne>, 4> m_ones;
};

class IslandCompareWindow;

class IslandDiscoverWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "IslandDiscoverWindow";
    static constexpr int QUICK_DIAMOND_COUNT = 10;
    static constexpr int QUICK_ITEM_TELESCOPE_ID = 405, QUICK_ITEM_TELESCOPE_COUNT = 1;
    static constexpr int QUICK_ITEM_MAP_ID = 406, QUICK_ITEM_MAP_COUNT = 1;
    static constexpr int QUICK_ITEM_RADAR_ID = 407, QUICK_ITEM_RADAR_COUNT = 1;
    static constexpr int EXPLORE_SECONDS = 4 * 60 * 60;

    // The prefab: the window (inactive) under `parent`.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void SetIslandOwn(IIslandOwnWindow* window) { m_islandOwn.Set(window); }
    void SetWorldOwn(IIslandWorldWindow* window) { m_worldOwn.Set(window); }

    void UpdateInfoByFoundAndExplore();
    void UpdateViewDefault();
    void UpdateViewQuick();
    void UpdateSec();

    void OnClick_Close();
    void OnClick_DevelopStart();
    void OnClick_ExploreNormalStart();
    void OnClick_ExploreNormalEnd();
    void OnClick_ExploreQuick();
    void OnClick_QuickItem(IslandExploreKind exploreKind);
    void OnClick_CloseQuickPanel();

    void RequestExploreNormalStart();
    void RequestExploreNormalEnd();
    void RequestExploreQuick(IslandExploreKind kind);
    void Request_Tutorial_ExploreQuick(IslandExploreKind kind);
    void Request_Choice_FoundIsland(std::int64_t islandId, bool isNo);
    void RequestDevelopStart(std::int64_t islandId);

    // Whether some exploring island of the last refresh has no time left.
    bool IsDoneExporeIsland() const;
    // Whether the last refresh held a found island, and the found ids in reverse list order.
    std::pair<bool, std::vector<std::int64_t>> GetFoundIslands() const;

    IslandDiscoverWindowView* GetViewDefault() const { return m_viewDefault.Get(); }
    IslandDiscoverQuickWindow* GetViewQuick() const { return m_viewQuick.Get(); }
    UIButtonOne* BtnDevelopStart() const { return m_viewDefault ? m_viewDefault->BtnDevelopStart() : nullptr; }
    const std::vector<Player::PlayerIsland::InfoPtr>& Infos() const { return m_infos; }
    // The comparison of two found islands; null until it is first needed.
    IslandCompareWindow* GetCompareWindow() const { return m_compare.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using InfoPtr = Player::PlayerIsland::InfoPtr;
    void TakeInfos();
    InfoPtr FirstInfo(const char* status) const;
    void OpenChoice();
    void SendQuick(IslandExploreKind kind);
    void SendQuickCall(std::shared_ptr<Network::HttpAction_Island_ExploreStart> call, IslandExploreKind kind);
    void OnQuickSucceeded(IslandExploreKind kind);
    void ShowQuickPanel(bool quick);
    IIslandOwnWindow* OwnWindow() const;
    IIslandWorldWindow* WorldWindow() const;
    IslandCompareWindow* CompareWindow();

    engine::Ref<IslandDiscoverWindowView> m_viewDefault;
    engine::Ref<IslandDiscoverQuickWindow> m_viewQuick;
    // Set by the opener; the island scene's registered windows stand in when it set none.
    InterfaceRef<IIslandOwnWindow> m_islandOwn;
    InterfaceRef<IIslandWorldWindow> m_worldOwn;
    // The popup that asks which of two found islands to keep, made under this window's parent on first use.
    engine::Ref<IslandCompareWindow> m_compare;
    std::vector<InfoPtr> m_infos;
};

} // namespace Norvik::Island
