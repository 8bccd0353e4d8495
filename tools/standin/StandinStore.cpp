#include "StandinStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <boost/json.hpp>

#include <algorithm>
#include <array>

namespace standin {

namespace {

const engine::Log s_log("standin");

std::string HashPassword(std::string_view salt, std::string_view password) {
    std::string text(salt);
    text += ':';
    text += password;
    return engine::crypto::Sha256Hex(engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

boost::json::object ToJson(const StandinAccount& a) {
    boost::json::object o;
    o["userIdx"] = a.userIdx;
    o["uuid"] = a.uuid;
    o["accessToken"] = a.accessToken;
    o["refreshToken"] = a.refreshToken;
    o["session"] = a.session;
    o["email"] = a.email;
    o["passwordSalt"] = a.passwordSalt;
    o["passwordHash"] = a.passwordHash;
    boost::json::array sns;
    for (const auto& [kind, id] : a.sns) sns.push_back(boost::json::object{{"type", kind}, {"id", id}});
    o["sns"] = std::move(sns);
    boost::json::array empires;
    for (const auto& e : a.empires)
        empires.push_back(boost::json::object{{"idx", e.idx}, {"channel", e.channel}, {"name", e.name}, {"side", e.side}});
    o["empires"] = std::move(empires);
    return o;
}

StandinAccount FromJson(const boost::json::value& v) {
    using namespace engine::json;
    StandinAccount a;
    a.userIdx = GetInt64(v, "userIdx");
    a.uuid = GetString(v, "uuid");
    a.accessToken = GetString(v, "accessToken");
    a.refreshToken = GetString(v, "refreshToken");
    a.session = GetString(v, "session");
    a.email = GetString(v, "email");
    a.passwordSalt = GetString(v, "passwordSalt");
    a.passwordHash = GetString(v, "passwordHash");
    if (const auto* sns = FindArray(v, "sns"))
        for (const auto& s : *sns) a.sns.emplace_back(GetInt(s, "type"), GetString(s, "id"));
    if (const auto* empires = FindArray(v, "empires"))
        for (const auto& e : *empires)
            a.empires.push_back(StandinEmpire{GetInt64(e, "idx"), GetInt(e, "channel"), GetString(e, "name"), GetInt(e, "side")});
    return a;
}

} // namespace

std::string RandomToken() {
    std::array<std::uint8_t, 32> bytes{};
    if (!engine::crypto::RandomBytes(bytes)) s_log.Error("no random source; tokens are predictable");
    return engine::crypto::ToHex(engine::crypto::ByteView(bytes.data(), bytes.size()));
}

StandinStore::StandinStore(std::filesystem::path dataFolder) : m_file(std::move(dataFolder) / "accounts.json") {
    engine::fs::EnsureFolder(m_file.parent_path());
    Load();
}

void StandinStore::Load() {
    if (!engine::fs::Exists(m_file)) return;
    auto text = engine::fs::ReadAll(m_file);
    auto parsed = text ? engine::json::Parse(*text) : boost::system::result<engine::json::Value, engine::json::ParseError>(engine::json::ParseError{"unreadable", 0});
    const auto* accounts = parsed ? engine::json::FindArray(*parsed, "accounts") : nullptr;
    if (!accounts) {
        auto aside = m_file;
        aside += ".broken";
        std::error_code ec;
        std::filesystem::rename(m_file, aside, ec);
        s_log.Error("{} is not an account file; moved aside to {}", m_file.string(), aside.string());
        return;
    }
    for (const auto& a : *accounts) m_accounts.push_back(FromJson(a));
    for (const auto& a : m_accounts) {
        m_nextUser = std::max(m_nextUser, a.userIdx + 1);
        for (const auto& e : a.empires) m_nextEmpire = std::max(m_nextEmpire, e.idx + 1);
    }
    s_log.Info("{} accounts read from {}", m_accounts.size(), m_file.string());
}

void StandinStore::SaveLocked() const {
    boost::json::array list;
    for (const auto& a : m_accounts) list.push_back(ToJson(a));
    const std::string text = engine::json::Serialize(boost::json::object{{"version", 1}, {"accounts", std::move(list)}});
    if (!engine::fs::AtomicReplace(m_file, text, engine::fs::FileMode::OwnerOnly)) s_log.Error("accounts not saved to {}", m_file.string());
}

StandinAccount* StandinStore::FindLocked(int64_t userIdx) {
    for (auto& a : m_accounts)
        if (a.userIdx == userIdx) return &a;
    return nullptr;
}

StandinAccount StandinStore::Register() {
    std::lock_guard lock(m_mutex);
    StandinAccount a;
    a.userIdx = m_nextUser++;
    a.uuid = RandomToken();
    a.accessToken = RandomToken();
    a.refreshToken = RandomToken();
    a.session = RandomToken();
    m_accounts.push_back(a);
    SaveLocked();
    return a;
}

std::optional<StandinAccount> StandinStore::FindBy(std::string StandinAccount::*field, std::string_view value) const {
    std::lock_guard lock(m_mutex);
    if (value.empty()) return std::nullopt;
    for (const auto& a : m_accounts)
        if (a.*field == value) return a;
    return std::nullopt;
}

std::optional<StandinAccount> StandinStore::FindByUuid(std::string_view uuid) const { return FindBy(&StandinAccount::uuid, uuid); }
std::optional<StandinAccount> StandinStore::FindByAccessToken(std::string_view token) const {
    return FindBy(&StandinAccount::accessToken, token);
}
std::optional<StandinAccount> StandinStore::FindByRefreshToken(std::string_view token) const {
    return FindBy(&StandinAccount::refreshToken, token);
}
std::optional<StandinAccount> StandinStore::FindByEmail(std::string_view email) const { return FindBy(&StandinAccount::email, email); }

std::optional<StandinAccount> StandinStore::FindBySns(int32_t kind, std::string_view id) const {
    std::lock_guard lock(m_mutex);
    for (const auto& a : m_accounts)
        for (const auto& [k, i] : a.sns)
            if (k == kind && i == id) return a;
    return std::nullopt;
}

std::optional<StandinAccount> StandinStore::IssueTokens(int64_t userIdx) {
    std::lock_guard lock(m_mutex);
    auto* a = FindLocked(userIdx);
    if (!a) return std::nullopt;
    a->accessToken = RandomToken();
    a->refreshToken = RandomToken();
    a->session = RandomToken();
    SaveLocked();
    return *a;
}

std::optional<StandinAccount> StandinStore::RenewRefreshToken(int64_t userIdx) {
    std::lock_guard lock(m_mutex);
    auto* a = FindLocked(userIdx);
    if (!a) return std::nullopt;
    a->refreshToken = RandomToken();
    SaveLocked();
    return *a;
}

bool StandinStore::SetEmail(int64_t userIdx, std::string_view email, std::string_view password) {
    std::lock_guard lock(m_mutex);
    for (const auto& a : m_accounts)
        if (a.email == email && a.userIdx != userIdx) return false;
    auto* a = FindLocked(userIdx);
    if (!a) return false;
    a->email = std::string(email);
    a->passwordSalt = RandomToken().substr(0, 16);
    a->passwordHash = HashPassword(a->passwordSalt, password);
    SaveLocked();
    return true;
}

bool StandinStore::CheckPassword(const StandinAccount& account, std::string_view password) const {
    return !account.passwordHash.empty() && HashPassword(account.passwordSalt, password) == account.passwordHash;
}

bool StandinStore::LinkSns(int64_t userIdx, int32_t kind, std::string_view id) {
    std::lock_guard lock(m_mutex);
    for (const auto& a : m_accounts)
        for (const auto& [k, i] : a.sns)
            if (k == kind && i == id && a.userIdx != userIdx) return false;
    auto* a = FindLocked(userIdx);
    if (!a) return false;
    std::erase_if(a->sns, [kind](const auto& s) { return s.first == kind; });
    a->sns.emplace_back(kind, std::string(id));
    SaveLocked();
    return true;
}

void StandinStore::UnlinkSns(int64_t userIdx, int32_t kind) {
    std::lock_guard lock(m_mutex);
    if (auto* a = FindLocked(userIdx)) {
        std::erase_if(a->sns, [kind](const auto& s) { return s.first == kind; });
        SaveLocked();
    }
}

std::optional<int64_t> StandinStore::CreateEmpire(int64_t userIdx, std::string_view name, int32_t side, int32_t channel) {
    std::lock_guard lock(m_mutex);
    for (const auto& a : m_accounts)
        for (const auto& e : a.empires)
            if (e.name == name) return std::nullopt;
    auto* a = FindLocked(userIdx);
    if (!a) return std::nullopt;
    StandinEmpire empire{m_nextEmpire++, channel, std::string(name), side};
    // One empire per channel: a second creation on the same channel replaces the first.
    std::erase_if(a->empires, [channel](const StandinEmpire& e) { return e.channel == channel; });
    a->empires.push_back(empire);
    SaveLocked();
    return empire.idx;
}

size_t StandinStore::AccountCount() const {
    std::lock_guard lock(m_mutex);
    return m_accounts.size();
}

} // namespace standin
