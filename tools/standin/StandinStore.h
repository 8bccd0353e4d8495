#pragma once
// What the stand-in server keeps of the accounts and empires the client creates: one SQLite database in
// its data folder (write-ahead log, owner-only). Each change is one transaction and is reported saved only
// after it committed; a failed write is rolled back, so what the store answers afterwards is what the
// file holds. An `accounts.json` of older builds is imported once and kept aside. Every operation locks;
// the server's thread and tests may call it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
    // Older builds kept a salted SHA-256 (hex) with its salt; the slow hash carries its own salt and
    // cost ("$argon2id$..."), and the salt is then empty.
    std::string passwordSalt;
    std::string passwordHash;
    std::vector<std::pair<int32_t, std::string>> sns;   // linked sign-in (kind, id)
    std::vector<StandinEmpire> empires;
};

// The cost of the password hash (Argon2id). The defaults are libsodium's interactive limits; tests pass
// the minimum so that their sign-ins stay fast.
struct StandinPasswordCost {
    unsigned long long opsLimit;
    size_t memLimit;
    static StandinPasswordCost Interactive();
    static StandinPasswordCost Minimum();
};

// A password's slow hash ("$argon2id$...", salt and cost included), made by `StandinStore::HashPassword`;
// empty when hashing failed.
struct StandinPasswordHash {
    std::string text;
};

enum class StoreResult : int {
    Saved = 0,
    Refused = 1,   // the change breaks a rule (taken name or address, unknown account); nothing written
    Failed = 2,    // the write did not commit (full disk, read-only folder); nothing written
};

// A whisper kept for a receiver who was offline: its sender and the line as the chat relay gives it.
struct StandinKeptWhisper {
    int64_t id = 0;
    std::string sender;
    std::string line;
};

class StandinStore {
public:
    // Opens `<dataFolder>/standin.db`, making it and its tables on the first start. A file that is not a
    // database is kept aside under a name of its own and a new one is made.
    StandinStore(std::filesystem::path dataFolder, StandinPasswordCost cost);
    ~StandinStore();
    StandinStore(const StandinStore&) = delete;
    StandinStore& operator=(const StandinStore&) = delete;

    // False when the database could not be opened: every change then fails and every search finds nothing.
    bool IsOpen() const;

    // A new device account with fresh tokens; none when it was not saved.
    std::optional<StandinAccount> Register();
    // An empty uuid, token or address names no account: answered at once, without waiting for a change
    // under way on another thread.
    std::optional<StandinAccount> FindByUuid(std::string_view uuid) const;
    std::optional<StandinAccount> FindByAccessToken(std::string_view token) const;
    std::optional<StandinAccount> FindByRefreshToken(std::string_view token) const;
    std::optional<StandinAccount> FindByEmail(std::string_view email) const;
    std::optional<StandinAccount> FindBySns(int32_t kind, std::string_view id) const;
    // New access and refresh tokens and session for the account, and with `newHash` its password hash
    // replaced (one made again at the current cost); the updated record, or none when unknown or not
    // saved.
    std::optional<StandinAccount> IssueTokens(int64_t userIdx, const std::optional<StandinPasswordHash>& newHash = std::nullopt);
    std::optional<StandinAccount> RenewRefreshToken(int64_t userIdx);
    // Refused when the address already belongs to another account. Failed when `hash` is empty.
    StoreResult SetEmail(int64_t userIdx, std::string_view email, const StandinPasswordHash& hash);
    StoreResult SetEmail(int64_t userIdx, std::string_view email, std::string_view password) {
        return SetEmail(userIdx, email, HashPassword(password));
    }
    // The address and password hash on `userIdx`, or on a new account when none, and fresh tokens: one
    // change.
    StoreResult RegisterEmail(std::optional<int64_t> userIdx, std::string_view email, const StandinPasswordHash& hash, StandinAccount& out);

    // The slow part of a sign-in: the two calls below touch no database and no state but the cost, so
    // the server runs them on its workers while its own thread answers other requests.
    StandinPasswordHash HashPassword(std::string_view password) const;
    enum class PasswordCheck : int { Wrong = 0, Right = 1, RightNeedsRehash = 2 };
    // `RightNeedsRehash`: an older or cheaper hash that the next sign-in replaces.
    PasswordCheck CheckPassword(const StandinAccount& account, std::string_view password) const;
    // Refused when that sign-in id is linked to another account.
    StoreResult LinkSns(int64_t userIdx, int32_t kind, std::string_view id);
    StoreResult UnlinkSns(int64_t userIdx, int32_t kind);
    // Refused when the name is taken (by any account) or the account is unknown. One empire per channel:
    // a second creation on the same channel replaces the first.
    StoreResult CreateEmpire(int64_t userIdx, std::string_view name, int32_t side, int32_t channel, int64_t& idx);
    // A JSON text the game calls keep for an empire under a name (its fleets, say); none when nothing is
    // stored. Saving replaces the earlier text in one write. An empire replaced on its channel loses them.
    std::optional<std::string> EmpireDocument(int64_t empireIdx, std::string_view name) const;
    StoreResult SaveEmpireDocument(int64_t empireIdx, std::string_view name, std::string_view text);

    // One game call's document saves. While it lives, the saves of the empire documents on its thread are
    // kept in it (and the reads on that thread see them); `Commit` writes them all in one transaction, so
    // a call that changes several documents (the items and the mailbox of a claim) keeps all or none.
    // Without a commit nothing is written. One opened inside another joins it: its commit hands its saves
    // to the outer one, which writes them. Other threads write as before.
    class CallWrites {
    public:
        explicit CallWrites(StandinStore& store);
        ~CallWrites();
        CallWrites(const CallWrites&) = delete;
        CallWrites& operator=(const CallWrites&) = delete;
        // Saved (also when nothing was kept) or Failed, and then nothing of it is written.
        StoreResult Commit();
        // The empires whose documents the call saved.
        std::vector<int64_t> Empires() const;

    private:
        friend class StandinStore;
        StandinStore& m_store;
        CallWrites* m_outer;
        std::map<std::pair<int64_t, std::string>, std::string> m_texts;
    };
    size_t AccountCount() const;
    // Keeps a whisper for `receiver`, whose oldest kept whispers then go until at most `maxCount` of at
    // most `maxBytes` (of lines) are left: one change.
    StoreResult KeepWhisper(std::string_view receiver, std::string_view sender, std::string_view line, size_t maxCount, size_t maxBytes);
    // The whispers kept for `receiver`, oldest first.
    std::vector<StandinKeptWhisper> KeptWhispers(std::string_view receiver) const;
    // Forgets the whispers kept for `receiver` up to `lastId`.
    StoreResult ForgetWhispers(std::string_view receiver, int64_t lastId);
    // Whether some account has an empire of exactly this name.
    bool EmpireNameExists(std::string_view name) const;
    // Every empire of a channel, oldest first.
    std::vector<StandinEmpire> EmpiresOnChannel(int32_t channel) const;

    const std::filesystem::path& FilePath() const { return m_file; }

    struct Db;

private:
    bool ImportOldFile(const std::filesystem::path& folder, std::optional<size_t>& imported);
    void SetAsideImportedFile(const std::filesystem::path& folder, size_t count);
    std::optional<StandinAccount> FindLocked(const char* column, std::string_view value) const;
    // The call's kept saves of this store on the calling thread, or null.
    CallWrites* OpenCall() const;

    mutable std::mutex m_mutex;
    std::filesystem::path m_file;
    StandinPasswordCost m_cost;
    std::unique_ptr<Db> m_db;
};

// 32 random bytes as hex.
std::string RandomToken();

// The current UTC time as the server writes dates: "2026-12-20T08:00:00Z".
std::string NowText();

} // namespace standin
