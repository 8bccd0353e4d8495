#pragma once
// The main (story-line) missions: filled only by the server's "mission" lists, never seeded. A mission
// stays hidden while its predecessor is in the store and not yet rewarded. Log-out clears it.
#include "player/PlayerMission.h"

#include <vector>

namespace Norvik::Player {

class PlayerMissionMain final : public PlayerMission<PlayerMissionMain> {
public:
    // A rewarded record, or one without a table row, is not added.
    void AddInfo(const PlayerMissionInfo& info);

    // Copies status, goal and cur into the stored record (which stays); only a forced update notifies.
    // A record whose id is not stored is ignored.
    void UpdateInfo(InfoPtr info, bool forceNotify) override;
    void UpdateInfoListIfNotExistThenCreate(const std::vector<InfoPtr>& infoList, bool forceNotify);

    // Records whose predecessor is not a stored, unrewarded record; store order.
    std::vector<InfoPtr> GetVisibleInfoList() const;
    // The entries of the visible records, "C" first, then "N", then "R".
    std::vector<RxInfoPtr> GetRxInfoList() const override;

private:
    friend class SingletonPlayer<PlayerMissionMain>;
    PlayerMissionMain() = default;

    bool IsVisible(const PlayerMissionInfo& info) const;
};

// Finds a mission record by its category (2 main, 3 daily, 4 weekly, 5 commander); the lobby turns a
// mission badge into the record of its completion toast with it.
class PlayerMissionUtil {
public:
    static bool FindInfo(int missionCategory, std::int64_t missionId, std::shared_ptr<PlayerMissionInfo>& missionInfo);
};

} // namespace Norvik::Player
