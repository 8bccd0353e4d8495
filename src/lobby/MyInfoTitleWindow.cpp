/*
 * Lists the player's titles, shows the details of the selected one and asks the server to make it
 * the title on show. Show opens the window, then MakeOnes takes cells from the pool and binds them
 * to records. A click on a cell reaches SetSelectedOne, which moves the highlight, stores the pick
 * in m_infoNext and lets UpdateView redraw; m_infoCur is the title it is compared with. Window
 * callbacks hold an engine::Ref and check it again, because the window may be gone when they run.
 */
#include "lobby/MyInfoTitleWindow.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoWindow.h"

#include "core/SoundPlayers.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "ui/AssetPool.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Lobby {

using namespace widgets;

namespace {

// A missing sprite clears and hides the image, so a reused cell does not show the previous title's
// picture.
void ShowSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite) image->SetNativeSize();
    image->gameObject().SetActive(sprite.has_value());
}

// The player's record of the type of the title on show, or none.
Player::PlayerTitle::InfoPtr ShownTitleRecord() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? Player::PlayerTitle::Instance().GetInfoByTypeFromId(info->show_title) : nullptr;
}

} // namespace

// ---- Cell ----

engine::GameObject& MyInfoTitleOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "MyInfoTitleOne", parent, {0, 0, 820, 140});
    go.AddComponent<engine::Image>();
    auto& view = go.AddComponent<MyInfoTitleOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_frame = &MakeImage(scene, "Frame", &go, {-200, 0, 360, 100});
    view.m_symbol = &MakeImage(scene, "Symbol", &go, {-340, 0, 90, 90});
    view.m_assigned = &MakeRect(scene, "Assigned", &go, {300, 0, 160, 50});
    view.m_assignedLabel = &MakeLabel(scene, "Label", view.m_assigned.Get(), {0, 0, 160, 50});
    view.m_new = &MakeNewMark(scene, "New", &go, {380, 50, 30, 30}).gameObject();
    // One gray material per cell, shared by frame and symbol; UpdateInfo puts it on or takes it
    // off.
    view.m_matGray = std::make_shared<engine::Material>(engine::Material{"GrayScale"});
    auto& one = go.AddComponent<MyInfoTitleOne>();
    one.m_view = &view;
    one.m_fxSelected = &MakeImage(scene, "FxSelected", &go, {0, 0, 820, 140}).gameObject();
    one.m_fxSelected->SetActive(false);
    return go;
}

void MyInfoTitleOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_assignedLabel.Get(), Term("info_deployed"));
    // The handler reads m_view and m_info at the time of the click, not when it is bound, because
    // a pooled cell can be given another record later.
    OnClick(view->m_button.Get(), *this, [this] {
        auto* v = m_view.Get();
        // The alert store is changed and saved only while the badge is showing, so later clicks on
        // the same cell cause no further save.
        if (v && m_info && v->m_new && v->m_new->activeSelf()) {
            auto& alert = Player::PlayerAlertTitle::Instance();
            alert.SetOffCategory(m_info->type, Player::PlayerAlertItemKind::NewComplete);
            alert.Save();
            // Hidden here directly, because a click does not run UpdateInfo, which otherwise sets
            // the badge.
            v->m_new->SetActive(false);
        }
        SfxManager::Play(SfxKind::ui_slot_common);
        // The window is looked up through the parents at click time, so a cell that is not inside
        // one simply selects nothing.
        if (auto* window = GetComponentInParent<MyInfoTitleWindow>()) window->SetSelectedOne(this);
    });
}

void MyInfoTitleOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    UpdateInfo(m_info);
}

// Every widget is written on each call. With a null record the defaults stand: no sprites, no
// badge, no assigned mark and the gray material.
void MyInfoTitleOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    std::optional<engine::Sprite> frame, symbol;
    bool unlocked = false, badge = false, assigned = false;
    if (infoOrNull) {
        const Player::PlayerTitleDtoInfo dto(*infoOrNull);
        frame = dto.GetFrameSprite();
        symbol = dto.GetSymbolSprite();
        unlocked = dto.Unlocked();
        badge = dto.IsAlertNewArrival();
        const auto shown = ShownTitleRecord();
        // Compared by type and not by title_id, so the mark also appears when the cell's record
        // and the title on show have different ids within one type.
        assigned = shown && shown->type == infoOrNull->type;
    }
    ShowSprite(view->m_frame.Get(), frame);
    ShowSprite(view->m_symbol.Get(), symbol);
    // Null takes the gray material off again. It has to be set in both cases, since a cell may
    // have shown a locked title before.
    const auto material = unlocked ? nullptr : view->m_matGray;
    if (auto* image = view->m_frame.Get()) image->SetMaterial(material);
    if (auto* image = view->m_symbol.Get()) image->SetMaterial(material);
    if (auto* mark = view->m_new.Get()) mark->SetActive(badge);
    if (auto* mark = view->m_assigned.Get()) mark->SetActive(assigned);
}

void MyInfoTitleOne::SetSelected(bool value, bool ani) {
    BaseOneInfo::SetSelected(value, ani);
    // The highlight switches at once whatever ani says; that flag only goes to the base.
    if (auto* fx = m_fxSelected.Get()) fx->SetActive(value);
}

// ---- View ----

void MyInfoTitleWindowView::Start() {
    SetText(m_completedHeading.Get(), Term("info_bounty_level_clear"));
    SetText(m_currentHeading.Get(), Term("info_bounty_level_running"));
    if (auto* apply = m_apply.Get()) apply->SetLabel(Term("button_nick_accept"));
}

void MyInfoTitleWindowView::Info(const std::string& name, const std::string& desc, const std::string& completed, const std::string& current) {
    SetText(m_titleName.Get(), name);
    SetText(m_titleDesc.Get(), desc);
    SetText(m_completedText.Get(), completed);
    SetText(m_currentText.Get(), current);
}

// The division is done in double and cut down, not rounded: 2 of 3 gives 66, and 999 of 1000 gives
// 99, so 100 % appears only when the goal is reached. Beyond it the clamp holds: 30 of 20 is 150
// and shows 100.
void MyInfoTitleWindowView::SetProgress(int cur, int goal) {
    // A goal of 0 or less shows 0 %.
    const int percent = goal <= 0 ? 0 : std::clamp(static_cast<int>(std::trunc(static_cast<double>(cur) / goal * 100.0)), 0, 100);
    SetText(m_percent.Get(), engine::text::Format("{0}%", percent));
    if (auto* slider = m_progress.Get()) {
        // The maximum goes in before the value, so the value is set against the new goal and not
        // the previous title's. A negative goal is raised to 0.
        slider->SetMaxValue(static_cast<float>(std::max(goal, 0)));
        // Set without notifying, because this is a display update and not input from the player.
        slider->SetValueWithoutNotify(static_cast<float>(cur));
        // Reads the value back from the slider and hides the fill at 0, so that an empty bar shows
        // no remnant of it.
        if (auto* fill = slider->fillRect()) fill->gameObject().SetActive(slider->value() > 0);
    }
}

// ---- Window ----

MyInfoTitleWindow& MyInfoTitleWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [v, root, panel] = MakePopupWith<MyInfoTitleWindowView>(scene, "MyInfoTitleWindow", parent, 900, 1000);
    v.m_titleName = &MakeLabel(scene, "TitleName", &panel, {0, 450, 800, 60});
    v.m_titleDesc = &MakeLabel(scene, "TitleDesc", &panel, {0, 390, 800, 60});
    // The completed and the current block each have a root of their own, so UpdateView can show or
    // hide them separately.
    v.m_completedRoot = &MakeRect(scene, "CompletedRoot", &panel, {0, 320, 800, 70});
    v.m_completedHeading = &MakeLabel(scene, "Heading", v.m_completedRoot.Get(), {-250, 0, 280, 50});
    v.m_completedText = &MakeLabel(scene, "CompletedText", v.m_completedRoot.Get(), {150, 0, 500, 50});
    v.m_currentRoot = &MakeRect(scene, "CurrentRoot", &panel, {0, 220, 800, 120});
    v.m_currentHeading = &MakeLabel(scene, "Heading", v.m_currentRoot.Get(), {-250, 30, 280, 50});
    v.m_currentText = &MakeLabel(scene, "CurrentText", v.m_currentRoot.Get(), {150, 30, 500, 50});
    v.m_progress = &MakeSlider(scene, "Progress", v.m_currentRoot.Get(), {0, -30, 600, 30});
    v.m_percent = &MakeLabel(scene, "Percent", v.m_currentRoot.Get(), {350, -30, 120, 40});
    v.m_apply = &MakeButton(scene, "BtnApply", &panel, {0, -430, 300, 90});
    // The list spans -360 to 130 vertically, between the current block, which ends at 160, and the
    // apply button, which starts at -385. Cells are 140 high, so with the spacing of 10 one begins
    // every 150.
    auto& scroll = MakeScroll(scene, "Scroll", &panel, {0, -115, 840, 490});
    auto& layout = scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    auto& window = root.AddComponent<MyInfoTitleWindow>();
    // Start, SetSelectedOne and UpdateView reach the widgets through this view, so it must be set
    // before they run.
    window.m_view = &v;
    window.m_scrollView = &scroll;
    return window;
}

// Only the apply button is bound here; each cell binds its own click in its own Start.
void MyInfoTitleWindow::Start() {
    OnClick(View().m_apply.Get(), *this, [this] { Request_Empire_Title_SetDefault(); });
}

void MyInfoTitleWindow::Show(Action completed, bool ani) {
    engine::Ref<MyInfoTitleWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (!me) return;
            // The title on show is selected once its cell is there: on a first opening the pool creates the
            // cells after this step, and a selection made now would find none and leave the texts blank.
            me->MakeOnes([self] {
                auto* window = self.Get();
                if (window && window->m_infoCur) window->SetSelectedOne(window->FindOne(window->m_infoCur->title_id));
            });
            // Runs once the cells have been requested, which may be before they arrive, so a
            // caller cannot count on finding them. It is not called if the window has gone.
            if (completed) completed();
        },
        ani);
}

void MyInfoTitleWindow::Close(Action completed, bool ani) {
    engine::Ref<MyInfoTitleWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            auto* scroll = me ? me->m_scrollView.Get() : nullptr;
            // The cells go back to the pool only after the closing has finished. MakeOnes adds a
            // full set on each opening, so cells left here would appear twice.
            if (auto* pool = AssetPool::Instance(); pool && scroll && scroll->content()) pool->ReturnChilds(&scroll->content()->gameObject());
            // Called even when the window no longer exists, unlike the callback in Show.
            if (completed) completed();
        },
        ani);
}

void MyInfoTitleWindow::MakeOnes(Action arrived) {
    auto* pool = AssetPool::Instance();
    if (!pool) return;
    EnsurePool(MyInfoTitleOne::TAG);
    // The callback keeps its own copy of this list, so the number of cells asked for and the
    // pairing of cells[i] with infos[i] hold even if the player's list changes in the meantime.
    const auto infos = Player::PlayerTitle::Instance().GetInfoList();
    engine::Ref<MyInfoTitleWindow> self(this);
    pool->GetOneAysnc(MyInfoTitleOne::TAG, static_cast<int>(infos.size()), [self, infos, arrived = std::move(arrived)](AssetPool::Instances cells) {
        auto* me = self.Get();
        auto* scroll = me ? me->m_scrollView.Get() : nullptr;
        if (!scroll || !scroll->content()) return;
        // Bounded by both lists: with 5 records and 3 cells, the first 3 records are shown.
        for (size_t i = 0; i < cells.size() && i < infos.size(); ++i) {
            auto* go = cells[i];
            auto* one = go ? go->GetComponent<MyInfoTitleOne>() : nullptr;
            if (!one) continue;
            one->SetParent(scroll->content());
            one->SetInfo(infos[i]);
            one->Show(false);
        }
        // Comes after the loop, so that FindOne can match against cells that already have their
        // records.
        if (arrived) arrived();
    });
}

// Returns the first cell whose record has this id and passes over cells without a record. Null
// means no match, which SetSelectedOne accepts.
MyInfoTitleOne* MyInfoTitleWindow::FindOne(std::int64_t titleId) const {
    for (auto* one : gameObject().GetComponentsInChildren<MyInfoTitleOne>(false))
        if (one->Info() && one->Info()->title_id == titleId) return one;
    return nullptr;
}

void MyInfoTitleWindow::SetSelectedOne(MyInfoTitleOne* cell) {
    // The old cell is switched off before the new one is switched on. In the reverse order,
    // clicking the selected cell again would leave it without its highlight.
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = cell;
    if (cell) {
        cell->SetSelected(true);
        if (const auto& info = cell->Info()) {
            // Progress is drawn here from the cell's record; UpdateView handles the texts, the
            // blocks and the apply button. With a null cell m_infoNext stays as it was.
            View().SetProgress(info->cur, info->goal);
            m_infoNext = info;
        }
    }
    UpdateView();
}

void MyInfoTitleWindow::UpdateView() {
    auto& v = View();
    auto setApply = [&](bool value) {
        if (auto* apply = v.m_apply.Get()) apply->SetInteractableButton(value);
    };
    // Before anything has been picked, the texts are blank and the apply button is off.
    if (!m_infoNext) {
        v.Info({}, {}, {}, {});
        setApply(false);
        return;
    }
    const Player::PlayerTitleDtoInfo dto(*m_infoNext);
    if (auto* root = v.m_currentRoot.Get()) root->SetActive(dto.CurrentVisible());
    if (auto* root = v.m_completedRoot.Get()) root->SetActive(dto.CompletedVisible());
    // The third argument goes to the completed text and the fourth to the current one. An unlocked
    // title therefore shows its current effect as completed and the next as running; a locked one
    // shows its current effect as running.
    if (dto.Unlocked()) v.Info(dto.GetTitleName(), dto.GetTitleDesc(), dto.GetCurrentEffect(), dto.GetNextEffect());
    else v.Info(dto.GetTitleName(), dto.GetTitleDesc(), " ", dto.GetCurrentEffect());
    // All three must hold. With title 3 in use, picking 3 leaves the button off, picking a locked
    // 5 does too, and an unlocked 5 turns it on. An unknown current title also keeps it off.
    setApply(m_infoCur && m_infoCur->title_id != m_infoNext->title_id && dto.Unlocked());
}

void MyInfoTitleWindow::Request_Empire_Title_SetDefault() {
    if (!m_infoNext) return;
    const Player::PlayerTitleDtoInfo dto(*m_infoNext);
    engine::Ref<MyInfoTitleWindow> self(this);
    // What is sent is the symbol id of the picked title, not its title_id.
    std::make_shared<Network::HttpAction_Title_SetDefault>(this, static_cast<int>(dto.GetSymboId()))
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                // If the window is gone by the time the answer comes, the toast, the effect and
                // the refresh are all skipped.
                if (!me) return;
                ToastTerm("toast_nick_change");
                if (auto* info = me->m_myInfo.Get()) info->PlayFxChangeTitle();
                me->Reauest_Empire_Info();
                me->Close();
            },
            [](Network::HttpStatusCode status) { ToastStatus(status); })
        ->RequestAsync();
}

void MyInfoTitleWindow::Reauest_Empire_Info() {
    // Owned by the information window, so the refresh still completes after this window has closed.
    engine::Behaviour* owner = m_myInfo.Get();
    // Without an information window, this window owns the request itself.
    if (!owner) owner = this;
    std::make_shared<Network::HttpAction_Empire_Info>(owner)
        ->OnCompleted(
            [](const Network::HttpResponse&) {
                // Publishes the info again by force, so that subscribers redraw even when the
                // stored value is the same one as before. The callback captures nothing and so
                // does not need this window.
                if (auto* empire = Player::PlayerEmpire::Instance()) empire->RxInfo().SetValueAndForceNotify(empire->GetInfo());
            },
            [](Network::HttpStatusCode status) { ToastStatus(status); })
        ->RequestAsync();
}

} // namespace Norvik::Lobby
