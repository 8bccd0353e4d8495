/*
 * Builds a skeleton and its animation state from shared data and drives both once a frame. A
 * starting animation and skin set before the build are applied by Initialize; once the state
 * exists, a new name goes straight to track 0. Each step updates the state first and then poses
 * the skeleton, so the pose shows the new time.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::SetSkeletonData(SkeletonDataPtr data) {
    m_data = std::move(data);
    Initialize(true);
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    if (!m_data) {
        m_skeleton.reset();
        m_state.reset();
        return;
    }
    m_state.reset();  // its listeners go with it
    m_skeleton = std::make_unique<engine::Skeleton>(m_data);
    m_state = std::make_unique<engine::AnimationState>(m_data);
    // An unknown skin is logged and leaves the data's first skin in place.
    if (!initialSkinName.empty()) m_skeleton->SetSkin(initialSkinName);
    if (!m_startingAnimation.empty()) m_state->SetAnimation(0, m_startingAnimation, loop);
    // Poses at once, so bone positions can be read before the first Update.
    m_state->Apply(*m_skeleton);
}

std::string SkeletonComponent::AnimationName() const {
    if (!m_state) return m_startingAnimation;
    const TrackEntry* entry = m_state->GetCurrent(0);
    return entry && !entry->IsEmptyAnimation() ? entry->Animation().Name : std::string();
}

void SkeletonComponent::SetAnimationName(const std::string& name) {
    if (!m_state) {
        m_startingAnimation = name;
        return;
    }
    // The same name with another loop flag starts the animation again.
    if (const TrackEntry* entry = m_state->GetCurrent(0); entry && entry->Animation().Name == name && entry->Loop == loop)
        return;
    if (name.empty())
        m_state->ClearTrack(0);
    else
        m_state->SetAnimation(0, name, loop);
}

void SkeletonComponent::Update(float delta) {
    if (!m_state) return;
    m_state->Update(delta * timeScale);
    // A callback run by the state's Update may have cleared the data and with it both pointers.
    if (m_state && m_skeleton) m_state->Apply(*m_skeleton);
}

void SkeletonComponent::Awake() { Initialize(false); }

void SkeletonComponent::Update() {
    if (freeze || !m_state) return;
    const TimeState& time = World::Current()->Time();
    Update(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

bool SkeletonComponent::TryGetBoneWorldPosition(std::string_view bone, Vector3& out) const {
    out = Vector3::Zero();
    if (!m_skeleton) return false;
    const Bone* b = m_skeleton->FindBone(bone);
    if (!b) return false;
    out = b->GetWorldPosition(transform());
    return true;
}

} // namespace engine
