#include "core/ScreenShotter.h"

namespace Norvik {

void ScreenShotter::OnEnable() { m_capture = StartRoutine(CaptureEachFrame()); }

// Routines outlive a disabled behaviour, so the capture stops here.
void ScreenShotter::OnDisable() { StopRoutine(m_capture); }

engine::Routine ScreenShotter::CaptureEachFrame() {
    for (;;) {
        co_await engine::EndOfFrame();
        ++m_captureCount;
    }
}

} // namespace Norvik
