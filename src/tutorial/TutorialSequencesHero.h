#pragma once
// The hero, recruitment and gremlin sequences: they steer the real hero, recruitment, gremlin and gremlin
// maker screens through their own handlers, so the server calls go out as in normal play.
#include "tutorial/TutorialSequence.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
}

namespace Norvik {

namespace Gremlin {
class GremlinMakerDesignOne;
class GremlinMakerScene;
} // namespace Gremlin

namespace Hero {
class HeroScene;
}

// A base for the sequences of this file: the steps in the hero and gremlin screens.
class TutorialSequenceHeroArea : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;

protected:
    // Arrow at `target`; the tap runs `button`'s click listeners, as a real tap would.
    engine::Routine DoTapButton(const engine::Camera* camera, engine::GameObject* target, engine::Button* button, bool centred);
    // Arrow at the hero list's cell `index`; the tap selects that hero.
    engine::Routine DoTapHeroCell(Hero::HeroScene* scene, const engine::Camera* camera, int index);
    // Adds `count` of `itemId` to the inventory, creating the record when there is none.
    static void GrantItem(int itemId, int count);
};

// Tutorial 1031: recruit one hero with an advanced ticket and open the card.
class TutorialSequenceRecruitHero : public TutorialSequenceHeroArea {
public:
    explicit TutorialSequenceRecruitHero(TutorialManager& manager) : TutorialSequenceHeroArea(manager, {1031}, 0) {}
    engine::Routine DoProgress() override;
};

// Tutorial 1121: upgrade a hero's ability. Ends in the lobby with the overlay on.
class TutorialSequenceHeroTraining : public TutorialSequenceHeroArea {
public:
    explicit TutorialSequenceHeroTraining(TutorialManager& manager) : TutorialSequenceHeroArea(manager, {1121}, 0) {}
    engine::Routine DoProgress() override;
};

// Tutorial 1133: put a gremlin into a hero's gremlin slot.
class TutorialSequenceHeroGremlin : public TutorialSequenceHeroArea {
public:
    explicit TutorialSequenceHeroGremlin(TutorialManager& manager) : TutorialSequenceHeroArea(manager, {1133}, 10) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

// The quick hatch shared by the two hatch sequences.
class TutorialSequenceGremlinBase : public TutorialSequenceHeroArea {
public:
    using TutorialSequenceHeroArea::TutorialSequenceHeroArea;

protected:
    // Starts `ActiveId`, grants 100 credit and taps the maker's quick hatch.
    engine::Routine DoBornQuick();
    // The end both gremlin sequences share: the quick hatch, its tip and reward, then the gremlin screen's
    // back button; the overlay goes off.
    engine::Routine DoHatchAndEnd();
};

// Tutorials 1131 and 1132: start an incubation from three ingredients, then hatch it at once.
class TutorialSequenceGremlinMake : public TutorialSequenceGremlinBase {
public:
    explicit TutorialSequenceGremlinMake(TutorialManager& manager) : TutorialSequenceGremlinBase(manager, {1131, 1132}, 10) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;

private:
    engine::Routine DoGremlin();
    engine::Routine DoGremlinMake();
    engine::Routine DoEquipPart(Gremlin::GremlinMakerScene* makeScene, const engine::Camera* camera, Gremlin::GremlinMakerDesignOne* partOne);
};

// Tutorial 1132 alone: hatch the egg a stopped making sequence left incubating.
class TutorialSequenceGremlinBorn : public TutorialSequenceGremlinBase {
public:
    explicit TutorialSequenceGremlinBorn(TutorialManager& manager) : TutorialSequenceGremlinBase(manager, {1132}, 10) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

// Tutorial 1311: give a gremlin a pendant.
class TutorialSequenceGremlinPendant : public TutorialSequenceHeroArea {
public:
    explicit TutorialSequenceGremlinPendant(TutorialManager& manager) : TutorialSequenceHeroArea(manager, {1311}, 20) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

} // namespace Norvik
