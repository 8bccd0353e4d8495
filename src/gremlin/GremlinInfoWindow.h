#pragma once
// The information window of the gremlin manage view: the hero the selected gremlin is assigned to, its
// name, its main option and three sub-options (each a `GremlinInfoStatus` row with its total and, on
// demand, the base value and the pendant bonus), and the share, release and hatch buttons. It follows
// `PlayerSelect.Gremlin`. A release sends `Gremlin_Release` once, then selects the next hatched gremlin
// (or returns to the dashboard) and shows what came back. Owned by the manage view.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerGremlinInfo.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvik::Gremlin {

class GremlinDashBoardWindow;
class GremlinOwnWindow;

class GremlinInfoStatusView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_option;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
    engine::Ref<engine::Image> m_symbol;
    engine::Ref<engine::Text> m_basicTitle;
    engine::Ref<engine::Text> m_basicDesc;
    engine::Ref<engine::Text> m_pendantTitle;
    engine::Ref<engine::Text> m_pendantDesc;
    engine::Ref<engine::GameObject> m_descObject;
    engine::Ref<engine::Button> m_descButton;
    engine::Ref<engine::Button> m_closeButton;
};

// One option row: its effect text, total and stat icon, and the detail panel with the base value and
// the pendant bonus.
class GremlinInfoStatus : public engine::Behaviour {
public:
    static GremlinInfoStatus& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);

    void MainInfo(const std::string& text, int iconId, int total);
    void BaiscInfo(const std::string& title, int value);
    void PendantInfo(const std::string& title, int value);
    void OnClick_Desc();
    void OnClick_Close();
    GremlinInfoStatusView* View() const { return m_view.Get(); }

    engine::Ref<GremlinInfoStatusView> m_view;

protected:
    void Start() override;
};

class GremlinInfoWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_assignTitle;
    engine::Ref<engine::Image> m_heroThumb;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::Text> m_assginDescName;
    engine::Ref<engine::Text> m_assginDescJob;
    engine::Ref<engine::Text> m_assginDescLevel;
    engine::Ref<engine::Text> m_gremlinName;
    engine::Ref<engine::Text> m_mainOptionInfoLabel;
    engine::Ref<GremlinInfoStatus> m_mainOption;
    engine::Ref<engine::Text> m_subOptionInfoLabel;
    engine::Ref<GremlinInfoStatus> m_subOption1;
    engine::Ref<GremlinInfoStatus> m_subOption2;
    engine::Ref<GremlinInfoStatus> m_subOption3;
    engine::Ref<UIButtonOne> m_shareButton;
    engine::Ref<UIButtonOne> m_liberlateButtonOne;
    engine::Ref<UIButtonOne> m_gremlinMakeButtonOne;
    engine::Ref<engine::Text> m_gremlinMakeLabel;

protected:
    void Start() override;
};

class GremlinInfoWindow : public BaseWindow, public WithView<GremlinInfoWindowView> {
public:
    // The reclaim dialog's header colour.
    static constexpr const char* kReclaimHead = "#3364AB";
    // The address of the share-target window that a share opens; the share button shows only when it is
    // registered.

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Deactivates itself.
    void Init(Action completed = {}) override;
    void UpdateGremlin(const std::shared_ptr<Player::PlayerGremlinInfo>& info);
    void OnClick_Share();
    void OnClick_Liberlate();
    void OnClick_Make();
    // Sends the release unless one is pending; true when it was sent.
    bool Request_Gremlin_Release(std::int64_t gremlinId);
    void Response_Gremlin_Release(std::int64_t gremlinId);
    bool IsReleasePending() const { return m_releasePending; }

    engine::Ref<GremlinOwnWindow> m_gremlinOwn;
    engine::Ref<GremlinDashBoardWindow> m_dashBoardWindow;

protected:
    void Start() override;

private:
    void ClearHero();
    bool m_releasePending = false;
};

} // namespace Norvik::Gremlin
