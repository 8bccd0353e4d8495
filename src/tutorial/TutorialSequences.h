#pragma once
// The twenty scripted sequences of the tutorial manager's list, in the list's order, with the rules that
// decide when each may be offered. The fleet captain and the campaign sequences are scripted here.
#include "tutorial/TutorialSequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik {

// The current preset slot holds a preset with upkeep and at least one fleet with ships.
bool TutorialCanBattle();

// The captain steps shared by the fleet sequences.
class TutorialSequenceFleetBase : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;

protected:
    // Opens the captain choice from the fleet's info panel and appoints the first hero, each step
    // followed by half a second.
    engine::Routine DoAssignCaptain();

private:
    engine::Routine DoSelectHeroAtInfoPanel();
    engine::Routine DoHeroAssignToFleet();
};

// Tutorial 1000: give a fleet its captain. The first sequence of the list, played right after the
// welcome; it ends with the overlay on, so the lobby goes on with the next sequence.
class TutorialSequenceFleetHero : public TutorialSequenceFleetBase {
public:
    explicit TutorialSequenceFleetHero(TutorialManager& manager) : TutorialSequenceFleetBase(manager, {1000}) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;

private:
    engine::Routine DoSelectFleet();
};

// The steps shared by the war sequences: choosing a sector in the war lobby, starting the fight from the
// ready room and waiting while the battle plays. Every fight is real: the screens' own handlers send it.
class TutorialSequenceWarBase : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;
    static bool CanBattle() { return TutorialCanBattle(); }

protected:
    // `selectKind`: the war lobby's sector, 0 campaign, 1 race war, 2 bounty, 3 raid.
    engine::Routine DoWarSelect(int selectKind);
    engine::Routine DoWarRoom(std::vector<std::int64_t> tipIds);
    engine::Routine DoWarBattle();
    // The campaign part: the first chapter, a round, the target window's battle button.
    engine::Routine DoWarCampaign(bool withTips, int roundIndex);
};

// Tutorials 1011 and 1061: the first and the second campaign battle.
class TutorialSequenceWarCampaign : public TutorialSequenceWarBase {
public:
    TutorialSequenceWarCampaign(TutorialManager& manager, bool second)
        : TutorialSequenceWarBase(manager, {second ? 1061 : 1011}), m_second(second) {}
    bool IsPlayable() const override { return TutorialSequence::IsPlayable() && CanBattle(); }
    engine::Routine DoProgress() override;

private:
    bool m_second = false;
};

class TutorialSequenceWarCampaign1 : public TutorialSequenceWarCampaign {
public:
    explicit TutorialSequenceWarCampaign1(TutorialManager& manager) : TutorialSequenceWarCampaign(manager, false) {}
};

class TutorialSequenceWarCampaign2 : public TutorialSequenceWarCampaign {
public:
    explicit TutorialSequenceWarCampaign2(TutorialManager& manager) : TutorialSequenceWarCampaign(manager, true) {}
};

// The manager's list, in its fixed order.
std::vector<std::unique_ptr<TutorialSequence>> MakeTutorialSequenceList(TutorialManager& manager);

} // namespace Norvik
