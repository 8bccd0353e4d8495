/*
 * Builds the common frame of the two equip popups and holds the small drawing and button helpers
 * around it. BuildEquipFrame computes the layout from the panel's size and returns plain pointers;
 * EquipPopupView::KeepButtons then moves the buttons into references that the view's Start and
 * WireButtons read. The remaining functions mostly pass on to the lobby and popup widgets, so the
 * windows using them need only this header.
 */
#include "gremlin/GremlinItemWidgets.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "popups/PopupWidgets.h"
#include "ui/LabelPlate.h"
#include "ui/EquipPopupWindow.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

void ShowSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    // The active state is written on each call, so an image hidden for lack of a sprite comes back
    // with the next sprite it gets.
    Lobby::widgets::SetNativeSprite(image, sprite);
    image->gameObject().SetActive(sprite.has_value());
}

std::string CompareText(const std::string& valueText, int difference) {
    if (difference == 0) return valueText;
    return valueText + (difference < 0 ? " (<color=red>" : " (<color=green>") + HelperNumber::ToSign(difference) + "</color>)";
}

EquipFrame BuildEquipFrame(engine::Scene& scene, engine::GameObject* parent, const char* name, float listWidth) {
    using namespace Popups::widgets;
    constexpr float kWidth = 1680, kHeight = 700, kMargin = 20;
    EquipFrame frame;
    auto& root = MakeFull(scene, name, parent);
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    frame.root = &root;
    auto& panel = MakeRect(scene, "Panel", &root, {0, -10, kWidth, kHeight});
    panel.AddComponent<engine::Image>();
    frame.panel = &panel;
    // Positions are centres measured from the panel's middle, so half a width is added to an edge:
    // the left edge is -840 + 20 = -820 and the sort button's centre is -700.
    const float left = -kWidth / 2 + kMargin;
    frame.sort = &MakeButton(scene, "BtnSort", &panel, {left + 120, 290, 240, 70});
    frame.list = {left + listWidth / 2, -40, listWidth, 540};
    // The columns are placed from the right: next at 840 - 20 - 190 = 630, current at 630 - 380 -
    // 20 = 230. The current column thus starts at x = 40, and a list wider than 840 eats into the
    // margin before it.
    const float nextX = kWidth / 2 - kMargin - kEquipColumn.x / 2;
    const float curX = nextX - kEquipColumn.x - kMargin;
    auto column = [&](const char* columnName, float x) {
        auto& go = MakeRect(scene, columnName, &panel, {x, 0, kEquipColumn.x, kEquipColumn.y});
        go.AddComponent<engine::Image>().SetColor(kLabelPlate);
        return &go;
    };
    frame.cur = column("CurRoot", curX);
    frame.next = column("NextRoot", nextX);
    frame.equippedSlot = MakeRect(scene, "EquippedSlot", &panel, {nextX, 250, 100, 100}).rectTransform();
    // The centre is at y = -305, so the top edge is at -270, exactly where the 540 high columns
    // end. The three buttons overlap, so the window has to show one at a time.
    const engine::Rect action{nextX, -kHeight / 2 + 45, 280, 70};
    frame.deploy = &MakeButton(scene, "BtnDeploy", &panel, action);
    frame.change = &MakeButton(scene, "BtnSwitch", &panel, action);
    frame.unequip = &MakeButton(scene, "BtnUnEquip", &panel, action);
    frame.close = MakeButton(scene, "BtnClose", &panel, {kWidth / 2 - 70, kHeight / 2 - 35, 120, 50}, UIButtonOne::Kind::Close).Button();
    return frame;
}

EquipOptionRow MakeEquipOptionRow(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect at, const char* symbolName,
                                  float symbolX, engine::Rect title, engine::Rect desc) {
    using namespace Popups::widgets;
    EquipOptionRow row;
    auto& root = MakeRect(scene, name, parent, at);
    row.root = &root;
    row.symbol = &MakeImage(scene, symbolName, &root, {symbolX, 0, 40, 40});
    row.title = &MakeLabel(scene, "Title", &root, title);
    row.desc = &MakeLabel(scene, "Desc", &root, desc);
    return row;
}

void AddEquipMarks(engine::Scene& scene, engine::GameObject& cell, const char* noticeName, engine::Rect notice,
                   engine::Ref<engine::GameObject>& selected, engine::Ref<engine::GameObject>& noticeRoot, engine::Ref<engine::Text>& noticeText) {
    const auto marks = AddEquipCellMarks(scene, cell, noticeName, notice);
    selected = marks.selected;
    noticeRoot = marks.noticeRoot;
    noticeText = marks.notice;
}

// Has to run before the view's Start and before WireButtons, since both read the references stored
// here.
void EquipPopupView::KeepButtons(const EquipFrame& frame) {
    m_sortButton = frame.sort;
    m_sortBtnLabel = frame.sort ? frame.sort->Label() : nullptr;
    m_btnDeployOne = frame.deploy;
    m_btnSwitchOne = frame.change;
    m_btnUnEquipOne = frame.unequip;
    m_closeButton = frame.close;
}

void EquipPopupView::Start() { LabelEquipButtons(m_btnDeployOne.Get(), m_btnSwitchOne.Get(), m_btnUnEquipOne.Get(), m_sortButton.Get()); }

void OnTap(UIButtonOne* button, engine::Behaviour& owner, std::function<void()> fn) { Lobby::widgets::OnClick(button, owner, std::move(fn)); }

void OnTap(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn) { Lobby::widgets::OnClick(button, owner, std::move(fn)); }

void PlayBackSound() { SfxManager::Play(SfxKind::ui_btn_back); }

void SetInteractable(const PendingButtons& buttons, bool value) {
    // The list holds references, so a button destroyed while the call was pending is skipped.
    for (const auto& button : buttons)
        if (auto* b = button.Get()) b->SetInteractableButton(value);
}

} // namespace Norvik::Gremlin
