/*
 * Builds the exchange window in code, fills its cards from one fixed table and carries a purchase
 * from the click to the last reveal. A click stores the offer number, the confirm dialog leads to
 * the request, and the status in the reply picks between a toast and a coroutine that shows the
 * rewards one by one. Two states hold off a new purchase: the shared pending flag while the
 * request is out, and the running reveal routine after it. The refs and cards that Build sets have
 * to be in place before Start and Init use them.
 */
#include "war/MedalExchangeWindow.h"

#include "war/MedalExchangeOpenWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventoryUtil.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <any>
#include <string>
#include <tuple>

namespace Norvik::War {

using namespace Lobby::widgets;

namespace {

// Gives 0 when there is no empire object or it has no info, so the window can ask for the count at
// any time.
std::int64_t EmpireMedal() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? info->medal : 0;
}

} // namespace

// ---- views ----

void MedalExchangeWindowView::Start() {
    SetText(m_mainTitle.Get(), Term("title_medal_exchange"));
    SetText(m_subTitle.Get(), Term("info_medal_exchange"));
    SetText(m_oneMedalTitle.Get(), Term("info_medal"));
}

void MedalExchangeWindowView::Medal(std::int64_t count) { SetText(m_oneMedalNumaber.Get(), std::to_string(count)); }

void MedalExchangeOneView::Title(const std::string& text) { SetText(m_title.Get(), text); }
void MedalExchangeOneView::Desc(const std::string& text) { SetText(m_desc.Get(), text); }
void MedalExchangeOneView::Price(std::int64_t price) { SetText(m_price.Get(), HelperNumber::ToCurreny(static_cast<double>(price), false)); }

void MedalExchangeOneView::Product(int itemId) {
    auto* image = m_product.Get();
    if (!image) return;
    const auto sprite = Player::PlayerInventoryUtil::GetSprite(itemId);
    // The object is switched off for an item without a sprite and on again for one that has it, so
    // a card can be refilled with either.
    image->gameObject().SetActive(sprite.has_value());
    if (!sprite) return;
    image->SetSprite(*sprite);
    // Native size replaces the 160 by 160 given in Build; the position is then set per item.
    image->SetNativeSize();
    if (auto* rect = image->gameObject().rectTransform()) rect->SetAnchoredPosition(MedalExchangeWindow::ProductAnchor(itemId));
}

// Null when the view or its button is gone; SetPending tests for that before it touches the
// button.
engine::Button* MedalExchangeOne::Button() const {
    auto* view = m_view.Get();
    return view ? view->m_button.Get() : nullptr;
}

void MedalExchangeOne::SetData(const std::string& title, const std::string& desc, std::int64_t cost, int itemid) {
    // Stored before the view test, so the card knows its item even when it has no view to draw it.
    product_itemid = itemid;
    auto* view = m_view.Get();
    if (!view) return;
    view->Title(title);
    view->Desc(desc);
    view->Price(cost);
    view->Product(itemid);
}

// ---- the window ----

const std::vector<MedalExchangeWindow::Offer>& MedalExchangeWindow::Offers() {
    // The position in this table matters in three places: Build makes one card per entry, Init
    // fills card i from entry i, and a click on card i sends i + 1 as the product number.
    // Reordering the rows therefore changes which number goes with which text. The price is only
    // for display, as the request carries the product number and no price.
    static const std::vector<Offer> offers = {
        {"button_item_exchange", "msg_item_exchange", 200, 480},
        {"button_resource_exchange", "msg_resource_exchange", 200, 433},
        {"button_diamond_exchange", "msg_diamond_exchange", 200, 4001},
    };
    return offers;
}

// Only the height differs: 35 for item 433, 40 for 4001 and 45 for the rest, such as 480 in the
// first offer. Build places the picture at 45 too, until Product moves it.
engine::Vector2 MedalExchangeWindow::ProductAnchor(int itemId) {
    if (itemId == 433) return {0, 35};
    if (itemId == 4001) return {0, 40};
    return {0, 45};
}

MedalExchangeWindow& MedalExchangeWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeFull(scene, "MedalExchangeWindow", &parent);
    root.AddComponent<engine::Image>().SetColor({0.02f, 0.03f, 0.06f, 0.9f});
    auto& window = root.AddComponent<MedalExchangeWindow>();
    auto& view = root.AddComponent<MedalExchangeWindowView>();
    window.m_view = &view;

    auto& frame = MakeRect(scene, "Frame", &root, {0, 0, 1500, 860});
    frame.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.18f, 1});
    view.m_mainTitle = &MakeLabel(scene, "MainTitle", &frame, {0, 380, 900, 70});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", &frame, {0, 310, 1300, 50});
    view.m_closeButton = &MakeButton(scene, "BtnClose", &frame, {690, 380, 90, 90}, UIButtonOne::Kind::Close);
    view.m_oneMedalTitle = &MakeLabel(scene, "MedalTitle", &frame, {-120, -370, 300, 60});
    view.m_oneMedalNumaber = &MakeLabel(scene, "MedalNumber", &frame, {160, -370, 260, 60});

    // Cards are 420 wide and stand 460 apart, which leaves a gap of 40: x is -460 for i = 0, 0 for
    // i = 1 and 460 for i = 2. A fourth entry would land at 920, outside the 1500 wide frame, so
    // the spacing has to change along with the table.
    for (int i = 0; i < static_cast<int>(Offers().size()); ++i) {
        const std::string name = "MedalExchangeOne" + std::to_string(i + 1);
        auto& card = MakeRect(scene, name.c_str(), &frame, {-460.0f + 460.0f * static_cast<float>(i), -20, 420, 560});
        card.AddComponent<engine::Image>().SetColor({0.18f, 0.2f, 0.28f, 1});
        auto& one = card.AddComponent<MedalExchangeOne>();
        auto& oneView = card.AddComponent<MedalExchangeOneView>();
        one.m_view = &oneView;
        oneView.m_title = &MakeLabel(scene, "Title", &card, {0, 230, 380, 60});
        auto& picture = MakeRect(scene, "ProductRoot", &card, {0, 40, 300, 260});
        oneView.m_product = &MakeImage(scene, "Product", &picture, {0, 45, 160, 160});
        oneView.m_desc = &MakeLabel(scene, "Desc", &card, {0, -140, 380, 90});
        auto& buy = MakeRect(scene, "BtnBuy", &card, {0, -230, 300, 80});
        buy.AddComponent<engine::Image>().SetColor({0.85f, 0.65f, 0.2f, 1});
        oneView.m_button = &buy.AddComponent<engine::Button>();
        oneView.m_price = &MakeLabel(scene, "Price", &buy, {0, 0, 280, 70});
        window.m_ones.emplace_back(&one);
    }

    window.m_medalExchangeOpenWindow = &MedalExchangeOpenWindow::Build(scene, root);
    root.SetActive(false);
    return window;
}

void MedalExchangeWindow::Start() {
    BaseWindow::Start();
    if (auto* view = m_view.Get()) OnClick(view->CloseButton(), *this, [this] { OnClick_CloseButton(); });
    // The index is captured by value because the loop variable is gone when a click comes. The
    // first card passes 1 and the third passes 3.
    for (int i = 0; i < static_cast<int>(m_ones.size()); ++i)
        if (auto* one = m_ones[i].Get()) OnClick(one->Button(), *this, [this, i] { OnClick_Purchase(i + 1); });
}

void MedalExchangeWindow::Init(Action completed) {
    // The card texts are set at the first Init only. The loop stops at the shorter of the two
    // lists, so neither is read past its end.
    if (!m_filled) {
        m_filled = true;
        const auto& offers = Offers();
        for (size_t i = 0; i < m_ones.size() && i < offers.size(); ++i)
            if (auto* one = m_ones[i].Get()) one->SetData(Term(offers[i].title), Term(offers[i].desc), offers[i].price, offers[i].itemId);
    }
    // Stands outside the guard, so each Init shows the present medal count.
    RefreshMedal();
    BaseWindow::Init(std::move(completed));
}

void MedalExchangeWindow::Show(Action completed, bool ani) { BaseWindow::Show(std::move(completed), ani); }

void MedalExchangeWindow::RefreshMedal() {
    if (auto* view = m_view.Get()) view->Medal(EmpireMedal());
}

void MedalExchangeWindow::OnClick_CloseButton() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void MedalExchangeWindow::OnClick_Purchase(int id) {
    // Nothing new while a purchase is on its way or its rewards are being revealed.
    if (*m_pending || IsRevealing()) return;
    SfxManager::Play(SfxKind::ui_card);
    // Kept in the window because the request takes no argument and reads the number after the
    // dialog has closed. If there is no dialog, nothing is sent.
    m_productId = id;
    auto* dialog = Confirm();
    if (!dialog) return;
    // The dialog can outlive this window, so its callback holds a ref and does nothing once the
    // window has gone.
    engine::Ref<MedalExchangeWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_medal"));
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->Request_Buy_ByMedal();
    };
    // Cancelling needs no action here, and the assignment drops any handler the dialog still held.
    dialog->onCancelAfterClosed = nullptr;
    dialog->Show(BoxButton::OKCancel);
}

// Flag and buttons change together: the flag stops both the click handler and the request, and the
// buttons stop taking input.
void MedalExchangeWindow::SetPending(bool value) {
    *m_pending = value;
    for (auto& ref : m_ones)
        if (auto* one = ref.Get())
            if (auto* button = one->Button()) button->SetInteractable(!value);
}

void MedalExchangeWindow::Request_Buy_ByMedal() {
    // Tested again because time passes between the click and the dialog's OK, and the flag may
    // have been raised in between.
    if (*m_pending) return;
    SetPending(true);
    engine::Ref<MedalExchangeWindow> self(this);
    // The lambda owns a share of the flag, so it can lower it even after the window is destroyed;
    // the buttons are touched only if the window still exists. Each of the three reply handlers
    // calls it, since a path without it would leave purchases blocked.
    auto settle = [self, pending = m_pending] {
        *pending = false;
        if (auto* me = self.Get()) me->SetPending(false);
    };
    auto onBought = [self, settle](const Network::HttpResponse& response) {
        settle();
        auto* me = self.Get();
        if (!me) return;
        me->RefreshMedal();
        // The pointer form of any_cast gives null when the reply carries another type or nothing,
        // so the reward step is skipped without an exception. The medal count has been refreshed
        // by then either way.
        if (const auto* reward = std::any_cast<Network::HttpAction_Buy_ItemByMedal::Reward>(&response.extra))
            me->CheckReward(reward->statusCount, reward->reward_list);
    };
    auto onRefused = [settle](Network::HttpStatusCode status) {
        settle();
        ToastMessageBox::Put(Network::HttpStatusUtil::ToStr(status), 0);
    };
    // An error unlocks the cards without a message, unlike a refusal, which shows its status as a
    // toast.
    auto onError = [settle](std::int64_t) { settle(); };
    std::make_shared<Network::HttpAction_Buy_ItemByMedal>(engine::Ref<engine::Behaviour>(this), m_productId)
        ->OnCompleted(onBought, onRefused, onError)
        ->RequestAsync();
}

void MedalExchangeWindow::CheckReward(int status, const DialogConfirmItemList& rewardList) {
    // Only 5001 starts a reveal, and its handle is what IsRevealing looks at. 5002 and 5003 end
    // with a toast, and other statuses do nothing.
    switch (status) {
    case kRewardDirect: m_reveal = StartRoutine(DoCheckReward(rewardList)); break;
    case kRewardByMail: ToastMessageBox::Put(Term("toast_reward_mail"), 0); break;
    case kRewardRefused: ToastMessageBox::Put(Term("error019"), 0); break;
    default: break;
    }
}

// Takes the list by value because the coroutine runs on after the call that started it, when the
// reply that held the list may be gone.
engine::Routine MedalExchangeWindow::DoCheckReward(DialogConfirmItemList list) {
    // Gremlins are not revealed.
    auto [heroes, gremlins, others] = DialogConfirmItem::GetHeroAndGremlinAndOthers(list);
    // Each routine is awaited to its end before the next one starts, heroes first, since all
    // reveals share one reveal window.
    engine::Routine checkHeroes = DoCheckHeros(std::move(heroes));
    co_await std::move(checkHeroes);
    engine::Routine checkItems = DoCheckItems(std::move(others));
    co_await std::move(checkItems);
    co_await engine::NextFrame();
}

engine::Routine MedalExchangeWindow::DoCheckHeros(DialogConfirmItemList list) {
    for (const auto& tile : list) {
        // A tile that yields no hero record is passed over and the loop goes on with the next.
        auto record = MedalExchangeOpenWindow::HeroRecordOf(tile);
        if (!record) continue;
        engine::Routine reveal = DoGetHeros(std::move(record));
        co_await std::move(reveal);
    }
}

engine::Routine MedalExchangeWindow::DoCheckItems(DialogConfirmItemList list) {
    for (const auto& tile : list) {
        engine::Routine reveal = DoGetItems(tile);
        co_await std::move(reveal);
    }
}

engine::Routine MedalExchangeWindow::DoGetHeros(Player::PlayerHero::InfoPtr record) {
    // DoReveal chooses its branch by whether the hero is set, so a hero goes in with a null tile
    // and an item with a null hero.
    engine::Routine reveal = DoReveal(std::move(record), nullptr);
    co_await std::move(reveal);
}

engine::Routine MedalExchangeWindow::DoGetItems(DialogConfirmItemPtr tile) {
    engine::Routine reveal = DoReveal(nullptr, std::move(tile));
    co_await std::move(reveal);
}

engine::Routine MedalExchangeWindow::DoReveal(Player::PlayerHero::InfoPtr hero, DialogConfirmItemPtr tile) {
    auto* open = m_medalExchangeOpenWindow.Get();
    // Without the reveal window the reward is passed over, and a hero is not marked as new either,
    // since that happens further down.
    if (!open) co_return;
    engine::Ref<MedalExchangeOpenWindow> openRef(open);
    if (auto* controller = GameController::Instance()) controller->DisableBackButton(&gameObject());
    if (auto* common = GameCommon::Instance())
        if (auto* hud = common->GetGameStatus()) hud->Close({}, true);
    // The details go in before Show, so the window comes up already filled.
    open->Init();
    if (hero) open->SetDetailByHero(hero);
    else open->SetDetailByItem(tile);
    // The waits read flags and the window's ref through plain pointers into this frame; each also ends
    // when the reveal window has gone (closed or destroyed).
    // The callbacks share the flags, so a callback that comes after this routine has stopped is harmless.
    auto shown = std::make_shared<bool>(false);
    auto confirmed = std::make_shared<bool>(false);
    const bool* shownFlag = shown.get();
    const bool* confirmedFlag = confirmed.get();
    const engine::Ref<MedalExchangeOpenWindow>* window = &openRef;
    open->Show([shown] { *shown = true; });
    {
        // The ref is tested before IsShow is called on it, because it gives null once the window
        // is destroyed.
        auto condition = engine::Until([shownFlag, window] { return *shownFlag || !*window || !(*window)->IsShow(); });
        co_await condition;
    }
    // Also reached when the wait ended because the window went away, so the hero is marked in that
    // case too.
    if (hero) Player::PlayerNewHeroUtil::Add(hero);
    // Set only after the first wait. If the window closed before this, the flag stays false and
    // the next wait ends on its IsShow test instead.
    if (auto* o = openRef.Get()) o->onClose = [confirmed] { *confirmed = true; };
    {
        auto condition = engine::Until([confirmedFlag, window] { return *confirmedFlag || !*window || !(*window)->IsShow(); });
        co_await condition;
    }
    // Leaves one frame between this reveal and the next, which uses the same window again.
    co_await engine::NextFrame();
}

} // namespace Norvik::War
