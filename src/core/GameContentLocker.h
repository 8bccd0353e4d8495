#pragma once
// Empire-level locks of game content and the two level caps the server's settings reply replaces.
// The player level is that of the signed-in empire record (`PlayerEmpire`), or of a provider set in its
// place; 0 while no record is loaded, so every lock with a positive level reads as locked.
#include <functional>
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

    // Replaces the empire store as the source of the player level; null goes back to the store.
    static void SetPlayerLevelProvider(std::function<int()> provider);
    // Whether the player holds a campaign chapter record of that id, in place of the campaign store.
    static void SetChapterRecordProvider(std::function<bool(long long)> provider);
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
