#pragma once
// Components that play a skeleton: `SkeletonAnimation` in the world and `SkeletonGraphic` on the UI.
// Each owns its `Skeleton` and `AnimationState`, made from shared `SkeletonData`; once a frame (Update)
// the state advances by the frame time times `timeScale` (unless `freeze`) and poses the skeleton.
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {

class SkeletonComponent : public Behaviour {
public:
    SkeletonComponent() = default;
    explicit SkeletonComponent(SkeletonDataPtr data) : m_data(std::move(data)) {}
    ~SkeletonComponent() override;

    // Sets the data and rebuilds skeleton and state.
    void SetSkeletonData(SkeletonDataPtr data);
    const SkeletonDataPtr& SkeletonDataAsset() const { return m_data; }

    // Builds skeleton and state from the data; with `overwrite` also when they exist (tracks and state
    // listeners are dropped). Applies `initialSkinName` and the starting `AnimationName` with `loop`.
    void Initialize(bool overwrite);
    bool IsValid() const { return m_skeleton != nullptr; }

    // Valid after `Initialize` with data; use `IsValid` first when the data may be missing.
    engine::Skeleton& Skeleton() { return *m_skeleton; }
    engine::AnimationState& AnimationState() { return *m_state; }

    // The animation on track 0 ("" when none). Setting it plays it with `loop` (nothing when it already
    // plays with the same loop flag); "" clears track 0.
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);

    // Advances by `delta` seconds (times `timeScale`) now and poses the skeleton; `Update(0)` applies
    // what was just set.
    void Update(float delta);

    // World position of a bone; false (and zero) without such a bone.
    bool TryGetBoneWorldPosition(std::string_view bone, Vector3& out) const;

    float timeScale = 1;
    bool freeze = false;
    bool loop = false;
    bool unscaledTime = false;
    std::string initialSkinName;

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonDataPtr m_data;
    std::unique_ptr<engine::Skeleton> m_skeleton;
    std::unique_ptr<engine::AnimationState> m_state;
    std::string m_startingAnimation;
};

class SkeletonAnimation final : public SkeletonComponent {
public:
    using SkeletonComponent::SkeletonComponent;
};

// The UI variant; `color` is the graphic's tint on top of the skeleton's.
class SkeletonGraphic final : public SkeletonComponent {
public:
    using SkeletonComponent::SkeletonComponent;
    Color color = Color::White();
    bool raycastTarget = false;
};

} // namespace engine
