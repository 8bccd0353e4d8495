/*
 * Builds and runs the popup that trades five of one gremlin part for one of the part whose item id
 * is 10 higher. SetInfo has to be called before an exchange can be sent: it keeps the part's
 * record and draws both sides of the trade through DrawSide. The single and the bulk button both
 * end in Request_Gremlin_UpgradeItem, which checks the stock and a pending flag before it sends.
 * Either answer, success or failure, closes this window together with the discard window if that
 * one is showing.
 */
#include "gremlin/UpgradeItemWindow.h"

#include "gremlin/DiscardItemWindow.h"
#include "gremlin/GremlinItemWidgets.h"
#include "gremlin/PartsAllWindow.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <array>

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetSpriteNative;

namespace {

// The name, grade frame and picture of one side of the exchange.
void DrawSide(engine::Text* name, engine::Image* grade, engine::Image* picture, const Player::PlayerInventory::InfoPtr& info) {
    // The record must not be null, because its item_id is read below; SetInfo checks its own
    // record and fills in a result record before calling.
    const Player::PlayerInventoryInfoGremlinPartsDto dto(info);
    SetText(name, dto.GetName());
    auto* atlas = ResourceAtlas::Instance();
    // The last digit of the id picks the grade frame, so id 1012 uses grade 2. An exchange adds 10
    // to the id, which leaves that digit alone, so both sides show the same frame.
    SetSpriteNative(grade, atlas ? atlas->GetItemGrade(info->item_id % 10) : std::nullopt);
    if (!picture) return;
    SetSpriteNative(picture, dto.GetSprite());
    // The scale is looked up by the first id of the group of ten, so one table entry serves each
    // grade in it: 1013 / 10 * 10 + 1 gives 1011. The integer division is what drops the last
    // digit.
    const float scale = UpgradeItemWindow::PictureScaleOf(Player::PlayerInventoryUtil::GetSpriteName(info->item_id / 10 * 10 + 1));
    picture->transform().SetLocalScale({scale, scale, 1});
}

} // namespace

// Names are matched whole against three short lists, and a name in none of them, an empty one
// included, gets 0.7. The lists hold only names ending in 1, which is why DrawSide rounds the id
// to the group's first entry before asking.
float UpgradeItemWindow::PictureScaleOf(std::string_view spriteName) {
    constexpr std::array<std::string_view, 3> eggs = {"item_1011", "item_1021", "item_1031"};
    constexpr std::array<std::string_view, 2> tubes = {"item_1231", "item_1331"};
    constexpr std::array<std::string_view, 6> tonics = {"item_1131", "item_1431", "item_1531", "item_1631", "item_1731", "item_1831"};
    auto in = [&](const auto& names) { return std::find(names.begin(), names.end(), spriteName) != names.end(); };
    if (in(eggs)) return 0.8f;
    if (in(tubes)) return 0.6f;
    if (in(tonics)) return 0.63f;
    return 0.7f;
}

// The given part is laid out around x = -200 and the result around x = 200, with each count 70 to
// the right of its picture's middle. Labels and pictures are stored in the view, the two exchange
// buttons in the window, since the request needs those buttons later.
engine::GameObject& UpgradeItemWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = Popups::widgets::MakeWindowFrame(scene, "UpgradeItemWindow", parent, {0, 0, 820, 580}, true);
    auto& panel = *frame.panel;
    const auto [view, window] = AddViewedWindow<UpgradeItemWindowView, UpgradeItemWindow>(*frame.root);
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 245, 600, 50});
    view.m_desc = &MakeLabel(scene, "Desc", &panel, {0, 190, 740, 50});
    view.m_productImage = &MakeImage(scene, "Product", &panel, {-200, 50, 150, 150});
    view.m_grade = &MakeImage(scene, "Grade", &panel, {-200, 50, 170, 170});
    view.m_itemname = &MakeLabel(scene, "Name", &panel, {-200, -60, 320, 40});
    view.m_num = &MakeLabel(scene, "Num", &panel, {-130, 110, 60, 40});
    view.m_optionNum = &MakeLabel(scene, "Own", &panel, {-200, -105, 320, 40});
    view.m_afterproductImage = &MakeImage(scene, "AfterProduct", &panel, {200, 50, 150, 150});
    view.m_aftergrade = &MakeImage(scene, "AfterGrade", &panel, {200, 50, 170, 170});
    view.m_afteritemname = &MakeLabel(scene, "AfterName", &panel, {200, -60, 320, 40});
    view.m_afternum = &MakeLabel(scene, "AfterNum", &panel, {270, 110, 60, 40});
    window.m_ok = &MakeButton(scene, "BtnExchange", &panel, {-160, -225, 280, 80});
    window.m_allUpgrade = &MakeButton(scene, "BtnExchangeAll", &panel, {160, -225, 280, 80});
    view.m_closeButton = MakeButton(scene, "BtnClose", &panel, {375, 255, 70, 70}, UIButtonOne::Kind::Close).Button();
    return *frame.root;
}

// The fixed texts and the click handlers are set once here; whatever depends on the part is left
// to SetInfo.
void UpgradeItemWindow::Start() {
    if (auto* ok = m_ok.Get()) ok->SetLabel(Term("button_exchange"));
    if (auto* all = m_allUpgrade.Get()) all->SetLabel(Term("button_exchange_all"));
    if (auto* view = m_view.Get()) {
        SetText(view->m_title.Get(), Term("button_exchange"));
        SetText(view->m_desc.Get(), Term("popup_msg_exchange_gremlinparts"));
        OnClick(view->m_closeButton.Get(), *this, [this] { OnClick_OnCancel(); });
    }
    OnClick(m_ok.Get(), *this, [this] { OnClick_Upgrade(); });
    OnClick(m_allUpgrade.Get(), *this, [this] { OnClick_UpgradeAll(); });
}

void UpgradeItemWindow::SetInfo(Player::PlayerInventory::InfoPtr infoCur) {
    // The record is stored before the checks, so passing null also clears the old part. The drawn
    // texts then stay as they were, but the request method refuses to send.
    m_infoCur = std::move(infoCur);
    auto* view = m_view.Get();
    if (!m_infoCur || !view) return;
    DrawSide(view->m_itemname.Get(), view->m_grade.Get(), view->m_productImage.Get(), m_infoCur);
    SetText(view->m_optionNum.Get(), Term("popup_info_own_1") + " " + HelperNumber::ToCurreny(m_infoCur->item_cnt, false));
    SetText(view->m_num.Get(), "5");
    auto result = Player::PlayerInventory::Instance().GetInfoOrNull(m_infoCur->item_id + 10);
    // A player who owns none of the next tier has no record for it, so a temporary one carrying
    // just the id stands in for the drawing. It is not added to the inventory.
    if (!result) {
        result = std::make_shared<Player::PlayerInventoryInfo>();
        result->item_id = m_infoCur->item_id + 10;
    }
    DrawSide(view->m_afteritemname.Get(), view->m_aftergrade.Get(), view->m_afterproductImage.Get(), result);
    SetText(view->m_afternum.Get(), "1");
}

void UpgradeItemWindow::OnClick_Upgrade() {
    SfxManager::Play(SfxKind::ui_btn_common);
    Request_Gremlin_UpgradeItem(Network::GremlinMergeKind::Once);
}

void UpgradeItemWindow::OnClick_UpgradeAll() {
    SfxManager::Play(SfxKind::ui_btn_common);
    Request_Gremlin_UpgradeItem(Network::GremlinMergeKind::All);
}

void UpgradeItemWindow::OnClick_OnCancel() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void UpgradeItemWindow::Request_Gremlin_UpgradeItem(Network::GremlinMergeKind changeType) {
    // A second press while a request is out is dropped silently, whichever of the two buttons it
    // came from.
    if (!m_infoCur || m_requestPending) return;
    // One exchange costs five, so a stock of 4 is turned down with a toast and 5 goes through. The
    // window stays open after the refusal.
    if (m_infoCur->item_cnt <= 4) {
        ToastTerm("error078");
        return;
    }
    // The id is worked out now and copied into the success handler, so the answer is matched to
    // the part that was sent even if SetInfo has replaced the record meanwhile.
    const std::int64_t resultId = m_infoCur->item_id + 10;
    auto closeBoth = [](UpgradeItemWindow& me) {
        if (auto* discard = me.m_discard.Get(); discard && discard->IsShow()) discard->Close({}, true);
        me.Close({}, true);
    };
    SendPending<UpgradeItemWindow>(
        *this, &UpgradeItemWindow::m_requestPending,
        std::make_shared<Network::HttpAction_Gremlin_MergeItem>(engine::Ref<engine::Behaviour>(this), m_infoCur->item_id, changeType),
        [resultId, closeBoth](UpgradeItemWindow& me) {
            ToastTerm("toast_material_upgrade");
            // The parts list is rebuilt only when it has no entry for the result yet, as after a
            // first exchange into that tier. This runs before the windows close.
            if (auto* tab = me.m_partAllList.Get(); tab && !tab->FindOne(resultId)) tab->RefreshOnesAfterReload();
            closeBoth(me);
        },
        [closeBoth](UpgradeItemWindow& me, Network::HttpStatusCode status) {
            ToastStatus(status);
            closeBoth(me);
        },
        {m_ok, m_allUpgrade});
}

} // namespace Norvik::Gremlin
