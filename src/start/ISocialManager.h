#pragma once
// What the server calls need of the games-platform achievements layer: reporting the titles the player
// holds. The layer registers itself here while it lives; without it nothing is reported.
#include "core/SubsystemLink.h"

#include <cstdint>
#include <vector>

namespace Norvik::Start {

class ISocialManager {
public:
    virtual ~ISocialManager() = default;
    // When signed in: every achievement not yet completed whose title is among `titleIds` gets 100.
    virtual void RefreshAchievements(const std::vector<std::int64_t>& titleIds) = 0;
    // When signed in and the title has an achievement code: reports `progress` unless it is completed.
    virtual void SendAchievemenProgressToPlatform(std::int64_t titleId, double progress) = 0;
};

using SocialManagerLink = SubsystemLink<ISocialManager>;

} // namespace Norvik::Start
