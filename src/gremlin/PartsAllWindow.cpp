/*
 * Draws the stocked parts as cells and passes a tapped one on to the part window. A cell gets its
 * record through `SetRxInfo` and draws it in `UpdateInfo`; a tap goes from `OnClick_One` to the
 * tab's `SetSelectedOne`, which fills and opens the window. The tab and the part window hold
 * references to each other, and the list's counts can be brought up to date from the inventory
 * without a rebuild.
 */
#include "gremlin/PartsAllWindow.h"

#include "gremlin/DiscardItemWindow.h"

#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerInventoryInfoDto.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetSpriteNative;
using Player::PlayerAlertGremlinPart;

namespace {
constexpr int kCellsPerRow = 5;
}

// ---- Cell ----

engine::GameObject& PartsAllOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& one = BuildItemCell<PartsAllOne, PartsAllOneView>(scene, "PartsAllOne", parent, kCellSize);
    auto& go = one.gameObject();
    auto& view = *one.m_view.Get();
    auto& contents = one.m_contents->gameObject();
    // The picture and its grade frame (both at their own sizes) above the name, the count in the corner.
    view.m_thumbnail = &MakeImage(scene, "Thumbnail", &contents, {0, 25, 110, 110});
    // Made after the picture, so the frame draws over it.
    view.m_grade = &MakeImage(scene, "Grade", &contents, {0, 25, 120, 120});
    view.m_title = &MakeLabel(scene, "Title", &contents, {0, -56, kCellSize - 2, 56}, TextRole::Number);
    view.m_number = &MakeLabel(scene, "Number", &contents, {62, 66, 44, 34}, TextRole::Number);
    one.m_newIcon = &MakeNewMark(scene, "New", &contents, {-62, 62, 36, 36}).gameObject();
    // Hidden until `UpdateInfo` finds the item's alert on.
    one.m_newIcon->SetActive(false);
    go.AddComponent<RecycleCell>();
    return go;
}

void PartsAllOne::SetRxInfo(RxInfoPtr rxInfo) {
    // Read before the base call, because the pointer is moved away there.
    if (rxInfo && rxInfo->Value()) m_partsKind = GremlinPartsKindUtil::GetPartKind(rxInfo->Value()->item_id);
    GremlinItemCell::SetRxInfo(std::move(rxInfo));
}

// Cells are reused for other records, so each element is written on every call: without a record
// the sprites are cleared, the count reads 0, the name is empty and the badge is off.
void PartsAllOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    std::optional<engine::Sprite> thumbnail, grade;
    auto* atlas = ResourceAtlas::Instance();
    if (infoOrNull) {
        thumbnail = Player::PlayerInventoryInfoGremlinPartsDto(infoOrNull).GetSprite();
        // The last digit of the item id selects the grade frame: id 1203 takes frame 3.
        if (atlas) grade = atlas->GetGremlinPartGrade(infoOrNull->item_id % 10);
    }
    SetSpriteNative(view->m_thumbnail.Get(), thumbnail);
    SetSpriteNative(view->m_grade.Get(), grade);
    SetText(view->m_number.Get(), engine::text::Format("{0}", infoOrNull ? infoOrNull->item_cnt : 0));
    SetText(view->m_title.Get(), infoOrNull ? Player::PlayerInventoryInfoGremlinPartsDto(infoOrNull).GetName() : std::string());
    if (auto* badge = m_newIcon.Get()) badge->SetActive(infoOrNull && PlayerAlertGremlinPart::Instance().IsOn(infoOrNull->item_id));
}

void PartsAllOne::OnClick_One() {
    ClearNewBadge(PlayerAlertGremlinPart::Instance(), GetId());
    SfxManager::Play(SfxKind::ui_card);
    // The tab is found through the parents, so a cell placed outside one only clears its badge and
    // plays the sound.
    if (auto* tab = GetComponentInParent<PartsAllWindow>()) tab->SetSelectedOne(this);
}

// ---- Tab ----

engine::GameObject& PartsAllWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& tab = BuildTab<PartsAllWindow>(scene, "PartsAllWindow", parent, kCellsPerRow);
    auto& root = tab.gameObject();
    auto& discard = DiscardItemWindow::Build(scene, &root);
    tab.m_discardItem = discard.GetComponent<DiscardItemWindow>();
    // The way back from the part window to this list.
    tab.m_discardItem->m_partsAllList = &tab;
    return root;
}

PartsAllOne::RxInfoPtr PartsAllWindow::RxInfoOf(const InfoPtr& info) const {
    // Looks the record up in the inventory by id, so the cell follows the store's own observable
    // record.
    return info ? Player::PlayerInventory::Instance().GetRxInfoById(info->item_id) : nullptr;
}

void PartsAllWindow::SetSelectedOne(PartsAllOne* one) {
    auto* discard = m_discardItem.Get();
    if (!one || !one->Info() || !discard) return;
    // The record is set before the window appears, so it does not open with the previous part.
    discard->SetInfo(one->Info());
    discard->Show({}, true);
}

// Changes counts only. An id the store no longer holds is skipped and its entry keeps the old
// count, since taking an entry out is the task of `RemoveItemInfo`; an id that is not listed is
// not added.
void PartsAllWindow::UpgradeItemInfoIfExists(const std::vector<std::int64_t>& itemIds) {
    if (!m_hasList) return;
    auto& store = Player::PlayerInventory::Instance();
    for (auto id : itemIds) {
        auto held = store.GetInfoOrNull(id);
        if (!held) continue;
        for (auto& entry : m_infoList)
            if (entry && entry->item_id == id) entry->item_cnt = held->item_cnt;
    }
}

void PartsAllWindow::RefreshOnesAfterReload() {
    // A part new to the stock must show even when the sort settings stayed as they were.
    Reload();
    // After the reload, so the empty mark is judged by the new list.
    UpdateEmpty();
}

} // namespace Norvik::Gremlin
