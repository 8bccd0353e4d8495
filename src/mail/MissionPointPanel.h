#pragma once
// The mission point bar of the daily and weekly mission tabs: the points earned
// this period as a segmented gauge, a row of reward boxes (one per point
// mission) and the small popup that lists what a box holds. It lives inside its
// tab window.
#include "ui/BaseOne.h"

#include "player/PlayerMissionInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TrackEntry;
}   // namespace engine
namespace Norvik::Mail {

class MissionOneWindow;
class MissionPointPanel;

class MissionPointRewardOne : public BaseOneRxInfo<Player::PlayerMissionInfo> {
public:
    static constexpr const char* kAniOn = "on";
    static constexpr const char* kAniReady = "ready";
    static constexpr const char* kAniOff = "off";

    void UpdateInfo(const InfoPtr& infoOrNull) override;
    void ApplyNone();
    void ApplyCompleted();
    void ApplyRewarded();
    void OnClicked_Slected();
    // The box animation on track 0, or the one queued behind an empty one, and
    // whether it loops; "" before the skeleton has loaded.
    std::string Animation() const;
    bool IsAnimationLooping() const;

    engine::Ref<engine::SkeletonGraphic> m_skeletonAnimation;
    std::string m_aniOn = kAniOn, m_aniReady = kAniReady, m_aniOff = kAniOff;
    engine::Ref<UIButtonOne> m_button;
    engine::Ref<engine::Text> m_pointText;
    engine::Ref<engine::Image> m_background;
    engine::Ref<MissionPointPanel> m_panel;

    static constexpr const char* kSkeleton = "spine/fx_mission_point_box";

private:
    // The entry that shows: the current one, or the one queued behind an empty one.
    const engine::TrackEntry* ShownEntry() const;
    // Plays `animation` once on a cleared track 0, once the skeleton is loaded.
    void PlayOnce(const std::string& animation);
    // Greys the box and its points out and stops its taps once its reward is taken.
    void SetTaken(bool taken);

    bool m_aniInit = false;
};

class MissionPointExpandOneView {
public:
    void Show(Player::MissionRewardKind kind, int id, int count);
    void Close();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_number;
};

class MissionPointExpand : public engine::Behaviour {
public:
    static constexpr float kEntryWidth = 110;
    static constexpr engine::Vector3 kOffset{6, -80, 0};
    static constexpr int kEntries = 6;

    void SetInfo(const std::shared_ptr<Player::PlayerMissionInfo>& info);
    void Show(engine::Vector3 worldPosition);
    void Cloes();

    std::array<MissionPointExpandOneView, kEntries> m_entries;
};

class MissionPointPanel : public engine::Behaviour {
public:
    static constexpr int kSegments = 5;
    static constexpr int kBoxes = 5;
    // Its height in its tab, which lays its list out under it.
    static constexpr float kHeight = 250;

    static MissionPointPanel& Build(engine::Scene& scene, engine::GameObject* parent);

    // Sets up the segments for a maximum of 100 (steps of 20) or 200 (steps of
    // 40); other values change nothing.
    void SetSlidePoint(float maximum);
    void SetupOnes(const std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<Player::PlayerMissionInfo>>>>& pointMissions);
    void SetTotalPoint(int points);
    void Show();
    void ShowExpand(MissionPointRewardOne& box);
    void GetRewarded(MissionPointRewardOne& box);
    void Clear();

    float PointMax() const { return m_pointMax; }
    // A segment's range, and whether its fill shows.
    std::pair<float, float> SegmentRange(int index) const;
    bool IsSegmentFillShown(int index) const;

    std::array<engine::Ref<MissionPointRewardOne>, kBoxes> m_boxes;
    std::array<engine::Ref<engine::Slider>, kSegments> m_segments;
    engine::Ref<engine::Text> m_pointText;
    engine::Ref<MissionPointExpand> m_expand;

private:
    float m_pointMax = 0;
    float m_step = 0;
};

}   // namespace Norvik::Mail
