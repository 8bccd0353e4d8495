/*
 * Builds and adjusts the small interface pieces of the mail windows and finds icons for reward
 * ids. The frame and label helpers place shared widgets by sizes worked out from their parent, the
 * grey helpers rest on one shared material, and the sprite lookups give no value when the atlas or
 * the id cannot serve, which SetSprite turns into a hidden image.
 */
#include "mail/MailWidgets.h"

#include "core/ResourceAtlas.h"
#include "lobby/LobbyWidgets.h"
#include "ui/BaseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLook.h"
#include "ui/SpriteImage.h"

#include <string>

namespace Norvik::Mail::widgets {

using namespace Lobby::widgets;

Frame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize) {
    // The panel stands a little below the middle: the top bar keeps the upper edge of the screen.
    return Popups::widgets::MakeWindowFrame(scene, name, parent, {0, -kPanelDrop, panelSize.x, panelSize.y}, true);
}

Frame MakeRoomWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize) {
    const Frame frame = MakeWindowFrame(scene, name, parent, panelSize);
    // The inner call has already dropped and scaled the panel for the whole screen, so both are
    // undone before the panel is fitted again.
    frame.panel->rectTransform()->SetAnchoredPosition({0, 0});
    frame.panel->transform().SetLocalScale({1, 1, 1});
    FitToReferenceScreen(*frame.panel);
    return frame;
}

engine::Text& MakeTileLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& band = MakeImage(scene, (std::string(name) + "Ground").c_str(), parent, r);
    band.SetColor(engine::look::kPanel);
    // The band takes no pointer hits, so it does not get between the pointer and the tile it
    // covers.
    band.SetRaycastTarget(false);
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(engine::look::kText);
    return label;
}

void CentreTabLabel(engine::Toggle& tab) {
    auto* label = tab.gameObject().GetComponentInChildren<engine::Text>(true);
    auto* own = tab.gameObject().rectTransform();
    auto* rt = label ? label->gameObject().rectTransform() : nullptr;
    // A tab without a label is left wholly as it was, its mark included.
    if (!own || !rt) return;
    rt->SetAnchoredPosition({0, 0});
    rt->sizeDelta = {own->sizeDelta.x - 20, own->sizeDelta.y};
    // The open tab is marked by a band along its foot in the open tab's colour, not by a check box.
    if (auto* check = tab.graphic()) {
        auto* band = check->gameObject().rectTransform();
        // Measured from the tab's middle: a tab 80 high puts the band at 6 - 40 = -34, close to
        // the lower edge.
        band->SetAnchoredPosition({0, 6 - own->sizeDelta.y / 2});
        band->sizeDelta = {own->sizeDelta.x - 20, 6};
        check->SetColor(kOpenTabColour);
    }
}

engine::GameObject& MakeTabBadge(engine::Scene& scene, engine::Toggle& tab) {
    const engine::Vector2 size = tab.gameObject().rectTransform()->sizeDelta;
    // For a tab of 440 by 80 the middle of the mark is at (196, 20), so its edges reach 214 and
    // 38, inside the tab's 220 and 40.
    auto& mark = MakeNewMark(scene, "Badge", &tab.gameObject(), {size.x / 2 - 24, size.y / 2 - 20, 36, 36});
    mark.gameObject().SetActive(false);
    return mark.gameObject();
}

engine::GameObject& MakeEmptyMarker(engine::Scene& scene, engine::GameObject* parent) {
    auto& empty = MakeRect(scene, "Empty", parent, {0, 0, 800, 100});
    SetText(&MakeLabel(scene, "EmptyMessage", &empty, {0, 0, 800, 100}), BaseWindow::GetEmptyMsg());
    empty.SetActive(false);
    return empty;
}

void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
}

std::shared_ptr<const engine::Material> GreyMaterial() {
    // There is one instance for the whole run, because IsGrey compares pointers: another material
    // with the same name would not count as grey.
    static const auto grey = std::make_shared<const engine::Material>(engine::Material{"GrayScale"});
    return grey;
}

void SetGrey(engine::Graphic* graphic, bool grey) {
    // A null material takes the grey off again.
    if (graphic) graphic->SetMaterial(grey ? GreyMaterial() : nullptr);
}

bool IsGrey(const engine::Graphic* graphic) { return graphic && graphic->material() == GreyMaterial(); }

std::optional<engine::Sprite> ItemSprite(int itemId) {
    auto* atlas = ResourceAtlas::Instance();
    // Ids of zero or below name no item, so the atlas is not asked.
    if (!atlas || itemId <= 0) return std::nullopt;
    // The number is padded to four digits: 42 asks for "item_0042".
    return atlas->GetItem(engine::text::Format("item_{0:D4}", itemId));
}

std::optional<engine::Sprite> CalendarResourceSprite(int resId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    // The listed codes are read before item ids, so 1 gives "item_5001" and not "item_0001"; an
    // unlisted id such as 8 goes on to ItemSprite.
    switch (resId) {
    case 1: return atlas->GetItem("item_5001");
    case 2: return atlas->GetItem("item_6001");
    case 3: return atlas->GetItem("item_4001");
    case 4: return atlas->GetItem("item_7101");
    case 5: return atlas->GetItem("item_7201");
    case 6: return atlas->GetItem("item_7301");
    case 7: return atlas->GetItem("item_7401");
    case 11: return atlas->GetCommon("item_AP");
    case 12: return atlas->GetCommon("item_warpoint");
    case 13: return atlas->GetCommon("deco_mileage");
    case 14: return atlas->GetCommon("icon_friendship");
    default: return ItemSprite(resId);
    }
}

} // namespace Norvik::Mail::widgets
