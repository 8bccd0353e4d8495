/*
 * Keeps one player function for the whole process and hands it each effect number.
 */
#include "ui/UiSfx.h"

#include <utility>

namespace Norvik {

namespace {
UiSfx::Player& Current() {
    static UiSfx::Player player;
    return player;
}
} // namespace

void UiSfx::SetPlayer(Player player) { Current() = std::move(player); }

void UiSfx::Play(int sfxKind) {
    if (auto& player = Current()) player(sfxKind);
}

} // namespace Norvik
