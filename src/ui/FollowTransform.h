#pragma once
// Copies another transform's local placement onto its own object once a frame, after the frame's updates.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Norvik {

class FollowTransform : public engine::Behaviour {
public:
    explicit FollowTransform(engine::Transform* target = nullptr) : m_target(target) {}
    void SetTarget(engine::Transform* target) { m_target = target; }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_target;
};

} // namespace Norvik
