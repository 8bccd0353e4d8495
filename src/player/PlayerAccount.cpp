/*
 * Keeps the device's account records, one per region, together with the session's tokens, cookie
 * and empire, and tells which sign-in methods are linked. Load fetches the stored text and
 * LoadText accepts the versioned form or two older ones, which it rewrites through Save. Save
 * writes the record list only; session values stay in memory. The active record is meant to be an
 * entry of the list, so after loading a list SetInfoActiveByRegionUID has to choose it again.
 */
#include "player/PlayerAccount.h"

#include "core/LanguageUtil.h"
#include "network/TermText.h"
#include "player/PlayerLog.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/HttpHeaders.h"
#include "engine/prefs/ProtectedPrefs.h"

#include <algorithm>
#include <cctype>

namespace Norvik::Player {

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters because isspace is undefined for negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The result is a view into the caller's text and must not outlive it; text of nothing but spaces
// gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Reads a list of records; false when it is no array of record objects.
bool MapRecords(const engine::json::Value& jv, std::vector<PlayerAccount::Info>& out) {
    // The shape is checked before anything is mapped: a list holding a number is refused, while an
    // empty array passes and gives no records. `out` is untouched when false is returned.
    if (!jv.is_array()) return false;
    for (const auto& e : jv.as_array())
        if (!e.is_object()) return false;
    std::vector<PlayerAccount::Info> list;
    // A mistyped member keeps its default; dropping the whole list would lose the device's account.
    auto result = engine::json::MapTo(jv, list);
    if (!result) Log().Warn("account records: {} member(s) kept their defaults: {}", result.ErrorCount(), result.Summary());
    out = std::move(list);
    return true;
}

} // namespace

PlayerAccount::Info PlayerAccount::Info::Create(std::string lang, std::string uuid, int32_t regionUID, int32_t channelIdx) {
    Info info;
    info.lang = std::move(lang);
    info.uuid = std::move(uuid);
    info.regionUID = regionUID;
    info.channelIdx = channelIdx;
    return info;
}

PlayerAccount::PlayerAccount() {
    // List and active pointer share one object from the start, so the active record is never null
    // after construction; Clear relies on that.
    m_infoActive = std::make_shared<Info>(Info::Create(StrSystemLang(), {}, 0, 0));
    m_infoList.push_back(m_infoActive);
}

// The region is the key. For a known region only the uuid is replaced, even by an empty one, while
// language and channel stay. The returned pointer is the list's own entry, so changes made through
// it are saved with the list.
std::shared_ptr<PlayerAccount::Info> PlayerAccount::AddInfo(const Info& info) {
    for (auto& existing : m_infoList) {
        if (existing->regionUID == info.regionUID) {
            existing->uuid = info.uuid;
            return existing;
        }
    }
    m_infoList.push_back(std::make_shared<Info>(info));
    return m_infoList.back();
}

void PlayerAccount::SetInfoActiveByRegionUID(int32_t regionUID) {
    for (auto& info : m_infoList) {
        if (info->regionUID == regionUID) {
            m_infoActive = info;
            return;
        }
    }
    // Reached only when no record has this region, so AddInfo appends here and overwrites no uuid.
    // Nothing is saved yet.
    m_infoActive = AddInfo(Info::Create(StrSystemLang(), {}, regionUID, 0));
}

bool PlayerAccount::HaveUUID() const { return m_infoActive && !IsBlank(m_infoActive->uuid); }
bool PlayerAccount::HaveToken() const { return !IsBlank(AccessToken) && !IsBlank(RefreshToken); }

std::string PlayerAccount::StrSystemLang() { return LanguageUtil::ToStr(static_cast<engine::SystemLanguage>(PlayerSetting::Lang())); }

void PlayerAccount::SetSookie(const engine::net::HttpHeaders& headers) {
    // A reply may carry several Set-Cookie fields. The last one named `session` wins, and without
    // one the held cookie stays.
    for (const std::string& field : headers.GetAll("Set-Cookie")) {
        std::string_view pair(field);
        // Cuts off the attributes; with no ';' find gives npos and the whole field remains.
        // Splitting at the first '=' keeps later ones in the value: "session=ab=c; Path=/" yields
        // "ab=c".
        pair = pair.substr(0, pair.find(';'));
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        if (Trim(pair.substr(0, eq)) != "session") continue;
        Cookie = std::string(Trim(pair.substr(eq + 1)));
    }
}

void PlayerAccount::Clear() {
    // Only the active region loses its uuid, and only in memory: this method does not save.
    m_infoActive->uuid.clear();
    // A typed password still held here (its call was never built) does not outlive the session.
    std::fill(Passwd.begin(), Passwd.end(), '\0');
    // The fill has to come first, as clear() need not overwrite the old characters.
    Passwd.clear();
    Cookie.clear();
    AccessToken.clear();
    RefreshToken.clear();
    EmpireId = 0;
    EmpireName.clear();
}

// Drops the empire alone; tokens, cookie and uuid stay, so the sign-in survives.
void PlayerAccount::ClearEmpire() {
    EmpireId = 0;
    EmpireName.clear();
}

bool PlayerAccount::Save() {
    SavedDataVersion saved;
    // LoadText tells this form from the older ones by the `version` member.
    saved.version = 1;
    for (const auto& info : m_infoList) saved.data.push_back(*info);
    auto& store = engine::ProtectedPrefs::Default();
    store.SetString(KeySavedData, engine::json::ToJsonText(saved));
    const bool ok = store.Save();
    if (!ok) Log().Warn("player_account could not be saved");
    return ok;
}

void PlayerAccount::UseFreshRecord() {
    // If region 0 is already listed, this empties its uuid instead of adding a second record. The
    // save then replaces the stored text, so a damaged one is not met again at the next start.
    m_infoActive = AddInfo(Info::Create(StrSystemLang(), {}, 0, 0));
    Save();
}

bool PlayerAccount::LoadText(const std::string& text) {
    auto parsed = engine::json::Parse(text);
    if (!parsed) return false;
    const engine::json::Value& root = *parsed;

    // The word anywhere in the text selects the versioned form; from here a failed check returns
    // false without trying the older forms.
    if (text.find("version") != std::string::npos) {
        const auto* obj = root.if_object();
        if (!obj) return false;
        const auto* version = obj->if_contains("version");
        const auto* data = obj->if_contains("data");
        // The version only has to read as an integer; its value is not compared.
        if (!version || !engine::json::AsInt64(*version, false) || !data) return false;
        std::vector<Info> list;
        if (!MapRecords(*data, list)) return false;
        // Cleared only after the records have been read, so a refused text leaves the list intact.
        // The entries are new objects, and the active pointer still refers to the earlier record.
        m_infoList.clear();
        for (auto& info : list) m_infoList.push_back(std::make_shared<Info>(std::move(info)));
        return true;
    }

    // Older forms: a bare array of records, or the single {uuid, lang_code} object.
    std::vector<Info> list;
    if (MapRecords(root, list)) {
        m_infoList.clear();
        for (auto& info : list) m_infoList.push_back(std::make_shared<Info>(std::move(info)));
        // Writes the list back in the versioned form, so the next load takes the branch above.
        Save();
        return true;
    }
    if (!root.is_object()) return false;
    SavedData old;
    if (auto result = engine::json::MapTo(root, old); !result)
        Log().Warn("account record: {} member(s) kept their defaults: {}", result.ErrorCount(), result.Summary());
    // The active record is the one kept in the list, so later changes to it (the push token) are saved.
    m_infoActive = AddInfo(Info::Create(old.lang_code, old.uuid, 0, 0));
    Save();
    return true;
}

void PlayerAccount::Load() {
    auto& plain = engine::Prefs::Default();
    auto& store = engine::ProtectedPrefs::Default();
    std::string text;
    // Protected storage wins; the plain copy is looked at only when the key is missing there.
    if (store.HasKey(KeySavedData)) {
        text = store.GetString(KeySavedData);
    } else if (plain.HasKey(KeySavedData)) {
        // A copy from before protected storage: moved once; if the move fails it is still read this run.
        if (engine::MigrateToProtected(plain, store, KeySavedData) == engine::MigrateResult::Failed) {
            Log().Warn("player_account could not be moved to protected storage");
            text = plain.GetString(KeySavedData);
        } else {
            text = store.GetString(KeySavedData);
        }
    }
    // With nothing stored, the empty record from the constructor stays active.
    if (text.empty()) return;
    if (!LoadText(text)) {
        Log().Warn("player_account is damaged; starting from an empty record");
        UseFreshRecord();
    }
}

// ---- PlayerAccountRegisterDto ----

bool PlayerAccountRegisterDto::IsGuest() const {
    // A guest is a player with no linked method at all; a single link ends it.
    const auto& s = m_status;
    return !(s.email || s.google_play || s.apple_gamecenter || s.google || s.facebook || s.twitter);
}

PlayerAccountRegisterDto::StatusText PlayerAccountRegisterDto::GetRegisterStatus(bool connected) const {
    if (connected) return {Network::TermText::Term("info_connected"), "#FFFF00"};
    return {Network::TermText::Term("info_disconnected"), "#AEAEAE"};
}

PlayerAccountRegisterDto::StatusText PlayerAccountRegisterDto::GetStatus(Norvik::LoginKind loginKind) const {
    switch (loginKind) {
        case Norvik::LoginKind::Google_Play: return GetRegisterStatus(m_status.google_play);
        case Norvik::LoginKind::Apple_GameCenter: return GetRegisterStatus(m_status.apple_gamecenter);
        case Norvik::LoginKind::Google_Email: return GetRegisterStatus(m_status.google);
        case Norvik::LoginKind::Facebook: return GetRegisterStatus(m_status.facebook);
        case Norvik::LoginKind::Twitter: return GetRegisterStatus(m_status.twitter);
        case Norvik::LoginKind::EMail: return GetRegisterStatus(m_status.email);
        case Norvik::LoginKind::Guest:
            // The guest entry depends on the other links: it reads as playing while none exists
            // and as not in use once there is one.
            return {Network::TermText::Term(IsGuest() ? "info_guestplaying" : "info_notuse"), "#FF0000"};
        // A kind without a case of its own shows as disconnected.
        default: return GetRegisterStatus(false);
    }
}

} // namespace Norvik::Player
