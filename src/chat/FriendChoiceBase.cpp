/*
 * Builds the widgets that the picker windows and their cells share, and wires the two window
 * buttons. The builders return plain pointers to the parts; the window and cell templates take
 * these over through `SetFrame` and `SetParts` and fill them with players later. Both window and
 * selection mark start out hidden.
 */
#include "chat/FriendChoiceBase.h"

#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;

PickFrame BuildPickFrame(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    PickFrame frame;
    const auto window = Popups::widgets::MakeWindowFrame(scene, name, parent, {0, 0, 800, 1000});
    frame.root = window.root;
    frame.panel = window.panel;
    frame.title = &MakeLabel(scene, "Title", frame.panel, {0, 440, 560, 70}, TextRole::Title);
    frame.close = &MakeButton(scene, "BtnClose", frame.panel, {340, 440, 90, 90}, UIButtonOne::Kind::Close);
    frame.scroll = &MakeScroll(scene, "Scroll", frame.panel, {0, 10, 740, 740});
    // Stacks the cells under the scroll content, which is why `BuildPickCell` can give each the
    // same position.
    auto& layout = frame.scroll->content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    frame.empty = &MakeRect(scene, "Empty", frame.panel, {0, 10, 700, 120});
    frame.emptyLabel = &MakeLabel(scene, "EmptyMessage", frame.empty, {0, 0, 700, 100}, TextRole::Dialog);
    // `Show` switches the notice on when no cell is shown; the label is its child and follows it.
    frame.empty->SetActive(false);
    frame.submit = &MakeButton(scene, "BtnSubmit", frame.panel, {0, -430, 300, 90});
    frame.root->SetActive(false);
    return frame;
}

PickCellParts BuildPickCell(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::GameObject*& root) {
    // Handed back through the reference because `BuildPickOne` still has to add the cell's
    // component to it.
    root = &MakeRect(scene, name, parent, {0, 0, 720, 120});
    root->AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    PickCellParts parts;
    parts.button = &root->AddComponent<engine::Button>();
    // A block of its own around the icon, so that a cell without a record can hide the whole
    // portrait at once.
    parts.heroRoot = &MakeRect(scene, "Hero", root, {-290, 0, 110, 110});
    parts.icon = &MakeImage(scene, "Icon", parts.heroRoot, {0, 0, 100, 100});
    // The portrait takes no pointer hits itself, leaving them to the cell's button.
    parts.icon->SetRaycastTarget(false);
    // The cell is a button, but its ground is the panel's dark one seen through a faint white: its name
    // reads light, as on the panel.
    parts.note = &MakeLabel(scene, "Note", root, {40, 0, 460, 60}, TextRole::Cell);
    parts.note->SetColor(engine::look::kText);
    // Kept as an object rather than an image, since selecting a cell just switches it active or
    // inactive.
    parts.selected = &MakeImage(scene, "Selected", root, {300, 0, 60, 60}).gameObject();
    parts.selected->SetActive(false);
    return parts;
}

void WirePickButtons(engine::Behaviour& owner, UIButtonOne* close, UIButtonOne* submitButton, std::function<void()> closeWindow,
                     std::function<void()> submit) {
    // The sound starts before the window closes. The confirm button plays none here; that is left
    // to `submit`.
    OnClick(close, owner, [closeWindow = std::move(closeWindow)] {
        SfxManager::Play(SfxKind::ui_btn_back);
        closeWindow();
    });
    OnClick(submitButton, owner, std::move(submit));
}

} // namespace Norvik::Chat
