/*
 * Runs the reinforcement screens: a panel of category cards, a list of chains per category, the
 * window that invests points in a chain, and a separate navigator cell. Selecting a card shows the
 * list with the same `TreeKind`, and tapping a cell there hands its id to the upgrade window. The
 * window sends the request and reports the result through `OnClosed`, upon which the cell redraws
 * itself and celebrates a gained level. Chains are looked up by id in the `PlayerScienceReinforce`
 * store at each redraw, so the widgets show the store's state at that moment. `SetInfo` has to run
 * before the window's `Show`, which draws the chain chosen there.
 */
#include "science/Reinforce.h"

#include "science/ScienceTree.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/TextTables.h"
#include "island/IslandLinks.h"
#include "island/IslandPanelWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionScience.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Science {

using Island::widgets::SetText;
using Player::PlayerScienceReinforce;
using Player::PlayerScienceReinforceInfoDto;

namespace {

std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }

const engine::Color kGrey = HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kMaxButton = HelperColor::Make("#383C4E", 1.0f);
constexpr engine::Color kWhite{1, 1, 1, 1};

// An id of 0 or less means no chain and skips the store. Callers treat null as a chain the player
// does not have.
PlayerScienceReinforce::InfoPtr Owned(int reinforceId) {
    return reinforceId > 0 ? PlayerScienceReinforce::Instance().GetInfoOrNull(reinforceId) : nullptr;
}

Player::PlayerEmpire::InfoPtr Empire() {
    auto* store = Player::PlayerEmpire::Instance();
    return store ? store->GetInfo() : nullptr;
}

// An absent sprite clears the image and hides its object, so a reused widget does not keep the
// previous picture.
void ShowSprite(const engine::Ref<engine::Image>& image, const std::optional<engine::Sprite>& sprite, bool nativeSize = false) {
    auto* i = image.Get();
    if (!i) return;
    i->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite && nativeSize) i->SetNativeSize();
    i->gameObject().SetActive(sprite.has_value());
}

// The value is set without notifying, so drawing a gauge does not look like the user moving it.
// The fill object is hidden at 0; an empty `fill` reference skips that step.
void SetSlider(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::GameObject>& fill, float min, float max, float value) {
    if (auto* s = slider.Get()) {
        s->SetMinValue(min);
        s->SetMaxValue(max);
        s->SetValueWithoutNotify(value);
    }
    if (auto* f = fill.Get()) f->SetActive(value > 0);
}

void PlaySfx(SfxKind kind) { SfxManager::Play(kind); }

// Calls the cell's `OnClick` on each tap of `button` while the cell lives.
template <class Cell> void ClickCalls(const engine::Ref<engine::Button>& button, Cell& cell) {
    auto* b = button.Get();
    if (!b) return;
    engine::Ref<Cell> self(&cell);
    b->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick();
    }).AddTo(cell);
}

} // namespace

// ---- upgrade window ----

void ReinforceUpgradeWindow::Start() {
    engine::Ref<ReinforceUpgradeWindow> self(this);
    // Follows the empire record so the window's research points stay current while it exists.
    // Until `SetInfo` has given a positive id there is nothing to draw.
    Island::widgets::OnEmpireRecord(*this, [self](const Player::PlayerEmpireInfo&) {
        if (auto* me = self.Get(); me && me->m_reinforceId > 0) me->Redraw();
    });
    auto* view = m_view.Get();
    if (!view) return;
    Island::widgets::BindClick(*this, view->m_btnOkOne.Get(), &ReinforceUpgradeWindow::OnClick_Ok);
    Island::widgets::BindClick(*this, view->m_btnCancelOne.Get(), &ReinforceUpgradeWindow::OnClick_Cancel);
    if (auto* slider = view->m_apSlider.Get()) {
        slider->onValueChanged.Subscribe([self](float v) {
            if (auto* me = self.Get()) me->OnSlider(v);
        }).AddTo(*this);
    }
    // The add button needs separate press and release events, because `Update` repeats the step
    // for as long as it is held.
    if (auto* relay = view->m_btnApAdd.Get()) {
        relay->onDown.Subscribe([self] {
            if (auto* me = self.Get()) me->OnAddPressed();
        }).AddTo(*this);
        relay->onUp.Subscribe([self] {
            if (auto* me = self.Get()) me->OnAddReleased();
        }).AddTo(*this);
    }
    SetText(view->m_researchPointTitle, Term("popup_info_rp"));
    SetText(view->m_maxLevelNote, Term("info_number_max"));
}

// Takes the points already in the chain as the lower bound, so the window can add to them but not
// withdraw them. With 30 of 100 points invested, the slider runs from 30 to 100 and starts at 30.
// Without a chain both bounds are 0.
void ReinforceUpgradeWindow::SetInfo(int reinforceId) {
    m_reinforceId = reinforceId;
    auto chain = Owned(reinforceId);
    m_apMin = chain ? chain->current : 0;
    m_apMax = chain ? PlayerScienceReinforceInfoDto(chain).GetAP_Required() : 0;
    if (auto* view = m_view.Get(); view && view->m_apSlider) {
        view->m_apSlider->SetMinValue(static_cast<float>(m_apMin));
        view->m_apSlider->SetMaxValue(static_cast<float>(m_apMax));
    }
    const auto empire = Empire();
    m_apOwn = empire ? Player::PlayerEmpireInfoDto(empire).GetResApCurrent() : 0;
    // `m_initAp` keeps the starting amount, which `ApAdd` compares against to tell whether
    // anything was added.
    m_apCur = m_initAp = m_apMin;
}

// Clears what an earlier showing left behind: its result, its pending mark and a press that was
// still held. The selection itself comes from `SetInfo`.
void ReinforceUpgradeWindow::Show(Action completed, bool ani) {
    m_result = false;
    m_pending = false;
    OnAddReleased();
    Redraw();
    BaseWindow::Show(std::move(completed), ani);
}

void ReinforceUpgradeWindow::Redraw() {
    auto* view = m_view.Get();
    auto chain = Owned(m_reinforceId);
    // Without a chain in the store or a row in the table the window keeps its previous contents.
    if (!view || !chain || !TechReinforceTable::Instance().GetInfoById(m_reinforceId)) return;
    const PlayerScienceReinforceInfoDto dto(chain);
    SetText(view->m_title, dto.GetSubTitle());
    const auto sprite = dto.GetSprite();
    ShowSprite(view->m_current.icon, sprite);
    SetText(view->m_current.level, HelperNumber::ToLevel(dto.GetLevelCur()));
    SetText(view->m_current.desc, dto.GetEffectTitle());
    // Below the last level the next level's preview is shown, otherwise the maximum note. Level 3
    // of 5 shows the preview for the next level; level 5 of 5 shows the note.
    const bool below = dto.GetLevelCur() < dto.GetLevelMax();
    if (auto* root = view->m_next.root.Get()) root->SetActive(below);
    if (auto* root = view->m_maxLevelRoot.Get()) root->SetActive(!below);
    if (below) {
        ShowSprite(view->m_next.icon, sprite);
        SetText(view->m_next.level, HelperNumber::ToLevel(dto.GetLevelNext()));
        SetText(view->m_next.desc, dto.GetEffectNextTitle());
    }
    // Any change of the empire disables OK again until the next added point.
    SetOkInteractable(false);
    DrawAp();
    // The requirement and the balance are kept in fields because `OnClick_Ok` compares them later.
    // A missing empire record counts as 0 points.
    m_researchPointRequired = dto.GetRP_Required();
    const auto empire = Empire();
    m_researchPointOwn = empire ? Player::PlayerEmpireInfoDto(empire).GetTechnologyPoint() : 0;
    SetText(view->m_researchPointNumber, HelperNumber::ToCurreny(m_researchPointRequired, false));
    SetText(view->m_ownresearchPointNumber, HelperNumber::ToCurreny(m_researchPointOwn, false));
    SetText(view->m_researchPointTitle, Term("popup_info_rp"));
}

// Shows `m_apCur` in text, slider, fill and OK caption together, so each change of the amount ends
// here. Setting the slider silently keeps it from calling `OnSlider`, which would call this method
// again.
void ReinforceUpgradeWindow::DrawAp() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_apNumber, engine::text::Format("{0}/<color=#808080ff>{1}</color>", m_apCur, m_apMax));
    if (auto* s = view->m_apSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(m_apCur));
    if (auto* f = view->m_apSliderFill.Get()) f->SetActive(m_apCur > 0);
    // An amount short of the requirement merely adds progress, so the caption says invest; at 99
    // of 100 it is the invest caption, at 100 of 100 the reinforce one.
    if (auto* ok = view->m_btnOkOne.Get()) ok->SetLabel(Term(m_apCur < m_apMax ? "button_reinforce_invest" : "button_reinforce"));
}

void ReinforceUpgradeWindow::SetOkInteractable(bool value) {
    auto* ok = m_view ? m_view->m_btnOkOne.Get() : nullptr;
    if (!ok) return;
    if (auto* b = ok->Button()) b->SetInteractable(value);
    ok->SetLabelColor(value ? kWhite : kGrey);
}

void ReinforceUpgradeWindow::ApAdd() {
    // The upper bound is raised to at least `m_apMin`, because `std::clamp` is undefined when its
    // bounds are reversed. At the maximum a further step leaves the amount unchanged.
    m_apCur = std::clamp(m_apCur + 1, m_apMin, std::max(m_apMin, m_apMax));
    DrawAp();
    auto* ok = m_view ? m_view->m_btnOkOne.Get() : nullptr;
    auto* b = ok ? ok->Button() : nullptr;
    // OK becomes available once the amount exceeds the starting one: from 30 invested points, the
    // step to 31 enables it. While a request is pending it stays disabled, even if the button is
    // still held.
    if (b && !b->interactable() && m_initAp < m_apCur && !m_pending) SetOkInteractable(true);
}

void ReinforceUpgradeWindow::MaxAPAdd() {
    m_apCur = m_apMax;
    DrawAp();
}

void ReinforceUpgradeWindow::OnSlider(float value) {
    // The cast drops the fraction, so 41.9 counts as 41, and `DrawAp` then puts the slider on that
    // whole number.
    m_apCur = std::clamp(static_cast<int>(value), m_apMin, std::max(m_apMin, m_apMax));
    DrawAp();
}

// The first point is added at once, so a short tap adds exactly one; `Update` takes over if the
// press lasts longer than `kHoldDelay`.
void ReinforceUpgradeWindow::OnAddPressed() {
    PlaySfx(SfxKind::ui_btn_toggle);
    ApAdd();
    m_isAddPressed = true;
}

// Ends the press and resets the repeat. The weight goes back to 1, not 0, because it multiplies
// the elapsed time and 0 would keep the interval from ever being reached.
void ReinforceUpgradeWindow::OnAddReleased() {
    m_isAddPressed = false;
    m_pressedTime = 0;
    m_resetTime = 0;
    m_weight = 1;
}

void ReinforceUpgradeWindow::Update() {
    if (!m_isAddPressed) return;
    const float dt = engine::Time::deltaTime();
    m_pressedTime += dt;
    if (m_pressedTime <= kHoldDelay) return;
    // The repeat clock starts after the hold delay and runs faster as the weight grows: at weight
    // 2 the interval passes in half the time it takes at weight 1.
    m_resetTime += dt * m_weight;
    if (m_resetTime > kRepeatInterval) {
        // Resetting to 0 discards any overshoot, so a long frame adds one point and not several.
        m_resetTime = 0;
        m_weight += kWeightStep;
        ApAdd();
    }
}

void ReinforceUpgradeWindow::OnClick_Ok() {
    PlaySfx(SfxKind::ui_btn_common);
    // A tap during a running request must not send the points a second time.
    if (m_pending) return;
    if (m_apCur <= 0) {
        ToastMessageBox::Put(Term("toast_ap_0"), false, 0, false);
        return;
    }
    // The chain's earlier points are already paid, so the balance has to cover the added ones
    // alone. With 30 invested and 50 chosen, 20 points suffice.
    if (m_apOwn < m_apCur - m_apMin) {
        ToastMessageBox::Put(Term("error009"), false, 0, false);
        return;
    }
    if (m_researchPointOwn < m_researchPointRequired) {
        ToastMessageBox::Put(Term("error049"), false, 0, false);
        return;
    }
    // Sends the added points, not the total: 50 chosen over 30 invested sends 20. The inner
    // `std::max` keeps the bounds in order if the requirement lies below the invested amount.
    const int ap = std::clamp(m_apCur - m_apMin, 0, std::max(0, m_apMax - m_apMin));
    // One request at a time: OK stays disabled until its reply.
    m_pending = true;
    SetOkInteractable(false);
    // The reply may arrive after the window is gone, so the callbacks hold a `Ref` and check it
    // before touching the window.
    engine::Ref<ReinforceUpgradeWindow> self(this);
    std::make_shared<Network::HttpAction_Science_Reinforce_Upgrade>(self, m_reinforceId, ap)
        ->OnCompleted(
            [self](const Network::HttpResponse& response) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                // Must be set before `Close`, which passes it to `OnClosed` and so decides whether
                // the cell runs `Upgrade`.
                me->m_result = true;
                me->Close({}, true);
                // The pointer form of `any_cast` gives null for a reply without this payload, and
                // the level-up display is then skipped.
                if (const auto* extra = std::any_cast<Network::HttpAction_Science_Reinforce_Upgrade::Extra>(&response.extra)) {
                    Island::PlayEmpireLevelUp(extra->level, 0);
                }
            },
            [self](Network::HttpStatusCode status) {
                // The message comes before the check of the window, so a failure is reported even
                // if the window no longer exists.
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                me->m_result = false;
                me->Close({}, true);
            },
            [self](int64_t) {
                // This path releases the pending mark but leaves the window open. OK stays
                // disabled until the next press of the add button enables it through `ApAdd`.
                if (auto* me = self.Get()) me->m_pending = false;
            })
        ->RequestAsync();
}

void ReinforceUpgradeWindow::OnClick_Cancel() {
    PlaySfx(SfxKind::ui_btn_back);
    m_result = false;
    Close({}, true);
}

void ReinforceUpgradeWindow::Close(Action completed, bool ani) {
    // Ends a held press first, so `Update` does not go on adding points while the window closes.
    OnAddReleased();
    engine::Ref<ReinforceUpgradeWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                // The handler is moved out and the field cleared before the call, so it runs once
                // per closing, and a handler it installs for a new showing is not wiped
                // afterwards.
                auto onClosed = std::move(me->OnClosed);
                me->OnClosed = nullptr;
                if (onClosed) onClosed(me->m_result);
            }
            if (completed) completed();
        },
        ani);
}

// ---- list cell ----

void ReinforceOwnOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_buttonText, Term("info_ship_sub_reinforce"));
    ClickCalls(view->m_button, *this);
    Redraw();
}

engine::Button* ReinforceOwnOne::GetButton() const { return m_view ? m_view->m_button.Get() : nullptr; }

void ReinforceOwnOne::OnClick() {
    PlaySfx(SfxKind::ui_btn_common);
    if (auto* own = m_own.Get()) own->SetSelectedOne(this);
}

void ReinforceOwnOne::SetId(int reinforceId) {
    ReinforceId = reinforceId;
    auto chain = Owned(reinforceId);
    // Remembers the level as the baseline against which `Upgrade` detects a gain.
    ReinforceLevelCur = chain ? chain->level : 0;
    Redraw();
}

// Draws the cell afresh from the store. A chain the player does not have gets zeroed texts, no
// icon and a disabled button, so it cannot open the upgrade window.
void ReinforceOwnOne::Redraw() {
    auto* view = m_view.Get();
    if (!view) return;
    auto chain = Owned(ReinforceId);
    auto* button = view->m_button.Get();
    if (!chain) {
        SetText(view->m_apNumber, "0/0");
        SetText(view->m_subLabel, "");
        ShowSprite(view->m_icon, std::nullopt);
        SetText(view->m_effectLabel, "");
        if (button) button->SetInteractable(false);
        return;
    }
    const PlayerScienceReinforceInfoDto dto(chain);
    const int required = dto.GetAP_Required();
    SetText(view->m_apNumber, engine::text::Format("{0}/{1}", dto.GetAp_Cur(), required));
    SetSlider(view->m_apSlider, view->m_apSliderFill, 0, static_cast<float>(required), static_cast<float>(dto.GetAp_Cur()));
    SetText(view->m_upNumber, engine::text::Format("{0}/{1}", dto.GetLevelCur(), dto.GetLevelMax()));
    // The gauge shows the share of levels reached, so level 3 of 5 fills 0.6. The check on the
    // maximum avoids a division by zero.
    if (auto* gauge = view->m_upGauage.Get())
        gauge->SetFillAmount(dto.GetLevelMax() > 0 ? static_cast<float>(dto.GetLevelCur()) / static_cast<float>(dto.GetLevelMax()) : 0.0f);
    SetText(view->m_subLabel, dto.GetSubTitle());
    ShowSprite(view->m_icon, dto.GetSprite());
    SetText(view->m_effectLabel, dto.GetEffectTitle());
    const bool below = dto.GetLevelCur() < dto.GetLevelMax();
    if (button) button->SetInteractable(below);
    // A chain at (or, from a stale store, past) its last level takes the maximum look.
    if (below) {
        SetText(view->m_buttonText, Term("info_ship_sub_reinforce"));
    } else {
        SetText(view->m_buttonText, Term("info_number_max"), kGrey);
        if (auto* image = view->m_buttonImage.Get()) image->SetColor(kMaxButton);
    }
}

// Runs after the upgrade window closed with success. An investment that did not complete a level
// merely redraws the progress; a level above the remembered one, such as 3 after 2, also requests
// the empire's record, plays the sound and effect and shows the message.
void ReinforceOwnOne::Upgrade() {
    Redraw();
    auto chain = Owned(ReinforceId);
    if (!chain || chain->level <= ReinforceLevelCur) return;
    // Moving the baseline up makes each gained level celebrated once.
    ReinforceLevelCur = chain->level;
    std::make_shared<Network::HttpAction_Empire_Info>(engine::Ref<engine::Behaviour>(this))->RequestAsync();
    PlaySfx(SfxKind::result_tech_common);
    if (auto* fx = m_fx.Get()) {
        // Switched off and on again, because activating an effect that is still active from an
        // earlier gain would change nothing.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    ToastMessageBox::Put(engine::text::Format("{0}{1}", PlayerScienceReinforceInfoDto(chain).GetSubTitle(), Term("toast_research_complete")), 0);
}

// ---- category list ----

void ReinforceOwn::Start() { MakeCells(); }

// Creates one cell for each chain start id of this category. Both `Start` and `Show` call it, in
// whichever order they come, and `m_init` keeps the cells from being created twice.
void ReinforceOwn::MakeCells() {
    if (m_init) return;
    m_init = true;
    auto* content = m_content.Get();
    if (!content) return;
    for (int id : ScienceUtil::FindStartIdList(static_cast<TreeKind>(m_nodeKind))) {
        auto* go = engine::AssetSystem::Get().Instantiate(ReinforceOwnOne::kPrefabAddress, content);
        auto* one = go ? go->GetComponent<ReinforceOwnOne>() : nullptr;
        if (!one) continue;
        // Resets the position and scale the new object may have taken on when placed under the
        // content.
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        one->m_own = this;
        one->SetId(id);
    }
}

// Collects the cells from the content's children in their order, skipping children without the
// component. `GetOneOrNullByIndex` relies on that order for its index.
std::vector<ReinforceOwnOne*> ReinforceOwn::GetOnes() const {
    std::vector<ReinforceOwnOne*> out;
    if (auto* content = m_content.Get()) {
        auto& t = content->transform();
        for (size_t i = 0; i < t.childCount(); ++i) {
            if (auto* one = t.GetChild(i)->gameObject().GetComponent<ReinforceOwnOne>()) out.push_back(one);
        }
    }
    return out;
}

// Besides returning the category it writes the matching description, which is why `Show` calls it
// and ignores the result. A category outside the three gets an empty text without a table lookup.
TreeKind ReinforceOwn::GetKind() {
    const auto kind = static_cast<TreeKind>(m_nodeKind);
    const char* key = kind == TreeKind::Reinforce_Building ? "tech_reinforce_building_desc"
                      : kind == TreeKind::Reinforce_Weapon ? "tech_reinforce_weapon_desc"
                      : kind == TreeKind::Reinforce_Fleet  ? "tech_reinforce_ship_desc"
                                                           : "";
    SetText(m_reinforceInfoText, *key ? Term(key) : std::string());
    return kind;
}

// Opens the upgrade window for a chain the player has; a null cell or an unknown chain is ignored.
// The window is shared by the cells, so each opening loads the id first.
void ReinforceOwn::SetSelectedOne(ReinforceOwnOne* one) {
    auto* window = m_reinforceOneUpgrade.Get();
    if (!one || !window || !Owned(one->ReinforceId)) return;
    window->SetInfo(one->ReinforceId);
    window->Show({}, true);
    engine::Ref<ReinforceOwnOne> cell(one);
    // Replaces the handler of the cell opened before, so the result goes to the cell tapped last.
    // The `Ref` covers a cell destroyed while the window is open.
    window->OnClosed = [cell](bool result) {
        if (auto* c = cell.Get(); c && result) c->Upgrade();
    };
}

// Cells are created on demand here in case `Start` has not run yet. The list opens scrolled to its
// top, which is position 1.
void ReinforceOwn::Show() {
    MakeCells();
    GetKind();
    if (auto* scroll = m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    gameObject().SetActive(true);
}

void ReinforceOwn::Close() { gameObject().SetActive(false); }

// ---- category card ----

void ReinforcePanelOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto kind = GetKind();
    // The card carries its texts twice, for the selected and the unselected look. Filling both
    // here lets `SetSelected` switch the look by toggling one object.
    for (auto* t : {&view->m_selectTitle, &view->m_unselecttitle}) SetText(*t, ScienceUtil::GetTitle(kind));
    for (auto* t : {&view->m_selectDesc, &view->m_unselectDesc}) SetText(*t, ScienceUtil::GetDesc(kind));
    ShowSprite(view->m_icon, ScienceUtil::GetIcon(kind));
    ClickCalls(view->m_button, *this);
}

void ReinforcePanelOne::SetSelected(bool selected) {
    if (auto* view = m_view.Get(); view && view->m_selected) view->m_selected->SetActive(selected);
}

void ReinforcePanelOne::OnClick() {
    PlaySfx(SfxKind::ui_btn_tab);
    if (auto* panel = m_panel.Get()) panel->SetSelectedOne(this);
}

// ---- panel ----

void ReinforcePanelWindow::Start() {
    if (!m_init) Init();
    for (auto& card : m_cards) {
        if (auto* c = card.Get()) {
            SetSelectedOne(c);
            break;
        }
    }
}

void ReinforcePanelWindow::Init(Action completed) {
    m_init = true;
    for (auto& own : m_ownArray)
        if (auto* o = own.Get()) o->Close();
    BaseWindow::Init(std::move(completed));
}

void ReinforcePanelWindow::Show(Action completed, bool ani) {
    (void)completed;
    auto* scroll = m_scrollRect.Get();
    auto* sub = m_subRect ? m_subRect->rectTransform() : nullptr;
    if (scroll && sub) {
        auto* viewport = scroll->gameObject().rectTransform();
        // Fits the content to the scroll area's width less `decrease` and leaves its height alone.
        // Without a rectangle to measure, the width stays too.
        sub->sizeDelta = {viewport ? viewport->size().x - decrease : sub->sizeDelta.x, sub->sizeDelta.y};
    }
    BaseWindow::Show({}, ani);
}

// Moves the mark to the new card and swaps the visible list. A null card removes the mark and
// leaves the open list as it is.
void ReinforcePanelWindow::SetSelectedOne(ReinforcePanelOne* one) {
    PlaySfx(SfxKind::ui_slot_common);
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = engine::Ref<ReinforcePanelOne>(one);
    if (!one) return;
    one->SetSelected(true);
    ReinforceOwn* found = GetOwn(one->GetKind());
    // The previous list is closed unless the new card leads to the same one, so tapping the
    // current card again does not hide its list; `Show` then scrolls it back to the top. A
    // category without a list leaves none open.
    if (auto* previous = m_selectedOwn.Get(); previous && previous != found) previous->Close();
    m_selectedOwn = engine::Ref<ReinforceOwn>(found);
    if (found) found->Show();
}

ReinforceOwn* ReinforcePanelWindow::GetOwn(TreeKind kind) const {
    for (auto& own : m_ownArray)
        if (auto* o = own.Get(); o && static_cast<TreeKind>(o->m_nodeKind) == kind) return o;
    return nullptr;
}

// Counts within the list currently shown. A negative index, one past the end or no open list gives
// null.
ReinforceOwnOne* ReinforcePanelWindow::GetOneOrNullByIndex(int index) const {
    auto* own = m_selectedOwn.Get();
    if (!own || index < 0) return nullptr;
    auto ones = own->GetOnes();
    return index < static_cast<int>(ones.size()) ? ones[static_cast<size_t>(index)] : nullptr;
}

// ---- tree navigator cell ----

void ReinforceOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_buttonTitle, Term("button_reinforce"));
    ClickCalls(view->m_button, *this);
}

// Publishes this cell as the selected one in `PlayerSelect` and opens nothing itself.
void ReinforceOne::OnClick() { Player::PlayerSelect::Instance().ReinforceOne.SetValue(engine::Ref<ReinforceOne>(this)); }

const Norvik::ScienceInfo* ReinforceOne::SetData(const ScienceNode& sciNode) { return SetData(sciNode.sciId); }

// An id missing from the table returns null and leaves the cell's former id and contents in place.
// Otherwise the cell is redrawn before the table row is returned.
const Norvik::ScienceInfo* ReinforceOne::SetData(int reinforceId) {
    const Norvik::ScienceInfo* row = TechReinforceTable::Instance().GetInfoById(reinforceId);
    if (!row) return nullptr;
    ReinforceId = reinforceId;
    Refresh();
    return row;
}

// Also serves a chain the player does not have: the texts are cleared and the button is disabled,
// so contents from an earlier id do not linger.
void ReinforceOne::Refresh() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_buttonTitle, Term("button_reinforce"));
    auto chain = Owned(ReinforceId);
    auto* button = view->m_button.Get();
    if (!chain) {
        SetText(view->m_gradeNumber, "0/0");
        SetText(view->m_subTitle, "");
        SetText(view->m_effectTitle, "");
        ShowSprite(view->m_titleIcon, std::nullopt);
        if (button) button->SetInteractable(false);
        return;
    }
    const PlayerScienceReinforceInfoDto dto(chain);
    SetText(view->m_gradeNumber, engine::text::Format("{0}/{1}", dto.GetAp_Cur(), dto.GetGrade()));
    // The empty reference stands for a fill object, which this view does not pass, so the slider
    // alone shows the progress.
    SetSlider(view->m_gradeSlider, {}, 0, static_cast<float>(dto.GetGrade()), static_cast<float>(dto.GetAp_Cur()));
    SetText(view->m_subTitle, dto.GetSubTitle());
    ShowSprite(view->m_titleIcon, dto.GetSprite(), true);
    SetText(view->m_effectTitle, dto.GetEffectTitle());
    // At the last level there is nothing left to reinforce, so the button is disabled.
    if (button) button->SetInteractable(dto.GetLevelCur() < dto.GetLevelMax());
}

} // namespace Norvik::Science
