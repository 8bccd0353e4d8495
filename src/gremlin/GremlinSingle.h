#pragma once
// The animated gremlin figure, pooled by the gremlin pool under its image id. It idles, and a touch on
// its head plays a random emotion with its voice; further touches wait until that emotion has ended.
#include "core/SinglePool.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Norvik::Gremlin {

class GremlinSingle : public BaseSingle {
public:
    enum class SituationKind : int { Idle = 1, Interactive = 2 };

    // Interactive: a random emotion once, then idle, and touchable again when the emotion ends. Any
    // other kind: idle. Each says its voice "gremlin_<id / 10>_<emotion>" ("emotion1" when idle).
    void Play(SituationKind kind);
    // A random emotion name ("" without any).
    std::string GetAni(SituationKind kind) const;
    void OnClick_Head();

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // Untouchable until a screen shows it again.
    void Stop() override;
    void Despawn() override;
    void Reposition() {}

    // The asset's parts.
    void SetSkeletonGraphic(engine::SkeletonGraphic* graphic);
    engine::SkeletonGraphic* GetSkeletonGraphic() const;
    void SetAnimations(std::string idle, std::vector<std::string> emotions);
    // The head's button (when it has one) plays the touch.
    void SetHead(engine::GameObject* head);
    engine::GameObject* Head() const { return m_head.Get(); }

protected:
    void OnDisable() override { Stop(); }

private:
    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    std::string m_aniIdle;
    std::vector<std::string> m_aniEmotionArray;
    engine::Ref<engine::GameObject> m_head;
    bool m_interactable = false;
};

} // namespace Norvik::Gremlin
