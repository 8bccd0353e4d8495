/*
 * Keeps the player's answers to the terms documents in one static list and mirrors it as JSON in
 * the preference store. SetAgrees changes only the list in memory, so Save must follow for the
 * answers to last. The check for required terms reloads the list first and therefore judges what
 * was stored.
 */
#include "player/PlayerPolicy.h"

#include "network/HttpResponse.h"
#include "player/PlayerLog.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace Norvik::Player {

namespace {

// The member names are also the JSON keys: Load looks for "version", so renaming that member would
// make it reject what Save writes.
struct SavedPolicy {
    int32_t version = 1;
    std::vector<PlayerPolicy::Info> data;
};
BOOST_DESCRIBE_STRUCT(SavedPolicy, (), (version, data))

} // namespace

void PlayerPolicy::Load() {
    // Cleared first so that each early return below leaves an empty list, not the previous
    // answers.
    s_infos.clear();
    const std::string text = engine::Prefs::Default().GetString(KeySavedData);
    if (Network::IsBlankText(text)) return;
    auto parsed = engine::json::Parse(text);
    const auto* obj = parsed ? parsed->if_object() : nullptr;
    const auto* version = obj ? obj->if_contains("version") : nullptr;
    SavedPolicy saved;
    // The version only has to read as an integer; its value is not compared with anything.
    if (!version || !engine::json::AsInt64(*version, false)) {
        Log().Warn("player_policy_terms is damaged; no agreements are kept");
        return;
    }
    if (auto result = engine::json::MapTo(*parsed, saved); !result)
        Log().Warn("player_policy_terms: {} member(s) kept their defaults: {}", result.ErrorCount(), result.Summary());
    // Reached after mapping errors too, so the members that did map are kept.
    s_infos = std::move(saved.data);
}

bool PlayerPolicy::Save() {
    SavedPolicy saved;
    saved.data = s_infos;
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(KeySavedData, engine::json::ToJsonText(saved));
    return prefs.Save();
}

void PlayerPolicy::Clear() {
    auto& prefs = engine::Prefs::Default();
    prefs.DeleteKey(KeySavedData);
    prefs.Save();
    s_infos.clear();
}

void PlayerPolicy::SetAgrees(const std::vector<std::tuple<int32_t, std::string, bool>>& agrees) {
    s_infos.clear();
    for (const auto& [no, url, agree] : agrees) s_infos.push_back(Info{no, url, agree});
}

bool PlayerPolicy::IsAgreesWithNo(const Network::TermInfo& term) {
    // An entry stored with agree false does not count as agreement.
    return std::any_of(s_infos.begin(), s_infos.end(), [&](const Info& i) { return i.no == term.no && i.agree; });
}

bool PlayerPolicy::IsAgreesWithUrl(const Network::TermInfo& term) {
    return std::any_of(s_infos.begin(), s_infos.end(), [&](const Info& i) { return i.url == term.url && i.agree; });
}

bool PlayerPolicy::IsRequireAgreesWithUrl(const std::vector<Network::TermInfo>& terms) {
    // Replaces the list in memory, dropping answers set but not yet saved. With no terms to check,
    // the result is true.
    Load();
    for (const auto& term : terms) {
        if (term.require == 0) continue;
        // Advertising consent is never required.
        if (term.ad > 0) continue;
        const bool agreed = Network::IsBlankText(term.url) ? IsAgreesWithNo(term) : IsAgreesWithUrl(term);
        if (!agreed) return false;
    }
    return true;
}

} // namespace Norvik::Player
