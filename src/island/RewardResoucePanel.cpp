#include "island/RewardResoucePanel.h"

#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "island/IslandPanelWidgets.h"
#include "ui/UIButtonOne.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Island {

using namespace widgets;

engine::Routine DoPanelScaleIn(engine::GameObject* body) {
    if (!body) co_return;
    engine::Ref<engine::GameObject> ref(body);
    auto& scaler = body->GetComponent<UIScaler>() ? *body->GetComponent<UIScaler>() : body->AddComponent<UIScaler>(UIScaler::Settings{UIScaler::UIType::Pop});
    scaler.SetTarget(body->rectTransform());
    engine::CallFlag done;
    scaler.PlayForward(done.Raise(), engine::Ease::OutBack);
    co_await engine::UntilCalled(done, ref);
}

std::string RewardResoucePanelView::MakeString(int value) { return HelperNumber::ToCurreny(value, false); }

void RewardResoucePanelView::Start() {
    SetTitle(InfoTermTable::GetValue("toast_msg_pickupall"));
    SetText(m_desc, std::string());
    const char* labels[] = {"skystone1", "skystone2", "skystone3"};
    for (int i = 0; i < 3; ++i) SetText(m_elements[static_cast<size_t>(i)].label, InfoTermTable::GetValue(labels[i]));
    SetLabel(m_btnOk, InfoTermTable::GetValue("button_confirm"));
}

void RewardResoucePanelView::SetResGold(int value) { SetText(m_gold, MakeString(value)); }
void RewardResoucePanelView::SetResMineral(int value) { SetText(m_mineral, MakeString(value)); }
void RewardResoucePanelView::SetElement(int index, int value) {
    if (index >= 1 && index <= 3) SetText(m_elements[static_cast<size_t>(index - 1)].number, MakeString(value));
}
void RewardResoucePanelView::SetTitle(const std::string& text) { SetText(m_title, text); }

RewardResoucePanel& RewardResoucePanel::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "RewardResoucePanel", parent, {0, 0, 800, 800});
    root.AddComponent<engine::Image>();
    auto& view = root.AddComponent<RewardResoucePanelView>();
    view.m_title = &MakeLabel(scene, "Title", &root, {0, 330, 700, 80});
    view.m_desc = &MakeLabel(scene, "Desc", &root, {0, 250, 700, 60});
    view.m_gold = &MakeLabel(scene, "Gold", &root, {0, 150, 400, 60});
    view.m_mineral = &MakeLabel(scene, "Mineral", &root, {0, 80, 400, 60});
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Element" + std::to_string(i + 1);
        auto& row = MakeRect(scene, name.c_str(), &root, {0, 0.0f - i * 70.0f, 700, 60});
        view.m_elements[static_cast<size_t>(i)] = {&MakeLabel(scene, "Label", &row, {-150, 0, 300, 60}),
                                                   &MakeLabel(scene, "Number", &row, {150, 0, 300, 60})};
    }
    view.m_btnOk = &MakeButton(scene, "BtnOk", &root, {0, -320, 300, 90});
    return AddHiddenWindow<RewardResoucePanel>(root, view);
}

void RewardResoucePanel::Start() {
    if (auto* view = m_view.Get()) BindClick(*this, view->OkButton(), &RewardResoucePanel::Onclick_OkButton);
}

void RewardResoucePanel::Show() { gameObject().SetActive(true); }
void RewardResoucePanel::Close() { gameObject().SetActive(false); }

void RewardResoucePanel::SetInfo(const std::optional<IslandReward::Resources>& resources) {
    m_rewardResources = resources;
    UpdateView();
}

void RewardResoucePanel::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const IslandReward::Resources r = m_rewardResources.value_or(IslandReward::Resources{});
    view->SetResGold(r.gold);
    view->SetResMineral(r.mineral);
    view->SetElement(1, r.element1);
    view->SetElement(2, r.element2);
    view->SetElement(3, r.element3);
}

engine::Routine DoPanelEnter(engine::GameObject* body) {
    engine::Ref<engine::GameObject> ref(body);
    SfxManager::Play(SfxKind::ui_popup_reward);
    co_await engine::EndOfFrame();
    if (ref) {
        engine::Routine scaleIn = DoPanelScaleIn(ref.Get());
        co_await std::move(scaleIn);
    }
}

engine::Routine RewardResoucePanel::DoPlay() {
    engine::Ref<RewardResoucePanel> self(this);
    m_isPlaying = true;
    engine::Routine enter = DoPanelEnter(&gameObject());
    co_await std::move(enter);
    if (!self) co_return;
    co_await engine::NextFrame();
    auto waiting = engine::While([self] { return self.Get() && self->m_isPlaying; });
    co_await waiting;
}

} // namespace Norvik::Island
