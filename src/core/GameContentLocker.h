#pragma once
// Empire-level locks of game content and the two level caps the server's settings reply replaces.
// The player level is that of the signed-in empire record (`PlayerEmpire`); 0 while no record is
// loaded, so every lock with a positive level reads as locked. Chapter locks need the campaign store's
// record of the chapter.
#include <utility>

namespace Norvik {

enum class WarSelectKind : int {
    A = 0,        // campaign
    B = 1,        // race war
    Bounty = 2,
    Raid = 3,
};

class GameContentLocker {
public:
    static inline int PLAYER_LEVEL = 40;
    static inline int CHAPTER_LEVEL = 41;
    static inline int HERO_LEVEL = 40;

    // The signed-in empire's level; 0 before an empire record arrives.
    static int PlayerLevel();

    static std::pair<bool, int> LockLevelIsGremlin() { return {PlayerLevel() < 10, 10}; }
    static int UnlockLevelIslandDiscover() { return 20; }
    static std::pair<bool, int> IsLockedIslandDiscover() { return {PlayerLevel() < 20, 20}; }
    static std::pair<bool, int> IsLockScienceRinforce() { return {PlayerLevel() < 10, 10}; }
    static int UnlockLevel(int selectKind);
    static int UnlockLevel(WarSelectKind selectKind) { return UnlockLevel(static_cast<int>(selectKind)); }
    static bool IsLocked(int selectKind) { return PlayerLevel() < UnlockLevel(selectKind); }
    static bool IsLocked(WarSelectKind selectKind) { return IsLocked(static_cast<int>(selectKind)); }
    // False for a chapter the player has no record of; else level below the chapter's level limit.
    static bool IsLockedChapter(long long chapterId);

    // Back to the initial caps and no providers (tests).
    static void ResetForTests();
};

} // namespace Norvik
