#pragma once
// The effect sounds the UI bases play, by clip name ("ui_btn_common", "msg_toast_error"). A minimal hook
// in front of the effect player: the game sets the player once at start-up; until then nothing plays.
#include <functional>
#include <string_view>

namespace Norvik {

class UiSfx {
public:
    using Player = std::function<void(std::string_view clip)>;

    static void SetPlayer(Player player);
    static void Play(std::string_view clip);
};

} // namespace Norvik
