/*
 * Runs the mailbox window: three tabs of mail cells, each cell with a row of reward tiles and a
 * claim button. Show asks the server for the list, and the reply fills every tab through Fill,
 * which uses the cells at hand before taking more from the asset pool. A cell's button leads up to
 * SetSelectedOne, which claims the mail or joins a raid, while the claim-all button sends the ids
 * of the open tab. One pending flag covers all three requests. Replies reach the window through
 * references, since it may be gone by then, and claimed rewards go to MailRewardHandOut.
 */
#include "mail/MailWindow.h"

#include "mail/MailDetailWindow.h"
#include "mail/MailMessage.h"
#include "mail/MailRewardHandOut.h"
#include "mail/MailWidgets.h"
#include "mail/RewardToolTip.h"

#include "lobby/LobbyWidgets.h"

#include "core/BackgroundController.h"
#include "core/GameConstant.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/PlayerUtil.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionInventory.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerRewardUtil.h"
#include "player/PlayerSelect.h"
#include "ui/AssetPool.h"
#include "ui/DialogConfirm.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::MakeEmptyMarker;
using widgets::MakeTileLabel;
using widgets::MakeWindowFrame;
using widgets::SetSprite;
using Player::PlayerGiftBox;

namespace {

// Same order as the tabs: MailWindowView::Start pairs label and term by index.
constexpr const char* kTabLabelTerms[] = {"info_mail_admin", "info_mail_market", "info_mail_contents"};

// What each tab lists and what its claim-all button claims, by view mode; a mode past the table reads as
// the contents tab.
struct ModeLists {
    std::vector<PlayerGiftBox::InfoPtr> (PlayerGiftBox::*infos)() const;
    std::vector<std::int64_t> (PlayerGiftBox::*ids)() const;
};
// The rows follow the numeric order of ViewMode, because ListsOf uses the mode's value as the
// index. A new mode needs its row at the matching place.
constexpr ModeLists kModeLists[] = {
    {&PlayerGiftBox::GetInfoListManage, &PlayerGiftBox::GetIdsManage},
    {&PlayerGiftBox::GetInfoListPurchase, &PlayerGiftBox::GetIdsPurchase},
    {&PlayerGiftBox::GetInfoListContent, &PlayerGiftBox::GetIdsContent},
};

const ModeLists& ListsOf(MailWindow::ViewMode mode) {
    // The unsigned index lets one comparison cover both ends: a negative value becomes a huge
    // number and also falls back to the last row.
    const auto index = static_cast<std::size_t>(mode);
    return index < std::size(kModeLists) ? kModeLists[index] : kModeLists[std::size(kModeLists) - 1];
}

std::vector<PlayerGiftBox::InfoPtr> ListOf(MailWindow::ViewMode mode) { return (PlayerGiftBox::Instance().*ListsOf(mode).infos)(); }

std::vector<std::int64_t> IdsOf(MailWindow::ViewMode mode) { return (PlayerGiftBox::Instance().*ListsOf(mode).ids)(); }

// Gives null, without throwing, when the response carries no reward list. The pointer leads into
// the response, so it must not be kept after the callback; DoGetReward takes its own copy.
const DialogConfirmItemList* RewardsOf(const Network::HttpResponse& response) {
    return std::any_cast<DialogConfirmItemList>(&response.extra);
}

} // namespace

// ---- Reward tile ----

MailOneReward& MailOneReward::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "Reward", parent, {0, 0, 110, 110});
    auto& tile = go.AddComponent<MailOneReward>();
    // The ground image sits on the tile's own object, the same one that carries the button, and
    // the reward setters recolour it.
    tile.m_gradeColor = &go.AddComponent<engine::Image>();
    tile.m_button = &go.AddComponent<engine::Button>();
    // A hero's figure is placed low and enlarged in its tile; the tile's edges clip it, so it never
    // spills over the next mail (the tooltip, also on the tile, stays outside the clip).
    auto& iconClip = MakeRect(scene, "IconClip", &go, {0, 0, 110, 110});
    iconClip.AddComponent<engine::RectMask2D>();
    tile.m_icon = &MakeImage(scene, "Icon", &iconClip, {0, 0, 90, 90});
    tile.m_grade = &MakeImage(scene, "Grade", &go, {-35, 35, 36, 36});
    tile.m_number = &MakeTileLabel(scene, "Number", &go, {0, -40, 110, 34});
    tile.m_tooltip = &BuildRewardToolTip(scene, &go, {0, 200, 520, 240});
    return tile;
}

void MailOneReward::Start() { OnClick(m_button.Get(), *this, [this] { OnClick_Tile(); }); }

void MailOneReward::OnClick_Tile() {
    if (auto* tip = m_tooltip.Get()) tip->Show();
}

bool MailOneReward::Visible() const { return gameObject().activeSelf(); }
void MailOneReward::SetVisible(bool visible) { gameObject().SetActive(visible); }

// Every setter that fills a tile calls this, because tiles are reused: the low, enlarged placing
// of a hero would otherwise stay on when the tile next shows an item.
void MailOneReward::SetIconRect(engine::Vector3 position, float scale) {
    if (auto* icon = m_icon.Get()) {
        icon->transform().SetLocalPosition(position);
        icon->transform().SetLocalScale({scale, scale, 1});
    }
}

// Fills the tile from the hero table. An id the table lacks still shows a tile, with a white
// ground and neither figure nor grade picture.
void MailOneReward::SetHeroReward(int id, int num) {
    (void)num;
    m_kind = 1;
    m_id = id;
    SetIconRect({-45, -100, 0}, 1.3f);
    const auto* row = HeroSpecialsTable::Instance().GetInfoById(id);
    SetSprite(m_icon.Get(), row ? Player::PlayerHeroImageUtil::GetSprite(row->image) : std::nullopt);
    SetSprite(m_grade.Get(), row ? Player::PlayerHeroImageUtil::GetGradeSprite(row->grade) : std::nullopt);
    // The colour index is one above the hero's grade, while gremlins use theirs unshifted: grade 2
    // takes colour 3 here and colour 2 in SetGremlinReward.
    if (auto* colour = m_gradeColor.Get()) colour->SetColor(row ? HelperColor::GetGrade(row->grade + 1) : engine::Color::White());
    // The amount is not shown for a hero; SetReward switches the label on again when the tile is
    // reused.
    if (auto* number = m_number.Get()) number->gameObject().SetActive(false);
    if (auto* tip = m_tooltip.Get()) tip->SetPopup(true, id);
    SetVisible(true);
}

// The counterpart of SetHeroReward for gremlins, with the figure centred. The picture id is worked
// out from the row's type and grade, not read from the table directly.
void MailOneReward::SetGremlinReward(int id, int num) {
    (void)num;
    m_kind = 2;
    m_id = id;
    SetIconRect({0, 0, 0}, 1.3f);
    const auto* row = GremlinSpecialsTable::Instance().GetInfoById(id);
    SetSprite(m_icon.Get(), row ? Player::PlayerGremlinUtil::GetSprite(Player::PlayerGremlinUtil::GetImageId(row->type, row->grade)) : std::nullopt);
    SetSprite(m_grade.Get(), row ? Player::PlayerGremlinUtil::GetGradeSprite(row->grade) : std::nullopt);
    if (auto* colour = m_gradeColor.Get()) colour->SetColor(row ? HelperColor::GetGrade(row->grade) : engine::Color::White());
    if (auto* number = m_number.Get()) number->gameObject().SetActive(false);
    if (auto* tip = m_tooltip.Get()) tip->SetPopup(false, id);
    SetVisible(true);
}

// Serves both items and resources, which is why the name below is looked up in two places.
void MailOneReward::SetReward(int id, int num) {
    m_kind = 3;
    m_id = id;
    // An amount of zero or less hides the tile and returns before the icon, number and tooltip are
    // touched.
    if (num <= 0) {
        SetVisible(false);
        return;
    }
    SetIconRect({0, 0, 0}, 1.0f);
    SetSprite(m_icon.Get(), Player::PlayerRewardUtil::GetSpriteByReward(id));
    SetSprite(m_grade.Get(), std::nullopt);
    if (auto* colour = m_gradeColor.Get()) colour->SetColor(widgets::kNoGradeGround);
    if (auto* number = m_number.Get()) {
        // Needed on a reused tile, since the hero and gremlin setters switch this label off.
        number->gameObject().SetActive(true);
        number->SetText(HelperNumber::ToCurrenyShort(static_cast<float>(num), 1));
    }
    if (auto* tip = m_tooltip.Get()) {
        auto strings = PlayerUtil::GetItemStringData(PlayerUtil::FindTypeKind::Item, id);
        // Nothing here says whether the id is an item or a resource, so the item texts come first
        // and the resource texts are used when the item has no name.
        if (strings.first.empty()) strings = PlayerUtil::GetItemStringData(PlayerUtil::FindTypeKind::Resourse, id);
        // The tile may last have shown a hero or a gremlin, so both of those popups are turned off
        // before plain text is set.
        tip->SetPopupHero(false);
        tip->SetPopupGrmlin(false);
        tip->SetTooltip(strings.first, strings.second);
        tip->AddCanvasAndSortingOder("Dialog", 1);
    }
    SetVisible(true);
}

// ---- Cell ----

void MailOneView::Start() {
    if (auto* receive = m_receive.Get()) receive->SetLabel(Term("button_receive"));
}

engine::GameObject& MailOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The sender, its time and the words along the top; the reward tiles below them, the claim button at the
    // right end.
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, 1340, 230});
    go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    auto& view = go.AddComponent<MailOneView>();
    auto& one = go.AddComponent<MailOne>();
    // MailOne holds the behaviour and the view holds the widgets; both sit on the same object, and
    // the cell reaches its widgets through this reference.
    one.m_view = &view;
    view.m_icon = &MakeImage(scene, "Icon", &go, {-610, 60, 90, 90});
    view.m_name = &MakeLabel(scene, "Name", &go, {-300, 80, 520, 44});
    view.m_time = &MakeLabel(scene, "Time", &go, {200, 80, 360, 40});
    view.m_desc = &MakeLabel(scene, "Desc", &go, {-70, 35, 980, 44});
    view.m_new = &MakeNewMark(scene, "New", &go, {-655, 100, 36, 36}).gameObject();
    // Stays off until SetInfo finds the mail's uid among the alerts.
    view.m_new->SetActive(false);
    view.m_receive = &MakeButton(scene, "BtnReceive", &go, {540, -50, 220, 90});
    auto& tiles = MakeRect(scene, "Rewards", &go, {-210, -50, 700, 110});
    // The layout group places the tiles, so they are added without positions. Six tiles of 110
    // with gaps of 4 take 680 of the 700 available.
    auto& row = tiles.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 4;
    one.m_rewardRoot = &tiles;
    return go;
}

// The cell looks its window up at the moment of the click, so a pooled cell works under whichever
// window holds it. Outside a window the click does nothing.
void MailOne::Start() {
    OnClick(m_view ? m_view->m_receive.Get() : nullptr, *this, [this] {
        if (auto* window = GetComponentInParent<MailWindow>()) window->SetSelectedOne(*this);
    });
}

void MailOne::SetInfo(InfoPtr info) {
    // With no record, the new mark goes off and the words, tiles and held record stay as they are.
    if (!info) {
        if (auto* view = m_view.Get(); view && view->m_new) view->m_new->SetActive(false);
        return;
    }
    BaseOneInfo::SetInfo(std::move(info));
    // `info` has been moved from by now, so from here on the record is read through m_info.
    UpdateInfo(m_info);
    if (auto* view = m_view.Get(); view && view->m_new) view->m_new->SetActive(Player::PlayerAlertMail::Instance().IsOn(m_info->uid));
}

// Drops the record and leaves the widgets alone. Without a record IsRaid gives false.
void MailOne::Clear() { m_info.reset(); }

// JoinRaid relies on this check: it reads the first raid of the list without testing for an empty
// one.
bool MailOne::IsRaid() const { return m_info && !m_info->reward_list.raid.empty(); }

// Adds up repeated rewards so that each item or resource id takes one tile. Items 7 x2, 9 x1, 7 x3
// become 7 x5, 9 x1, in the order first met. Heroes, gremlins and raids are copied unmerged, and
// the record itself is not changed.
MailOne::Sum MailOne::SumFrom(const Player::PlayerGiftBoxInfo& info) {
    Sum sum;
    sum.heroes = info.reward_list.hero;
    sum.gremlins = info.reward_list.gremlin;
    sum.raids = info.reward_list.raid;
    for (const auto& item : info.reward_list.item) {
        auto at = std::find_if(sum.items.begin(), sum.items.end(), [&](const auto& held) { return held.item_id == item.item_id; });
        if (at == sum.items.end()) sum.items.push_back(item);
        else at->item_cnt += item.item_cnt;
    }
    for (const auto& resource : info.reward_list.resource) {
        auto at = std::find_if(sum.resources.begin(), sum.resources.end(), [&](const auto& held) { return held.res_id == resource.res_id; });
        if (at == sum.resources.end()) sum.resources.push_back(resource);
        else at->res_cnt += resource.res_cnt;
    }
    return sum;
}

// Hidden tiles are included, so that UpdateInfo can use them again where it would otherwise build
// new ones.
std::vector<MailOneReward*> MailOne::Tiles() const {
    auto* root = m_rewardRoot.Get();
    return root ? root->GetComponentsInChildren<MailOneReward>(true) : std::vector<MailOneReward*>{};
}

// Gives the existing tile at `index`, or builds one more at the end. Callers should go up one
// index at a time, as UpdateInfo does, because a single tile is added however far `index` lies
// past the end.
MailOneReward* MailOne::TileAt(size_t index) {
    auto tiles = Tiles();
    if (index < tiles.size()) return tiles[index];
    auto* root = m_rewardRoot.Get();
    return root ? &MailOneReward::Build(*gameObject().scene(), root) : nullptr;
}

void MailOne::MakeOneAsync(std::function<void(MailOneReward*)> made) { StartRoutine(DoMakeOne(std::move(made))); }

// Creates a tile from its prefab address and waits for it. `made` is called on failure too, then
// with null, so the caller learns the outcome either way.
engine::Routine MailOne::DoMakeOne(std::function<void(MailOneReward*)> made) {
    auto handle = engine::AssetSystem::Get().InstantiateAsync(m_rewardAddress, m_rewardRoot.Get());
    co_await handle;
    engine::GameObject* go = handle.Succeeded() ? handle.Result() : nullptr;
    auto* tile = go ? go->GetComponent<MailOneReward>() : nullptr;
    // Something other than a tile at that address is not kept.
    if (go && !tile) engine::AssetSystem::Get().ReleaseInstance(go);
    if (made) made(tile);
}

// Rewrites the whole cell from a record: sender, time left, words, tiles and button. It may run
// again on the same cell, so nothing from the previous mail can be assumed gone.
void MailOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view || !infoOrNull) return;
    const auto& info = *infoOrNull;
    SetText(view->m_name.Get(), Term("popup_msg_admin"));
    if (auto* atlas = ResourceAtlas::Instance()) SetSprite(view->m_icon.Get(), atlas->GetCommon("icon_lobby_announce"));
    SetText(view->m_time.Get(), Player::PlayerGiftBoxDto(infoOrNull).GetLeftTime());
    SetText(view->m_desc.Get(), MailMessage::Describe(info.message, info.title));

    // A cell that showed five tiles and now needs two must not keep the other three, so all are
    // hidden and the setters show those they fill.
    for (auto* tile : Tiles()) tile->SetVisible(false);
    const Sum sum = SumFrom(info);
    size_t count = 0;
    // Gives the next tile, or null once kMaxTiles are used; rewards past that limit get no tile.
    // `count` grows only after a tile has been filled, so the row has no skipped index.
    auto next = [&]() -> MailOneReward* { return count < static_cast<size_t>(kMaxTiles) ? TileAt(count) : nullptr; };
    // Heroes come first and resources last, so resources are the first to go when the limit is
    // reached. The comma keeps the setter and the count under the same `if`.
    for (const auto& hero : sum.heroes)
        if (auto* tile = next()) tile->SetHeroReward(hero.specialhero_id, hero.specialhero_cnt), ++count;
    for (const auto& gremlin : sum.gremlins)
        if (auto* tile = next()) tile->SetGremlinReward(gremlin.specialgremlin_id, gremlin.specialgremlin_cnt), ++count;
    for (const auto& item : sum.items)
        if (auto* tile = next()) tile->SetReward(item.item_id, item.item_cnt), ++count;
    for (const auto& resource : sum.resources)
        if (auto* tile = next()) tile->SetReward(resource.res_id, resource.res_cnt), ++count;

    if (auto* receive = view->m_receive.Get()) {
        // Raids have no tile; an invitation shows by the colour and words of its button. The test
        // agrees with IsRaid, which decides what the click does.
        const bool raid = !sum.raids.empty();
        receive->SetBackgroundColor(HelperColor::Make(raid ? "#5BA3E1" : "#F5A924", 1.0f));
        receive->SetLabel(Term(raid ? "button_raid_join" : "button_confirm"));
    }
}

// ---- Window ----

void MailWindowView::Start() {
    // The loop runs over the labels, so the term table must have at least as many entries.
    for (size_t i = 0; i < m_tabLabels.size(); ++i) SetText(m_tabLabels[i].Get(), Term(kTabLabelTerms[i]));
    SetText(m_info.Get(), Term("popup_desc_mailbox_1"));
    SetText(m_takeAllLabel.Get(), Term("button_receive_all"));
}

// Builds the window with all three tabs and keeps the widgets in the view and the tab parts in
// m_tabs. Index i means the same tab in the toggles, the labels, m_tabs and ViewMode.
MailWindow& MailWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Wide rather than tall, so the whole window stands below the top bar at its own size.
    const auto frame = MakeWindowFrame(scene, kPrefabAddress, parent, {1400, 780});
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& view = root.AddComponent<MailWindowView>();
    auto& w = root.AddComponent<MailWindow>();
    w.m_view = &view;
    view.m_info = &MakeLabel(scene, "Info", &panel, {0, 335, 1300, 50});
    auto& tabs = MakeRect(scene, "Tabs", &panel, {0, 260, 1360, 80});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const char* tabNames[] = {"TabManage", "TabPurchase", "TabContent"};
    const char* listNames[] = {"ManageList", "PurchaseList", "ContentList"};
    for (size_t i = 0; i < 3; ++i) {
        // The tabs stand at x = -450, 0 and 450; being 440 wide, they leave gaps of 10.
        auto& toggle = MakeToggle(scene, tabNames[i], &tabs, {-450.0f + 450.0f * static_cast<float>(i), 0, 440, 80});
        toggle.SetGroup(&group);
        view.m_toggles[i] = &toggle;
        view.m_tabLabels[i] = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
        view.m_tabLabels[i]->SetColor(engine::Color::White());
        auto& tabRoot = MakeRect(scene, listNames[i], &panel, {0, -50, 1360, 470});
        // The first list is open from the beginning, matching the tab that Start switches on.
        tabRoot.SetActive(i == 0);
        auto& scroll = MakeScroll(scene, "Scroll", &tabRoot, {0, 0, 1360, 470});
        auto& column = scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = 10;
        auto& empty = MakeEmptyMarker(scene, &tabRoot);
        // The order is scroll view, empty marker, root. The root holds the other two, so switching
        // it shows or hides the whole tab.
        w.m_tabs[i] = {&scroll, &empty, &tabRoot};
    }
    // The first two tabs carry a notice mark; RefreshAlerts switches them, and the contents tab
    // has none.
    view.m_badgeManage = &MakeNewMark(scene, "Badge", &view.m_toggles[0]->gameObject(), {200, 25, 30, 30}).gameObject();
    view.m_badgePurchase = &MakeNewMark(scene, "Badge", &view.m_toggles[1]->gameObject(), {200, 25, 30, 30}).gameObject();
    view.m_badgeManage->SetActive(false);
    view.m_badgePurchase->SetActive(false);
    w.m_takeAll = &MakeButton(scene, "BtnTakeAll", &panel, {0, -335, 360, 80});
    view.m_takeAllLabel = w.m_takeAll->Label();
    return w;
}

void MailWindow::Start() {
    widgets::RefreshOnAlerts(*this, Player::PlayerAlertMail::Instance(), &MailWindow::RefreshAlerts);
    OnClick(m_takeAll.Get(), *this, [this] { OnClick_TakeAll(); });
    for (size_t i = 0; i < 3; ++i) {
        auto* toggle = m_view ? m_view->m_toggles[i].Get() : nullptr;
        if (!toggle) continue;
        // The mode is captured by value, so each handler keeps the tab it was made for after the
        // loop has moved on.
        const auto mode = static_cast<ViewMode>(i);
        toggle->onValueChanged.Subscribe([this, mode](bool on) { OnValueChanged(mode, on); }).AddTo(*this);
    }
    if (auto* toggle = m_view ? m_view->m_toggles[0].Get() : nullptr) toggle->SetIsOn(true);
    // Called directly so that the list, the label colour and m_viewMode agree from the start,
    // whether or not SetIsOn reported a change.
    OnValueChanged(m_viewMode, true);
}

// The list is requested on every opening, so a window shown again does not rely on what it held
// before.
void MailWindow::Show(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(true);
    BaseWindow::Show(std::move(completed), ani);
    InitAsync();
}

// Ends what Show began. The blur goes off and the records are dropped at once, while the cells
// themselves go back to the pool when the base Close calls back.
void MailWindow::Close(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    for (const auto& tab : m_tabs)
        for (auto* one : tab.list ? tab.list->content()->gameObject().GetComponentsInChildren<MailOne>(true) : std::vector<MailOne*>{})
            one->Clear();
    // The callback may come after the window is destroyed. The cells are then left alone, but the
    // caller's `completed` still runs.
    engine::Ref<MailWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get())
                if (auto* pool = AssetPool::Instance())
                    for (const auto& tab : me->m_tabs)
                        if (auto* list = tab.list.Get()) pool->ReturnChilds(&list->content()->gameObject());
            if (completed) completed();
        },
        ani);
}

// Requests the mail list. The reply object itself is not read: the lists come from PlayerGiftBox
// once the request has completed.
void MailWindow::InitAsync() {
    engine::Ref<MailWindow> self(this);
    std::make_shared<Network::HttpAction_GiftBox_InfoList>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                // All three tabs are filled together, so changing tabs later needs no request and
                // merely switches roots.
                for (auto mode : {ViewMode::Manage, ViewMode::Purchase, ViewMode::Content}) me->Fill(mode, ListOf(mode));
                me->RefreshAlerts();
            },
            [](Network::HttpStatusCode status) { ToastStatus(status); })
        ->RequestAsync();
}

// Puts records into a tab's cells. Cells already there are filled at once, and the remainder waits
// for the pool, so the tab may be incomplete on return. m_filled tells when every outstanding part
// has arrived.
void MailWindow::Fill(ViewMode mode, std::vector<PlayerGiftBox::InfoPtr> records) {
    const Tab& tab = TabOf(mode);
    auto* list = tab.list.Get();
    if (!list) return;
    if (records.empty()) {
        if (auto* empty = tab.empty.Get()) empty->SetActive(true);
        // True only when no tab waits for the pool. If the first tab still waits, m_filling is 1
        // and an empty second tab leaves m_filled false.
        m_filled = m_filling == 0;
        return;
    }
    if (auto* empty = tab.empty.Get()) empty->SetActive(false);
    // Highest uid first: 4, 12, 9 become 12, 9, 4. `records` is this function's own vector, so the
    // caller's order is untouched.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->uid > b->uid; });
    // Inactive cells are asked for as well, so that closed ones are used again before the pool is.
    auto cells = Cells(mode, true);
    for (size_t i = 0; i < records.size() && i < cells.size(); ++i) {
        // The record goes in before the cell is shown, so the cell does not appear with its
        // previous mail.
        cells[i]->SetInfo(records[i]);
        cells[i]->Show(false);
    }
    if (records.size() <= cells.size()) {
        m_filled = m_filling == 0;
        return;
    }
    auto* pool = AssetPool::Instance();
    if (!pool) return;
    EnsurePool(MailOne::kPrefabAddress);
    // The records that found no cell: with 8 records and 5 cells, the last 3. The return above
    // guarantees that there is at least one.
    const std::vector<PlayerGiftBox::InfoPtr> rest(records.begin() + static_cast<std::ptrdiff_t>(cells.size()), records.end());
    engine::Ref<MailWindow> self(this);
    // Counted before the request, so the callback finds it counted even if the pool answers at
    // once.
    ++m_filling;
    pool->GetOneAysnc(MailOne::kPrefabAddress, static_cast<int>(rest.size()), [self, mode, rest](AssetPool::Instances made) {
        // The window may have gone while the pool was working, so both it and the list are looked
        // up anew.
        auto* me = self.Get();
        auto* list = me ? me->TabOf(mode).list.Get() : nullptr;
        if (!list) return;
        // The pool may hand back fewer cells than asked for, or empty ones, so both lengths are
        // checked and null entries passed over.
        for (size_t i = 0; i < made.size() && i < rest.size(); ++i) {
            auto* one = made[i] ? made[i]->GetComponent<MailOne>() : nullptr;
            if (!one) continue;
            one->SetParent(list->content());
            one->SetInfo(rest[i]);
            one->Show(false);
        }
        // Lowers the count first and then compares: the callback that brings it to 0 marks the
        // window as filled.
        me->m_filled = --me->m_filling == 0;
    });
}

// The cells of a tab, with closed ones left out unless `includeInactive` is set. A missing list
// gives an empty result.
std::vector<MailOne*> MailWindow::Cells(ViewMode mode, bool includeInactive) const {
    auto* list = TabOf(mode).list.Get();
    if (!list || !list->content()) return {};
    auto ones = list->content()->gameObject().GetComponentsInChildren<MailOne>(true);
    // This tests the cell's own switch, not that of its parents, so cells in a tab that is not
    // open still count. GetOne and CheckEmptyMail depend on that.
    if (!includeInactive) std::erase_if(ones, [](MailOne* one) { return !one->gameObject().activeSelf(); });
    return ones;
}

// Searches the active cells of all tabs, because the player may have changed tabs since the
// request was sent.
MailOne* MailWindow::GetOne(std::int64_t id) const {
    for (auto mode : {ViewMode::Manage, ViewMode::Purchase, ViewMode::Content})
        for (auto* one : Cells(mode, false))
            if (one->IsEqualId(id)) return one;
    return nullptr;
}

// Marks a request as running or finished. The other cells' buttons stay enabled, so it is the
// m_pending test in SetSelectedOne that stops a second claim. `one` may be null, for claim-all or
// for a cell that has gone.
void MailWindow::SetPending(bool pending, MailOne* one) {
    m_pending = pending;
    if (auto* all = m_takeAll.Get()) all->SetInteractableButton(!pending);
    if (one && one->View() && one->View()->m_receive) one->View()->m_receive->SetInteractableButton(!pending);
}

void MailWindow::SetSelectedOne(MailOne& one) {
    const auto info = one.Info();
    if (!info || m_pending) return;
    // An invitation is answered by joining the raid, not by claiming an item.
    if (one.IsRaid()) {
        JoinRaid(one);
        return;
    }
    // Copied now, because by the time of the reply the cell may have been cleared or given another
    // mail.
    const std::int64_t uid = info->uid;
    const int type = info->cont_type;
    engine::Ref<MailWindow> self(this);
    engine::Ref<MailOne> cell(&one);
    SetPending(true, &one);
    std::make_shared<Network::HttpAction_GiftBox_GetItem>(this, uid)
        ->OnCompleted(
            [self, cell, uid, type](const Network::HttpResponse& response) {
                auto* me = self.Get();
                if (!me) return;
                // Released before anything else, so the buttons work again whatever the rest of
                // the reply does.
                me->SetPending(false, cell.Get());
                // Raid requests and failed raids give no "received" message.
                if (type != GameConstant::GIFTBOX_TYPE_RAID_REQUEST && type != GameConstant::GIFTBOX_TYPE_RAID_FAIL) ToastTerm("info_received");
                auto& alert = Player::PlayerAlertMail::Instance();
                // Looked up by uid and not through `cell`, which may show a different mail by now.
                if (auto* shown = me->GetOne(uid)) {
                    alert.SetOff(uid);
                    shown->Close(false);
                }
                // Saved after SetOff, so that the stored alerts include this change.
                alert.Save();
                if (const auto* rewards = RewardsOf(response); rewards && !rewards->empty())
                    me->StartRoutine(MailRewardHandOut::DoGetReward(*rewards));
                me->CheckEmptyMail();
            },
            [self, cell](Network::HttpStatusCode status) {
                // The mail stays in the list after a failure, and its button is enabled again for
                // another try.
                if (auto* me = self.Get()) me->SetPending(false, cell.Get());
                // Full hero or gremlin slots have their own message; any other status gets the
                // general one.
                if (!MailRewardHandOut::ToastNoSlot(static_cast<int>(status))) ToastStatus(status);
            })
        ->RequestAsync();
}

// Joins the raid named by the mail's first raid entry. The caller must have checked IsRaid, since
// front() on an empty list is undefined.
void MailWindow::JoinRaid(MailOne& one) {
    const auto info = one.Info();
    const std::int64_t uid = info->uid;
    const std::int64_t raidId = info->reward_list.raid.front().raid_id;
    engine::Ref<MailWindow> self(this);
    engine::Ref<MailOne> cell(&one);
    SetPending(true, &one);
    // Used or refused, the invitation is gone from the box and the list.
    auto drop = [self, cell, uid] {
        if (auto* me = self.Get()) me->SetPending(false, cell.Get());
        PlayerGiftBox::Instance().RemoveInfoById(uid);
        if (auto* c = cell.Get()) c->Close(false);
        if (auto* me = self.Get()) me->CheckEmptyMail();
    };
    std::make_shared<Network::HttpAction_WarRaid_Join>(this, raidId, uid)
        ->OnCompleted(
            [self, drop](const Network::HttpResponse&) {
                // Set before the window is closed, so the destination is already in place when the
                // closing callbacks run.
                Player::PlayerSelect::Instance().Mail_GotoScene = SceneKind::WarRaid;
                drop();
                if (auto* me = self.Get()) me->Close({}, true);
            },
            [drop](Network::HttpStatusCode status) {
                // Resets the destination, so a refused join does not leave an earlier one
                // standing.
                Player::PlayerSelect::Instance().Mail_GotoScene = SceneKind::None;
                drop();
                auto* dialog = Confirm();
                if (!dialog) return;
                // Qualified because plain ViewMode means the window's own tab enum inside this
                // class.
                dialog->SetViewMode(Norvik::ViewMode::ConfirmNote);
                dialog->SetTitle(std::string());
                dialog->SetNote(Network::HttpStatusUtil::ToStr(status));
                dialog->Show(BoxButton::OK);
            })
        ->RequestAsync();
}

void MailWindow::OnClick_TakeAll() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (m_pending) return;
    // Asks for the ids of the open tab, read from the box and not from the cells, so it does not
    // depend on how many cells have been filled.
    const auto ids = IdsOf(m_viewMode);
    if (ids.empty()) {
        ToastTerm("info_mailbox_empty", true);
        return;
    }
    engine::Ref<MailWindow> self(this);
    // No single cell belongs to this request, so only the claim-all button is disabled; the flag
    // holds back the cells.
    SetPending(true, nullptr);
    std::make_shared<Network::HttpAction_GiftBox_GetItemList>(this, ids)
        ->OnCompleted(
            [self](const Network::HttpResponse& response) {
                auto* me = self.Get();
                if (!me) return;
                me->SetPending(false, nullptr);
                ToastTerm("info_received");
                auto& alert = Player::PlayerAlertMail::Instance();
                for (auto mode : {ViewMode::Manage, ViewMode::Purchase, ViewMode::Content})
                    for (auto* one : me->Cells(mode, false)) {
                        const auto info = one->Info();
                        // A raid invitation stays in the list and keeps its alert, because it is
                        // taken up through JoinRaid.
                        if (!info || info->cont_type == GameConstant::GIFTBOX_TYPE_RAID_REQUEST) continue;
                        alert.SetOff(info->uid);
                        one->Close(false);
                    }
                alert.Save();
                if (const auto* rewards = RewardsOf(response); rewards && !rewards->empty())
                    me->StartRoutine(MailRewardHandOut::DoGetReward(*rewards));
                me->CheckEmptyMail();
            },
            [self](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->SetPending(false, nullptr);
                ToastStatus(status);
            })
        ->RequestAsync();
}

// Sets the empty marker of every tab by its active cells, in both directions. It must run after
// cells have been closed, or they would still be counted.
void MailWindow::CheckEmptyMail() {
    for (auto mode : {ViewMode::Manage, ViewMode::Purchase, ViewMode::Content})
        if (auto* empty = TabOf(mode).empty.Get()) empty->SetActive(Cells(mode, false).empty());
}

// Handles one tab going on or off. A change of tab brings one call for each of the two tabs; since
// only the "on" call sets m_viewMode, the order of the calls does not matter.
void MailWindow::OnValueChanged(ViewMode mode, bool on) {
    if (on) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        m_viewMode = mode;
    }
    // Used as an index without a range check, so `mode` must be one of the three tabs.
    const size_t i = static_cast<size_t>(mode);
    if (auto* root = m_tabs[i].root.Get()) root->SetActive(on);
    if (auto* label = m_view ? m_view->m_tabLabels[i].Get() : nullptr)
        label->SetColor(on ? HelperColor::Make(245, 169, 36, 255) : engine::Color::White());
}

// Brings the tab marks in line with the alert store. It runs after the list has loaded and on each
// change of the alerts.
void MailWindow::RefreshAlerts() {
    auto& alert = Player::PlayerAlertMail::Instance();
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* badge = view->m_badgeManage.Get()) badge->SetActive(alert.IsOn(Player::PlayerAlertItemKind::Mail_NewManage));
    if (auto* badge = view->m_badgePurchase.Get()) badge->SetActive(alert.IsOn(Player::PlayerAlertItemKind::Mail_NewPurchase));
}

// Makes the mail prefabs known by address. It has to run before the first of them is created, such
// as the cells Fill asks the pool for.
void RegisterMailPrefabs() {
    widgets::RegisterPrefabOf<MailWindow>();
    // MailOne::Build already returns the game object, as the registry expects. The other two
    // return their component, so RegisterPrefabOf wraps them.
    engine::PrefabRegistry::Register(MailOne::kPrefabAddress, &MailOne::Build);
    widgets::RegisterPrefabOf<MailOneReward>();
    RegisterMailDetailPrefab();
}

} // namespace Norvik::Mail
