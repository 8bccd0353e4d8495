/*
 * Shows what a colonisation step costs against the empire's stock and sends that step. SetInfo
 * stores the quoted cost, and UpdateView draws it once a view, a selected island and the empire
 * record are there too. OK sends a plain or a tutorial request; both come back through
 * OnStepSucceeded, which selects the stored island again and then either redraws for the following
 * step or closes. Closing hands the object to the pool, runs OnClosed and drops the cost.
 */
#include "island/IslandDevelopeWindow.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "island/IslandPanelWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/AssetPool.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <any>

namespace Norvik::Island {

using namespace widgets;

using Player::PlayerIsland;
using Player::PlayerSelect;

namespace {

// While this tutorial id is active, OK sends the tutorial variant of the step request instead of
// the plain one.
constexpr std::int64_t kTutorialDevelopComplete = 1212;

std::string Number(std::int64_t value) { return HelperNumber::ToCurreny(static_cast<double>(value), false); }

} // namespace

engine::GameObject& IslandDevelopeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "IslandDevelopeWindow", parent);
    // Inside the room below the top bar (960 high at the reference).
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1000, 920});
    panel.AddComponent<engine::Image>().SetColor(colors::DeepPanel);
    auto& view = root.AddComponent<IslandDevelopeWindowView>();
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 400, 900, 80});
    view.m_headerStep = &MakeLabel(scene, "HeaderStep", &panel, {380, 400, 150, 80});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", &panel, {0, 290, 900, 120});
    view.m_aPoint = &MakeLabel(scene, "APoint", &panel, {-300, 150, 250, 60});
    view.m_gold = &MakeLabel(scene, "Gold", &panel, {0, 150, 250, 60});
    view.m_mineral = &MakeLabel(scene, "Mineral", &panel, {300, 150, 250, 60});
    const char* names[] = {"Element1", "Element2", "Element3"};
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 30, -60 and -150; at 80 high they leave a gap of 10 between
        // neighbours.
        auto& row = MakeRect(scene, names[i], &panel, {0, 30.0f - i * 90.0f, 900, 80});
        auto& item = row.AddComponent<ElementItem>();
        item.ownNumber = &MakeLabel(scene, "Own", &row, {-150, 0, 250, 60});
        item.needNumber = &MakeLabel(scene, "Need", &row, {150, 0, 250, 60});
        view.m_elements[static_cast<size_t>(i)] = &item;
    }
    view.m_btnOk = &MakeButton(scene, "BtnOk", &panel, {200, -380, 350, 100});
    view.m_btnCancel = &MakeButton(scene, "BtnCancel", &panel, {-200, -380, 350, 100});
    AddHiddenWindow<IslandDevelopeWindow>(root, view);
    return root;
}

void IslandDevelopeWindow::Start() {
    OnEmpireRecord(*this, &IslandDevelopeWindow::UpdateEmpireInfo);
    // The callback holds a checked Ref instead of a bare this, so a selection change that arrives
    // after the window is gone does nothing.
    engine::Ref<IslandDevelopeWindow> self(this);
    PlayerSelect::Instance().Island.Subscribe([self](const std::shared_ptr<Player::PlayerIslandInfo>& info) {
        if (auto* me = self.Get(); me && info) me->UpdateIsland();
    }).AddTo(*this);
    if (auto* view = m_view.Get()) {
        SetText(view->m_title, InfoTermTable::GetValue("popup_title_colonize"));
        // The header step ("{0}/{1}") is not used: the subtitle names the step.
        if (auto* step = view->m_headerStep.Get()) step->gameObject().SetActive(false);
        if (auto* ok = view->m_btnOk.Get()) ok->SetLabel(InfoTermTable::GetValue("button_colonize_go"));
        if (auto* cancel = view->m_btnCancel.Get()) cancel->SetLabel(InfoTermTable::GetValue("button_cancel"));
        BindClick(*this, view->m_btnOk.Get(), &IslandDevelopeWindow::OnClick_OkButton);
        BindClick(*this, view->m_btnCancel.Get(), &IslandDevelopeWindow::OnClick_CancelButton);
    }
}

void IslandDevelopeWindow::SetInfo(const DevelopeCost& cost) {
    m_cost = cost;
    // A link given earlier through the setters is kept; the global link fills in when there is
    // none.
    if (!m_islandOwnWindow.Get()) m_islandOwnWindow.Set(IslandOwnWindowLink::Get());
    if (!m_islandWorldWindow.Get()) m_islandWorldWindow.Set(IslandWorldWindowLink::Get());
    UpdateView();
}

void IslandDevelopeWindow::Show(Action completed, bool ani) {
    // Makes OK clickable on showing, whatever state the object was in when it last went back to
    // the pool.
    if (auto* view = m_view.Get(); view && view->m_btnOk) view->m_btnOk->SetInteractableButton(true);
    BaseWindow::Show(std::move(completed), ani);
}

void IslandDevelopeWindow::Close(Action completed, bool ani) {
    engine::Ref<IslandDevelopeWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* pool = AssetPool::Instance()) pool->Return(&me->gameObject());
                // Besides giving the text, TitlePercent selects the stored island again, so the
                // selection is brought up to date as the window closes.
                if (auto* view = me->m_view.Get()) SetText(view->m_subTitle, me->TitlePercent());
                // The handler is moved out and cleared before it is called, so it runs once, and a
                // new OnClosed set from inside it is not wiped afterwards.
                auto closed = std::move(me->OnClosed);
                me->OnClosed = nullptr;
                if (closed) closed();
                me->m_cost.reset();
            }
            if (completed) completed();
        },
        ani);
}

void IslandDevelopeWindow::UpdateView() {
    auto* view = m_view.Get();
    const auto& island = PlayerSelect::Instance().Island.Value();
    auto* empireStore = Player::PlayerEmpire::Instance();
    const auto& empire = empireStore ? empireStore->GetInfo() : nullptr;
    if (!view || !island || !empire || !m_cost) return;
    const DevelopeCost& cost = *m_cost;
    // These costs have a single label each, so MakeCost1 turns own and need into one number and
    // its colour.
    auto cost1 = [](const engine::Ref<engine::Text>& text, std::int64_t own, std::int64_t need) {
        const auto [color, value] = HelperColor::MakeCost1(own, need);
        SetText(text, Number(value), color);
    };
    cost1(view->m_aPoint, empire->a_point, cost.a_point);
    cost1(view->m_gold, empire->gold, cost.gold);
    cost1(view->m_mineral, empire->mineral, cost.mineral);
    const std::int64_t owns[] = {empire->element1, empire->element2, empire->element3};
    const int needs[] = {cost.element1, cost.element2, cost.element3};
    for (size_t i = 0; i < 3; ++i) {
        auto* item = view->m_elements[i].Get();
        if (!item) continue;
        // Elements have separate labels for own and need, so MakeCost2 gives back both numbers;
        // its colour goes on the needed amount alone.
        const auto [color, own, need] = HelperColor::MakeCost2(owns[i], needs[i]);
        SetText(item->ownNumber, Number(own));
        SetText(item->needNumber, Number(need), color);
    }
    SetText(view->m_subTitle, TitlePercent());
}

std::string IslandDevelopeWindow::TitlePercent() {
    auto& select = PlayerSelect::Instance();
    const auto& selected = select.Island.Value();
    auto stored = selected ? PlayerIsland::Instance().GetInfoOrNull(selected->uid) : nullptr;
    if (!stored) return " ";
    // Selects the store's record before cur_size is read, so the selection and the text agree even
    // if the selection held an older object.
    select.Island.SetValue(stored);
    return GetMessageByDevelopePercent(stored->cur_size);
}

std::string IslandDevelopeWindow::GetMessageByDevelopePercent(int curSize) {
    // cur_size counts finished steps while the text keys count from 1: size 0 uses
    // popup_msg_colonize_01 and size 9 uses popup_msg_colonize_10. Ten gives the finished text,
    // and a value outside 0 to 10 is shown as a bare number.
    if (curSize >= 0 && curSize <= 9) return InfoTermTable::GetValue(engine::text::Format("popup_msg_colonize_{0:D2}", curSize + 1));
    if (curSize == 10) return InfoTermTable::GetValue("toast_colonize_result");
    return engine::text::Format("{0} ", curSize);
}

void IslandDevelopeWindow::OnClick_OkButton() {
    SfxManager::Play(SfxKind::result_island_develop);
    const auto& island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    if (TutorialIsActiveId(kTutorialDevelopComplete)) Request_Tutorial_Island_Develop(island->uid);
    else Request_Island_Develop(island->uid);
}

void IslandDevelopeWindow::OnClick_CancelButton() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void IslandDevelopeWindow::Request_Island_Develop(std::int64_t islandId) { SendStep(islandId, false); }

void IslandDevelopeWindow::Request_Tutorial_Island_Develop(std::int64_t islandId) { SendStep(islandId, true); }

void IslandDevelopeWindow::SendStep(std::int64_t islandId, bool tutorial) {
    engine::Ref<IslandDevelopeWindow> self(this);
    // Both variants are held as the plain step call, so they share the handlers below and differ
    // just in the request that goes out.
    std::shared_ptr<Network::HttpAction_Island_DevelopUp> call;
    if (tutorial) call = std::make_shared<Network::HttpAction_Tutorial_Island_Develop>(engine::Ref<engine::Behaviour>(this), islandId);
    else call = std::make_shared<Network::HttpAction_Island_DevelopUp>(engine::Ref<engine::Behaviour>(this), islandId);
    // The id that was sent is captured, so the reply is applied to that island even if the
    // selection changed in the meantime.
    call->OnCompleted(
        [self, islandId](const Network::HttpResponse& response) {
            if (auto* me = self.Get()) me->OnStepSucceeded(islandId, response);
        },
        [](Network::HttpStatusCode status) { PutFailedStatus(status); });
    call->RequestAsync();
}

void IslandDevelopeWindow::OnStepSucceeded(std::int64_t islandId, const Network::HttpResponse& response) {
    // The island's new state is read from the store, not from the response. If the store has no
    // such island, this part is skipped and the window stays as it is.
    if (auto island = PlayerIsland::Instance().GetInfoOrNull(islandId)) {
        PlayerSelect::Instance().Island.SetValue(island);
        if (Player::PlayerIslandInfoDto(island).IsDevelopeDone()) {
            ToastMessageBox::Put(InfoTermTable::GetValue("toast_colonize_result"), 0);
            if (auto* world = m_islandWorldWindow.Get()) world->RefreshOne(islandId);
            if (auto* own = m_islandOwnWindow.Get()) own->ReloadOnes();
            Close({}, true);
        } else {
            // An unfinished island keeps the window open. When cur_size has gone from 3 to 4, for
            // example, the redraw moves the text from key 04 to key 05.
            UpdateView();
        }
    }
    // The pointer form of any_cast gives null when the response carries no such Extra, so the
    // level-up is skipped without an exception.
    if (const auto* extra = std::any_cast<Network::HttpAction_Island_DevelopUp::Extra>(&response.extra)) PlayEmpireLevelUp(extra->level, 0);
}

} // namespace Norvik::Island
