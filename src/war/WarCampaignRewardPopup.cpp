/*
 * Runs a choice among closed boxes, from building the popup to leaving for the main scene. `Build`
 * creates everything hidden and `Show` brings up the popup and starts each box bobbing. A tap
 * reaches `OnClick_SelectOne` with the box's index; that box draws its kind and count, the others
 * close, and the decide area appears. Boxes are known by their position in `m_rewardOnes`, so the
 * list must be filled before `Start` wires the buttons.
 */
#include "war/WarCampaignRewardPopup.h"

#include "war/CampaignUi.h"

#include "core/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Norvik::War {

using namespace campaignui;

namespace {

// Gives the text key for a kind. Mineral has no case of its own and shares the default with `MAX`.
const char* TermOf(WarCampaignRewardOne::eRewardKind kind) {
    switch (kind) {
    case WarCampaignRewardOne::eRewardKind::Gold: return "gold";
    case WarCampaignRewardOne::eRewardKind::Ap: return "ap";
    case WarCampaignRewardOne::eRewardKind::Diamond: return "diamonds";
    default: return "mineral";
    }
}

} // namespace

std::pair<int, int> WarCampaignRewardOne::CountRange(eRewardKind kind) {
    switch (kind) {
    case eRewardKind::Gold: return {100, 999};
    case eRewardKind::Ap: return {3, 19};
    case eRewardKind::Diamond: return {10, 29};
    default: return {100, 499};
    }
}

void WarCampaignRewardOne::Awake() {
    SetActive(m_rewardMystery, false);
    SetActive(m_rewardItemRoot, false);
}

void WarCampaignRewardOne::Show() {
    // The box is activated before its mystery is switched on, because `Awake` hides the mystery
    // and can run on that first activation. In the other order the closed box could come up empty.
    gameObject().SetActive(true);
    SetActive(m_rewardMystery, true);
    // The height the box has now becomes the top of the bob, so it must be read before `DoBob`
    // starts moving the box.
    if (auto* rect = gameObject().rectTransform()) m_baseY = rect->anchoredPosition().y;
    StopAllRoutines();
    StartRoutine(DoBob());
}

// Endlessly from 100 below its place up to it in 1 s, out-circ, restarting each loop.
engine::Routine WarCampaignRewardOne::DoBob() {
    engine::Ref<WarCampaignRewardOne> self(this);
    for (float t = 0;; t += engine::Time::deltaTime()) {
        auto* rect = gameObject().rectTransform();
        if (!rect) co_return;
        const float k = std::fmod(t, 1.0f);
        // Out-circ starts fast and settles slowly: k 0 gives 0 and puts the box 100 below its
        // place, k 0.5 gives about 0.87 and puts it about 13 below, and near k 1 it is almost home
        // before it drops again.
        const float eased = std::sqrt(1 - (k - 1) * (k - 1));
        rect->SetAnchoredPosition({rect->anchoredPosition().x, m_baseY - 100 + 100 * eased});
        co_await engine::NextFrame();
        // The box may have been destroyed during the wait, so the reference is checked before the
        // loop touches any member again.
        if (!self) co_return;
    }
}

void WarCampaignRewardOne::Close() {
    StopAllRoutines();
    gameObject().SetActive(false);
}

void WarCampaignRewardOne::Select() {
    // The button is locked first, so a second tap cannot draw another reward over the one being
    // shown.
    if (auto* button = m_clickButton.Get()) button->SetInteractable(false);
    StopAllRoutines();
    SetActive(m_rewardMystery, false);
    // The upper end is excluded, so this yields 0 to 3, the four real kinds, and never `MAX`.
    SetRewardItem(static_cast<eRewardKind>(engine::Random::Range(0, 4)));
    SetActive(m_rewardItemRoot, true);
}

void WarCampaignRewardOne::SetRewardItem(eRewardKind kind) {
    m_kind = kind;
    const auto [low, high] = CountRange(kind);
    // `Range` leaves out its upper end, hence the + 1: gold calls `Range(100, 1000)` and can reach
    // 999.
    m_count = engine::Random::Range(low, high + 1);
    SetText(m_rewardItemTitle, engine::text::Format("{0}", Term(TermOf(kind))));
    // The kind is used directly as an index into four colours, so `MAX` must not be passed in.
    if (auto* icon = m_rewardItemIcon.Get()) icon->SetColor(m_resReward[static_cast<int>(kind)]);
    SetText(m_rewardItemNumber, engine::text::Format("x{0}", m_count));
}

void WarCampaignRewardPopup::Awake() { SetActive(m_decideRoot, false); }

void WarCampaignRewardPopup::Start() {
    for (int i = 0; i < static_cast<int>(m_rewardOnes.size()); ++i)
        if (auto* one = m_rewardOnes[i].Get())
            Wire<WarCampaignRewardPopup>(one->m_clickButton, *this, [i](WarCampaignRewardPopup& me) { me.OnClick_SelectOne(i); });
    Wire<WarCampaignRewardPopup>(m_btnDone, *this, [](WarCampaignRewardPopup& me) { me.OnClick_Done(); });
    Wire<WarCampaignRewardPopup>(m_btnRetry, *this, [](WarCampaignRewardPopup& me) { me.OnClick_Retry(); });
}

void WarCampaignRewardPopup::Show() {
    gameObject().SetActive(true);
    for (auto& ref : m_rewardOnes)
        if (auto* one = ref.Get()) one->Show();
}

// Exactly one box opens and the others are deactivated, which also takes their buttons away. The
// decide area comes up last, so done cannot be pressed before a choice.
void WarCampaignRewardPopup::OnClick_SelectOne(int index) {
    for (int i = 0; i < static_cast<int>(m_rewardOnes.size()); ++i) {
        auto* one = m_rewardOnes[i].Get();
        if (!one) continue;
        if (i == index) one->Select();
        else one->Close();
    }
    SetActive(m_decideRoot, true);
}

void WarCampaignRewardPopup::OnClick_Done() {
    auto* controller = GameController::Instance();
    if (auto* scene = m_scene.Get(); controller && scene) controller->ChangeSceneAsync(*scene, SceneKind::Main);
}

WarCampaignRewardPopup& WarCampaignRewardPopup::Build(engine::Scene& scene, engine::GameObject& parent, BaseScene* owner) {
    auto& go = Panel(scene, "WarCampaignRewardPopup", parent, 0, 0, 1200, 700, {0.05f, 0.05f, 0.1f, 0.95f});
    // The popup is made inactive before its component is added, and the boxes below likewise, so
    // nothing starts until `Show`.
    go.SetActive(false);
    auto& popup = go.AddComponent<WarCampaignRewardPopup>();
    popup.m_scene = owner;
    for (int i = 0; i < 3; ++i) {
        // The box itself is fully transparent; what the player sees is the mystery panel or the
        // reward placed under it.
        auto& boxGo = Panel(scene, ("RewardOne" + std::to_string(i)).c_str(), go, -360 + i * 360, 60, 280, 300, {0, 0, 0, 0});
        boxGo.SetActive(false);
        auto& box = boxGo.AddComponent<WarCampaignRewardOne>();
        box.m_clickButton = &boxGo.AddComponent<engine::Button>();
        auto& mystery = Panel(scene, "Mystery", boxGo, 0, 0, 240, 240, {0.7f, 0.5f, 0.2f, 1});
        Label(scene, "Question", mystery, 0, 0, 200, 100).SetText("?");
        box.m_rewardMystery = &mystery;
        auto& reward = scene.CreateUIObject("RewardItem", &boxGo);
        box.m_rewardItemRoot = &reward;
        box.m_rewardItemTitle = &Label(scene, "Title", reward, 0, 100, 260, 50);
        box.m_rewardItemIcon = &Panel(scene, "Icon", reward, 0, 0, 120, 120, {1, 1, 1, 1}).AddComponent<engine::Image>();
        box.m_rewardItemNumber = &Label(scene, "Number", reward, 0, -100, 260, 50);
        // The order must follow `eRewardKind`: gold, action points, diamonds, mineral.
        box.m_resReward = {engine::Color{1, 0.85f, 0.2f, 1}, engine::Color{0.3f, 0.9f, 0.4f, 1}, engine::Color{0.4f, 0.8f, 1, 1},
                           engine::Color{0.7f, 0.7f, 0.8f, 1}};
        popup.m_rewardOnes.emplace_back(&box);
    }
    auto& decide = Panel(scene, "DecideRoot", go, 0, -260, 700, 120, {0, 0, 0, 0.5f});
    engine::Ref<engine::Text> doneLabel, retryLabel;
    popup.m_btnDone = &MakeButton(scene, "BtnDone", decide, 160, 0, 260, 80, &doneLabel);
    doneLabel->SetText(Term("button_confirm"));
    popup.m_btnRetry = &MakeButton(scene, "BtnRetry", decide, -160, 0, 260, 80, &retryLabel);
    retryLabel->SetText(Term("button_retry"));
    popup.m_decideRoot = &decide;
    return popup;
}

} // namespace Norvik::War
