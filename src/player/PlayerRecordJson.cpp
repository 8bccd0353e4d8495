#include "player/PlayerRecordJson.h"

namespace Norvik::Player::recorddetail {

const engine::Log& Log() {
    static const engine::Log log("player");
    return log;
}

} // namespace Norvik::Player::recorddetail
