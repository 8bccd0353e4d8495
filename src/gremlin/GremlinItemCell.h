#pragma once

// The cell base of the parts and pendant tabs: bound to one store's observable record, redrawn on each
// of its notifications, with the new badge that a tap clears. Lives on a recycled cell of its tab.
#include "ui/BaseOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Norvik::Gremlin {

template <class TInfo>
class GremlinItemCell : public BaseOneRxInfo<TInfo> {
public:
    using typename BaseOneRxInfo<TInfo>::InfoPtr;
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

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_newIcon;
    engine::Ref<engine::RectTransform> m_contents;
};

} // namespace Norvik::Gremlin
