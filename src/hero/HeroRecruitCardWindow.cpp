/*
 * Deals the recruited heroes as face-down cards, turns them by touch or by Skip, and closes or
 * recruits again. Initialized must come before Show: it stores the heroes and resets the cards,
 * while Show starts the DoOpening routine, which enables the card buttons only at its end.
 * IsFacesUp on each card is the shared state: touch and Skip set it, and RefreshButtons picks the
 * visible buttons from it. Animation steps report through callbacks or a shared flag, and a
 * skeleton that cannot play reports at once so that the sequence goes on.
 */
#include "hero/HeroRecruitCardWindow.h"

#include "hero/HeroRecruitOpenWindow.h"
#include "hero/HeroRecruitTicketWindow.h"
#include "hero/HeroSceneWidgets.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/RichText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Norvik::Hero {

using namespace widgets;
using Lobby::widgets::Confirm;

// ---- RecruitSpine ----

engine::TrackEntryPtr RecruitSpine::Play(engine::SkeletonGraphic* graphic, const std::string& name, bool loop) {
    if (!graphic || !graphic->IsValid()) return nullptr;
    auto entry = graphic->AnimationState().SetAnimation(0, name, loop);
    // A zero-time update steps the graphic straight after the change without moving the animation
    // forward.
    graphic->Update(0);
    return entry;
}

// Reads the length from the skeleton data, so nothing has to be playing. Graphic, data and
// animation may each be missing, which gives 0 and makes a wait on the result no wait at all.
float RecruitSpine::Duration(const engine::SkeletonGraphic* graphic, const std::string& name) {
    const auto& data = graphic ? graphic->SkeletonDataAsset() : nullptr;
    const auto* animation = data ? data->FindAnimation(name) : nullptr;
    return animation ? animation->Duration : 0;
}

void RecruitSpine::Clear(engine::SkeletonGraphic* graphic) {
    if (graphic && graphic->IsValid()) graphic->AnimationState().ClearTracks();
}

void RecruitSpine::Empty(engine::SkeletonGraphic* graphic) {
    if (!graphic || !graphic->IsValid()) return;
    graphic->AnimationState().ClearTracks();
    graphic->AnimationState().SetEmptyAnimation(0, 0);
    // Clearing tracks does not by itself undo the pose the last animation left, so the skeleton is
    // put back to set-up explicitly.
    graphic->Skeleton().SetToSetupPose();
}

std::shared_ptr<bool> RecruitSpine::DoneFlag(const engine::TrackEntryPtr& entry, const std::string& eventName) {
    // With no entry there is no event to wait for, so the flag starts true.
    auto flag = std::make_shared<bool>(entry == nullptr);
    if (!entry) return flag;
    entry->Complete += [flag](engine::TrackEntry&) { *flag = true; };
    // End covers an entry that is replaced or cleared before it completes; without it a waiting
    // routine could stay suspended. Handlers share ownership of the flag, so it outlives the
    // caller.
    entry->End += [flag](engine::TrackEntry&) { *flag = true; };
    if (!eventName.empty())
        entry->Event += [flag, eventName](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.Name() == eventName) *flag = true;
        };
    return flag;
}

engine::Routine RecruitSpine::Wait(std::shared_ptr<bool> flag) {
    // A plain pointer in the awaited predicate: the frame keeps `flag` alive.
    const bool* done = flag.get();
    {
        auto condition = engine::Until([done] { return *done; });
        co_await condition;
    }
}

// ---- HeroRecruitCardOne ----

std::string HeroRecruitCardOne::ToStr(CardBackAniName name) {
    switch (name) {
    case CardBackAniName::change_SR: return "change_SR";
    case CardBackAniName::idle_R: return "idle_R";
    case CardBackAniName::idle_SR: return "idle_SR";
    case CardBackAniName::show_R: return "show_R";
    case CardBackAniName::flip_R: return "flip_R";
    case CardBackAniName::flip_SR: return "flip_SR";
    case CardBackAniName::end: return "end";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// The hero is stored even when the view is missing, so IsHighGrade and the touch handler still
// work from it; only the drawing is skipped.
void HeroRecruitCardOne::SetHeroInfo(Player::PlayerHero::InfoPtr hero) {
    HeroInfo = std::move(hero);
    auto* view = m_view.Get();
    if (!HeroInfo || !view) return;
    const Player::PlayerHeroInfoDto dto(HeroInfo);
    SetSprite(view->m_grade.Get(), Player::PlayerHeroImageUtil::GetGradeSprite(dto.GetGrade()), true);
    SetSprite(view->m_hero.Get(), Player::PlayerHeroImageUtil::GetSprite(dto.GetImageId()), true);
    SetText(view->m_name.Get(), engine::ui::EscapeRichText(dto.GetName()));
    // Grade 4 takes the R frame and grade 5 the SR frame, the same limit as IsHighGrade.
    IsSetActive(dto.GetGrade() < 5 ? Type::RCard : Type::SRCard, true);
}

void HeroRecruitCardOne::Show() { gameObject().SetActive(true); }

void HeroRecruitCardOne::Close() {
    Clear();
    gameObject().SetActive(false);
}

// Returns the card to its undealt state: face down, back visible, button hidden, effects off.
// Initialized relies on this to reuse cards from an earlier recruit.
void HeroRecruitCardOne::Clear() {
    IsFacesUp = false;
    m_scaled = false;
    if (auto* view = m_view.Get(); view && view->m_button) {
        // The tween is killed before the scale is set; a running one would go on writing its own x
        // value over the reset.
        engine::DOKill(&view->m_button->transform());
        view->m_button->transform().SetLocalScale({1, 1, 1});
    }
    IsSetActive(Type::Skeleton, true);
    IsSetActive(Type::ClickBtn, false);
    // EffectSR and EffectRotateSR share the m_srCard graphic, so this one call switches off both.
    IsSetActive(Type::EffectSR, false);
    IsSetActive(Type::EffectRotate, false);
}

void HeroRecruitCardOne::PlayCardBack(std::function<void()> onNext, std::function<void()> onComplete) {
    auto entry = RecruitSpine::Play(m_skeletonGraphic.Get(), ToStr(CardBackAniName::show_R), false);
    // Without an entry both callbacks run immediately, in their usual order, so the deal moves on
    // to the next card.
    if (!entry) {
        if (onNext) onNext();
        if (onComplete) onComplete();
        return;
    }
    entry->Event += [onNext](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (e.Name() == kEventNext && onNext) onNext();
    };
    entry->Complete += [onComplete](engine::TrackEntry&) {
        if (onComplete) onComplete();
    };
}

void HeroRecruitCardOne::PlayrCardChange() {
    auto entry = RecruitSpine::Play(m_skeletonGraphic.Get(), ToStr(CardBackAniName::change_SR), false);
    if (!entry) return;
    // The entry's handlers may run after the card is destroyed, so they hold a Ref and check it
    // instead of capturing this.
    engine::Ref<HeroRecruitCardOne> self(this);
    entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (auto* me = self.Get(); me && e.Name() == kEventParticle) me->IsSetActive(Type::EffectSR, true);
    };
}

// Runs for each dealt card, high grade or not: it is the step that makes cards touchable after
// Clear hid their buttons.
void HeroRecruitCardOne::FinisCardChange() {
    IsSetActive(Type::ClickBtn, true);
    IsEnabled(Type::ClickBtn, true);
    RefreshGradeSize();
}

// Expects the button to have been narrowed to x scale 0 by DoSkip; PlayScale then widens it. With
// no skeleton to play, the widening starts at once, otherwise the card would stay invisible.
void HeroRecruitCardOne::PlayInstantCardVerification() {
    const bool high = IsHighGrade();
    auto entry = RecruitSpine::Play(m_skeletonGraphic.Get(), ToStr(high ? CardBackAniName::flip_SR : CardBackAniName::flip_R), false);
    engine::Ref<HeroRecruitCardOne> self(this);
    if (!entry) {
        PlayScale();
        return;
    }
    entry->Event += [self, high](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        auto* me = self.Get();
        if (!me) return;
        if (e.Name() == kEventFlip) me->PlayScale();
        if (e.Name() == kEventParticle) me->IsSetActive(high ? Type::EffectRotateSR : Type::EffectRotate, true);
    };
    // A flip without its event still turns the card.
    entry->Complete += [self](engine::TrackEntry&) {
        // When the "flip" event has already fired, m_scaled makes this second call do nothing.
        if (auto* me = self.Get()) me->PlayScale();
    };
}

// Widens the button once per deal; Clear rearms it. A repeated call, or one without a button,
// starts no tween but still runs the callback, so callers can rely on it.
void HeroRecruitCardOne::PlayScale(std::function<void()> completed) {
    auto* view = m_view.Get();
    if (m_scaled || !view || !view->m_button) {
        if (completed) completed();
        return;
    }
    // Set before the tween starts, so a second call during the 0.16 seconds does not start
    // another.
    m_scaled = true;
    engine::DOScaleX(view->m_button->transform(), 1, kScaleSeconds).OnComplete([completed] {
        if (completed) completed();
    });
}

void HeroRecruitCardOne::EmptySkeletonGraphic() { RecruitSpine::Empty(m_skeletonGraphic.Get()); }

void HeroRecruitCardOne::RefreshGradeSize() {
    // The native size comes from the sprite, so a grade image without one is left alone.
    if (auto* view = m_view.Get(); view && view->m_grade && view->m_grade->sprite()) view->m_grade->SetNativeSize();
}

void HeroRecruitCardOne::IsSetActive(Type type, bool on) {
    auto* view = m_view.Get();
    switch (type) {
    case Type::Context: SetActive(m_Content.Get(), on); break;
    case Type::Skeleton:
        if (auto* g = m_skeletonGraphic.Get()) g->gameObject().SetActive(on);
        break;
    case Type::ClickBtn:
        if (view && view->m_button) view->m_button->gameObject().SetActive(on);
        break;
    case Type::SRCard:
    case Type::RCard: {
        // The two frames exclude each other, and switching one off shows the other. SRCard on
        // gives true == true, so SR shows; RCard on gives false == true, so R shows; RCard off
        // gives false == false, so SR shows.
        const bool sr = (type == Type::SRCard) == on;
        SetActive(m_SRCardFrame.Get(), sr);
        SetActive(m_RCardFrame.Get(), !sr);
        break;
    }
    case Type::EffectSR:
    case Type::EffectRotate:
    case Type::EffectRotateSR: {
        // Three effect types run on two graphics: EffectRotate plays "idle" once on m_gachOpen,
        // EffectSR loops "change" on m_srCard, and EffectRotateSR loops "idle" on m_srCard.
        // Turning on either SR effect therefore replaces the other.
        auto* graphic = type == Type::EffectRotate ? m_gachOpen.Get() : m_srCard.Get();
        if (!graphic) break;
        if (on) {
            const char* name = type == Type::EffectSR ? "change" : "idle";
            RecruitSpine::Play(graphic, name, type != Type::EffectRotate);
            graphic->SetEnabled(true);
            graphic->gameObject().SetActive(true);
        } else {
            RecruitSpine::Clear(graphic);
            graphic->SetEnabled(false);
            graphic->gameObject().SetActive(false);
        }
        break;
    }
    }
}

// Only the button and the skeleton can be enabled separately from being active; other types are
// ignored.
void HeroRecruitCardOne::IsEnabled(Type type, bool on) {
    if (type == Type::ClickBtn) {
        if (auto* view = m_view.Get(); view && view->m_button) view->m_button->SetEnabled(on);
    } else if (type == Type::Skeleton) {
        if (auto* g = m_skeletonGraphic.Get()) g->SetEnabled(on);
    }
}

// ---- the window ----

void HeroRecruitCardWindowView::Start() {
    if (auto* b = m_btnSkip.Get()) b->SetLabel(TermLookup::GetValue("button_recruit_skip"));
    if (auto* b = m_btnComplete.Get()) b->SetLabel(TermLookup::GetValue("button_confirm"));
    if (auto* b = m_btnRetry.Get()) b->SetLabel(TermLookup::GetValue("button_hero_again"));
}

void HeroRecruitCardWindow::Start() {
    // From here on Initialized wires the cards it adds itself. Cards already in the array are
    // wired by the loop below, so each card gets one handler from these two places.
    m_wired = true;
    for (auto& ref : m_heroOneArray) {
        auto* card = ref.Get();
        if (!card || !card->m_view) continue;
        engine::Ref<HeroRecruitCardOne> cardRef(card);
        OnPress(card->m_view->m_button.Get(), *this, [this, cardRef] { OnClick_CardOne(cardRef.Get()); });
    }
    if (auto* view = m_view.Get()) {
        OnPress(view->m_btnSkip.Get(), *this, [this] { OnClick_BtnSkip(); });
        OnPress(view->m_btnComplete.Get(), *this, [this] { OnClick_BtnComplete(); });
        OnPress(view->m_btnRetry.Get(), *this, [this] { OnClick_BtnRetry(); });
    }
}

// Prepares a deal without starting it. Buttons from the previous result are closed first, and the
// callback runs once the cards are reset and filled.
void HeroRecruitCardWindow::Initialized(HeroRecruitTicketKind kind, std::vector<Player::PlayerHero::InfoPtr> heroes, Callback completed) {
    gameObject().SetActive(true);
    m_heroRecruitTicketKind = kind;
    m_heroInfoList = std::move(heroes);
    if (auto* view = m_view.Get()) {
        for (auto* b : {view->m_btnSkip.Get(), view->m_btnRetry.Get(), view->m_btnComplete.Get()})
            if (b) b->Close();
    }
    // Every recruited hero gets a card: more heroes than the layout holds make more cards like its last.
    while (m_heroOneArray.size() < m_heroInfoList.size() && !m_heroOneArray.empty()) {
        auto* last = m_heroOneArray.back().Get();
        auto* parent = last ? last->transform().parent() : nullptr;
        auto* go = parent ? engine::AssetSystem::Get().Instantiate(HeroRecruitCardOne::kPrefabAddress, &parent->gameObject()) : nullptr;
        auto* card = go ? go->GetComponent<HeroRecruitCardOne>() : nullptr;
        // Stops on a failed creation, since the array would not grow and the loop would never end.
        // The heroes left over then simply have no card.
        if (!card) break;
        m_heroOneArray.emplace_back(card);
        // Before the window's first frame its `Start` wires every card of the array.
        engine::Ref<HeroRecruitCardOne> cardRef(card);
        if (m_wired && card->m_view) OnPress(card->m_view->m_button.Get(), *this, [this, cardRef] { OnClick_CardOne(cardRef.Get()); });
    }
    for (size_t i = 0; i < m_heroInfoList.size() && i < m_heroOneArray.size(); ++i) {
        auto* card = m_heroOneArray[i].Get();
        if (!card) continue;
        // Clear comes before the new hero is set, so no tween, effect or face-up mark from the
        // last deal carries over.
        card->Clear();
        card->SetHeroInfo(m_heroInfoList[i]);
        card->Show();
    }
    if (completed) completed();
}

void HeroRecruitCardWindow::Show(Callback completed) {
    gameObject().SetActive(true);
    PlayOpening();
    if (completed) completed();
}

// Drops the cards' heroes and hides the window, then tells the owner through onClosed before the
// caller's own callback. The hero list is kept here; OnClick_BtnComplete is what empties it.
void HeroRecruitCardWindow::Close(Callback completed) {
    for (auto& ref : m_heroOneArray)
        if (auto* card = ref.Get()) card->HeroInfo = nullptr;
    gameObject().SetActive(false);
    if (onClosed) onClosed();
    if (completed) completed();
}

HeroRecruitCardOne* HeroRecruitCardWindow::GetOneByIndex(int i) const {
    return i >= 0 && i < static_cast<int>(m_heroOneArray.size()) ? m_heroOneArray[i].Get() : nullptr;
}

// Pairs heroes and cards by index and stops at the shorter list, so spare cards from a larger deal
// are left out, as are cards whose object is gone.
std::vector<HeroRecruitCardOne*> HeroRecruitCardWindow::DealtCards() const {
    std::vector<HeroRecruitCardOne*> out;
    for (size_t i = 0; i < m_heroInfoList.size() && i < m_heroOneArray.size(); ++i)
        if (auto* card = m_heroOneArray[i].Get()) out.push_back(card);
    return out;
}

// False when no cards are dealt, which RefreshButtons treats the same as all cards turned.
bool HeroRecruitCardWindow::IsAnyUnidentifiedCards() const {
    const auto cards = DealtCards();
    return std::any_of(cards.begin(), cards.end(), [](const HeroRecruitCardOne* c) { return !c->IsFacesUp; });
}

void HeroRecruitCardWindow::ShowRetryCost() {
    auto* view = m_view.Get();
    const auto cost = HeroRecruitTicketUtil::GetRetryCost(m_heroRecruitTicketKind);
    // A kind without a retry cost leaves the icon and text as they were.
    if (!view || !cost) return;
    HeroRecruitTicketUtil::SetCostIcon(view->m_retryIcon.Get(), cost->icon);
    SetText(view->m_retryCost.Get(), HelperNumber::ToCurreny(cost->amount, false));
}

void HeroRecruitCardWindow::PlayOpening() {
    ShowRetryCost();
    StartRoutine(DoOpening());
}

engine::Routine HeroRecruitCardWindow::DoOpening() {
    IsOpening = true;
    // Skip stays hidden during the deal, so DoSkip cannot be started by its button while cards are
    // still appearing.
    if (auto* view = m_view.Get(); view && view->m_btnSkip) view->m_btnSkip->Close();
    SfxManager::Play(SfxKind::gacha_get_openning);
    engine::Routine opened = RecruitSpine::Wait(RecruitSpine::DoneFlag(RecruitSpine::Play(m_openningSkeletonAni.Get(), kOpeningAni, false)));
    co_await std::move(opened);
    RecruitSpine::Clear(m_openningSkeletonAni.Get());

    // Each card starts at the previous card's "next"; the last one is waited for to its end.
    const auto cards = DealtCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        // A new flag for each card: a late event from an earlier card sets only its own flag and
        // cannot release the wait for a later one.
        auto flag = std::make_shared<bool>(false);
        const bool last = i + 1 == cards.size();
        SfxManager::Play(SfxKind::gacha_card_show);
        auto setFlag = [flag] { *flag = true; };
        // A card without its "next" event lets the next one start at its end.
        cards[i]->PlayCardBack(last ? std::function<void()>() : std::function<void()>(setFlag), setFlag);
        engine::Routine shown = RecruitSpine::Wait(std::move(flag));
        co_await std::move(shown);
    }

    float longest = 0;
    // All high-grade cards change at the same time, so one wait for the longest animation covers
    // them. With no such card the wait is 0 seconds.
    for (auto* card : DealtCards()) {
        if (!card->IsHighGrade()) continue;
        card->PlayrCardChange();
        SfxManager::Play(SfxKind::gacha_card_change_SR);
        longest = std::max(longest, RecruitSpine::Duration(card->m_skeletonGraphic.Get(), HeroRecruitCardOne::ToStr(HeroRecruitCardOne::CardBackAniName::change_SR)));
    }
    co_await engine::Seconds(longest);
    // Touch is enabled only now, after the back changes, and Skip comes back right after.
    for (auto* card : DealtCards()) card->FinisCardChange();
    if (auto* view = m_view.Get(); view && view->m_btnSkip) view->m_btnSkip->Show();
    IsOpening = false;
}

// The first touch reveals the hero and turns the card; later touches open the same hero in Detail
// mode. A card without a hero, as after Close, ignores the touch.
void HeroRecruitCardWindow::OnClick_CardOne(HeroRecruitCardOne* card) {
    if (!card || !card->HeroInfo) return;
    SfxManager::Play(SfxKind::ui_card);
    auto* open = m_recruitOpenWindow.Get();
    if (!open) return;
    // The reveal window gets its hero before Show, which is called in either mode below.
    open->m_heroInfo = card->HeroInfo;
    if (card->IsFacesUp) {
        open->Show(HeroRecruitOpenWindow::Mode::Detail);
    } else {
        SfxManager::Play(card->IsHighGrade() ? SfxKind::gacha_get_SR : SfxKind::gacha_get_R);
        open->Show(HeroRecruitOpenWindow::Mode::Open);
        card->IsFacesUp = true;
        // Hiding the skeleton removes the card back, so the face is what remains when the reveal
        // window closes.
        card->IsSetActive(HeroRecruitCardOne::Type::Skeleton, false);
        if (card->IsHighGrade()) card->IsSetActive(HeroRecruitCardOne::Type::EffectRotateSR, true);
    }
    engine::Ref<HeroRecruitCardWindow> self(this);
    open->onClose = [self] {
        // The buttons change when the reveal window closes, not at the touch, so turning the last
        // card brings up Retry and Complete only afterwards.
        if (auto* me = self.Get()) me->RefreshButtons();
    };
}

// Skip and the pair Retry and Complete are never shown together: one face-down card is enough to
// keep Skip.
void HeroRecruitCardWindow::RefreshButtons() {
    auto* view = m_view.Get();
    if (!view) return;
    const bool faceDown = IsAnyUnidentifiedCards();
    if (auto* b = view->m_btnSkip.Get()) b->SetIsVisible(faceDown);
    if (auto* b = view->m_btnRetry.Get()) b->SetIsVisible(!faceDown);
    if (auto* b = view->m_btnComplete.Get()) b->SetIsVisible(!faceDown);
}

void HeroRecruitCardWindow::OnClick_BtnSkip() {
    SfxManager::Play(SfxKind::ui_btn_common);
    StartRoutine(DoSkip());
}

// Turns the remaining cards one after another. Cards already turned by touch are passed over
// without a wait, so with ten dealt and four turned it waits six times 0.16 seconds, about one
// second.
engine::Routine HeroRecruitCardWindow::DoSkip() {
    m_skipping = true;
    if (auto* view = m_view.Get(); view && view->m_btnSkip) view->m_btnSkip->Close();
    for (auto* card : DealtCards()) {
        card->IsEnabled(HeroRecruitCardOne::Type::ClickBtn, true);
        if (card->IsFacesUp) continue;
        SfxManager::Play(SfxKind::gacha_card_flip);
        // Marked before the flip plays, so a touch during the animation opens Detail instead of a
        // second reveal.
        card->IsFacesUp = true;
        // The button starts at zero width so that PlayScale has something to widen; this must come
        // before the flip starts, as the flip may call PlayScale immediately.
        if (card->m_view && card->m_view->m_button) card->m_view->m_button->transform().SetLocalScale({0, 1, 1});
        card->PlayInstantCardVerification();
        co_await engine::Seconds(HeroRecruitCardOne::kScaleSeconds);
    }
    m_skipping = false;
    RefreshButtons();
}

void HeroRecruitCardWindow::OnClick_BtnComplete(Callback completed) {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Stops a deal or skip still under way before its cards are emptied. A stopped routine never
    // reaches its own last lines, so both state flags are reset here by hand.
    StopAllRoutines();
    m_skipping = false;
    IsOpening = false;
    for (auto& ref : m_heroOneArray) {
        auto* card = ref.Get();
        if (!card) continue;
        // Close hides the card and resets it through Clear; the skeleton is emptied as well, so
        // the old back is not left posed for the next deal.
        card->Close();
        card->HeroInfo = nullptr;
        card->EmptySkeletonGraphic();
    }
    RecruitSpine::Empty(m_openningSkeletonAni.Get());
    if (auto* view = m_view.Get()) {
        for (auto* b : {view->m_btnRetry.Get(), view->m_btnComplete.Get(), view->m_btnSkip.Get()})
            if (b) b->Close();
    }
    m_heroInfoList.clear();
    // Closing comes last, so the callback, which for Retry sends the next request, finds the old
    // result already cleared away.
    Close(std::move(completed));
}

void HeroRecruitCardWindow::OnClick_BtnRetry() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* dialog = Confirm();
    if (!dialog) return;
    const auto kind = m_heroRecruitTicketKind;
    // The info is created once and captured, so the request uses the same info whose note the
    // player confirmed.
    const auto info = HeroRecruitTicketInfo::CreateInfo(kind);
    dialog->SetNote(info.Note);
    engine::Ref<HeroRecruitCardWindow> self(this);
    dialog->onOkAfterClosed = [self, kind, info] {
        auto* me = self.Get();
        if (!me) return;
        // The ticket window's Ref is copied out first, so the callback does not need this window
        // when it runs after the close.
        engine::Ref<HeroRecruitTicketWindow> ticket = me->m_recruitTicketWindow;
        me->OnClick_BtnComplete([ticket, kind, info] {
            if (auto* t = ticket.Get()) t->Request_Hero_InviteAsync(kind, info);
        });
    };
    // Cleared so that a cancel handler still set on the dialog does not run for this question.
    dialog->onCancelAfterClosed = nullptr;
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Hero
