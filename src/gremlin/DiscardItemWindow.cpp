/*
 * Draws one inventory part and carries out the two things that can be done with it. SetInfo keeps
 * the record that the later steps read. Discard runs from the confirmation dialog to a server
 * request, and only its success removes the part from the parts list and closes the window.
 * Upgrade closes this window first and hands the same record to the exchange window, which Build
 * creates alongside and links back to this one.
 */
#include "gremlin/DiscardItemWindow.h"

#include "gremlin/GremlinItemWidgets.h"
#include "gremlin/PartsAllWindow.h"
#include "gremlin/UpgradeItemWindow.h"

#include "core/Helper.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetSpriteNative;

void DiscardItemWindowView::Start() {
    SetText(m_discardButtonLabel.Get(), Term("button_remove"));
    SetText(m_upgradeButtonLabel.Get(), Term("btn_upgrade"));
}

engine::GameObject& DiscardItemWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = Popups::widgets::MakeWindowFrame(scene, "DiscardItemWindow", parent, {0, 0, 720, 560}, true);
    auto& panel = *frame.panel;
    const auto [view, window] = AddViewedWindow<DiscardItemWindowView, DiscardItemWindow>(*frame.root);
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 235, 600, 50});
    view.m_productImage = &MakeImage(scene, "Product", &panel, {-200, 90, 150, 150});
    view.m_grade = &MakeImage(scene, "Grade", &panel, {-200, 90, 170, 170});
    view.m_itemName = &MakeLabel(scene, "Name", &panel, {110, 130, 380, 44});
    view.m_num = &MakeLabel(scene, "Num", &panel, {110, 75, 380, 40});
    view.m_desc = &MakeLabel(scene, "Desc", &panel, {0, -70, 620, 140});
    window.m_discard = &MakeButton(scene, "BtnDiscard", &panel, {-150, -215, 260, 80});
    view.m_discardButtonLabel = window.m_discard->Label();
    window.m_upgrade = &MakeButton(scene, "BtnUpgrade", &panel, {150, -215, 260, 80});
    view.m_upgradeButtonLabel = window.m_upgrade->Label();
    window.m_close = MakeButton(scene, "BtnClose", &panel, {325, 245, 70, 70}, UIButtonOne::Kind::Close).Button();
    // Built under the same parent and not under this window's root, so the exchange window can be
    // shown after this one has closed.
    auto& upgrade = UpgradeItemWindow::Build(scene, parent);
    window.m_upgradeitem = upgrade.GetComponent<UpgradeItemWindow>();
    window.m_upgradeitem->m_discard = &window;
    return *frame.root;
}

void DiscardItemWindow::Start() {
    OnClick(m_discard.Get(), *this, [this] { OnClick_Discard(); });
    OnClick(m_upgrade.Get(), *this, [this] { OnClick_Upgrade(); });
    OnClick(m_close.Get(), *this, [this] { OnClick_Close(); });
    // Copied once, so m_partsAllList has to be set before Start runs; a later change does not
    // reach the upgrade window.
    if (auto* upgrade = m_upgradeitem.Get()) upgrade->m_partAllList = m_partsAllList;
}

// The tonic term covers two separate ranges: 1120 and 1500 both give it, while 1250 falls in the
// tube range between them. Ids in the gaps, such as 1075, give an empty string.
std::string DiscardItemWindow::TitleTermOf(int itemId) {
    if (itemId >= 1001 && itemId <= 1049) return "slot_gremlin_egg";
    if (itemId >= 1101 && itemId <= 1149) return "slot_gremlin_tonic";
    if (itemId >= 1201 && itemId <= 1349) return "slot_gremlin_tube";
    if (itemId >= 1401 && itemId <= 1849) return "slot_gremlin_tonic";
    return {};
}

float DiscardItemWindow::PictureScaleOf(int imageId) { return imageId >= 1101 && imageId <= 1999 ? 0.75f : 1.0f; }

void DiscardItemWindow::SetInfo(Player::PlayerInventory::InfoPtr info) {
    m_info = std::move(info);
    auto* view = m_view.Get();
    // The record is stored even if it is null or there is no view; drawing is then skipped and the
    // widgets keep what they showed.
    if (!m_info || !view) return;
    if (const auto term = TitleTermOf(m_info->item_id); !term.empty()) SetText(view->m_title.Get(), Term(term));
    SetText(view->m_desc.Get(), Helper::ReplaceNewline(ItemTableInfoDto(ItemTable::Instance().GetInfoById(m_info->item_id)).GetDesc()));
    SetText(view->m_itemName.Get(), Player::PlayerInventoryInfoGremlinPartsDto(m_info).GetName());
    SetText(view->m_num.Get(), HelperNumber::ToCurreny(m_info->item_cnt, false));
    // The picture and its scale go by the image id, while the title and the grade go by the item
    // id.
    const int imageId = Player::PlayerInventoryUtil::GetImageId(*m_info);
    if (auto* image = view->m_productImage.Get()) {
        const float scale = PictureScaleOf(imageId);
        // Set for every part, also when it is 1, because the window is reused and would otherwise
        // keep the 0.75 of a part shown earlier.
        image->transform().SetLocalScale({scale, scale, 1});
        SetSpriteNative(image, Player::PlayerInventoryUtil::GetSprite(imageId));
    }
    auto* atlas = ResourceAtlas::Instance();
    // The last digit of the item id picks the grade picture: 1203 asks for grade 3.
    SetSpriteNative(view->m_grade.Get(), atlas ? atlas->GetItemGrade(m_info->item_id % 10) : std::nullopt);
}

void DiscardItemWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void DiscardItemWindow::OnClick_Discard() {
    auto* dialog = Confirm();
    if (!dialog || m_requestPending) return;
    dialog->TextClear();
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_remove_gremlinparts"));
    engine::Ref<DiscardItemWindow> self(this);
    // The request is sent only after OK, once the dialog has closed. The window is held by a Ref
    // because it may be gone by then.
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->Request_Gremlin_DumpItem();
    };
    dialog->Show(BoxButton::OK);
}

void DiscardItemWindow::Request_Gremlin_DumpItem() {
    if (!m_info) return;
    // Copied before sending, so the success handler removes the part that was asked for even if
    // SetInfo has put another record into the window meanwhile.
    const std::int64_t itemId = m_info->item_id;
    // The pending flag is handed over by member pointer; OnClick_Discard reads it to refuse a
    // second dialog. A failure only shows a toast and leaves the window open with its record.
    SendPending<DiscardItemWindow>(
        *this, &DiscardItemWindow::m_requestPending,
        std::make_shared<Network::HttpAction_Gremlin_DumpItem>(engine::Ref<engine::Behaviour>(this), itemId),
        [itemId](DiscardItemWindow& me) {
            ToastTerm("toast_item_discard");
            if (auto* tab = me.m_partsAllList.Get()) tab->RemoveItemInfo(itemId);
            me.Close({}, true);
        },
        [](DiscardItemWindow&, Network::HttpStatusCode status) { ToastStatus(status); }, {m_discard, m_upgrade});
}

void DiscardItemWindow::OnClick_Upgrade() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!m_info) return;
    // A Rare part is not exchanged: a toast appears and the window stays open.
    if (Player::PlayerInventoryInfoDto(m_info).GetTier() == Player::PlayerInventoryTier::Rare) {
        ToastTerm("error077");
        return;
    }
    engine::Ref<DiscardItemWindow> self(this);
    // The exchange window opens from the completion of Close, so it appears after this one has
    // gone. The record is read from m_info at that moment, not when the button was pressed.
    Close(
        [self] {
            auto* me = self.Get();
            auto* upgrade = me ? me->m_upgradeitem.Get() : nullptr;
            if (!upgrade) return;
            upgrade->SetInfo(me->m_info);
            upgrade->Show({}, true);
        },
        true);
}

} // namespace Norvik::Gremlin
