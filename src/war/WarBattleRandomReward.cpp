/*
 * Deals reward items as cards, lets the player tap one and can deal a second list fetched over the
 * network. Init resets the cards, SetUp copies the items into m_itemList and prepares the cards,
 * and Show runs DoShow, which brings them out one at a time. A tap goes from the card to the
 * window's SetSelectedOne, which hands the items out again and turns the cards. m_selectedOne
 * blocks further taps until Init or DoRewardShow clears it.
 */
#include "war/WarBattleRandomReward.h"

#include "war/WarBattleResultUi.h"
#include "war/WarRacePending.h"

#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "player/PlayerInventoryUtil.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::War {

using namespace resultui;

void WarResultRandomOne::Awake() {
    if (m_view) Wire<WarResultRandomOne>(m_view->m_button, *this, [](WarResultRandomOne& o) { o.OnClick_SelectedOne(); });
}

void WarResultRandomOne::Clear() {
    gameObject().SetActive(false);
    if (auto* view = m_view.Get()) {
        SetActive(view->m_itemRoot, false);
        SetActive(view->m_spin, false);
    }
}

// Fills the card without showing it. The card image goes back to m_backImage when there is one, so
// the face appears only after a later Show with selected set.
void WarResultRandomOne::Data(int id, bool gain) {
    m_id = id;
    m_gain = gain;
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* card = view->m_cardImage.Get(); card && m_backImage) card->SetSprite(*m_backImage);
    SetSpriteOrHide(view->m_icon, Player::PlayerInventoryUtil::GetSprite(id));
    if (auto* icon = view->m_icon.Get()) {
        // Ids from 1101 to 1899 get the smaller icon, placed higher: id 1500 gives scale 0.9 at y
        // 151.5, while 1100 and 1900 both give scale 1.2 at y 125.
        const bool large = id <= 1100 || id >= 1900;
        if (auto* rect = icon->gameObject().rectTransform()) rect->SetAnchoredPosition({0, large ? 125.0f : 151.5f});
        const float s = large ? 1.2f : 0.9f;
        icon->transform().SetLocalScale({s, s, s});
    }
    SetText(view->m_label, ItemTableInfoDto(ItemTable::Instance().GetInfoById(id)).GetName());
}

void WarResultRandomOne::Spin(bool value) {
    if (auto* view = m_view.Get()) SetActive(view->m_spin, value);
}

void WarResultRandomOne::Show(std::function<void()> completed, bool selected) {
    if (completed) SfxManager::Play(SfxKind::ui_into_card);
    auto* view = m_view.Get();
    // Without a view there is nothing to turn, but completed must still run, or DoShow would go on
    // waiting for its flag.
    if (!view) {
        if (completed) completed();
        return;
    }
    // The turn runs over time, so its callback holds a Ref and checks it, as the card may be gone
    // by then.
    engine::Ref<WarResultRandomOne> self(this);
    StartRoutine(DoTurnCard(view->m_panelRect, [self, selected] {
        auto* me = self.Get();
        if (!me || !me->m_view) return;
        SetActive(me->m_view->m_itemRoot, selected);
        if (auto* card = me->m_view->m_cardImage.Get()) {
            const auto& face = selected ? me->m_frontImage : me->m_backImage;
            if (face) card->SetSprite(*face);
        }
    }, std::move(completed)));
}

void WarResultRandomOne::OnClick_SelectedOne() {
    SfxManager::Play(SfxKind::result_card_reward);
    if (auto* window = m_window.Get()) window->SetSelectedOne(*this);
}

void WarResultRandomWindow::Awake() {
    Wire<WarResultRandomWindow>(m_okButton, *this, [](WarResultRandomWindow& w) { w.OnClick_OK(); });
    Wire<WarResultRandomWindow>(m_reloadButton, *this, [](WarResultRandomWindow& w) { w.OnClick_Reload(); });
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(false);
    if (auto* b = m_reloadButton.Get()) b->gameObject().SetActive(false);
    SetText(m_okLabel, Term("button_confirm"));
    SetText(m_reloadLabel, Term("button_reward_again"));
}

// Call this before SetUp: it empties m_itemList, and DoShow switches off each card that has no
// item. The buttons are enabled again because SetSelectedOne disabled them in the previous deal.
void WarResultRandomWindow::Init(Action completed) {
    BaseWindow::Init();
    m_selectedOne = nullptr;
    m_itemList.clear();
    for (auto& one : m_oneArray) {
        auto* card = one.Get();
        if (!card) continue;
        if (card->m_view) {
            if (auto* b = card->m_view->m_button.Get()) {
                b->SetEnabled(true);
                b->SetInteractable(true);
            }
        }
        card->Clear();
    }
    if (completed) completed();
}

void WarResultRandomWindow::SetUpItems(const std::vector<Player::PlayerWarBattleRewardItem>& items, int columns) {
    m_itemList.clear();
    for (const auto& item : items) m_itemList.push_back({item.item_id, item.item_cnt, item.gain});
    if (auto* grid = m_resultOwn.Get()) {
        grid->constraint = engine::GridConstraintKind::FixedColumnCount;
        grid->constraintCount = columns;
    }
    SetupOnes();
}

void WarResultRandomWindow::SetUp(const Player::PlayerWarBattleReward& reward) { SetUpItems(reward.item_list, 3); }
void WarResultRandomWindow::SetUp(const Player::PlayerWarBattleRewardMore& rewardMore) { SetUpItems(rewardMore.item_list, 2); }

// Pairs cards with items by index. With 6 cards and 4 items, cards 0 to 3 get data and cards 4 and
// 5 are switched off; items beyond the last card get no card. Filled cards end up inactive too, so
// that DoShow can reveal them in turn.
void WarResultRandomWindow::SetupOnes() {
    for (size_t i = 0; i < m_oneArray.size(); ++i) {
        auto* card = m_oneArray[i].Get();
        if (!card) continue;
        if (i < m_itemList.size()) {
            card->Data(m_itemList[i].id, m_itemList[i].gain);
            card->Clear();
        } else {
            card->gameObject().SetActive(false);
        }
    }
}

void WarResultRandomWindow::Show(Action completed, bool ani) {
    ShowThenPlay(*this, std::move(completed), ani, &WarResultRandomWindow::DoShow);
}

engine::Routine WarResultRandomWindow::DoShow(Action completed) {
    engine::Ref<WarResultRandomWindow> self(this);
    for (size_t i = 0; i < m_oneArray.size(); ++i) {
        co_await engine::Seconds(0.2);
        if (!self) co_return;
        auto* card = m_oneArray[i].Get();
        if (!card) continue;
        if (i >= m_itemList.size()) {
            card->gameObject().SetActive(false);
            continue;
        }
        // The buttons stay locked until the last card is out. A tap during the deal would turn
        // cards over while this loop is still turning others to their backs.
        if (card->m_view)
            if (auto* b = card->m_view->m_button.Get()) b->SetInteractable(false);
        card->gameObject().SetActive(true);
        engine::Ref<WarResultRandomOne> ref(card);
        engine::CallFlag done;
        card->Show(done.Raise(), false);
        co_await engine::UntilCalled(done, ref);
        if (!self) co_return;
    }
    for (auto& one : m_oneArray)
        if (auto* card = one.Get(); card && card->m_view)
            if (auto* b = card->m_view->m_button.Get()) b->SetInteractable(true);
    co_await engine::Seconds(1);
    if (!self) co_return;
    if (completed) completed();
}

void WarResultRandomWindow::SetSelectedOne(WarResultRandomOne& tapped) {
    // Cards are tapped once per deal.
    if (m_selectedOne) return;
    m_selectedOne = &tapped;
    // The tapped card goes first and the rest keep their array order. With cards A, B and C, a tap
    // on B gives the order B, A, C, so B takes item 0, A item 1 and C item 2, whatever they held
    // before.
    std::vector<WarResultRandomOne*> order{&tapped};
    for (auto& one : m_oneArray)
        if (auto* card = one.Get(); card && card != &tapped) order.push_back(card);
    for (size_t k = 0; k < order.size() && k < m_itemList.size(); ++k) order[k]->Data(m_itemList[k].id, m_itemList[k].gain);
    for (auto* card : order) {
        if (card->gameObject().activeSelf()) {
            // The empty callback also keeps Show silent, so the cards turning together do not each
            // play the sound. Gain reads the flag Data has just stored, so Data has to come first.
            card->Show({}, true);
            card->Spin(card->Gain());
        }
        if (card->m_view)
            if (auto* b = card->m_view->m_button.Get()) {
                b->SetInteractable(false);
                b->SetEnabled(false);
            }
    }
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(true);
    if (auto* b = m_reloadButton.Get()) {
        b->gameObject().SetActive(m_itemList.size() > 2);
        // The success path of the request hides this button without calling restore, so it is made
        // usable again here for the next deal.
        b->SetInteractable(true);
    }
}

void WarResultRandomWindow::OnClick_OK() {
    SfxManager::Play(SfxKind::ui_btn_common);
    Close({}, true);
}

void WarResultRandomWindow::OnClick_Reload() {
    SfxManager::Play(SfxKind::ui_btn_common);
    const auto& header = Player::PlayerWarSituation::Instance().Header();
    Request_War_Campaign_MoreGainRewardItem(header ? header->campaignRoundId : 0);
}

void WarResultRandomWindow::Request_War_Campaign_MoreGainRewardItem(int roundId) {
    // A paid draw: one request at a time.
    auto restore = HoldBusy(*this, &WarResultRandomWindow::m_requesting, &WarResultRandomWindow::m_reloadButton);
    if (!restore) return;
    engine::Ref<WarResultRandomWindow> self(this);
    // The success handler ignores the response it is given; DoRewardShow reads the new items from
    // PlayerWarBattle. The other two handlers call restore and leave the current cards in place.
    std::make_shared<Network::HttpAction_WarCampaign_MoreGainRewardItem>(self, roundId)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_requesting = false;
                if (auto* b = me->m_okButton.Get()) b->gameObject().SetActive(false);
                if (auto* b = me->m_reloadButton.Get()) b->gameObject().SetActive(false);
                me->StartRoutine(me->DoRewardShow());
            },
            [restore](Network::HttpStatusCode status) {
                restore();
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [restore](int64_t) { restore(); })
        ->RequestAsync();
}

// Repeats the card reset of Init without calling it, then starts DoShow directly, because the
// window is already open. Emptying m_selectedOne is what lets SetSelectedOne accept a tap on the
// new cards.
engine::Routine WarResultRandomWindow::DoRewardShow() {
    engine::Ref<WarResultRandomWindow> self(this);
    co_await engine::Seconds(0.3);
    if (!self) co_return;
    // The window stays on screen between the two deals.
    m_selectedOne = nullptr;
    m_itemList.clear();
    for (auto& one : m_oneArray) {
        auto* card = one.Get();
        if (!card) continue;
        if (card->m_view)
            if (auto* b = card->m_view->m_button.Get()) {
                b->SetEnabled(true);
                b->SetInteractable(true);
            }
        card->Clear();
    }
    SetUp(Player::PlayerWarBattle::Instance().RewardMore());
    StartRoutine(DoShow({}));
}

} // namespace Norvik::War
