#pragma once
// How UI widgets play their effect sounds (`SfxKind` numbers of the sound players, e.g. 6 for the switch
// toggle). They go to the effect sound player once it is up; tests may set a sink that takes them instead.
#include <functional>

namespace Norvik {

class UISound {
public:
    static constexpr int ui_btn_toggle = 6;

    using Sink = std::function<void(int sfxKind)>;
    static void SetSink(Sink sink) { Current() = std::move(sink); }
    static void PlaySfx(int sfxKind);

private:
    static Sink& Current();
};

} // namespace Norvik
