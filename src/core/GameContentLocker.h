#pragma once
// Level caps of the empire and of heroes; the content-limit reply replaces the defaults.
namespace Norvik {

class GameContentLocker {
public:
    static inline int PLAYER_LEVEL = 40;
    static inline int HERO_LEVEL = 40;
};

} // namespace Norvik
