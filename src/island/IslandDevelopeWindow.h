#pragma once
// The colonisation window: the cost of one of the ten colonisation steps against the empire's stock and
// the text of the current step; OK sends the step. It stays open between steps and closes itself when the
// island is fully colonised. Opened by the island detail window by its prefab address with a cost from
// the step cost query; it goes back to the window pool when it closes.
#include "island/IslandLinks.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvik::Island {

class ElementItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ownNumber, needNumber;
};

class IslandDevelopeWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title, m_subTitle, m_headerStep;
    engine::Ref<engine::Text> m_aPoint, m_gold, m_mineral;
    // Fyrite, Crimsonite, Razulite.
    std::array<engine::Ref<ElementItem>, 3> m_elements;
    engine::Ref<UIButtonOne> m_btnOk, m_btnCancel;
};

class IslandDevelopeWindow : public BaseWindow, public WithView<IslandDevelopeWindowView> {
public:
    static constexpr const char* kPrefabAddress = "IslandDevelopeWindow";
    using DevelopeCost = Network::IslandCostDevelopment;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(const DevelopeCost& cost);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void UpdateView();
    void OnClick_OkButton();
    void OnClick_CancelButton();
    void Request_Island_Develop(std::int64_t islandId);
    void Request_Tutorial_Island_Develop(std::int64_t islandId);
    // The step text of the selected island (which it selects again from the store); " " when the island
    // has left the store.
    std::string TitlePercent();
    static std::string GetMessageByDevelopePercent(int curSize);
    void UpdateEmpireInfo() { UpdateView(); }
    void UpdateIsland() {}

    const std::optional<DevelopeCost>& Cost() const { return m_cost; }
    std::function<void()> OnClosed;

    void SetIslandOwnWindow(IIslandOwnWindow* window) { m_islandOwnWindow.Set(window); }
    void SetIslandWorldWindow(IIslandWorldWindow* window) { m_islandWorldWindow.Set(window); }

protected:
    void Start() override;

private:
    void OnStepSucceeded(std::int64_t islandId, const Network::HttpResponse& response);
    void SendStep(std::int64_t islandId, bool tutorial);

    InterfaceRef<IIslandOwnWindow> m_islandOwnWindow;
    InterfaceRef<IIslandWorldWindow> m_islandWorldWindow;
    std::optional<DevelopeCost> m_cost;
};

} // namespace Norvik::Island
