#pragma once
// A skeletal effect on the UI: plays one animation, once (the object hides itself at the end) or looping,
// and reports one named animation event to its owner.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Norvik {

class UIFxSpineGraphic : public engine::Behaviour {
public:
    struct Settings {
        std::string spAniIdle;
        std::string spEvtCheck;  // blank: no event is reported
        bool loop = false;
    };
    UIFxSpineGraphic(engine::SkeletonGraphic* skeletonGraphic, Settings settings)
        : m_skeletonGraphic(skeletonGraphic), m_spAniIdle(std::move(settings.spAniIdle)),
          m_spEvtCheck(std::move(settings.spEvtCheck)), m_loop(settings.loop) {}

    // Shows the object and plays from the start; a one-shot hides the object when it completes.
    void Play();
    // As `Play`, but the object stays shown after a one-shot.
    void MaintainPlay();
    void Stop();
    // Cleared again when the object is disabled.
    void SetEvent(std::function<void()> onEvent) { m_onEvent = std::move(onEvent); }

protected:
    void OnDisable() override { m_onEvent = nullptr; }

private:
    void PlayFromStart(bool hideAtEnd);

    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    std::string m_spAniIdle;
    std::string m_spEvtCheck;
    bool m_loop = false;
    std::function<void()> m_onEvent;
};

} // namespace Norvik
