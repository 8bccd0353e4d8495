/*
 * Introduces one of the two sides: its aide slides in, a chart plays and a message types itself
 * out before the player can confirm. DoPlayRace prepares the hero pool, clears and shows the
 * panel, then runs DoPlay. The aide arrives through a callback, before or after its place on the
 * screen is known, so SetActor and SetFocusActor both lead to PlaceActor and meet in m_actor and
 * m_focus. Confirm and the close buttons end in DoClose, which moves the figure out before Close
 * resets the state.
 */
#include "start/RaceIntroduce.h"

#include "core/SinglePool.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "hero/AideSingle.h"
#include "start/GameAnalytics.h"
#include "start/LoginLayout.h"
#include "start/RaceOwnPanel.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

namespace Norvik::Start {

namespace {

// Characters of UTF-8 text: every byte that does not continue a sequence.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    // For "né", bytes 6E C3 A9, the masked values are 40, C0 and 80, so the count is 2 and not 3.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Accepts null, so callers can pass the result of a reference without testing it.
void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

RaderChart& BuildChart(engine::Scene& scene, engine::GameObject& parent, const char* name) {
    auto& root = LoginLayout::Rect(scene, name, &parent, {0, 300, 600, 600});
    auto& chart = root.AddComponent<RaderChart>();
    chart.m_graphic = &LoginLayout::Full(scene, "Chart", &root).AddComponent<engine::SkeletonGraphic>();
    chart.m_gold = &LoginLayout::Label(scene, "Gold", &root, {0, 280, 200, 50}, 28);
    chart.m_ship = &LoginLayout::Label(scene, "Ship", &root, {0, -280, 200, 50}, 28);
    chart.m_power = &LoginLayout::Label(scene, "Power", &root, {280, 0, 200, 50}, 28);
    chart.m_mineral = &LoginLayout::Label(scene, "Mineral", &root, {-280, 0, 200, 50}, 28);
    // Both charts are built hidden; SetRaderChart later shows the one for the chosen side.
    root.SetActive(false);
    return chart;
}

} // namespace

// ---- RaderChart ----

void RaderChart::Start() {
    SetActive(m_graphic.Get(), false);
    TextClear();
    if (auto* t = m_gold.Get()) t->SetText(TermLookup::GetValue("gold"));
    if (auto* t = m_ship.Get()) t->SetText(TermLookup::GetValue("building_name_fleetproduction"));
    if (auto* t = m_power.Get()) {
        const std::string power = TermLookup::GetValue("popup_info_producing_3");
        // A term that is not in the table leaves this label blank instead of showing the lookup's
        // marker for missing text.
        t->SetText(power == TermLookup::kMissing ? std::string() : power);
    }
    if (auto* t = m_mineral.Get()) t->SetText(TermLookup::GetValue("mineral"));
}

void RaderChart::Show() {
    gameObject().SetActive(true);
    auto* graphic = m_graphic.Get();
    if (!graphic) return;
    // Sets the skeleton up anew so that a repeated Show starts from a fresh state; the validity
    // test and the animation must come after it.
    graphic->Initialize(true);
    graphic->gameObject().SetActive(true);
    if (!graphic->IsValid()) return;
    auto entry = graphic->AnimationState().SetAnimation(0, kAnimation, false);
    if (!entry) return;
    engine::Ref<RaderChart> self(this);
    // The handler hangs on this one track entry, so repeated Shows do not pile up handlers. It
    // holds a Ref and not a bare pointer because the event may fire after the chart is gone.
    entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        auto* me = self.Get();
        if (!me) return;
        const std::string& name = e.Name();
        // The labels appear at the moments set by the animation's events, in the order the
        // animation gives them; events with other names are ignored.
        if (name == "text1") SetActive(me->m_gold.Get(), true);
        else if (name == "text2") SetActive(me->m_power.Get(), true);
        else if (name == "text3") SetActive(me->m_mineral.Get(), true);
        else if (name == "text4") SetActive(me->m_ship.Get(), true);
    };
}

void RaderChart::Close() {
    if (auto* graphic = m_graphic.Get()) {
        graphic->gameObject().SetActive(false);
        // Replaces the running animation on track 0 without a blend, so that its later text events
        // do not bring back the labels cleared below.
        if (graphic->IsValid()) graphic->AnimationState().SetEmptyAnimation(0, 0);
    }
    TextClear();
    gameObject().SetActive(false);
}

void RaderChart::TextClear() {
    for (auto* t : {m_gold.Get(), m_ship.Get(), m_power.Get(), m_mineral.Get()}) SetActive(t, false);
}

// ---- RaceIntroduce ----

RaceIntroduce& RaceIntroduce::Create(engine::GameObject& parent) {
    // The component sits on the holder while everything visible hangs under Root. Show, Awake and
    // Close switch Root only, so the component itself stays active and its routines can run while
    // nothing is shown.
    auto& scene = *parent.scene();
    auto& holder = LoginLayout::Full(scene, "RaceIntroduce", &parent);
    auto& intro = holder.AddComponent<RaceIntroduce>();
    auto& root = LoginLayout::Full(scene, "Root", &holder);
    intro.m_root = &root;
    intro.m_focusArvon = &LoginLayout::Rect(scene, "FocusArvon", &root, {-300, 0, 400, 800}).AddComponent<UIMover>();
    intro.m_focusTessal = &LoginLayout::Rect(scene, "FocusTessal", &root, {300, 0, 400, 800}).AddComponent<UIMover>();
    intro.m_chartArvon = &BuildChart(scene, root, "ChartArvon");
    intro.m_chartTessal = &BuildChart(scene, root, "ChartTessal");
    auto& board = LoginLayout::Rect(scene, "Board", &root, {0, -250, 1000, 340});
    // Light, under the talker's and the message's dark words.
    board.AddComponent<engine::Image>().SetColor(engine::look::kControl);
    intro.m_board = &board;
    intro.m_talker = &LoginLayout::DarkLabel(scene, "Talker", &board, {0, 130, 900, 60}, 34);
    intro.m_message = &LoginLayout::DarkLabel(scene, "Message", &board, {0, -10, 900, 180}, 30);
    // Done, which completes the message at once, stands in the board's lower right corner under the
    // message.
    intro.m_btnDone = &LoginLayout::KitButton(scene, "BtnDone", &board, {360, -135, 240, 56});
    if (auto* label = intro.m_btnDone->Label()) label->SetText(TermLookup::GetValue("button_skip"));
    intro.m_btnConfirm = &LoginLayout::KitButton(scene, "BtnConfirm", &root, {0, -480, 400, 110});
    intro.m_btnClose = &LoginLayout::Button(scene, "BtnClose", &root, {560, 470, 100, 100});
    intro.m_btnBottomClose = &LoginLayout::Button(scene, "BtnBottomClose", &root, {-300, -480, 200, 100});
    return intro;
}

void RaceIntroduce::Awake() {
    if (auto* b = m_btnConfirm.Get()) b->gameObject().SetActive(false);
    if (auto* root = m_root.Get()) root->SetActive(false);
    if (auto* b = m_btnDone.Get()) b->SetInteractableButton(false);
    if (auto* t = m_talker.Get()) t->SetText({});
    if (auto* t = m_message.Get()) t->SetText({});
}

void RaceIntroduce::Start() {
    if (auto* b = m_btnDone.Get(); b && b->Button()) Subscriptions().Add(b->Button()->onClick.Subscribe([this] { OnClick_Done(); }));
    if (auto* b = m_btnConfirm.Get(); b && b->Button()) {
        b->SetLabel(TermLookup::GetValue("button_select_race"));
        Subscriptions().Add(b->Button()->onClick.Subscribe([this] { OnClick_Confirm(); }));
    }
    for (auto* b : {m_btnClose.Get(), m_btnBottomClose.Get()})
        if (b) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Close(); }));
}

void RaceIntroduce::Show() {
    if (auto* root = m_root.Get()) root->SetActive(true);
}

Hero::AideSingle* RaceIntroduce::Actor() const { return m_actor.Get(); }

// Return(false) does not name a figure, so it is called only while this panel's actor is still the
// current aide; otherwise a figure loaded since by someone else would go back instead. OnClose
// comes last, so a listener finds the panel hidden and its references cleared.
void RaceIntroduce::Close() {
    // The figure goes back to the hero pool; an empty stand-in is simply dropped.
    if (auto* actor = m_actor.Get(); actor && actor == Hero::AideSingle::Current()) Hero::AideSingle::Return(false);
    m_actor = nullptr;
    if (auto* empty = m_emptyActor.Get()) engine::Destroy(empty);
    m_emptyActor = nullptr;
    m_focus = nullptr;
    if (auto* board = m_board.Get()) board->SetActive(false);
    if (auto* t = m_talker.Get()) t->SetText({});
    if (auto* t = m_message.Get()) t->SetText({});
    if (auto* root = m_root.Get()) root->SetActive(false);
    if (OnClose) OnClose();
}

engine::Routine RaceIntroduce::DoPlayRace(EmpireSideKind side, std::vector<int> heroImageIds, std::function<void()> completed) {
    // Set before the first wait, because SetActor's callback, the Confirm handler and DoClose all
    // go by m_side. The ids and the callback are taken by value since the routine runs on after
    // the caller has returned.
    m_side = side;
    co_await engine::NextFrame();
    {
        engine::Routine load = DoLoadActorAtPool(std::move(heroImageIds));
        co_await std::move(load);
    }
    {
        engine::Routine show = DoShow();
        co_await std::move(show);
    }
    {
        engine::Routine play = DoPlay(side);
        co_await std::move(play);
    }
    if (completed) completed();
}

engine::Routine RaceIntroduce::DoLoadActorAtPool(std::vector<int> ids) {
    engine::CallFlag done;
    SinglePoolManager::PrepareAysnc(SinglePoolKind::Hero, std::move(ids), done.Raise());
    co_await engine::UntilCalled(done);
}

// Clears the words and buttons of the previous side before Root becomes visible, then reports
// through OnShow at the end of that frame.
engine::Routine RaceIntroduce::DoShow() {
    if (auto* t = m_talker.Get()) t->SetText({});
    if (auto* t = m_message.Get()) t->SetText({});
    if (auto* board = m_board.Get()) board->SetActive(false);
    if (auto* b = m_btnConfirm.Get()) b->gameObject().SetActive(false);
    Show();
    co_await engine::EndOfFrame();
    if (OnShow) OnShow();
}

engine::Routine RaceIntroduce::DoPlay(EmpireSideKind side) {
    // Any value other than Arvon gets Tessal's place, name and text here, whereas SetRaderChart
    // and DoClose test for both sides explicitly.
    const bool arvon = side == EmpireSideKind::Arvon;
    m_isPlaying = true;
    if (auto* b = m_btnDone.Get()) b->SetInteractableButton(false);
    // Both ways to close are locked until the message is complete, so Close cannot pull the figure
    // and the texts away while this routine is still filling them in.
    if (auto* b = m_btnClose.Get()) b->SetInteractable(false);
    if (auto* b = m_btnBottomClose.Get()) b->SetInteractable(false);
    if (auto* board = m_board.Get()) board->SetActive(true);
    if (auto* b = m_btnConfirm.Get()) b->gameObject().SetActive(false);
    // False means there is a message left to cut short. OnClick_Done raises it when it completes
    // the text, and the end of this routine raises it when the text has run out by itself.
    m_isSkipMessage = false;
    SetActor(side);
    SetRaderChart(side);
    co_await engine::NextFrame();
    SetFocusActor(arvon ? m_focusArvon.Get() : m_focusTessal.Get());
    co_await engine::NextFrame();
    if (auto* t = m_talker.Get()) t->SetText(EmpireSideKindUtil::ToAideName(arvon ? 1 : 2));
    co_await engine::NextFrame();
    // SetMessage lowers m_isMessageCompleted before the wait below tests it; a flag left over from
    // the previous side would end that wait at once.
    SetMessage(TermLookup::GetValue(arvon ? "race_axis_desc" : "race_alliance_desc"));
    // Enabled only now that the new tween exists; a click any earlier would complete the tween of
    // the message before.
    if (auto* b = m_btnDone.Get()) b->SetInteractableButton(true);
    {
        auto condition = engine::Until([this] { return m_isMessageCompleted; });
        co_await condition;
    }
    // The choice can be confirmed only after the message is complete, whether it was typed to the
    // end or cut short.
    if (auto* b = m_btnConfirm.Get()) b->gameObject().SetActive(true);
    m_isSkipMessage = true;
    if (auto* b = m_btnDone.Get()) b->SetInteractableButton(true);
    if (auto* b = m_btnClose.Get()) b->SetInteractable(true);
    if (auto* b = m_btnBottomClose.Get()) b->SetInteractable(true);
    m_isPlaying = false;
}

// The other side's chart is closed first, so the two do not play together. A value that is neither
// side leaves both as they are.
void RaceIntroduce::SetRaderChart(EmpireSideKind side) {
    if (side == EmpireSideKind::Tessal) {
        if (auto* c = m_chartArvon.Get()) c->Close();
        if (auto* c = m_chartTessal.Get()) c->Show();
    } else if (side == EmpireSideKind::Arvon) {
        if (auto* c = m_chartTessal.Get()) c->Close();
        if (auto* c = m_chartArvon.Get()) c->Show();
    }
}

void RaceIntroduce::SetActor(EmpireSideKind side) {
    // A side without an aide loads nothing, and PlaceActor then fills the place with an empty
    // object.
    if (EmpireSideKindUtil::ToAideId(side) == 0) return;
    engine::Ref<RaceIntroduce> self(this);
    // The figure may come a few frames later, when the pool has to make it from content.
    Hero::AideSingle::Load(side, nullptr, [self, side] {
        auto* me = self.Get();
        auto* aide = Hero::AideSingle::Current();
        // Drops a late figure. If Arvon was requested and m_side has become Tessal by the time the
        // callback runs, the Arvon figure must not be put in Tessal's place.
        if (!me || !aide || me->m_side != side) return;
        me->m_actor = aide;
        // If the place is already known the figure goes there now; if not, SetFocusActor places it
        // when it sets the focus.
        if (me->m_focus.Get()) me->PlaceActor();
    }, false);
}

void RaceIntroduce::SetFocusActor(UIMover* rect) {
    m_focus = rect;
    if (!rect) return;
    // The figure is attached before Enter starts, so that it moves in as a child of the place.
    PlaceActor();
    rect->Enter({}, true, engine::Ease::Linear);
}

void RaceIntroduce::PlaceActor() {
    auto* rect = m_focus.Get();
    if (!rect) return;
    engine::GameObject* figure = nullptr;
    // May run twice for one side: first without an actor, when an empty object takes the place,
    // and again when the figure arrives, which then destroys that object. An empty object that
    // already exists is reused, so there is never a second one.
    if (auto* actor = m_actor.Get()) {
        figure = &actor->gameObject();
        if (auto* empty = m_emptyActor.Get()) engine::Destroy(empty);
        m_emptyActor = nullptr;
    } else if (auto* empty = m_emptyActor.Get()) {
        figure = empty;
    } else {
        figure = &gameObject().scene()->CreateUIObject("Actor", &rect->gameObject());
        m_emptyActor = figure;
    }
    auto& t = figure->transform();
    // The figure may carry the position and scale of an earlier use, so both are reset relative to
    // the new parent.
    t.SetParent(&rect->gameObject().transform(), false);
    t.SetLocalPosition({});
    t.SetLocalScale({1, 1, 1});
    figure->SetActive(true);
}

void RaceIntroduce::SetMessage(const std::string& text) {
    m_isMessageCompleted = false;
    auto* label = m_message.Get();
    if (!label) {
        // With no label there is nothing to type, and DoPlay would wait without end if the flag
        // stayed down.
        m_isMessageCompleted = true;
        return;
    }
    label->SetText({});
    // Stops the previous message, whose tween would otherwise go on writing into the same label.
    m_messageTween.Kill();
    // The speed is a time per character, halved, so a larger value types more slowly: 0.1 and 40
    // characters give 0.1 * 40 * 0.5 = 2 seconds. Counting characters and not bytes keeps the pace
    // equal for scripts that need several bytes each.
    const float seconds = m_speechSpeed * static_cast<float>(CodePoints(text)) * 0.5f;
    engine::Ref<engine::Text> ref(label);
    engine::Ref<RaceIntroduce> self(this);
    auto& tween = engine::DOText([ref](const std::string& t) {
        if (auto* l = ref.Get()) l->SetText(t);
    }, text, seconds, true);
    // Runs when the text has been typed out and also when OnClick_Done completes the tween early,
    // so DoPlay has a single flag to wait for.
    tween.OnComplete([self] {
        if (auto* me = self.Get()) me->m_isMessageCompleted = true;
    });
    m_messageTween = tween;
}

void RaceIntroduce::OnClick_Done() {
    if (auto* b = m_btnDone.Get()) b->SetInteractableButton(false);
    // Once the message has been cut short or has ended, a click only turns the button off.
    if (m_isSkipMessage) return;
    m_isSkipMessage = true;
    m_messageTween.Complete();
}

void RaceIntroduce::OnClick_Confirm() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The choice itself is made by the side's card; this panel forwards the click, reports the
    // side and closes. A side that is neither of the two forwards nothing but still closes.
    RaceOwnOne* card = m_side == EmpireSideKind::Tessal ? m_tessal.Get() : m_side == EmpireSideKind::Arvon ? m_arvon.Get() : nullptr;
    if (card) card->OnClick_Confirm();
    if (auto* analytics = GameAnalytics::Instance()) analytics->SelectSide(static_cast<int>(m_side));
    StartRoutine(DoClose());
}

void RaceIntroduce::OnClick_Close() { StartRoutine(DoClose()); }

engine::Routine RaceIntroduce::DoClose() {
    co_await engine::NextFrame();
    // The place that was moved in for this side is the one to move out. Its end is awaited because
    // Close returns the figure attached to it, which would vanish in mid-movement. Without a mover
    // Close follows directly after the one-frame wait.
    UIMover* mover = m_side == EmpireSideKind::Tessal ? m_focusTessal.Get() : m_side == EmpireSideKind::Arvon ? m_focusArvon.Get() : nullptr;
    if (mover) {
        engine::CallFlag done;
        mover->Exit(done.Raise(), true, engine::Ease::Linear);
        co_await engine::UntilCalled(done);
    }
    Close();
}

} // namespace Norvik::Start
