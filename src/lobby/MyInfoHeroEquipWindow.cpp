/*
 * Lets the player pick a hero as portrait from a list of reused cells and sends the choice to the
 * server. The caller passes the records through SetInfoList before Show, which fills the list once
 * the window has appeared. A click travels from the cell to SetSelectedOne, which records the
 * candidate and unlocks the apply button; the request then closes the window whatever the answer.
 * Selection is kept by hero id, because a cell may stand for another hero after scrolling.
 */
#include "lobby/MyInfoHeroEquipWindow.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoDesignWindow.h"
#include "lobby/MyInfoWindow.h"

#include "core/SoundPlayers.h"
#include "network/actions/HttpActionEmpire.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using namespace widgets;

namespace {
constexpr float kCellSize = 200;
}

// ---- Cell ----

engine::GameObject& MyInfoHeroOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("MyInfoHeroOne", parent);
    auto* rt = go.rectTransform();
    // Anchors and pivot share one corner, so the position that SetupCell assigns places that same
    // corner of the cell, whatever the size of the container.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {kCellSize, kCellSize};
    go.AddComponent<engine::Image>();
    auto& view = go.AddComponent<MyInfoHeroOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_heroImage = &MakeImage(scene, "HeroImage", &go, {0, 0, 180, 180});
    view.m_selected = &MakeImage(scene, "Selected", &go, {0, 0, 200, 200}).gameObject();
    // The "assigned" mark lies over the portrait's lower edge: a dark plate of its own keeps its light
    // word readable on any picture.
    view.m_assigned = &MakeRect(scene, "Assigned", &go, {0, -70, 180, 40});
    view.m_assigned->AddComponent<engine::Image>().SetColor(kMyInfoPanelColor);
    view.m_assignedLabel = &MakeLabel(scene, "Label", view.m_assigned.Get(), {0, 0, 180, 40}, TextRole::Number);
    view.m_assignedLabel->SetColor(engine::look::kText);
    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<MyInfoHeroOne>();
    one.m_view = &view;
    return go;
}

void MyInfoHeroOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_assignedLabel.Get(), Term("info_deployed"));
    OnClick(view->m_button.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_slot_common);
        // The window is looked up at the click, not captured at Start, because SetupCell assigns
        // it when the cell is put to use.
        if (auto* window = m_window.Get()) window->SetSelectedOne(this);
    });
}

void MyInfoHeroOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    // The parameter has been moved into the base class by now, so the drawing has to read m_info.
    UpdateInfo(m_info);
}

void MyInfoHeroOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    auto* image = view->m_heroImage.Get();
    if (!image) return;
    // The local optional keeps the sprite alive while its address is passed on. Without a record
    // or a sprite the image is cleared and hidden, so a reused cell does not go on showing the
    // previous hero.
    std::optional<engine::Sprite> sprite;
    if (infoOrNull) sprite = Player::PlayerHeroCollectionInfoDto(infoOrNull).GetHeroSprite();
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->gameObject().SetActive(sprite.has_value());
}

void MyInfoHeroOne::SetSelected(bool value, bool ani) {
    BaseOneInfo::SetSelected(value, ani);
    if (auto* view = m_view.Get())
        if (auto* frame = view->m_selected.Get()) frame->SetActive(value);
}

// Marks the hero who is the portrait now, apart from the selection frame: once another hero is
// clicked, the mark and the frame lie on different cells.
void MyInfoHeroOne::IsAssign(bool value) {
    if (auto* view = m_view.Get())
        if (auto* mark = view->m_assigned.Get()) mark->SetActive(value);
}

// ---- Window ----

MyInfoHeroEquipWindow& MyInfoHeroEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Inside the screen at the reference size: the chosen hero's name and job over the scrolling grid of
    // portraits, the apply button under it.
    auto [window, root, panel] = MakePopupWith<MyInfoHeroEquipWindow>(scene, "MyInfoHeroEquipWindow", parent, 900, 1000);
    window.m_heroName = &MakeLabel(scene, "HeroName", &panel, {0, 440, 700, 60}, TextRole::Title);
    // Nothing writes the hero's level here: its label stays hidden rather than show an empty box.
    window.m_heroLevel = &MakeLabel(scene, "HeroLevel", &panel, {-300, 380, 200, 50}, TextRole::Cell);
    window.m_heroLevel->gameObject().SetActive(false);
    window.m_jobName = &MakeLabel(scene, "JobName", &panel, {0, 380, 380, 50}, TextRole::Number);

    auto& view = MakeRect(scene, "Scroll", &panel, {0, -20, 840, 700});
    view.AddComponent<engine::Image>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, view, MyInfoHeroOne::kPrefabAddress);
    group.SetCellSize({kCellSize, kCellSize});
    group.SetSpacing({10, 10});
    // Four cells of 200 with three gaps of 10 take 830 of the 840 px width, so a larger cell or
    // gap needs a wider view or fewer cells per row.
    group.SetNumCellPerRow(4);
    window.m_scrollRect = &scroll;
    window.m_recycleLayoutGroup = &group;
    window.m_recycleContainer = scroll.content();
    window.m_apply = &MakeButton(scene, "BtnApply", &panel, {0, -435, 300, 90});
    return window;
}

void MyInfoHeroEquipWindow::Awake() {
    if (auto* group = m_recycleLayoutGroup.Get()) group->SetDataSource(this);
}

void MyInfoHeroEquipWindow::OnEnable() {
    BaseWindow::OnEnable();
    // Scrolling waits until the window has finished appearing.
    if (auto* scroll = m_scrollRect.Get()) scroll->SetEnabled(false);
}

void MyInfoHeroEquipWindow::Start() {
    if (auto* apply = m_apply.Get()) apply->SetLabel(Term("button_nick_accept"));
    OnClick(m_apply.Get(), *this, [this] { Onclick_ApplyHeroProfile(); });
}

// Without a current hero the first of the list counts as current and gets the assigned mark; with
// an empty list there is none. The list is stored first because the fallback reads m_infoList.
void MyInfoHeroEquipWindow::SetInfoList(InfoPtr current, std::vector<InfoPtr> list) {
    m_infoList = std::move(list);
    m_infoCur = current ? std::move(current) : (m_infoList.empty() ? nullptr : m_infoList.front());
}

int MyInfoHeroEquipWindow::GetNumberOfCells() { return static_cast<int>(m_infoList.size()); }

void MyInfoHeroEquipWindow::SetupCell(RecycleVerticalLayoutGroup& list, RecycleCell& cell, int index) {
    if (index < 0 || index >= GetNumberOfCells()) return;
    cell.SetAnchoredPosition(list.GetAnchoredPosition(index));
    cell.SetCellIndex(index);
    auto* one = cell.GetComponent<MyInfoHeroOne>();
    if (!one) return;
    const auto& info = m_infoList[static_cast<size_t>(index)];
    // A cell may have shown another hero before, so the window link, portrait, mark and frame are
    // all written again here. Leaving one out would let the old hero's state show through.
    one->m_window = this;
    one->SetInfo(info);
    one->IsAssign(m_infoCur && info && info->id == m_infoCur->id);
    one->SetSelected(info && info->id == m_selectedInfoId);
}

void MyInfoHeroEquipWindow::Show(Action completed, bool ani) {
    // A callback or candidate from an earlier opening must not survive, so apply starts locked.
    // The name and job shown at first are those of the current hero.
    m_selectedOnClicked = nullptr;
    m_infoNext = nullptr;
    UpdateView(m_infoCur);
    UpdateInteract();
    engine::Ref<MyInfoHeroEquipWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (!me) return;
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetEnabled(true);
            // The reload has to come before the search, since FindOne looks at cells and not at
            // records. If the current hero has no cell then, no frame is drawn and
            // m_selectedInfoId stays as it was.
            if (auto* group = me->m_recycleLayoutGroup.Get()) group->ReloadData();
            if (me->m_infoCur) {
                if (auto* one = me->FindOne(me->m_infoCur->id)) {
                    one->SetSelected(true);
                    me->m_selectedInfoId = me->m_infoCur->id;
                }
            }
            if (completed) completed();
        },
        ani);
}

void MyInfoHeroEquipWindow::Close(Action completed, bool ani) {
    // The choice is dropped at once, but the records and cells only in the callback below, so the
    // portraits remain while the window is closing.
    m_infoCur = nullptr;
    m_infoNext = nullptr;
    m_selectedInfoId = -1;
    engine::Ref<MyInfoHeroEquipWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (!me) return;
            me->m_infoList.clear();
            if (auto* group = me->m_recycleLayoutGroup.Get()) group->Clear();
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
            // The action is taken out of the member before it runs, so it runs once, and one that
            // opens this window again finds the member empty. It runs before `completed`.
            if (auto action = std::move(me->m_selectedOnClicked)) {
                me->m_selectedOnClicked = nullptr;
                action();
            }
            if (completed) completed();
        },
        ani);
}

// Searches the cells present now, not m_infoList, so callers must expect null for a hero who is in
// the list but has no cell.
MyInfoHeroOne* MyInfoHeroEquipWindow::FindOne(std::int64_t id) const {
    for (auto* one : gameObject().GetComponentsInChildren<MyInfoHeroOne>(false))
        if (one->Info() && one->Info()->id == id) return one;
    return nullptr;
}

void MyInfoHeroEquipWindow::SetSelectedOne(MyInfoHeroOne* cell) {
    if (!cell) return;
    const std::int64_t id = cell->GetId();
    if (id == m_selectedInfoId) return;
    // If the previous hero has no cell at the moment, nothing needs undoing: SetupCell compares
    // ids and draws that hero without a frame later.
    if (auto* previous = FindOne(m_selectedInfoId)) previous->SetSelected(false);
    if (auto* found = FindOne(id)) {
        found->SetSelected(true);
        m_infoNext = found->Info();
        m_selectedInfoId = id;
    } else {
        m_selectedInfoId = -1;
    }
    UpdateView(m_infoNext);
    UpdateInteract();
}

void MyInfoHeroEquipWindow::UpdateView(const InfoPtr& record) {
    if (!record) {
        SetText(m_heroName.Get(), {});
        SetText(m_jobName.Get(), {});
        return;
    }
    const Player::PlayerHeroCollectionInfoDto dto(record);
    SetText(m_heroName.Get(), dto.GetHeroName());
    SetText(m_jobName.Get(), dto.GetJobName());
}

void MyInfoHeroEquipWindow::UpdateInteract() {
    // Only a change can be applied: with hero 7 current, picking 9 unlocks the button and going
    // back to 7 locks it again.
    const bool enable = m_infoNext && (!m_infoCur || m_infoNext->id != m_infoCur->id);
    if (auto* apply = m_apply.Get()) apply->SetInteractableButton(enable);
}

void MyInfoHeroEquipWindow::Onclick_ApplyHeroProfile() { Request_Empire_HeroIcon({}); }

void MyInfoHeroEquipWindow::Request_Empire_HeroIcon(Action completed) {
    engine::Ref<MyInfoHeroEquipWindow> self(this);
    std::make_shared<Network::HttpAction_Empire_HeroIcon>(this, static_cast<int>(m_selectedInfoId))
        ->OnCompleted(
            [self, completed](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                if (auto* info = me->m_myInfo.Get()) info->PlayFxChangeHeroIcon();
                // Set before Close, whose callback runs it, so onSwitched is called after the
                // window has closed. The failure path leaves it unset and only closes.
                me->m_selectedOnClicked = me->onSwitched;
                me->Close();
                if (completed) completed();
            },
            [self, completed](Network::HttpStatusCode status) {
                ToastStatus(status);
                if (auto* me = self.Get()) me->Close();
                if (completed) completed();
            })
        ->RequestAsync();
}

} // namespace Norvik::Lobby
