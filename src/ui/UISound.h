#pragma once
// How UI widgets play their effect sounds (`SfxKind` numbers of the sound players, e.g. 6 for the switch
// toggle). The sound player sets the sink once it is up; until then, and in tests that set none, widgets
// play nothing.
#include <functional>

namespace Norvik {

class UISound {
public:
    static constexpr int ui_btn_toggle = 6;

    using Sink = std::function<void(int sfxKind)>;
    static void SetSink(Sink sink) { Current() = std::move(sink); }
    static void PlaySfx(int sfxKind) {
        if (auto& sink = Current()) sink(sfxKind);
    }

private:
    static Sink& Current();
};

} // namespace Norvik
