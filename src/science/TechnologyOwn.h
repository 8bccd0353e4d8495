#pragma once
// The research tree of the technology panel: a fixed grid of cells and lines read from the content pack
// ("data/science/technology_own"), filled by walking the research table from the tree's start ids, one
// cell every 0.05 s of game time. Part of the panel; its cells are reused for every tree it shows.
#include "science/ScienceUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Science {

class TechnologyOwn;
class TechnologyTabOne;
class TechnologyUpgradeWindow;

// A line from a cell to one of its outgoing cells; bright while the cell's technology is done.
class TechnologyOwnLine : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_image;
    std::optional<engine::Sprite> m_sprLineActive;
    std::optional<engine::Sprite> m_sprLineDisactive;

    void SetActiveLook(bool active);
    bool IsActiveLook() const { return m_active; }
    // Unused by the layout (the content places the lines): a horizontal or vertical link of the standard size.
    void ConnectToX();
    void ConnectToY();
    void SetParent(engine::GameObject& parent);

private:
    bool m_active = false;
};

class TechnologyOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_doneRoot;
    engine::Ref<engine::GameObject> m_doneIcon;
    engine::Ref<engine::GameObject> m_possibleRoot;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Image> m_slotNormal;
    engine::Ref<engine::Button> m_button;
    std::shared_ptr<const engine::Material> m_matGray;

    bool IsGray() const { return m_gray; }
    void SetGray(bool gray);

private:
    bool m_gray = false;
};

// One cell of the grid; `TechId` 0 or less is an empty cell.
class TechnologyOwnOne : public engine::Behaviour {
public:
    engine::Ref<TechnologyOwnOneView> m_view;
    engine::Ref<TechnologyOwnLine> m_line1;
    engine::Ref<TechnologyOwnLine> m_line2;
    engine::Ref<TechnologyOwnOne> m_nodeIn1;
    engine::Ref<TechnologyOwnOne> m_nodeIn2;
    engine::Ref<TechnologyOwnOne> m_nodeOut1;
    engine::Ref<TechnologyOwnOne> m_nodeOut2;
    engine::Ref<engine::GameObject> m_fx;
    int TechId = 0;

    void Init(int techId) { TechId = techId; }
    void Show();
    void Close();
    void UpdateView();
    void UpdateLines();
    // After a successful research: the effect, then this cell and its outgoing cells redrawn.
    void Upgrade();
    // The table row's `next1` and `next2`; both 0 without a row.
    static std::pair<int, int> GetNextTechhIds(int techId);
    void ShowLine1AndUpdateLines();
    void ShowLine2AndUpdateLines();
    void Refresh();
    bool IsShow() const;
    bool IsEmpty() const { return TechId <= 0; }
    void OnClick_One();

protected:
    void Awake() override;
    void Start() override;
};

class TechnologyOwn : public engine::Behaviour {
public:
    using Kind = TreeKind;
    static constexpr float TECH_ONE = 138.16f;
    static constexpr int GROUP_SPACE = 101;
    static constexpr float kCellWalkSeconds = 0.05f;
    static constexpr const char* kGridAddress = "data/science/technology_own";

    engine::Ref<engine::ScrollRect> m_scrollView;
    std::vector<engine::Ref<TechnologyOwnOne>> m_oneRootList;
    std::vector<engine::Ref<engine::GameObject>> m_oneGroups;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<TechnologyUpgradeWindow> m_techUpgradeWindow;
    engine::Ref<engine::Text> m_techDescLabel;
    Kind m_nodeKind = Kind::Tech_Fleet_Body;
    Kind m_parentNodeKind = Kind::Tech_Fleet;
    bool m_init = false;

    // Builds the grid (groups of cells, their lines and links) under the content from its document;
    // false, logged, for a document that is not a grid.
    bool BuildGrid(engine::Scene& scene, const boost::json::value& document);
    bool IsGridReady() const { return m_gridReady; }

    void SetKind(Kind parentNodeKind, Kind nodeKind);
    void SetSelectedOne(TechnologyTabOne& tab);
    void SetSelectedOne(TechnologyOwnOne& cell);
    TechnologyOwnOne* GetOneOrNull(int techId) const;
    Kind GetKind() const { return m_nodeKind; }
    TechnologyUpgradeWindow* GetUpgrade() const { return m_techUpgradeWindow.Get(); }
    void CloseAllOnes();
    bool VerticalBarActive() const;
    int GetGroupsCount() const;
    // Whether the layout routine is still placing cells.
    bool IsLayingOut() const { return m_layingOut; }
    std::vector<TechnologyOwnOne*> GetAllOnes() const;

    // The scroll content's size for a tree: its own size, else its category's, else none (unchanged).
    static std::optional<engine::Vector2> GetContentsSize(Kind parentNodeKind, Kind nodeKind);
    static std::string GetTechDescKey(Kind nodeKind);
    // The link of the tree that is drawn across instead of along (from, to); (0, 0) for none.
    static std::pair<int, int> GetCrossLink(Kind nodeKind);
    // A view lower than the rows need scrolls vertically.
    static bool NeedsVerticalScroll(float viewHeight, int rows);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoStartSetup();
    engine::Routine DoSetupNode(Kind kind);
    engine::Routine DoSetupNodeRecursive(TechnologyOwnOne* cell, int techId);
    void ResizeContentsArea();
    void ScrollToStart(bool top);
    void SetupTechDesc();
    void RestartLayout();
    void UpdateVerticalBar();

    engine::RoutineHandle m_doSetupNode;
    engine::Ref<TechnologyOwnOne> m_crossNodeOne2;
    // The cells of the branch being walked: a link back into it would walk for ever.
    std::set<const TechnologyOwnOne*> m_walkPath;
    bool m_gridReady = false;
    bool m_layingOut = false;
};

} // namespace Norvik::Science
