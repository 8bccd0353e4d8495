#pragma once
// A hero skill cut-in: the overlay shown while a hero casts. The small one serves every skill of its side;
// a large one serves the skills of its list. The battle prepares it, waits until it is prepared, plays it
// and waits while it plays, polling once a frame.
namespace Norvik::War {

class IWarBattleCaster {
public:
    virtual ~IWarBattleCaster() = default;
    // `skillRarity` shows the rarity marker; `skillLevel` is accepted and not used.
    virtual void Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) = 0;
    virtual bool IsPrepared() = 0;
    virtual void Play() = 0;
    virtual bool IsPlaying() = 0;
};

// A large cut-in, which serves only the skills of its own list.
class IWarBattleCasterLarge : public IWarBattleCaster {
public:
    virtual bool ExitsSkillIds(int skillId) = 0;
};

} // namespace Norvik::War
