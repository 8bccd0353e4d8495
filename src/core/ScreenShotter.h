#pragma once
// Grabs the finished frame while enabled. Nothing keeps the pictures yet: each capture is dropped at once,
// and `GetTex2D()` has nothing to give.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik {

class ScreenShotter : public engine::Behaviour {
public:
    void RecordFrame() { m_isRecording = true; }
    bool IsRecording() const { return m_isRecording; }
    // No texture is ever kept.
    std::optional<engine::Sprite> GetTex2D() const { return m_tex; }
    // Frames captured (and dropped) so far.
    int CaptureCount() const { return m_captureCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CaptureEachFrame();

    engine::RoutineHandle m_capture;
    std::optional<engine::Sprite> m_tex;
    bool m_isRecording = false;
    int m_captureCount = 0;
};

} // namespace Norvik
