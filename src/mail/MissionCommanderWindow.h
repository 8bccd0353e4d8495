#pragma once
// The commander missions tab: a rewarded mission's cell stays hidden.
#include "mail/MissionOneWindow.h"

#include <cstdint>
#include <functional>

namespace Norvik::Mail {

class MissionCommanderWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;

protected:
    void OnRewardFailed(int status) override;
    // A pooled cell arriving for a rewarded record stays hidden.
    void AddOneAysnc(const std::string& tagOfAssetPool, const RxInfoPtr& rxInfo) override;
};

}   // namespace Norvik::Mail
