#pragma once
// The twenty scripted sequences of the tutorial manager's list, in the list's order, with the rules that
// decide when each may be offered. The fleet captain sequence is scripted here; sequences whose script
// is not written yet end the tutorial at once when played (see `TutorialSequenceUnscripted`).
#include "tutorial/TutorialSequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik {

// The current preset slot holds a preset with upkeep and at least one fleet with ships.
bool TutorialCanBattle();

// A sequence whose ids, minimum level and playability rule are known and whose script is not written:
// when played it logs and ends the tutorial, so the game stays usable.
class TutorialSequenceUnscripted : public TutorialSequence {
public:
    // `rule` replaces the base rule when `replacesBase`, else adds to it; none keeps the base rule.
    TutorialSequenceUnscripted(TutorialManager& manager, std::string name, std::vector<std::int64_t> ids, int minimumLevel,
                               std::function<bool(const TutorialSequence&)> rule = {}, bool replacesBase = false);
    std::vector<std::int64_t> GetIds() const override { return m_ids; }
    int GetMinimumLevel() const override { return m_minimumLevel; }
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    std::vector<std::int64_t> m_ids;
    int m_minimumLevel = 0;
    std::function<bool(const TutorialSequence&)> m_rule;
    bool m_replacesBase = false;
};

// The captain steps shared by the fleet sequences.
class TutorialSequenceFleetBase : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;

protected:
    engine::Routine DoSelectHeroAtInfoPanel();
    engine::Routine DoHeroAssignToFleet();
};

// Tutorial 1000: give a fleet its captain. The first sequence of the list, played right after the
// welcome; it ends with the overlay on, so the lobby goes on with the next sequence.
class TutorialSequenceFleetHero : public TutorialSequenceFleetBase {
public:
    using TutorialSequenceFleetBase::TutorialSequenceFleetBase;
    std::vector<std::int64_t> GetIds() const override { return m_ids; }
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;

private:
    engine::Routine DoSelectFleet();
    std::vector<std::int64_t> m_ids{1000};
};

// The manager's list, in its fixed order.
std::vector<std::unique_ptr<TutorialSequence>> MakeTutorialSequenceList(TutorialManager& manager);

} // namespace Norvik
