#pragma once
// The research window: one technology of a tree with its icon, grade and stat rows, an optional
// comparison with a technology picked in the drop-down, what the research needs and costs, and the
// research button that sends the one server call. Made by the technology panel (and by its prefab
// "TechnologyUpgradeWindow" for the tree navigator) and reused for every technology; `OnClosed` is set by
// the opener after each `Show` and runs once.
#include "science/ScienceUtil.h"
#include "ui/BaseWindow.h"

#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Science {

class TechnologyCompareSelect;

// A stat row: a title and a number, a percentage row signed and followed by "%".
class TechnologyBaloonRow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
    bool m_percent = false;
    engine::Ref<engine::GameObject> m_displayStar;   // five star images
    engine::Ref<engine::Image> m_displayGraph;
    engine::Ref<engine::Text> m_displayNote;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r, bool percent);

    void SetData(int type, const std::string& title, const std::string& value, float number, float delta);
    void IsVisible(bool visible);
    void SetStar(const std::string& value);
    void SetGraph(const std::string& value);
    void SetNote(const std::string& value);
    int GetStars() const { return m_stars; }

    // The shown number: rounded down, thousands grouped; a percentage row signed with "%". A number
    // that is not finite shows 0.
    static std::string NumberText(float number, bool percent);
    // Stars of a whole number: up to 4 one, then one more per four, at most five; an empty text one.
    static int StarsOf(const std::string& value);

private:
    int m_stars = 0;
};

class TechnologyUpgradeWindowView : public engine::Behaviour {
public:
    struct Point {
        engine::Ref<engine::Text> cur, need;
    };
    using Element = Point;
    struct Cost {
        engine::Ref<engine::Text> ap, mineral, gold;
    };

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_bodyRoot;
    engine::Ref<engine::GameObject> m_currentRoot;
    engine::Ref<engine::GameObject> m_compareRoot;
    engine::Ref<engine::Image> m_techIconCur;
    engine::Ref<engine::Image> m_techGradeCur;
    engine::Ref<engine::Text> m_techLabelCur;
    std::vector<engine::Ref<TechnologyBaloonRow>> m_rowArrayCur;
    engine::Ref<engine::Image> m_techIconCf;
    engine::Ref<engine::Image> m_techGradeCf;
    engine::Ref<engine::Text> m_techLabelCf;
    std::vector<engine::Ref<TechnologyBaloonRow>> m_rowArrayCf;
    Point m_researchPoint;
    Element m_elemnet_1, m_elemnet_2, m_elemnet_3;
    Cost m_cost;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<UIButtonOne> m_compareButton;
    engine::Ref<UIButtonOne> m_okButton;

protected:
    void Start() override;
};

class TechnologyUpgradeWindow : public BaseWindow {
public:
    using Info = Player::PlayerScienceTechnologyInfo;
    using InfoPtr = std::shared_ptr<Info>;
    static constexpr const char* kPrefabAddress = "TechnologyUpgradeWindow";
    static constexpr float kWidthOpen = 945;
    static constexpr float kWidthCompare = 661;
    static constexpr float kBodyHeight = 356;
    static constexpr float kCompareSeconds = 0.1f;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<TechnologyUpgradeWindowView> m_view;
    engine::Ref<TechnologyCompareSelect> m_compareSelect;
    std::function<void(bool)> OnClosed;
    bool m_onCompare = false;
    InfoPtr TechInfoCur;
    InfoPtr m_techInfoCampare;
    std::optional<Player::PlayerScienceTechInfoDto> m_techInfoDtoCampare;
    TreeKind m_nodeKind = TreeKind::None;

    using BaseWindow::Close;
    using BaseWindow::Show;
    void Show(TreeKind nodeKind, InfoPtr techInfo, Action completed);
    void Close(bool result);
    void OnClick_Research();
    void OnClick_Compare();
    void OnClick_Close();
    void UpdateViewCompare(std::int64_t id);
    void PlayBackButton() override { OnClick_Close(); }

    bool IsResearchInteractable() const;
    bool IsPending() const { return m_pending; }
    TechnologyUpgradeWindowView* GetView() const { return m_view.Get(); }

protected:
    void Start() override;

private:
    const TechItemInfo* Row() const;
    void UpdateInfo();
    void UpdateCompareHead(const InfoPtr& info);
    void UpdateNeedAndCost();
    static void FillRows(const std::vector<engine::Ref<TechnologyBaloonRow>>& rows, const TechItemInfo* row);

    bool m_pending = false;
    bool m_started = false;
};

} // namespace Norvik::Science
