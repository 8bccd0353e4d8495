/*
 * Passes empire records to window callbacks and changes labels, visibility, text and colour
 * through references; when a reference is empty the setter does nothing.
 */
#include "island/IslandPanelWidgets.h"

#include "player/PlayerEmpire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island::widgets {

void OnEmpireRecord(engine::Behaviour& owner, std::function<void(const Player::PlayerEmpireInfo&)> fn) {
    auto* empire = Player::PlayerEmpire::Instance();
    // Without an empire store nothing is subscribed, and a store created later is not picked up.
    if (!empire) return;
    // The callback is moved into the subscription because it must outlive this call.
    empire->RxInfo().Subscribe([fn = std::move(fn)](const Player::PlayerEmpire::InfoPtr& info) {
        if (info) fn(*info);
    }).AddTo(owner);
}

void SetLabel(const engine::Ref<UIButtonOne>& button, const std::string& text) {
    if (auto* b = button.Get()) b->SetLabel(text);
}

void SetVisible(const engine::Ref<UIButtonOne>& button, bool visible) {
    if (auto* b = button.Get()) b->gameObject().SetActive(visible);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value, engine::Color color) {
    if (auto* t = text.Get()) {
        t->SetText(value);
        t->SetColor(color);
    }
}

} // namespace Norvik::Island::widgets
