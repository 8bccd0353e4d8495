#pragma once
// The effect sounds the UI bases play, by `SfxKind` number of the sound players. A minimal hook in front
// of the effect player: it sets the player once it is up; until then (and in tests that set none)
// nothing plays.
#include <functional>

namespace Norvik {

class UiSfx {
public:
    static constexpr int ui_btn_common = 0;
    static constexpr int ui_btn_back = 2;
    static constexpr int ui_popup_reward = 22;
    static constexpr int msg_toast_common = 25;
    static constexpr int msg_toast_error = 27;

    using Player = std::function<void(int sfxKind)>;

    static void SetPlayer(Player player);
    static void Play(int sfxKind);
};

} // namespace Norvik
