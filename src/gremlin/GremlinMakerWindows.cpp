/*
 * Shows the expected gremlin, the countdown and the result, and sends the requests that start and
 * finish an incubation. Both windows subscribe to the GremlinHatch record of PlayerSelect, so one
 * new record redraws predictions, slots, timer and buttons without the windows calling each other.
 * A click locks or hides its button and sends an HTTP action; a good reply passes control to the
 * scene through StartIncubation or MakeBorn, a refusal gives the button back. Replies can outlive
 * a window, so their handlers keep an engine::Ref and test it before use.
 */
#include "gremlin/GremlinMakerWindows.h"

#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerScene.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using Player::PlayerGremlin;
using Player::PlayerSelect;
using InfoPtr = std::shared_ptr<Player::PlayerGremlinInfo>;

namespace {

// While the tutorial with this id is active, the quick button sends the tutorial's own finish
// request in place of the usual one.
constexpr std::int64_t kTutorialQuickFinish = 1132;

// This helper and the two below skip a reference that is unset or whose object is gone, so the
// views can be filled without a check at each call.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

void SetVisible(const engine::Ref<UIButtonOne>& button, bool on) {
    if (auto* b = button.Get()) b->SetIsVisible(on);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

std::string Term(const char* key) { return TermLookup::GetValue(key); }

// The close of the top bar both finishing replies start with.
void CloseStatusBar() {
    // Without the common object or its status bar there is nothing to close, and the reply handler
    // simply goes on.
    auto* common = GameCommon::Instance();
    if (auto* bar = common ? common->GetGameStatus() : nullptr) bar->Close({}, true);
}

} // namespace

// ---- info window ----

void GremlinMakerInfoWindowView::Start() {
    SetLabel(m_title, Term("popup_title_gremlin_expect"));
    if (auto* b = m_startButtonOne.Get()) b->SetLabel(Term("button_gremlin_hatch"));
    if (auto* b = m_endButtonOne.Get()) b->SetLabel(Term("button_hatch_complete"));
    SetLabel(m_typeTitle, Term("popup_info_gremlin_type"));
    SetLabel(m_gradeTitle, Term("popup_info_gremlin_grade"));
    SetLabel(m_levelTitle, Term("popup_info_gremlin_level"));
    SetLabel(m_mainTitle, Term("popup_info_gremlin_primary"));
}

// An emptied prediction text takes its line off the screen with it.
static void SetPrediction(const engine::Ref<engine::Text>& label, const std::string& text) {
    SetLabel(label, text);
    if (auto* t = label.Get()) t->gameObject().SetActive(!text.empty());
}

// The four setters empty and hide only the description; the heading above it stays on the screen.
void GremlinMakerInfoWindowView::SetGradeDesc(const std::string& text) { SetPrediction(m_gradeDesc, text); }
void GremlinMakerInfoWindowView::SetLevelDesc(const std::string& text) { SetPrediction(m_levelDesc, text); }
void GremlinMakerInfoWindowView::SetTypeDesc(const std::string& text) { SetPrediction(m_typeDesc, text); }
void GremlinMakerInfoWindowView::SetMainDesc(const std::string& text) { SetPrediction(m_mainDesc, text); }
void GremlinMakerInfoWindowView::SetIsBtnStartActive(bool on) { SetVisible(m_startButtonOne, on); }
void GremlinMakerInfoWindowView::SetIsBtnCancelActive(bool on) { SetVisible(m_cancelButtonOne, on); }
void GremlinMakerInfoWindowView::SetIsBtnEndActive(bool on) { SetVisible(m_endButtonOne, on); }

void GremlinMakerInfoWindow::Init(Action completed) { BaseWindow::Init(std::move(completed)); }

void GremlinMakerInfoWindow::Start() {
    // AddTo ends the subscription with the window, which is what allows the handler to capture a
    // plain `this`. A null record is ignored here and leaves the last prediction standing, whereas
    // the design window reacts to it by hiding its timer.
    PlayerSelect::Instance()
        .GremlinHatch.Subscribe([this](const InfoPtr& record) {
            if (record) UpdateGremlinHatch(record);
        })
        .AddTo(*this);
    auto* view = m_view.Get();
    Lobby::widgets::OnClick(view ? view->BtnStartOne() : nullptr, *this, [this] { OnClick_MakeStart(); });
    Lobby::widgets::OnClick(view ? view->BtnEndOne() : nullptr, *this, [this] { OnClick_MakeEnd(); });
}

// Hides the buttons along with the texts, so a caller that still wants a button has to run
// UpdateButtons afterwards.
void GremlinMakerInfoWindow::ClearView() {
    auto* view = m_view.Get();
    if (!view) return;
    view->SetGradeDesc({});
    view->SetLevelDesc({});
    view->SetTypeDesc({});
    view->SetMainDesc({});
    view->SetIsBtnStartActive(false);
    view->SetIsBtnCancelActive(false);
    view->SetIsBtnEndActive(false);
}

void GremlinMakerInfoWindow::UpdateGremlinHatch(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view || !record) return;
    // One ingredient is enough for a prediction, while the start button needs all of them. The
    // prediction therefore fills in as the recipe grows.
    if (Player::PlayerGremlinHatchDto(record).HaveAnyParts()) {
        Player::PlayerGremlinHatchPredict predict(record);
        view->SetGradeDesc(predict.GetGradeDesc());
        view->SetLevelDesc(predict.GetLevelDesc());
        view->SetTypeDesc(predict.GetGremlinTypeDesc());
        view->SetMainDesc(predict.GetMainOptionDesc());
    } else {
        ClearView();
    }
    // Has to come after ClearView, which hides the buttons. With an empty recipe this brings the
    // start button back, greyed out.
    UpdateButtons(record);
}

// Picks the button from the state of the incubation. Running with time left shows none, running
// and completed shows the end button, and not running shows the start button, which can be pressed
// only with all ingredients in and no start request under way.
void GremlinMakerInfoWindow::UpdateButtons(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view || !record) return;
    view->SetIsBtnCancelActive(false);
    Player::PlayerGremlinHatchTime time(record);
    // A completed incubation still counts as running here, so completion is asked for inside this
    // branch.
    if (time.IsRunning()) {
        view->SetIsBtnStartActive(false);
        view->SetIsBtnEndActive(time.IsCompleted());
        return;
    }
    view->SetIsBtnStartActive(true);
    view->SetIsBtnEndActive(false);
    if (auto* start = view->BtnStartOne())
        start->SetInteractableButton(Player::PlayerGremlinHatchDto(record).HaveAllParts() && !m_startPending);
}

// Reads the current record again instead of taking one, because the record need not change when
// the time runs out; only the answer of its time check does.
void GremlinMakerInfoWindow::CompletedIncubation() { UpdateButtons(PlayerSelect::Instance().GremlinHatch.Value()); }

void GremlinMakerInfoWindow::OnClick_MakeStart() {
    auto record = PlayerSelect::Instance().GremlinHatch.Value();
    // Repeats the conditions that enable the button, so a click that arrives without them sends
    // nothing.
    if (m_startPending || !record || !Player::PlayerGremlinHatchDto(record).HaveAllParts()) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    m_startPending = true;
    // Redraws after the flag is set, which greys out the button while the request is under way.
    UpdateButtons(record);
    engine::Ref<GremlinMakerInfoWindow> self(this);
    auto onStarted = [self](const Network::HttpResponse&) {
        auto* window = self.Get();
        if (!window) return;
        // Cleared before the notification below, because that runs UpdateButtons, which reads this
        // flag.
        window->m_startPending = false;
        ToastMessageBox::Put(Term("popup_msg_hatch_start"), 0);
        // The egg just started is the one with the most time left: against an older one with 9 of
        // its 12 hours to go, the new one still has nearly 12. The notification is forced so that
        // the subscribers redraw even if the same record is already selected.
        InfoPtr newest;
        if (PlayerGremlin::Instance().FindInfoByLargestLeftTime(newest)) PlayerSelect::Instance().GremlinHatch.SetValueAndForceNotify(newest);
        if (auto* scene = window->m_makerScene.Get()) scene->StartIncubation();
    };
    // Uses the record selected at the time of the reply, not the one clicked on, since the
    // selection may have changed in between.
    auto onRefused = [self](Network::HttpStatusCode status) {
        ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
        if (auto* window = self.Get()) {
            window->m_startPending = false;
            window->UpdateButtons(PlayerSelect::Instance().GremlinHatch.Value());
        }
    };
    // The ids go out as egg, tonic, tube, which is not the tonic, egg, tube order of the
    // incubator's slots.
    std::make_shared<Network::HttpAction_Gremlin_MakeStart>(engine::Ref<engine::Behaviour>(this), record->LocalHatchEggId(),
                                                            record->LocalHatchTonicId(), record->LocalHatchTubeId())
        ->OnCompleted(onStarted, onRefused)
        ->RequestAsync();
}

// Asks the server to finish an egg whose time is up. There is no pending flag as in the start;
// hiding the button does that job.
void GremlinMakerInfoWindow::OnClick_MakeEnd() {
    auto record = PlayerSelect::Instance().GremlinHatch.Value();
    auto* view = m_view.Get();
    if (!record || !view) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    // Hidden at once: a second tap has nothing to press until a refusal brings it back.
    view->SetIsBtnEndActive(false);
    // Copied now, so that the birth shows the gremlin this request was for even if another record
    // is selected before the reply.
    const std::int64_t uid = record->uid;
    engine::Ref<GremlinMakerInfoWindow> self(this);
    auto onBorn = [self, uid](const Network::HttpResponse&) {
        auto* window = self.Get();
        if (!window) return;
        CloseStatusBar();
        ToastMessageBox::Put(Term("popup_msg_hatch_end"), 0);
        if (auto* scene = window->m_makerScene.Get()) scene->MakeBorn(uid);
    };
    // Brings the button back for another try. Unlike a refused start, it puts up no message.
    auto onRefused = [self](Network::HttpStatusCode) {
        if (auto* window = self.Get(); window && window->m_view) window->m_view->SetIsBtnEndActive(true);
    };
    std::make_shared<Network::HttpAction_Gremlin_MakeEnd>(engine::Ref<engine::Behaviour>(this), uid)->OnCompleted(onBorn, onRefused)->RequestAsync();
}

// ---- design window ----

void GremlinMakerDesignWindowView::Start() {
    SetLabel(m_gremlinInfoTitle, Term("info_gremlin"));
    SetLabel(m_mainInfoTitle, Term("popup_info_gremlin_primary"));
    SetLabel(m_subInfoTitle, Term("popup_info_gremlin_secondary"));
    SetLabel(m_timerTitle, Term("pack_time"));
    // The gauge runs from 0 to 1 because RefreshTime passes the elapsed share, not seconds. The
    // value is set without notifying, so no change handler takes it for user input.
    if (auto* gauge = m_timerGage.Get()) {
        gauge->SetMinValue(0);
        gauge->SetMaxValue(1);
        gauge->SetValueWithoutNotify(0);
    }
}

// Takes the sprite off the image when the view goes, as this view is the owner the picture was
// loaded under.
void GremlinMakerDesignWindowView::OnDestroy() {
    if (auto* grade = m_gremlinGrade.Get()) grade->SetSprite(nullptr);
}

void GremlinMakerDesignWindowView::SetIncubateQuickVisible(bool on) { SetActive(m_incubateQuickRoot, on); }
void GremlinMakerDesignWindowView::SetIncubateTimerVisible(bool on) { SetActive(m_incubateTimerRoot, on); }

// Expects a share from 0 to 1. At zero the slider component is switched off, and the first value
// above zero switches it on again.
void GremlinMakerDesignWindowView::SetTimerGageAmount(float value) {
    auto* gauge = m_timerGage.Get();
    if (!gauge) return;
    gauge->SetValueWithoutNotify(value);
    gauge->SetEnabled(value > 0);
}

void GremlinMakerDesignWindowView::SetTimerDesc(const std::string& text) { SetLabel(m_timerDesc, text); }

void GremlinMakerDesignWindowView::SetQuickCost(int cost) { SetLabel(m_quickCostDesc, std::to_string(cost)); }

// The name appears at once, the grade picture only when its load completes. The callback holds the
// image by reference and gives up if it is gone by then.
void GremlinMakerDesignWindowView::SetGremlinInfo(int grade, const std::string& name) {
    SetLabel(m_gremlinName, name);
    engine::Ref<engine::Image> image = m_gremlinGrade;
    // The grade is padded to two digits: grade 4 loads "common/grade_01_04". If no sprite arrives,
    // the image object is hidden rather than left blank.
    ResourceSingle::Instance().LoadAsync(this, engine::text::Format("common/grade_01_{0:D2}", grade), [image, grade](const engine::Sprite* sprite) {
        auto* target = image.Get();
        if (!target) return;
        target->SetSprite(sprite);
        if (sprite) target->SetNativeSize();
        target->gameObject().SetActive(sprite != nullptr);
        // Grades up to 4 and those above use different places: grade 5 sits at (-54, 69), 24.5
        // pixels further right and 54 lower than grade 4.
        if (auto* rect = target->gameObject().rectTransform())
            rect->SetAnchoredPosition(grade <= 4 ? engine::Vector2{-78.5f, 123} : engine::Vector2{-54, 69});
    });
}

// Fills one result row. The texts are written even when the row is to be hidden, and its
// visibility is set last, so a row never appears with the values of an earlier gremlin.
void GremlinMakerDesignWindowView::SetStat(Stat& row, bool shown, int iconId, const std::string& text, int value, bool iconOnlyAbove0) {
    if (auto* icon = row.icon.Get()) {
        std::optional<engine::Sprite> sprite;
        // With the flag set, an icon id of 0 or less is not looked up and the icon stays hidden.
        // Without it the id is always tried: 7 becomes "icon_stat_007", and 0 becomes
        // "icon_stat_000".
        if (!iconOnlyAbove0 || iconId > 0) {
            sprite = ResourceAtlas::FindCommon(engine::text::Format("icon_stat_{0:D3}", iconId));
        }
        icon->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) icon->SetNativeSize();
        icon->gameObject().SetActive(sprite.has_value());
    }
    SetLabel(row.title, text);
    SetLabel(row.number, HelperNumber::ToCurreny(value, false));
    SetActive(row.root, shown);
}

void GremlinMakerDesignWindow::Init(Action completed) { BaseWindow::Init(std::move(completed)); }

void GremlinMakerDesignWindow::Start() {
    // Null records are passed on too, since UpdateGremlinHatch hides the timer for them.
    PlayerSelect::Instance().GremlinHatch.Subscribe([this](const InfoPtr& record) { UpdateGremlinHatch(record); }).AddTo(*this);
    auto* view = m_view.Get();
    Lobby::widgets::OnClick(view ? view->BtnQuickOne() : nullptr, *this, [this] { OnClick_MakeQuick(); });
}

void GremlinMakerDesignWindow::UpdateGremlinHatch(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // Without a record only the timer and the quick button go; the slots keep what they last
    // showed.
    if (!record) {
        view->SetIncubateQuickVisible(false);
        view->SetIncubateTimerVisible(false);
        return;
    }
    // The slots belong to the incubator, and this window only holds references to them. Each gets
    // the two numbers of its own ingredient from the recipe.
    Player::PlayerGremlinHatchDto recipe(record);
    const std::pair<GremlinMakerDesignOne*, std::pair<std::int64_t, std::int64_t>> slots[] = {
        {m_tubeOne.Get(), recipe.GetPartTube()}, {m_tonicOne.Get(), recipe.GetPartTonic()}, {m_eggOne.Get(), recipe.GetPartEgg()}};
    for (const auto& [slot, part] : slots)
        if (slot) slot->SetItem(part.first, part.second);
    Player::PlayerGremlinHatchTime time(record);
    RefreshTime(time.GetLeftSec(), static_cast<float>(time.GetMaxSec()));
    // Once the time is up, both the timer and the quick button disappear, and the info window's
    // end button takes their place.
    const bool counting = time.IsRunning() && !time.IsCompleted();
    view->SetIncubateQuickVisible(counting);
    view->SetIncubateTimerVisible(counting);
}

void GremlinMakerDesignWindow::CompletedIncubation() { UpdateGremlinHatch(PlayerSelect::Instance().GremlinHatch.Value()); }

// Turns the remaining time into gauge, text and price. With 10800 of 43200 seconds left the gauge
// stands at (43200 - 10800) / 43200 = 0.75. A total of 0 gives 0 and avoids the division. The text
// drops fractions of a second, while the price is worked out from the full value.
void GremlinMakerDesignWindow::RefreshTime(float leftSec, float totalSec) {
    auto* view = m_view.Get();
    if (!view) return;
    view->SetTimerGageAmount(totalSec > 0 ? (totalSec - leftSec) / totalSec : 0);
    view->SetTimerDesc(HelperDateTime::SecToHHMMSS(static_cast<std::int64_t>(leftSec)) + " " + Term("time_left"));
    view->SetQuickCost(Player::PlayerGremlinUtil::CaculateQuickCost(leftSec));
}

void GremlinMakerDesignWindow::Appear(Action completed) {
    // Without a fader the callback is called at once, so a caller that waits for the window is not
    // left waiting. In that case it runs before the slots are refreshed below.
    if (auto* fader = uIFaders.Get()) fader->Visible(std::move(completed));
    else if (completed) completed();
    for (auto* slot : {m_tubeOne.Get(), m_tonicOne.Get(), m_eggOne.Get()})
        if (slot) slot->RefreshCanvas();
}

void GremlinMakerDesignWindow::Disappear(Action completed) {
    if (auto* fader = uIFaders.Get()) fader->Invisible(std::move(completed));
    else if (completed) completed();
}

// Switches the timer and the quick button together, without a fade and without looking at the
// record. The next UpdateGremlinHatch sets both again from the incubation's state.
void GremlinMakerDesignWindow::SetVisibleMenu(Action completed, bool visible) {
    if (auto* view = m_view.Get()) {
        view->SetIncubateQuickVisible(visible);
        view->SetIncubateTimerVisible(visible);
    }
    if (completed) completed();
}

// The effects are on the incubator's slots, outside this window, so hiding the window would not
// end them.
void GremlinMakerDesignWindow::StopOneEffects() {
    for (auto* slot : {m_tubeOne.Get(), m_tonicOne.Get(), m_eggOne.Get()})
        if (slot) slot->StopEffect();
}

void GremlinMakerDesignWindow::GremlinInfo(int grade, int type, const std::string& name) {
    (void)type;
    if (auto* view = m_view.Get()) view->SetGremlinInfo(grade, name);
}

void GremlinMakerDesignWindow::SetMainOption(bool shown, int iconId, const std::string& text, int value) {
    if (auto* view = m_view.Get()) GremlinMakerDesignWindowView::SetStat(view->m_mainOption, shown, iconId, text, value, false);
}
void GremlinMakerDesignWindow::SetSubOption1(bool shown, int iconId, const std::string& text, int value) {
    if (auto* view = m_view.Get()) GremlinMakerDesignWindowView::SetStat(view->m_subOption1, shown, iconId, text, value, false);
}
void GremlinMakerDesignWindow::SetSubOption2(bool shown, int iconId, const std::string& text, int value) {
    if (auto* view = m_view.Get()) GremlinMakerDesignWindowView::SetStat(view->m_subOption2, shown, iconId, text, value, false);
}
// The only row that asks for an icon id above 0: a third option with id 0 is shown without an
// icon, while the other rows would look up "icon_stat_000".
void GremlinMakerDesignWindow::SetSubOption3(bool shown, int iconId, const std::string& text, int value) {
    if (auto* view = m_view.Get()) GremlinMakerDesignWindowView::SetStat(view->m_subOption3, shown, iconId, text, value, true);
}

// Switches the inner panel and leaves the outer root with its mover alone, so the slide and the
// visibility can be controlled separately.
void GremlinMakerDesignWindow::SetResultRoot(bool shown) { SetActive(m_gremlinResultRoot, shown); }

// Keeps flag and button in step. The flag is what stops a second request in OnClick_MakeQuick;
// greying out the button shows it to the player.
void GremlinMakerDesignWindow::SetQuickPending(bool pending) {
    m_quickPending = pending;
    auto* view = m_view.Get();
    if (auto* button = view ? view->BtnQuickOne() : nullptr) button->SetInteractableButton(!pending);
}

// Finishes the incubation before its time. The tutorial request and the usual one differ only in
// the action sent and the message shown, so they share the reply handlers.
void GremlinMakerDesignWindow::OnClick_MakeQuick() {
    auto record = PlayerSelect::Instance().GremlinHatch.Value();
    if (m_quickPending || !record) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    SetQuickPending(true);
    engine::Ref<GremlinMakerDesignWindow> self(this);
    // Asked once and captured, so the reply is handled the same way as the request was sent even
    // if the tutorial has moved on by then.
    const bool tutorial = TutorialIsActiveId(kTutorialQuickFinish);
    std::int64_t id = record->uid;
    // In the tutorial the selected record may have no valid uid. The id is then taken from a
    // gremlin that is incubating; if there is none, it stays as it was.
    if (tutorial && id < 1) {
        InfoPtr incubating;
        if (PlayerGremlin::Instance().FindInfoByStatus(Player::PlayerGremlinStatus::Incubation, incubating)) id = incubating->uid;
    }
    auto onBorn = [self, id, tutorial](const Network::HttpResponse&) {
        auto* window = self.Get();
        if (!window) return;
        // Released before the birth starts, so the button can be pressed again at the next
        // incubation.
        window->SetQuickPending(false);
        CloseStatusBar();
        if (tutorial) ToastMessageBox::Put(Term("popup_msg_hatch_end"), 0);
        if (auto* scene = window->m_makerMain.Get()) scene->MakeBorn(id);
    };
    // The status is shown to the player and the button is freed, while the countdown is left as it
    // is.
    auto onRefused = [self](Network::HttpStatusCode status) {
        ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
        if (auto* window = self.Get()) window->SetQuickPending(false);
    };
    std::shared_ptr<Network::HttpAction> action;
    if (tutorial) action = std::make_shared<Network::HttpAction_Tutorial_Gremlin_MakeEnd>(engine::Ref<engine::Behaviour>(this), id);
    else action = std::make_shared<Network::HttpAction_Gremlin_MakeQuick>(engine::Ref<engine::Behaviour>(this), id);
    action->OnCompleted(onBorn, onRefused)->RequestAsync();
}

} // namespace Norvik::Gremlin
