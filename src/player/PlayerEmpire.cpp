/*
 * Holds the current empire record as an observable value and converts records from and to JSON.
 * MakeInfo only builds a record; observers learn of it once it is passed to UpdateInfo. The key
 * prefix is computed from the current name on each call.
 */
#include "player/PlayerEmpire.h"

#include "player/PlayerLog.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <cctype>

namespace Norvik::Player {

void PlayerEmpire::Init() { m_rxInfo.SetValueAndForceNotify(std::make_shared<Info>()); }

void PlayerEmpire::UpdateInfo(InfoPtr info, bool force) {
    if (!info) return;
    if (force) m_rxInfo.SetValueAndForceNotify(std::move(info));
    else m_rxInfo.SetValue(std::move(info));
}

PlayerEmpire::InfoPtr PlayerEmpire::MakeInfo(const engine::json::Value& jv) const {
    if (!jv.is_object()) {
        Log().Warn("empire record is not an object");
        return nullptr;
    }
    auto info = std::make_shared<Info>();
    auto result = jsonWriter.Populate(jv, *info);
    // A mapping error is only logged, and the record is still returned with what could be filled.
    if (!result) Log().Warn("empire record: {}", result.Summary());
    return info;
}

std::string PlayerEmpire::ToJsonText(const Info& info) const { return jsonWriter.Serialize(info); }

bool PlayerEmpire::IsEmpty() const {
    const auto& info = m_rxInfo.Value();
    if (!info) return true;
    // True for an empty name too, so the fresh record from Init counts as empty, as does a name of
    // blanks.
    return std::all_of(info->name.begin(), info->name.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string PlayerEmpire::GetKeyPrefix() const {
    if (IsEmpty()) return "none";
    // IsEmpty has already ruled out a null record. The name "abc" gives "YWJj".
    return engine::crypto::Base64Encode(m_rxInfo.Value()->name);
}

std::string PlayerEmpire::CurrentKeyPrefix() {
    auto* empire = Instance();
    return empire ? empire->GetKeyPrefix() : std::string("none");
}

PlayerEmpire::InfoPtr PlayerEmpire::CurrentInfo() {
    auto* empire = Instance();
    return empire ? empire->GetInfo() : nullptr;
}

} // namespace Norvik::Player
