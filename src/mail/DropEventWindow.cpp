/*
 * Draws a row of event products that are paid for with event items, and sends the exchange for a
 * tapped one. SetInfoList stores the events, then Show fills both rows through SetupOne and
 * SetupOwn and starts a one-second clock. A tap goes from the cell's button through OnClick_Select
 * to SetSelected on the window, which puts a copy of the cell into the shared confirm dialog. The
 * dialog's OK callback sends the request, and the reply either redraws both rows or unlocks the
 * buttons. m_pending is set for as long as that request runs and blocks further taps and requests.
 */
#include "mail/DropEventWindow.h"

#include "mail/MailWidgets.h"
#include "mail/RewardToolTip.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerInventory.h"
#include "player/PlayerRewardUtil.h"
#include "ui/DialogConfirm.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::ItemSprite;
using widgets::MakeTileLabel;
using widgets::MakeRoomWindowFrame;
using widgets::SetGrey;

namespace {

engine::Color Hex(const char* hex) { return HelperColor::Make(hex, 1.0f); }

// An empty sprite hides the icon's object, and a later call with a sprite turns it back on, so a
// reused cell recovers from a product that had no icon.
void ShowIcon(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->gameObject().SetActive(sprite.has_value());
}

}   // namespace

// ---- Product cell ----

engine::GameObject& DropEventItemOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, 280, 440});
    auto& one = go.AddComponent<DropEventItemOne>();
    auto& view = one.m_view;
    view.m_background = &go.AddComponent<engine::Image>();
    // The product's card: its screen tints it white, or grey once sold out.
    if (auto* atlas = ResourceAtlas::Instance())
        if (const auto card = atlas->GetCommon("frm_event_product")) view.m_background->SetSprite(&*card);
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_step = &MakeTileLabel(scene, "Step", &go, {0, 180, 260, 50});
    view.m_itemIcon = &MakeImage(scene, "ItemIcon", &go, {0, 60, 160, 160});
    view.m_itemCount = &MakeLabel(scene, "ItemCount", &go, {70, -10, 120, 40});
    view.m_itemLabel = &MakeTileLabel(scene, "ItemLabel", &go, {0, -70, 260, 50});
    view.m_needIcon = &MakeImage(scene, "NeedIcon", &go, {-60, -160, 60, 60});
    view.m_needCost = &MakeTileLabel(scene, "NeedCost", &go, {30, -160, 140, 50});
    // The label's text is left empty here. SetInfo finds it by searching below this object, so the
    // view keeps no reference to it.
    auto& soldOut = MakeRect(scene, "SoldOut", &go, {0, 60, 240, 80});
    MakeLabel(scene, "Label", &soldOut, {0, 0, 240, 80});
    soldOut.SetActive(false);
    view.m_soldOut = &soldOut;
    // Rects are given by their centre. The card is 440 high, so its top edge is at 220; the
    // tooltip is 240 high around 340 and so starts at 340 - 120 = 220, right on that edge.
    view.m_tooltip = &BuildRewardToolTip(scene, &go, {0, 340, 520, 240}, true);
    return go;
}

// At most one id is set here. GetViewData and SetToolTip tell the kind of reward by which id
// differs from 0, so a new kind needs a branch in all three methods. A product with a hero entry
// and an item entry is shown as the hero.
DropEventItemInfo DropEventItemOne::CreateDropEventTableItemInfo(const Player::PlayerDropEventProduct& product) {
    DropEventItemInfo info;
    const auto& rewards = product.reward_list;
    int count = 0;
    if (!rewards.gremlin.empty()) {
        info.gremlin_id = rewards.gremlin.front().specialgremlin_id;
        count = rewards.gremlin.front().specialgremlin_cnt;
    } else if (!rewards.hero.empty()) {
        info.hero_id = rewards.hero.front().specialhero_id;
        count = rewards.hero.front().specialhero_cnt;
    } else if (!rewards.item.empty()) {
        info.item_id = rewards.item.front().item_id;
        count = rewards.item.front().item_cnt;
    } else if (!rewards.resource.empty()) {
        info.res_id = rewards.resource.front().res_id;
        count = rewards.resource.front().res_cnt;
    }
    // With stock 1 or more the reward's amount is kept. With stock 0 and a reward of 5 pieces,
    // item_cnt stays at its default and not 5.
    if (product.number >= 1) info.item_cnt = count;
    // The step is the exchange chain's first row's rank.
    if (const auto* row = DropEventTable::Instance().GetInfoByCategory(product.buy_type)) info.rank = row->rank;
    return info;
}

// Needs m_product and m_tbInfo to come from the same product. The kinds are tested in another
// order than in CreateDropEventTableItemInfo, which makes no difference because at most one id is
// set. A missing table row gives an empty name, and a product with no reward gives no icon, count
// 0 and an empty label.
DropEventItemOne::ViewData DropEventItemOne::GetViewData() const {
    ViewData data;
    const auto& rewards = m_product.reward_list;
    if (m_tbInfo.item_id != 0) {
        data.icon = ItemSprite(m_tbInfo.item_id);
        data.count = m_tbInfo.item_cnt;
        const auto* row = rewards.item.empty() ? nullptr : ItemTable::Instance().GetInfoById(rewards.item.front().item_id);
        // The amount is part of the name here: an item called Key with a count of 3 reads "Key
        // (3)". Heroes and gremlins show their bare name.
        data.label = engine::text::Format("{0} ({1})", row ? row->name : std::string(), data.count);
    } else if (m_tbInfo.hero_id != 0) {
        const auto* row = HeroSpecialsTable::Instance().GetInfoById(m_tbInfo.hero_id);
        if (row) data.icon = Player::PlayerHeroImageUtil::GetSprite(row->image);
        data.count = m_tbInfo.item_cnt;
        data.label = row ? row->name : std::string();
        data.hero = true;
    } else if (m_tbInfo.gremlin_id != 0) {
        const auto* row = GremlinDataTable::Instance().GetInfoById(m_tbInfo.gremlin_id);
        data.icon = Player::PlayerGremlinUtil::GetSprite(static_cast<int>(m_tbInfo.gremlin_id));
        data.count = m_tbInfo.item_cnt;
        data.label = row ? row->name : std::string();
    } else if (m_tbInfo.res_id != 0) {
        data.icon = Player::PlayerRewardUtil::GetSpriteByReward(m_tbInfo.res_id);
        // Taken from the reward list and not from item_cnt, so a resource keeps its amount even
        // when the product is sold out.
        data.count = rewards.resource.empty() ? 0 : rewards.resource.front().res_cnt;
        data.label = engine::text::Format("{0} ({1})", Player::PlayerRewardUtil::GetNameByReward(m_tbInfo.res_id), data.count);
    }
    return data;
}

// A null product returns before anything is touched, so the cell keeps what it showed before.
// Otherwise the product is copied, and m_tbInfo and m_soldOut are set first because GetViewData,
// SetToolTip and the window's taps read them.
void DropEventItemOne::SetInfo(const Player::PlayerDropEventProduct* product) {
    if (!product) return;
    m_product = *product;
    m_buyType = product->buy_type;
    m_tbInfo = CreateDropEventTableItemInfo(*product);
    // The last piece, number 1, can still be bought; 0 and below count as sold out.
    m_soldOut = product->number <= 0;
    auto& view = m_view;
    const bool grey = m_soldOut;
    // Both states are written out in full from here on. The window reuses cells by position, so a
    // look set only for the sold-out case would stay on when the cell gets a product that is in
    // stock.
    SetGrey(view.m_background.Get(), grey);
    SetGrey(view.m_itemIcon.Get(), grey);
    SetGrey(view.m_needIcon.Get(), grey);
    if (auto* bg = view.m_background.Get()) bg->SetColor(grey ? Hex("#AEAEAE") : engine::Color::White());
    if (auto* step = view.m_step.Get()) step->SetColor(Hex(grey ? "#AEAEAE" : "#FFC482"));
    if (auto* label = view.m_itemLabel.Get()) {
        label->SetColor(grey ? Hex("#AEAEAE") : engine::Color::White());
        label->gameObject().SetActive(!grey);
    }
    if (auto* mark = view.m_soldOut.Get()) {
        mark->SetActive(grey);
        // The true argument makes the search include inactive objects, so the text is found while
        // the mark is hidden as well.
        if (auto* text = mark->GetComponentInChildren<engine::Text>(true)) text->SetText(Term("info_soldout"));
    }
    // This goes by stock alone. SetupOne applies the lock for a running request afterwards.
    if (auto* button = view.m_button.Get()) button->SetInteractable(!grey);
    SetText(view.m_step.Get(), engine::text::Format(Term("info_bounty_level"), m_tbInfo.rank));
    const ViewData data = GetViewData();
    ShowIcon(view.m_itemIcon.Get(), data.icon);
    if (data.hero)
        if (auto* icon = view.m_itemIcon.Get()) icon->transform().SetLocalPosition({0, -30, 0});
    SetText(view.m_itemCount.Get(), HelperNumber::ToCurreny(data.count, false));
    SetText(view.m_itemLabel.Get(), Outside(data.label));
    ShowIcon(view.m_needIcon.Get(), DropEventNeedItemUtil::GetSprite(product->need_id));
    SetText(view.m_needCost.Get(), HelperNumber::ToCurreny(product->need_value, false));
    SetToolTip();
}

// Works from m_tbInfo and m_soldOut, so SetInfo calls it last. The first argument of SetPopup is
// true for a hero and false for a gremlin. Clearing in the sold-out and no-reward cases keeps a
// reused cell from offering the tooltip of its former product.
void DropEventItemOne::SetToolTip() {
    auto* tip = m_view.m_tooltip.Get();
    if (!tip) return;
    if (m_soldOut) {
        ClearToolTip(tip);
        return;
    }
    if (m_tbInfo.gremlin_id != 0)
        tip->SetPopup(false, static_cast<int>(m_tbInfo.gremlin_id));
    else if (m_tbInfo.hero_id != 0)
        tip->SetPopup(true, static_cast<int>(m_tbInfo.hero_id));
    else if (m_tbInfo.item_id != 0)
        SetItemToolTip(tip, PlayerUtil::FindTypeKind::Item, m_tbInfo.item_id);
    else if (m_tbInfo.res_id != 0)
        SetItemToolTip(tip, PlayerUtil::FindTypeKind::Resourse, m_tbInfo.res_id);
    else
        ClearToolTip(tip);
}

void DropEventItemOne::OnClick_ToolTip() {
    if (auto* tip = m_view.m_tooltip.Get()) tip->Show();
}

// The cell holds no pointer to its window but looks for it among its parents. A cell that does not
// sit below a DropEventWindow ignores the call.
void DropEventItemOne::OnClick_Select() {
    if (auto* window = GetComponentInParent<DropEventWindow>()) window->SetSelected(*this);
}

// ---- Owned item ----

DropEventOwnOne& DropEventOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // SetupOwn calls this directly, while product cells are instantiated by address through the
    // asset system.
    auto& go = MakeRect(scene, "DropEventOwnOne", parent, {0, 0, 200, 90});
    auto& one = go.AddComponent<DropEventOwnOne>();
    one.m_icon = &MakeImage(scene, "Icon", &go, {-60, 0, 70, 70});
    one.m_count = &MakeLabel(scene, "Count", &go, {40, 0, 120, 60});
    return one;
}

// Without an icon the image loses its sprite but its object stays active, and the count is still
// written.
void DropEventOwnOne::SetInfo(const std::optional<engine::Sprite>& icon, int count) {
    if (auto* image = m_icon.Get()) image->SetSprite(icon ? &*icon : nullptr);
    SetText(m_count.Get(), HelperNumber::ToCurreny(count, false));
}

// ---- Window ----

DropEventWindow& DropEventWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = MakeRoomWindowFrame(scene, kPrefabAddress, parent, {1000, 900});
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& w = root.AddComponent<DropEventWindow>();
    w.m_title = &MakeLabel(scene, "Title", &panel, {0, 390, 600, 70}, Popups::widgets::TextRole::Title);
    w.m_closeButton = &MakeButton(scene, "BtnClose", &panel, {440, 390, 90, 90});
    w.m_timeLabel = &MakeLabel(scene, "TimeLabel", &panel, {-120, 290, 200, 50});
    w.m_timeText = &MakeLabel(scene, "TimeText", &panel, {120, 290, 260, 50});
    auto& own = MakeRect(scene, "Owned", &panel, {0, 190, 900, 100});
    own.AddComponent<engine::HorizontalLayoutGroup>().spacing = 20;
    w.m_ownRoot = &own;
    auto& scroll = MakeScroll(scene, "Products", &panel, {0, -130, 900, 480});
    // The list shows only what lies inside its view.
    scroll.gameObject().AddComponent<engine::RectMask2D>();
    // At their built width, three cards take 3 * 280 + 2 * 20 = 880 of the 900 in view, so a
    // fourth is reached by scrolling sideways.
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.content()->gameObject().AddComponent<engine::HorizontalLayoutGroup>().spacing = 20;
    w.m_productList = &scroll;
    w.m_arrowLeft = &MakeButton(scene, "BtnLeft", &panel, {-470, -130, 60, 120});
    w.m_arrowRight = &MakeButton(scene, "BtnRight", &panel, {470, -130, 60, 120});
    w.m_title->SetText(Term("popup_title_eventinfo"));
    w.m_timeLabel->SetText(Term("info_time_package"));
    // The width is measured from the text, so this has to follow SetText; before it, the label
    // would be sized without its words.
    w.m_timeLabel->gameObject().rectTransform()->sizeDelta.x = w.m_timeLabel->preferredWidth();
    w.m_closeButton->SetLabel("X");
    w.m_arrowLeft->SetLabel("<");
    w.m_arrowRight->SetLabel(">");
    return w;
}

void DropEventWindow::Start() {
    OnClick(m_closeButton.Get(), *this, [this] {
        // The sound belongs to the button: the automatic close in Show does not pass through this
        // handler.
        SfxManager::Play(SfxKind::ui_btn_back);
        Close({}, true);
    });
}

// Keeps the pointers, not copies of the events, so later ticks and redraws see the records as they
// are then. Only the time text is updated here; the products and owned items wait for Show or a
// completed exchange.
void DropEventWindow::SetInfoList(const std::vector<Player::PlayerDropEvent::InfoPtr>& list) {
    m_infoList = list;
    if (!m_infoList.empty() && m_infoList.front())
        SetText(m_timeText.Get(), HelperDateTime::LeftTimeMilliSecToShortDescStr(m_infoList.front()->remain_time));
}

void DropEventWindow::Show(Action completed, bool ani) {
    if (m_infoList.empty() || !m_infoList.front()) {
        // Nothing runs any more: the window is not left empty on the screen.
        BaseWindow::Show({}, false);
        // The caller's callback goes to the close, and the show before it gets an empty one, so it
        // is handed on once.
        Close(std::move(completed), false);
        return;
    }
    // The rows are filled before the base class shows the window, so it does not appear with old
    // content. The list then returns to its left end.
    Redraw();
    if (auto* scroll = m_productList.Get()) scroll->SetHorizontalNormalizedPosition(0);
    BaseWindow::Show(std::move(completed), ani);
    const bool arrows = m_infoList.size() > 1;
    if (auto* b = m_arrowLeft.Get()) b->SetIsVisible(arrows);
    if (auto* b = m_arrowRight.Get()) b->SetIsVisible(arrows);
    // Showing an open window again would otherwise leave two timers running. The new one ticks at
    // once and then at one-second intervals.
    CancelInvoke("UpdateSec");
    InvokeRepeating(
        "UpdateSec", [this] { UpdateSec(); }, 0, 1);
}

// Runs from Show and after a successful exchange. It draws the stored records again and requests
// nothing.
void DropEventWindow::Redraw() {
    if (m_infoList.empty() || !m_infoList.front()) return;
    SetupOne(*m_infoList.front());
    SetupOwn(*m_infoList.front());
}

// Does not count down by itself: the text moves only as far as remain_time in the event record
// changes.
void DropEventWindow::UpdateSec() {
    if (!m_infoList.empty() && m_infoList.front())
        SetText(m_timeText.Get(), HelperDateTime::LeftTimeMilliSecToShortDescStr(m_infoList.front()->remain_time));
}

// The search takes inactive cells in either case, and the filter then looks at the cell's own
// switch, not at its parents'. Cells in use are therefore still returned while the window itself
// is hidden.
std::vector<DropEventItemOne*> DropEventWindow::Products(bool includeInactive) const {
    auto* scroll = m_productList.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return {};
    auto all = content->gameObject().GetComponentsInChildren<DropEventItemOne>(true);
    if (!includeInactive) std::erase_if(all, [](DropEventItemOne* one) { return !one->gameObject().activeSelf(); });
    return all;
}

// Follows the same rule as Products: a cell counts as shown by its own switch, even below a hidden
// parent.
std::vector<DropEventOwnOne*> DropEventWindow::Owned(bool includeInactive) const {
    auto* root = m_ownRoot.Get();
    if (!root) return {};
    auto all = root->GetComponentsInChildren<DropEventOwnOne>(true);
    if (!includeInactive) std::erase_if(all, [](DropEventOwnOne* one) { return !one->gameObject().activeSelf(); });
    return all;
}

// Cells are matched to products by position and are hidden, not destroyed, when there are too
// many. With 3 cells and 5 products, 3 are reused and 2 are made; with 2 products next time, the
// other 3 are switched off.
void DropEventWindow::SetupOne(const Player::PlayerDropEvent::Info& event) {
    auto* scroll = m_productList.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    auto cells = Products(true);
    for (std::size_t i = 0; i < event.product_list.size(); ++i) {
        DropEventItemOne* cell = i < cells.size() ? cells[i] : nullptr;
        if (!cell) {
            auto* go = engine::AssetSystem::Get().Instantiate(DropEventItemOne::kPrefabAddress, &content->gameObject());
            cell = go ? go->GetComponent<DropEventItemOne>() : nullptr;
            // A product whose cell could not be made is left out, and the ones after it are still
            // drawn.
            if (!cell) continue;
            // Only a new cell passes through this block, so its tap handler is subscribed once
            // however often the cell is reused.
            cell->transform().SetLocalPosition({0, 0, 0});
            cell->transform().SetLocalScale({1, 1, 1});
            // The cell owns the subscription, so the tap reaches it only while it lives.
            OnClick(cell->m_view.m_button.Get(), *cell, [cell] { cell->OnClick_Select(); });
        }
        cell->SetInfo(&event.product_list[i]);
        cell->gameObject().SetActive(true);
    }
    for (std::size_t i = event.product_list.size(); i < cells.size(); ++i) cells[i]->gameObject().SetActive(false);
    // SetInfo has just enabled the buttons by stock, so a redraw during a running request has to
    // lock them again.
    SetProductsInteractable(!m_pending);
}

void DropEventWindow::SetupOwn(const Player::PlayerDropEvent::Info& event) {
    // The DTO takes a shared pointer while this method has a reference, so it gets a copy of the
    // event that lives until the method ends.
    auto ptr = std::make_shared<Player::PlayerDropEvent::Info>(event);
    const auto ids = Player::PlayerDropEventDto(ptr).GetOwnItemIds();
    const auto owned = Player::PlayerInventory::Instance().GetInfosByCategory(Player::InventoryCategoryKind::Event);
    auto cells = Owned(true);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        DropEventOwnOne* cell = i < cells.size() ? cells[i] : nullptr;
        if (!cell) {
            auto* root = m_ownRoot.Get();
            if (!root || !root->scene()) continue;
            cell = &DropEventOwnOne::Build(*root->scene(), root);
        }
        // An event item the player does not have keeps 0 and is still shown, so the row lists what
        // the event uses and not just what is owned.
        int count = 0;
        for (const auto& item : owned)
            if (item && item->item_id == ids[i]) count = item->item_cnt;
        cell->SetInfo(DropEventNeedItemUtil::GetSprite(ids[i]), count);
        cell->gameObject().SetActive(true);
    }
    for (std::size_t i = ids.size(); i < cells.size(); ++i) cells[i]->gameObject().SetActive(false);
}

// Hidden cells are covered too. Unlocking after a failed exchange must not wake a sold-out
// product, so the stock is checked again for the cell.
void DropEventWindow::SetProductsInteractable(bool value) {
    for (auto* cell : Products(true))
        if (auto* button = cell->m_view.m_button.Get()) button->SetInteractable(value && !cell->IsSoldOut());
}

void DropEventWindow::SetSelected(DropEventItemOne& cell) {
    if (m_pending || cell.IsSoldOut()) return;
    SfxManager::Play(SfxKind::ui_card);
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    auto* content = dialog ? dialog->Content() : nullptr;
    if (!dialog || !content) return;
    // The dialog is shared, so a copy from an earlier use may still be in it. The matches are
    // collected first and destroyed afterwards, because destroying them during the walk would
    // change the hierarchy being walked.
    std::vector<engine::GameObject*> clones;
    content->gameObject().ForEachInHierarchy([&](engine::GameObject& go) {
        if (go.GetName().find("Clone") != std::string::npos) clones.push_back(&go);
    });
    for (auto* go : clones) engine::DestroyImmediate(go);
    // A copy of the product shows in the dialog; its button only shows its
    // tooltip, with the card of the cell it was copied from, closing on a touch
    // outside it.
    engine::Ref<engine::GameObject> copy(engine::AssetSystem::Get().Instantiate(DropEventItemOne::kPrefabAddress, &content->gameObject()));
    if (auto* go = copy.Get()) {
        // The name must contain "Clone", since that is what the clean-up above looks for the next
        // time.
        go->SetName(std::string(DropEventItemOne::kPrefabAddress) + "(Clone)");
        if (auto* one = go->GetComponent<DropEventItemOne>()) {
            // The product is found again in the stored events by its buy type. If none matches,
            // the copy is not filled.
            for (const auto& event : m_infoList)
                if (event)
                    for (const auto& product : event->product_list)
                        if (product.buy_type == cell.BuyType()) one->SetInfo(&product);
            auto* tip = one->m_view.m_tooltip.Get();
            if (const auto* from = cell.m_view.m_tooltip.Get(); tip && from) {
                tip->SetPopupGrmlin(from->PopupGrmlin());
                tip->SetPopupHero(from->PopupHero());
                tip->SetId(from->Id());
                tip->SetCloseEvent();
            }
            OnClick(one->m_view.m_button.Get(), *one, [one] { one->OnClick_ToolTip(); });
        }
    }
    // The buy type is taken by value: by the time the dialog closes, the cell may show another
    // product or be gone. The window and the copy are held as Ref for the same reason and are
    // checked in the callbacks.
    const int buyType = cell.BuyType();
    engine::Ref<DropEventWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetTitle(Term("popup_msg_exchange"));
    dialog->SetSubTitle(std::string());
    dialog->onOkAfterClosed = [self, copy, buyType] {
        // The copy is removed on either answer, as the dialog itself outlives this use.
        if (auto* go = copy.Get()) engine::Destroy(go);
        if (auto* me = self.Get()) me->Request_Drop_ExchangeProduct(buyType, {});
    };
    dialog->onCancelAfterClosed = [copy] {
        if (auto* go = copy.Get()) engine::Destroy(go);
    };
    dialog->Show(BoxButton::OKCancel);
}

// The lock is set before the request leaves. All three reply handlers go through finish, which is
// what releases it; a new handler that skipped finish would leave the products locked.
void DropEventWindow::Request_Drop_ExchangeProduct(int buyType, std::function<void(bool)> completed) {
    if (m_pending) return;
    m_pending = true;
    SetProductsInteractable(false);
    engine::Ref<DropEventWindow> self(this);
    auto finish = [self, completed](bool ok) {
        if (auto* me = self.Get()) {
            // Cleared before Redraw, because SetupOne ends by setting the buttons from m_pending;
            // in the other order they would stay locked after a success.
            me->m_pending = false;
            if (ok)
                me->Redraw();
            else
                me->SetProductsInteractable(true);
        }
        // The caller is told the result even if the window was destroyed in the meantime.
        if (completed) completed(ok);
    };
    std::make_shared<Network::HttpAction_DropEvent_ExchangeProduct>(this, buyType)
        ->OnCompleted(
            [finish](const Network::HttpResponse&) {
                ToastTerm("info_trade_complete");
                finish(true);
            },
            [finish](Network::HttpStatusCode) {
                ToastTerm("info_trade_fail", true);
                finish(false);
            },
            [finish](int) { finish(false); })
        ->RequestAsync();
}

}   // namespace Norvik::Mail
