/*
 * Deals the reward cards page by page and turns each one before the next starts. The window's
 * SetUp fills m_rewardList, and dealing starts once the base window has finished showing. From
 * then on DoShowRewards and OnClick_OK hand control to each other through `running`: while it is
 * true the button leads to another page, once it is false the button closes the windows. The
 * routine reads the front of the list and the click removes what was shown, so the list shrinks
 * from page to page. Init stops and clears an earlier showing, so it has to come before Show.
 */
#include "war/WarBattleReward.h"

#include "war/WarBattleResultUi.h"
#include "war/WarBattleSummary.h"

#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "player/PlayerInventoryUtil.h"
#include "player/PlayerRewardUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::War {

using namespace resultui;

// The turn is a horizontal squeeze: the x scale runs to 0 in 0.1 s, atMiddle swaps the face while
// the card has no width, then x runs from 0 to 1 in another 0.1 s. A frame lost during the squeeze
// ends the routine with neither callback called; one lost during the growth still lets completed
// run.
engine::Routine resultui::DoTurnCard(engine::Ref<engine::RectTransform> frame, std::function<void()> atMiddle, std::function<void()> completed) {
    auto scaleTo = [&frame](float from, float to, float seconds) -> engine::Routine {
        for (float t = 0; t < seconds;) {
            co_await engine::NextFrame();
            auto* f = frame.Get();
            if (!f) co_return;
            t += engine::Time::deltaTime();
            const auto s = f->localScale();
            // The min keeps a long frame from overshooting: going from 1 to 0 in 0.1 s, t = 0.05
            // gives 0.5 and t = 0.13 still gives exactly 0.
            f->SetLocalScale({from + (to - from) * std::min(1.0f, t / seconds), s.y, s.z});
        }
    };
    const float start = frame ? frame->localScale().x : 1.0f;
    engine::Routine shrink = scaleTo(start, 0, 0.1f);
    co_await std::move(shrink);
    if (!frame) co_return;
    if (atMiddle) atMiddle();
    engine::Routine grow = scaleTo(0, 1, 0.1f);
    co_await std::move(grow);
    if (completed) completed();
}

void WarResultRewardOne::Clear() {
    m_faceUp = false;
    gameObject().SetActive(false);
    if (auto* view = m_view.Get()) SetActive(view->m_itemRoot, false);
}

void WarResultRewardOne::Data(const std::optional<engine::Sprite>& sprite, int number, const std::string& name) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* card = view->m_cardImage.Get(); card && m_backImage) card->SetSprite(*m_backImage);
    SetSpriteOrHide(view->m_itemIcon, sprite);
    SetText(view->m_itemNumber, Amount(number));
    SetText(view->m_itemName, name);
}

void WarResultRewardOne::ShowCard() { gameObject().SetActive(true); }

void WarResultRewardOne::Show(std::function<void()> completed) {
    SfxManager::Play(SfxKind::ui_into_card);
    auto* view = m_view.Get();
    // Without a view there is nothing to turn, but completed must still run, since DoReverseCard
    // waits for it before the next card.
    if (!view) {
        if (completed) completed();
        return;
    }
    engine::Ref<WarResultRewardOne> self(this);
    StartRoutine(DoTurnCard(view->m_panelRect, [self] {
        auto* me = self.Get();
        if (!me || !me->m_view) return;
        SetActive(me->m_view->m_itemRoot, true);
        if (auto* card = me->m_view->m_cardImage.Get(); card && me->m_frontImage) card->SetSprite(*me->m_frontImage);
        me->m_faceUp = true;
    }, std::move(completed)));
}

void WarResultRewardOwn::Awake() {
    Wire<WarResultRewardOwn>(m_okButton, *this, [](WarResultRewardOwn& o) { o.OnClick_OK(); });
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(false);
}

void WarResultRewardOwn::MakeResourceToReward(int rewardId, std::int64_t amount) {
    if (amount <= 0) return;
    m_rewardList.push_back({Player::PlayerRewardUtil::GetSpriteByReward(rewardId), Player::PlayerRewardUtil::GetNameByReward(rewardId), amount});
}

void WarResultRewardOwn::SetReward(const Player::PlayerWarBattleReward& reward) {
    m_rewardList.clear();
    if (const auto* res = reward.GetResourcesOrNull()) {
        MakeResourceToReward(1, res->gold);
        MakeResourceToReward(2, res->mineral);
        MakeResourceToReward(4, res->element1);
        MakeResourceToReward(5, res->element2);
        MakeResourceToReward(6, res->element3);
    }
    for (const auto& drop : reward.drop_list)
        m_rewardList.push_back({Player::PlayerInventoryUtil::GetSprite(drop.item_id),
                                ItemTableInfoDto(ItemTable::Instance().GetInfoById(drop.item_id)).GetName(), drop.item_cnt});
}

std::vector<WarResultRewardOne*> WarResultRewardOwn::GetRewardArray(bool includeInactive) const {
    std::vector<WarResultRewardOne*> out;
    auto* grid = m_rewardOwn.Get();
    if (!grid) return out;
    auto& root = grid->gameObject();
    for (size_t i = 0; i < root.childCount(); ++i) {
        auto& go = *root.GetChild(i);
        // Destroyed cards may still be children of the grid for a while; skipping them keeps a
        // cleared page from being counted or turned again with the next one.
        if (go.IsMarkedForDestroy() || (!includeInactive && !go.activeSelf())) continue;
        if (auto* one = go.GetComponent<WarResultRewardOne>()) out.push_back(one);
    }
    return out;
}

void WarResultRewardOwn::Reset() {
    // The dealing routine has to stop first, or it would go on adding and turning cards in a grid
    // that is being emptied.
    StopAllRoutines();
    running = true;
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(false);
    for (auto* card : GetRewardArray(true)) {
        card->gameObject().SetActive(false);
        engine::Destroy(&card->gameObject());
    }
}

void WarResultRewardOwn::Show() { StartRoutine(DoShowRewards()); }

engine::Routine WarResultRewardOwn::DoShowRewards() {
    engine::Ref<WarResultRewardOwn> self(this);
    running = true;
    if (m_rewardList.empty()) {
        running = false;
        co_await engine::Seconds(0.5);
        if (!self) co_return;
    } else {
        // The comparison is strict so that a full last page gets Confirm and not Next: 12 rewards
        // go 5, 5, 2, while exactly 5 skip this loop.
        while (m_rewardList.size() > PAGE_SIZE) {
            running = true;
            co_await DoReverseCard();
            if (!self) co_return;
            co_await engine::Seconds(0.5);
            if (!self) co_return;
            SetText(m_okBtnLabel, Term("button_next"));
            if (auto* b = m_okButton.Get()) b->gameObject().SetActive(true);
            {
                // OnClick_OK ends this wait by clearing running, after it has removed the shown
                // entries, so the loop test sees the shorter list. The predicate also turns false
                // when the component is gone, which the check below catches.
                engine::While wait([self] { return self && self->running; });
                co_await wait;
            }
            if (!self) co_return;
        }
        running = false;
        co_await DoReverseCard();
        if (!self) co_return;
        co_await engine::Seconds(0.5);
        if (!self) co_return;
    }
    SetText(m_okBtnLabel, Term("button_confirm"));
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(true);
}

engine::Routine WarResultRewardOwn::DoReverseCard() {
    engine::Ref<WarResultRewardOwn> self(this);
    if (m_rewardList.empty() || !m_onePrefab) co_return;
    const int count = std::min<int>(static_cast<int>(m_rewardList.size()), PAGE_SIZE);
    // The grid gets as many columns as the page has cards, so a last page of 2 is laid out in 2
    // columns and not in 5.
    if (auto* grid = m_rewardOwn.Get()) {
        grid->constraint = engine::GridConstraintKind::FixedColumnCount;
        grid->constraintCount = count;
    }
    co_await engine::Seconds(0.5);
    if (!self || !m_rewardOwn) co_return;
    for (int i = 0; i < count; ++i) {
        auto& one = m_onePrefab(m_rewardOwn->gameObject());
        one.Clear();
        const auto& entry = m_rewardList[static_cast<size_t>(i)];
        one.Data(entry.sprite, static_cast<int>(entry.num), entry.name);
    }
    // One turn at a time.
    for (auto* card : GetRewardArray(true)) {
        engine::Ref<WarResultRewardOne> one(card);
        card->ShowCard();
        engine::CallFlag done;
        card->Show(done.Raise());
        co_await engine::UntilCalled(done, one);
        if (!self) co_return;
    }
}

void WarResultRewardOwn::OnClick_OK() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!running) {
        if (auto* info = m_infoWindow.Get()) info->Close({}, true);
        if (auto* window = m_rewardWindow.Get()) window->Close({}, true);
        return;
    }
    // One entry leaves the front of the list per card on the page, so 12 rewards become 7 and then
    // 2.
    for (auto* card : GetRewardArray(true)) {
        card->gameObject().SetActive(false);
        engine::Destroy(&card->gameObject());
        if (!m_rewardList.empty()) m_rewardList.erase(m_rewardList.begin());
    }
    // Hidden until the next page is fully turned, so a second click can't drop cards in the middle
    // of dealing.
    if (auto* b = m_okButton.Get()) b->gameObject().SetActive(false);
    running = false;
}

void WarResultRewardWindow::Init(Action completed) {
    if (auto* own = m_own.Get()) own->Reset();
    BaseWindow::Init(std::move(completed));
}

void WarResultRewardWindow::SetUp(const Player::PlayerWarBattleReward* reward) {
    if (reward && m_own) m_own->SetReward(*reward);
}

void WarResultRewardWindow::Show(Action completed, bool ani) {
    engine::Ref<WarResultRewardWindow> self(this);
    // The cards wait for the window's own appearance. completed runs right after dealing is
    // started, not after the last card has turned.
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get(); me && me->m_own) me->m_own->Show();
            if (completed) completed();
        },
        ani);
}

void WarResultRewardWindow::Close(Action completed, bool ani) { BaseWindow::Close(std::move(completed), ani); }

} // namespace Norvik::War
