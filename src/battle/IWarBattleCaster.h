#pragma once
// A hero skill cut-in as the battle drives it: `Prepare` the content of one cast, wait until
// `IsPrepared()`, `Play()`, then wait while `IsPlaying()`. The battle polls once per frame and plays one
// cast at a time. Implemented by the small and the large cut-in (`WarBattleCaster.h`,
// `WarBattleCasterLarge.h`).
namespace Norvik::War {

class IWarBattleCaster {
public:
    virtual ~IWarBattleCaster() = default;
    // Loads one cast: the rarity marker is shown when `skillRarity` holds; `skillLevel` is accepted and
    // not used.
    virtual void Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) = 0;
    // True once the content is in place.
    virtual bool IsPrepared() = 0;
    virtual void Play() = 0;
    // True from `Play` until the cut-in has ended.
    virtual bool IsPlaying() = 0;
};

// A large cut-in: it serves only the skills of its own list and holds a borrowed hero figure from the end
// of `Prepare` to the end of its play; the battle hands back a figure still held when it ends.
class IWarBattleCasterLarge : public IWarBattleCaster {
public:
    virtual bool ExitsSkillIds(int skillId) = 0;
    virtual void ReleaseHeroSingle() {}
};

} // namespace Norvik::War
