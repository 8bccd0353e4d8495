/*
 * Builds and drives the point bar: a segmented gauge, a row of reward boxes and one popup the
 * boxes share. Build lays it out with boxes and popup hidden; SetSlidePoint has to fix the step
 * before SetTotalPoint, which uses it to decide which segment fills show. SetupOnes gives the
 * boxes their missions, and each box turns its mission's state into an animation and a look. A tap
 * goes from the box to its panel, which either opens the popup or has the surrounding tab window
 * send the claim.
 */
#include "mail/MissionPointPanel.h"

#include "mail/MailWidgets.h"
#include "mail/MissionWindow.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"

#include "hero/HeroDetailInfoWindow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::SetGrey;
using Player::PlayerMissionInfoDto;

// ---- Box ----

void MissionPointRewardOne::UpdateInfo(const InfoPtr& infoOrNull) {
    // Without a mission the box keeps its last look, as nothing below runs.
    if (!infoOrNull) return;
    const PlayerMissionInfoDto dto(*infoOrNull);
    SetText(m_pointText.Get(), std::to_string(dto.RequireMissionPoint()));
    // The box picture is a placeholder: it carries the row's title.
    if (auto* b = m_button.Get()) b->SetLabel(Outside(dto.GetTitle()));
    // Running plays the "on" animation, completed loops "ready", and rewarded plays "off" and
    // greys the box. A state that is none of these leaves the look alone.
    if (dto.IsRunning())
        ApplyNone();
    else if (dto.IsCompleted())
        ApplyCompleted();
    else if (dto.IsRewarded())
        ApplyRewarded();
}

// Null stands for three cases alike: no loaded skeleton, nothing on track 0, or an empty entry
// with nothing queued behind it. Animation and IsAnimationLooping turn it into "" and false.
const engine::TrackEntry* MissionPointRewardOne::ShownEntry() const {
    auto* skeleton = m_skeletonAnimation.Get();
    if (!skeleton || !skeleton->IsValid()) return nullptr;
    const auto* entry = skeleton->AnimationState().GetCurrent(0);
    if (entry && entry->IsEmptyAnimation() && entry->Next()) entry = entry->Next();
    return entry && !entry->IsEmptyAnimation() ? entry : nullptr;
}

std::string MissionPointRewardOne::Animation() const {
    const auto* entry = ShownEntry();
    return entry ? entry->Animation().Name : std::string();
}

bool MissionPointRewardOne::IsAnimationLooping() const {
    const auto* entry = ShownEntry();
    return entry && entry->Loop;
}

// A request made before the skeleton is loaded is dropped, not queued; the load callback set in
// Build refreshes the box to make up for it.
void MissionPointRewardOne::PlayOnce(const std::string& animation) {
    if (auto* skeleton = m_skeletonAnimation.Get(); skeleton && skeleton->IsValid()) {
        skeleton->AnimationState().ClearTracks();
        skeleton->AnimationState().SetAnimation(0, animation, false);
    }
}

// Also called with false, which undoes the grey and allows taps again when the box gets a mission
// not yet rewarded.
void MissionPointRewardOne::SetTaken(bool taken) {
    SetGrey(m_background.Get(), taken);
    SetGrey(m_pointText.Get(), taken);
    if (auto* b = m_button.Get()) b->SetInteractableButton(!taken);
}

void MissionPointRewardOne::ApplyNone() {
    PlayOnce(m_aniOn);
    SetTaken(false);
}

void MissionPointRewardOne::ApplyCompleted() {
    // Tests for the data asset rather than IsValid, unlike PlayOnce, because this path initializes
    // the skeleton itself. m_aniInit keeps that to the first time, so later updates do not
    // initialize it again.
    if (auto* skeleton = m_skeletonAnimation.Get(); skeleton && skeleton->SkeletonDataAsset()) {
        if (!m_aniInit) {
            skeleton->Initialize(true);
            m_aniInit = true;
        }
        // From the set-up pose into the waiting loop.
        auto& state = skeleton->AnimationState();
        state.ClearTracks();
        // The loop is queued behind the empty entry. ShownEntry looks past that entry, so
        // Animation reports the waiting loop at once.
        state.SetEmptyAnimation(0, 0);
        state.AddAnimation(0, m_aniReady, true, 0);
    }
    SetTaken(false);
}

void MissionPointRewardOne::ApplyRewarded() {
    PlayOnce(m_aniOff);
    SetTaken(true);
}

void MissionPointRewardOne::OnClicked_Slected() {
    // The sound plays for every tap, even one that leads nowhere. A rewarded box matches neither
    // branch below.
    SfxManager::Play(SfxKind::ui_popup_tip);
    const auto info = Info();
    auto* panel = m_panel.Get();
    if (!info || !panel) return;
    const PlayerMissionInfoDto dto(*info);
    if (dto.IsRunning())
        panel->ShowExpand(*this);
    else if (dto.IsCompleted())
        panel->GetRewarded(*this);
}

// ---- Popup ----

void MissionPointExpandOneView::Show(Player::MissionRewardKind kind, int id, int count) {
    if (auto* icon = m_icon.Get()) {
        const auto sprite = MissionRewardKindUtil::GetSprite(kind, id);
        icon->SetSprite(sprite ? &*sprite : nullptr);
    }
    SetText(m_number.Get(), HelperNumber::ToCurreny(count, false));
    if (auto* root = m_root.Get()) root->SetActive(true);
}

void MissionPointExpandOneView::Close() {
    if (auto* root = m_root.Get()) root->SetActive(false);
}

// Null closes the entries but keeps the popup's width. Otherwise the width follows the reward
// count: three rewards give 3 * 110 = 330, entries 0 to 2 show, and 3 to 5 close so that nothing
// from another box remains.
void MissionPointExpand::SetInfo(const std::shared_ptr<Player::PlayerMissionInfo>& info) {
    if (!info) {
        for (auto& entry : m_entries) entry.Close();
        return;
    }
    const auto rewards = PlayerMissionInfoDto(*info).GetRewardItemArray();
    if (auto* rect = gameObject().rectTransform()) {
        rect->sizeDelta.x = static_cast<float>(rewards.size()) * kEntryWidth;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (i < rewards.size())
            m_entries[i].Show(rewards[i].kind, rewards[i].id, rewards[i].amount);
        else
            m_entries[i].Close();
    }
}

void MissionPointExpand::Show(engine::Vector3 worldPosition) {
    // Placed before it is activated, so the popup does not first appear at the previous box.
    transform().SetPosition(worldPosition + kOffset);
    gameObject().SetActive(true);
}

void MissionPointExpand::Cloes() { gameObject().SetActive(false); }

// ---- Panel ----

namespace {

// The bar spans its tab. From the top: the points earned beside the gauge; under each gauge mark the
// points its box needs, then the box; under the boxes the room the popup of a box's rewards opens in, so
// that it stays inside the bar and off the mission list.
constexpr float kPanelWidth = 1360;
constexpr float kGaugeY = 95;
constexpr float kSegmentWidth = 190;
constexpr float kSegmentStep = 200;
// The middle of segment 0, chosen to centre the row: -(5 - 1) * 200 / 2 = -400, so the segments
// stand at -400, -200, 0, 200 and 400, with gaps of 10 between them. MarkX adds half a step, which
// puts the boxes at -300, -100, 100, 300 and 500.
constexpr float kFirstSegmentX = -(MissionPointPanel::kSegments - 1) * kSegmentStep / 2;
constexpr engine::Vector2 kBoxSize{120, 76};
constexpr float kBoxY = 7;
// The points a box needs, over the box, under the gauge.
constexpr float kBoxPointY = 58;
// The popup stands at its offset below the box's middle: as high as lets its top meet the box's foot.
constexpr float kExpandHeight = 2 * (-MissionPointExpand::kOffset.y - kBoxSize.y / 2);

// The gauge mark at the end of segment `index`, where that segment's box stands.
constexpr float MarkX(int index) { return kFirstSegmentX + kSegmentStep * (static_cast<float>(index) + 0.5f); }

}   // namespace

MissionPointPanel& MissionPointPanel::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "MissionPointPanel", parent, {0, 0, kPanelWidth, kHeight});
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.3f});
    auto& panel = root.AddComponent<MissionPointPanel>();
    // Right-aligned against the first segment: the number reads as the gauge's own.
    const float firstSegmentLeft = kFirstSegmentX - kSegmentWidth / 2;
    // The left end of the gauge is -400 - 95 = -495. The label's middle is at -575 and its width
    // 140, so its right edge falls at -505, 10 short of the gauge.
    panel.m_pointText = &MakeLabel(scene, "Point", &root, {firstSegmentLeft - 80, kGaugeY, 140, 50}, TextRole::Number);
    panel.m_pointText->SetAlignment(engine::TextAnchorKind::MiddleRight);
    for (int i = 0; i < kSegments; ++i) {
        panel.m_segments[static_cast<std::size_t>(i)] =
            &MakeSlider(scene, ("Segment" + std::to_string(i)).c_str(), &root,
                        {kFirstSegmentX + kSegmentStep * static_cast<float>(i), kGaugeY, kSegmentWidth, 24});
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto& boxGo = MakeRect(scene, ("Box" + std::to_string(i)).c_str(), &root, {MarkX(i), kBoxY, kBoxSize.x, kBoxSize.y});
        auto& box = boxGo.AddComponent<MissionPointRewardOne>();
        box.m_background = &boxGo.AddComponent<engine::Image>();
        box.m_button = &MakeButton(scene, "Button", &boxGo, {0, 0, kBoxSize.x - 10, kBoxSize.y - 8});
        box.m_pointText = &MakeLabel(scene, "Point", &boxGo, {0, kBoxPointY, kBoxSize.x, 28}, TextRole::Number);
        // Taps need this link: without a panel OnClicked_Slected returns after the sound.
        box.m_panel = &panel;
        auto& skeleton = MakeRect(scene, "Skeleton", &boxGo, {0, 0, kBoxSize.x - 10, kBoxSize.y - 8}).AddComponent<engine::SkeletonGraphic>();
        box.m_skeletonAnimation = &skeleton;
        panel.m_boxes[static_cast<std::size_t>(i)] = &box;
        boxGo.SetActive(false);   // shown once a point mission is given to it
        // The load and tap callbacks look the box up through this Ref when they run, since it may
        // be gone by then.
        engine::Ref<MissionPointRewardOne> ref(&box);
        // A box drawn before its skeleton arrived is drawn again with it.
        Hero::LoadUiSkeleton(skeleton, MissionPointRewardOne::kSkeleton, [ref](bool) {
            if (auto* b = ref.Get()) b->RefreshView();
        });
        OnClick(box.m_button.Get(), box, [ref] {
            if (auto* b = ref.Get()) b->OnClicked_Slected();
        });
    }
    // It opens at its box's offset, its top just under the box.
    auto& expandGo = MakeRect(scene, "MissionPointExpand", &root,
                              {MarkX(0) + MissionPointExpand::kOffset.x, kBoxY + MissionPointExpand::kOffset.y, MissionPointExpand::kEntryWidth, kExpandHeight});
    // kExpandHeight is 2 * (80 - 38) = 84. The popup's middle lies 80 below the box's middle, so
    // its top lies 80 - 42 = 38 below it, exactly at the box's foot.
    expandGo.AddComponent<engine::Image>().SetColor(engine::look::kDarkControl);
    auto& expand = expandGo.AddComponent<MissionPointExpand>();
    // A touch on the popup puts it away.
    auto& dismiss = expandGo.AddComponent<engine::Button>();
    engine::Ref<MissionPointExpand> expandRef(&expand);
    OnClick(&dismiss, expand, [expandRef] {
        if (auto* e = expandRef.Get()) e->Cloes();
    });
    for (int i = 0; i < MissionPointExpand::kEntries; ++i) {
        auto& entry = expand.m_entries[static_cast<std::size_t>(i)];
        // The popup is as wide as its entries: they stand in a row from its left edge.
        auto& go = MakeRect(scene, ("Entry" + std::to_string(i)).c_str(), &expandGo,
                            {MissionPointExpand::kEntryWidth * (0.5f + static_cast<float>(i)), 0, 100, kExpandHeight});
        // Anchored to the left edge, entry i keeps its middle at 110 * (0.5 + i), such as 55, 165
        // and 275, whatever width SetInfo gives the popup.
        go.rectTransform()->anchorMin = go.rectTransform()->anchorMax = {0, 0.5f};
        entry.m_root = &go;
        entry.m_icon = &MakeImage(scene, "Icon", &go, {0, 12, 52, 52});
        entry.m_number = &MakeLabel(scene, "Number", &go, {0, -26, 100, 28}, TextRole::Number);
        go.SetActive(false);
    }
    expandGo.SetActive(false);
    panel.m_expand = &expand;
    return panel;
}

// A maximum of 200 gives the ranges 0 to 40, 40 to 80 and so on up to 160 to 200. Other values
// return before anything is stored, so the last accepted step stays in force.
void MissionPointPanel::SetSlidePoint(float maximum) {
    if (maximum == 100)
        m_step = 20;
    else if (maximum == 200)
        m_step = 40;
    else
        return;
    m_pointMax = maximum;
    for (int i = 0; i < kSegments; ++i) {
        auto* segment = m_segments[static_cast<std::size_t>(i)].Get();
        if (!segment) continue;
        segment->SetMinValue(static_cast<float>(i) * m_step);
        segment->SetMaxValue(static_cast<float>(i + 1) * m_step);
    }
}

// Both ends are 0 until SetSlidePoint has accepted a maximum.
std::pair<float, float> MissionPointPanel::SegmentRange(int index) const {
    return {static_cast<float>(index) * m_step, static_cast<float>(index + 1) * m_step};
}

// `index` must be 0 to 4. The answer is the fill's own active flag, so it can be true while the
// panel around it is hidden.
bool MissionPointPanel::IsSegmentFillShown(int index) const {
    const auto* segment = m_segments[static_cast<std::size_t>(index)].Get();
    const auto* fill = segment ? segment->fillRect() : nullptr;
    return fill && fill->gameObject().activeSelf();
}

// Missions and boxes pair up by position, up to the shorter of the two. Boxes past the end of the
// list are left as they were.
void MissionPointPanel::SetupOnes(
    const std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<Player::PlayerMissionInfo>>>>& pointMissions) {
    for (std::size_t i = 0; i < m_boxes.size() && i < pointMissions.size(); ++i)
        if (auto* box = m_boxes[i].Get()) {
            box->SetRxInfo(pointMissions[i]);
            box->gameObject().SetActive(true);
        }
}

// Each segment gets the whole total, not a share, and its own range decides how far it fills. With
// steps of 20 and 50 points, segments 0 and 1 are full, segment 2 (40 to 60) is half full, and the
// fills of 3 and 4 are hidden.
void MissionPointPanel::SetTotalPoint(int points) {
    SetText(m_pointText.Get(), std::to_string(points));
    for (int i = 0; i < kSegments; ++i) {
        auto* segment = m_segments[static_cast<std::size_t>(i)].Get();
        if (!segment) continue;
        segment->SetValueWithoutNotify(static_cast<float>(points));
        // The comparison is strict: at exactly 40 points segment 2, which starts at 40, keeps its
        // fill hidden.
        if (auto* fill = segment->fillRect()) fill->gameObject().SetActive(static_cast<float>(points) > SegmentRange(i).first);
    }
}

// Opens the popup at the first box, from the left, whose reward is not yet taken. Boxes without a
// mission are passed over, and if no box qualifies nothing opens.
void MissionPointPanel::Show() {
    for (auto& ref : m_boxes) {
        auto* box = ref.Get();
        const auto info = box ? box->Info() : nullptr;
        if (!info) continue;
        const PlayerMissionInfoDto dto(*info);
        if (dto.IsCompleted() || dto.IsRunning()) {
            ShowExpand(*box);
            return;
        }
    }
}

void MissionPointPanel::ShowExpand(MissionPointRewardOne& box) {
    auto* expand = m_expand.Get();
    if (!expand) return;
    // Filled and sized before it is shown, because the one popup still holds the rewards of the
    // box it last served.
    expand->SetInfo(box.Info());
    expand->Show(box.transform().position());
}

// The tab window is found among the panel's parents, as it owns the request and ignores a second
// claim while one is pending. Nothing on the box changes here.
void MissionPointPanel::GetRewarded(MissionPointRewardOne& box) {
    const auto info = box.Info();
    auto* tab = gameObject().GetComponentInParent<MissionOneWindow>();
    if (info && tab) tab->Request_GetReward(info->mission_id);
}

// Clears the boxes alone; the gauge, the point text and an open popup are not touched.
void MissionPointPanel::Clear() {
    for (auto& ref : m_boxes)
        if (auto* box = ref.Get()) box->Clear();
}

}   // namespace Norvik::Mail
