#pragma once
// What the stand-in server keeps of the accounts and empires the client creates: one JSON file in its
// data folder, rewritten atomically (owner-only) after every change, so a restart keeps them. Every
// operation locks; the server's thread and tests may call it.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StandinEmpire {
    int64_t idx = 0;
    int32_t channel = 0;   // 1-based channel number
    std::string name;
    int32_t side = 0;      // 1 Arvon, 2 Tessal
};

struct StandinAccount {
    int64_t userIdx = 0;
    std::string uuid;
    std::string accessToken;
    std::string refreshToken;
    std::string session;
    std::string email;
    std::string passwordSalt;
    std::string passwordHash;   // SHA-256 of salt and password, hex
    std::vector<std::pair<int32_t, std::string>> sns;   // linked sign-in (kind, id)
    std::vector<StandinEmpire> empires;
};

class StandinStore {
public:
    // Reads `<dataFolder>/accounts.json` when it exists; a broken file is kept aside and logged.
    explicit StandinStore(std::filesystem::path dataFolder);

    // A new device account with fresh tokens.
    StandinAccount Register();
    std::optional<StandinAccount> FindByUuid(std::string_view uuid) const;
    std::optional<StandinAccount> FindByAccessToken(std::string_view token) const;
    std::optional<StandinAccount> FindByRefreshToken(std::string_view token) const;
    std::optional<StandinAccount> FindByEmail(std::string_view email) const;
    std::optional<StandinAccount> FindBySns(int32_t kind, std::string_view id) const;
    // New access and refresh tokens and session for the account; the updated record.
    std::optional<StandinAccount> IssueTokens(int64_t userIdx);
    std::optional<StandinAccount> RenewRefreshToken(int64_t userIdx);
    // False when the address already belongs to another account.
    bool SetEmail(int64_t userIdx, std::string_view email, std::string_view password);
    bool CheckPassword(const StandinAccount& account, std::string_view password) const;
    // False when that sign-in id is linked to another account.
    bool LinkSns(int64_t userIdx, int32_t kind, std::string_view id);
    void UnlinkSns(int64_t userIdx, int32_t kind);
    // The new empire's id, or none when the name is taken (by any account) or the account is unknown.
    std::optional<int64_t> CreateEmpire(int64_t userIdx, std::string_view name, int32_t side, int32_t channel);
    size_t AccountCount() const;

    const std::filesystem::path& FilePath() const { return m_file; }

private:
    StandinAccount* FindLocked(int64_t userIdx);
    std::optional<StandinAccount> FindBy(std::string StandinAccount::*field, std::string_view value) const;
    void Load();
    void SaveLocked() const;

    mutable std::mutex m_mutex;
    std::filesystem::path m_file;
    std::vector<StandinAccount> m_accounts;
    int64_t m_nextUser = 1;
    int64_t m_nextEmpire = 1001;
};

// 32 random bytes as hex.
std::string RandomToken();

} // namespace standin
