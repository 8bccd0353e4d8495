#pragma once
// The main missions tab: claiming one may open its follow-ups.
#include "mail/MissionOneWindow.h"

#include <cstdint>
#include <functional>

namespace Norvik::Mail {

class MissionMainWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

}   // namespace Norvik::Mail
