/*
 * Shows a popup of won items in a row of four cells with a title and an OK button. The caller sets
 * the title and the items before Show, since the cells are filled from the stored list in the
 * callback of the base window's Show. Each cell gets an item id and a count and looks up the name
 * and picture in the inventory when it is shown. Closing hides the cells again, so the next
 * showing starts empty.
 */
#include "gremlin/RewardItemWindow.h"

#include "gremlin/GremlinItemWidgets.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerInventory.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

// Stores the values without drawing them; Show has to follow for the cell to change.
void RewardItemOne::SetData(int itemId, int itemCount) {
    m_itemId = itemId;
    m_itemCount = itemCount;
}

void RewardItemOne::Show() {
    gameObject().SetActive(true);
    UpdateView();
}

void RewardItemOne::Close() { gameObject().SetActive(false); }

void RewardItemOne::UpdateView() {
    // An id of 0 or less means an empty tile: its texts are blanked, the icon is hidden and the
    // button cannot be pressed.
    if (m_itemId <= 0) {
        if (auto* t = m_title.Get()) t->SetText({});
        if (auto* n = m_number.Get()) n->SetText({});
        if (auto* icon = m_icon.Get()) icon->gameObject().SetActive(false);
        if (auto* b = m_button.Get()) b->SetInteractable(false);
        return;
    }
    if (auto* n = m_number.Get()) n->SetText(HelperNumber::ToCurreny(m_itemCount, false));
    auto record = Player::PlayerInventory::Instance().GetInfoOrNull(m_itemId);
    // Stays 0 for an item without a record; the sprite lookup below then asks for id 1 and the
    // grade lookup for 0.
    int imageId = 0;
    if (record) {
        Player::PlayerInventoryInfoDto dto(record);
        if (auto* t = m_title.Get()) t->SetText(dto.GetName());
        imageId = dto.GetImageId();
    } else if (auto* t = m_title.Get()) {
        // An item the inventory does not know still gets its tile, named by its number.
        t->SetText(std::to_string(m_itemId));
    }
    // The last digit of the image id carries the grade, and the picture is looked up with that
    // digit set to 1. An id of 1234 gives picture 1231 and grade 4.
    ShowSprite(m_icon.Get(), Player::PlayerInventoryUtil::GetSprite(imageId / 10 * 10 + 1));
    auto* atlas = ResourceAtlas::Instance();
    ShowSprite(m_grade.Get(), atlas ? atlas->GetGremlinPartGrade(imageId % 10) : std::nullopt);
}

engine::GameObject& RewardItemWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    using namespace Popups::widgets;
    auto& root = MakeFull(scene, kPrefabAddress, parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 900, 520});
    panel.AddComponent<engine::Image>().SetColor({0.08f, 0.12f, 0.2f, 0.95f});
    auto& window = root.AddComponent<RewardItemWindow>();
    window.m_title = &MakeLabel(scene, "Title", &panel, {0, 200, 800, 60});
    window.m_btnOkOne = &MakeButton(scene, "BtnOk", &panel, {0, -190, 260, 80});
    for (int i = 0; i < 4; ++i) {
        // The centres lie 210 apart at -315, -105, 105 and 315, so the row is centred in the panel
        // and cells 190 wide keep a gap of 20.
        auto& cell = MakeRect(scene, "RewardItemOne", &panel, {-315.0f + i * 210, 10, 190, 240});
        cell.AddComponent<engine::Image>().SetColor({0.2f, 0.25f, 0.35f, 1});
        auto& one = cell.AddComponent<RewardItemOne>();
        one.m_button = &cell.AddComponent<engine::Button>();
        one.m_icon = &Lobby::widgets::MakeImage(scene, "Icon", &cell, {0, 30, 120, 120});
        one.m_grade = &Lobby::widgets::MakeImage(scene, "Grade", &cell, {-60, 80, 40, 40});
        one.m_title = &MakeLabel(scene, "Title", &cell, {0, -60, 180, 40});
        one.m_number = &MakeLabel(scene, "Number", &cell, {0, -100, 180, 36});
        window.m_OneList[i] = &one;
    }
    window.SetUseBackButtonStack(false);
    // The popup starts hidden and appears through Show.
    root.SetActive(false);
    return root;
}

void RewardItemWindow::Awake() {
    // Hides the cells until UpdateView fills them, so no tile without data is seen while the popup
    // opens.
    for (auto& one : m_OneList)
        if (auto* o = one.Get()) o->Close();
}

void RewardItemWindow::Start() {
    if (auto* ok = m_btnOkOne.Get()) ok->SetLabel(TermLookup::GetValue("button_confirm"));
    // The button goes through the window's own click handler, and the label is looked up by its
    // term here rather than in Build.
    Lobby::widgets::OnClick(m_btnOkOne.Get(), *this, [this] { Onclick_OkButton(); });
}

void RewardItemWindow::SetTitle(const std::string& text) {
    if (auto* t = m_title.Get()) t->SetText(text);
}

// Keeps a copy, so the caller may change or drop its list afterwards. Nothing is redrawn until the
// next Show.
void RewardItemWindow::SetItems(const std::vector<Player::PlayerGremlinItem>& items) { m_itemList = items; }

void RewardItemWindow::Show() {
    SfxManager::Play(SfxKind::ui_popup_reward);
    engine::Ref<RewardItemWindow> self(this);
    BaseWindow::Show(
        [self] {
            // The cells are filled in this callback, so they appear when the base window runs it
            // and not at the call to Show. The reference guards against a window destroyed by
            // then.
            if (auto* window = self.Get()) window->UpdateView();
        },
        true);
}

void RewardItemWindow::UpdateView() {
    for (size_t i = 0; i < m_OneList.size(); ++i) {
        auto* one = m_OneList[i].Get();
        if (!one) continue;
        // Cells and items are matched by index: two items fill cells 0 and 1 and close the others.
        // Items beyond the last cell are not drawn.
        if (i < m_itemList.size()) {
            one->SetData(m_itemList[i].item_id, m_itemList[i].item_cnt);
            one->Show();
        } else {
            one->Close();
        }
    }
}

void RewardItemWindow::Close() {
    engine::Ref<RewardItemWindow> self(this);
    BaseWindow::Close(
        [self] {
            // The cells are hidden in the callback rather than at once, so they stay in place
            // until the base window reports the close.
            if (auto* window = self.Get())
                for (auto& one : window->m_OneList)
                    if (auto* o = one.Get()) o->Close();
        },
        true);
}

} // namespace Norvik::Gremlin
