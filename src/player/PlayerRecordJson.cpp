/*
 * Holds the logging behind the record templates, so the header that defines them need not include
 * the logger.
 */
#include "player/PlayerRecordJson.h"

#include "player/PlayerLog.h"

#include "engine/core/Log.h"

namespace Norvik::Player::recorddetail {

void LogNotObject(std::string_view what) { Log().Warn("{} record is not an object", what); }

void LogMapErrors(std::string_view what, const engine::json::MapResult& result) {
    Log().Warn("{} record: {}", what, result.Summary());
}

} // namespace Norvik::Player::recorddetail
