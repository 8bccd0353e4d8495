#pragma once

// The cell base of the parts and pendant tabs: bound to one store's observable record, redrawn on each
// of its notifications, with the new badge that a tap clears. Lives on a recycled cell of its tab.
#include "lobby/LobbyWidgets.h"
#include "ui/BaseOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Norvik::Gremlin {

template <class TInfo, class TView>
class GremlinItemCell : public BaseOneRxInfo<TInfo> {
public:
    using typename BaseOneRxInfo<TInfo>::InfoPtr;
    static constexpr float kCellSize = 170;

    virtual void OnClick_One() = 0;
    TView* GetView() const { return m_view.Get(); }
    engine::Button* ClickButton() const { return m_button.Get(); }
    bool IsNewShown() const { return m_newIcon.Get() && m_newIcon->activeSelf(); }
    // A tap on a cell with its "new" mark turns the item's badge off in its alert store and hides the mark.
    template <class TAlerts>
    void ClearNewBadge(TAlerts& alerts, std::int64_t id) {
        if (!IsNewShown()) return;
        alerts.SetOff(id);
        alerts.Save();
        m_newIcon->SetActive(false);
    }
    void Show(bool = false) override {
        if (auto* contents = m_contents.Get()) contents->SetLocalScale({1, 1, 1});
        this->gameObject().SetActive(true);
    }

    engine::Ref<TView> m_view;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_newIcon;
    engine::Ref<engine::RectTransform> m_contents;

protected:
    void Start() override {
        Lobby::widgets::OnClick(m_button.Get(), *this, [this] { OnClick_One(); });
    }
};

// A tab's cell `One` with its view `View` on a root named `name`, `size` square, hung from the list's
// upper left corner: its scaled contents (a ground that is the cell's button) and, built last by the
// caller, the new badge.
template <class One, class View>
One& BuildItemCell(engine::Scene& scene, const char* name, engine::GameObject* parent, float size) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {size, size};
    auto& contents = scene.CreateUIObject("Contents", &go);
    contents.rectTransform()->sizeDelta = {size, size};
    contents.template AddComponent<engine::Image>();
    auto& view = go.template AddComponent<View>();
    auto& one = go.template AddComponent<One>();
    one.m_view = &view;
    one.m_contents = contents.rectTransform();
    one.m_button = &contents.template AddComponent<engine::Button>();
    return one;
}

} // namespace Norvik::Gremlin
