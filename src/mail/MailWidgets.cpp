#include "mail/MailWidgets.h"

#include "lobby/LobbyWidgets.h"
#include "ui/BaseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Norvik::Mail::widgets {

using namespace Lobby::widgets;

Frame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize) {
    auto& root = MakeFull(scene, name, parent);
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, panelSize.x, panelSize.y});
    FitToReferenceScreen(panel);
    panel.AddComponent<engine::Image>();
    return {&root, &panel};
}

engine::GameObject& MakeEmptyMarker(engine::Scene& scene, engine::GameObject* parent) {
    auto& empty = MakeRect(scene, "Empty", parent, {0, 0, 800, 100});
    SetText(&MakeLabel(scene, "EmptyMessage", &empty, {0, 0, 800, 100}), BaseWindow::GetEmptyMsg());
    empty.SetActive(false);
    return empty;
}

void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->SetEnabled(sprite.has_value());
}

} // namespace Norvik::Mail::widgets
