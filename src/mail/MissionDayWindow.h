#pragma once
// The daily missions tab, with its point bar.
#include "mail/MissionOneWindow.h"

#include <cstdint>
#include <functional>

namespace Norvik::Mail {

class MissionDayWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

}   // namespace Norvik::Mail
