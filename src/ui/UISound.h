#pragma once
// How UI widgets play their effect sounds (`SfxKind` numbers of the sound players, e.g. 6 for the switch
// toggle): through the effect sound player, once it is up.

namespace Norvik {

class UISound {
public:
    static constexpr int ui_btn_toggle = 6;

    static void PlaySfx(int sfxKind);
};

} // namespace Norvik
