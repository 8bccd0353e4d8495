/*
 * Keeps accounts, linked sign-ins, empires with their JSON documents and undelivered whispers in
 * one SQLite database. The constructor opens the file, makes the tables and, on a fresh database,
 * imports an older JSON file. Later calls take one mutex, then go through Db, which caches
 * prepared statements; changes that check before they write run in a Transaction that rolls back
 * unless committed. Account lookups end in FindLocked, which expects the mutex to be held already.
 * While a CallWrites is open on a thread, document saves collect in memory and reach the database
 * together at its Commit.
 */
#include "StandinStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <map>

namespace standin {

namespace {

const engine::Log s_log("standin");

constexpr const char* kDatabaseName = "standin.db";
// Read only while the database is fresh. Once accounts are in the database, a file of this name is
// left where it is and only logged.
constexpr const char* kOldFileName = "accounts.json";
// libsodium's password hash texts start with this, while the older hashes are plain hex.
// CheckPassword picks the way to verify by it.
constexpr std::string_view kSlowHashPrefix = "$argon2";

// Version 1: accounts, their linked sign-ins and empires. Lookup columns have plain indexes; the rules
// (one address per account, unique empire names) are kept by the store inside its transactions, so an
// imported file with a clash still imports whole.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
    user_idx INTEGER PRIMARY KEY AUTOINCREMENT,
    uuid TEXT NOT NULL,
    access_token TEXT NOT NULL,
    refresh_token TEXT NOT NULL,
    session TEXT NOT NULL,
    email TEXT,
    password_salt TEXT NOT NULL DEFAULT '',
    password_hash TEXT NOT NULL DEFAULT ''
);
CREATE INDEX accounts_uuid ON accounts(uuid);
CREATE INDEX accounts_access ON accounts(access_token);
CREATE INDEX accounts_refresh ON accounts(refresh_token);
CREATE INDEX accounts_email ON accounts(email);
CREATE TABLE sns (
    user_idx INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    id TEXT NOT NULL
);
CREATE INDEX sns_id ON sns(kind, id);
CREATE INDEX sns_user ON sns(user_idx);
CREATE TABLE empires (
    idx INTEGER PRIMARY KEY AUTOINCREMENT,
    user_idx INTEGER NOT NULL,
    channel INTEGER NOT NULL,
    name TEXT NOT NULL,
    side INTEGER NOT NULL
);
CREATE INDEX empires_user ON empires(user_idx);
CREATE INDEX empires_name ON empires(name);
INSERT INTO sqlite_sequence(name, seq) VALUES('empires', 1000);
PRAGMA user_version = 1;
)sql";

// The game state the stand-in keeps per empire, one JSON text per name. Made on every start when missing,
// so a database of an earlier build gains it without a version step.
constexpr const char* kDocumentSchema = R"sql(
CREATE TABLE IF NOT EXISTS empire_documents (
    idx INTEGER NOT NULL,
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (idx, name)
);
)sql";

// Whispers kept for receivers who were offline, until they are given. Made on every start when missing.
constexpr const char* kWhisperSchema = R"sql(
CREATE TABLE IF NOT EXISTS kept_whispers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    receiver TEXT NOT NULL,
    sender TEXT NOT NULL,
    line TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS kept_whispers_receiver ON kept_whispers(receiver, id);
)sql";

// Finalizes a cached statement when its map entry goes. That has to happen while the connection is
// still open, which ~Db sees to.
struct StmtFree {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFree>;

// A free name beside `path` for keeping a file aside: `<name><suffix>`, then `<name><suffix>.2`, ...;
// an earlier copy is never replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path aside = path;
    aside += suffix;
    for (int n = 2; engine::fs::Exists(aside); ++n) {
        aside = path;
        aside += suffix + "." + std::to_string(n);
    }
    return aside;
}

// Renames within the same folder instead of copying, so the content sits under one name or the
// other at any moment. A failed rename is reported through the return value, not thrown.
bool KeepAside(const std::filesystem::path& path, const std::string& suffix, std::filesystem::path& aside) {
    aside = FreeAsideName(path, suffix);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    return !ec;
}

// sodium_memcmp takes the same time wherever the texts differ, so timing does not tell how much of
// a guess matched. It reads a.size() bytes from both sides, so the lengths must be compared first.
bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The hash form of imported accounts: SHA-256 over salt, colon and password, so salt "ab" with
// password "xy" hashes "ab:xy". It must stay exactly like this, or the stored older hashes stop
// matching.
std::string OldHash(std::string_view salt, std::string_view password) {
    std::string text(salt);
    text += ':';
    text += password;
    return engine::crypto::Sha256Hex(text);
}

} // namespace

// The cost goes into each new hash and is also what CheckPassword compares stored hashes against.
// Changing it makes existing hashes come back as RightNeedsRehash at their next successful check,
// without locking anyone out.
StandinPasswordCost StandinPasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}
StandinPasswordCost StandinPasswordCost::Minimum() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

// The connection and its statements, prepared once each. Values only reach SQLite as bound parameters.
struct StandinStore::Db {
    sqlite3* handle = nullptr;
    std::map<std::string, Stmt, std::less<>> statements;

    // The statements must go first: sqlite3_close refuses a connection that still has unfinalized
    // statements, and the map as a member would otherwise be destroyed only after this body has
    // run.
    ~Db() {
        statements.clear();
        if (handle) sqlite3_close(handle);
    }

    // For SQL texts with several statements, such as the schemas, which a single prepared
    // statement cannot hold. It stops at the first statement that fails; what ran before stays
    // unless a surrounding transaction is rolled back.
    bool Exec(const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) s_log.Error("account store: {}", message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    // A statement ready to bind, reset from its last use; null (logged) when it does not prepare.
    sqlite3_stmt* Get(std::string_view sql) {
        // The SQL text itself is the key, so the same text gives the same statement object. Finish
        // and reset one use before asking for the same text again, or the second use restarts the
        // first.
        auto it = statements.find(sql);
        if (it == statements.end()) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v3(handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
                s_log.Error("account store: {}", sqlite3_errmsg(handle));
                return nullptr;
            }
            it = statements.emplace(std::string(sql), Stmt(s)).first;
        }
        sqlite3_reset(it->second.get());
        // sqlite3_reset keeps the old bindings, so they are cleared separately; otherwise a
        // parameter left unbound would carry the value of the previous call.
        sqlite3_clear_bindings(it->second.get());
        return it->second.get();
    }

    static void Bind(sqlite3_stmt* s, int i, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text. The statement stays cached with its
        // bindings after the caller's strings and temporary tokens are gone.
        sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Integers must arrive as exactly int64_t or int32_t. A size_t converts equally well to both
    // overloads and does not compile, which is why KeepWhisper casts its limits.
    static void Bind(sqlite3_stmt* s, int i, int64_t value) { sqlite3_bind_int64(s, i, value); }
    static void Bind(sqlite3_stmt* s, int i, int32_t value) { sqlite3_bind_int64(s, i, value); }
    static void Bind(sqlite3_stmt* s, int i, std::nullptr_t) { sqlite3_bind_null(s, i); }

    // Runs `sql` with `args` bound in order to its end; false (logged) on any failure.
    template <class... Args>
    bool Run(std::string_view sql, const Args&... args) {
        sqlite3_stmt* s = Get(sql);
        if (!s) return false;
        // The fold below binds from left to right, so the first argument becomes ?1, the second ?2
        // and so on, wherever those numbers stand in the SQL. With no arguments the counter goes
        // unused.
        [[maybe_unused]] int i = 0;
        (Bind(s, ++i, args), ...);
        int rc;
        // Rows are stepped over and dropped, because a statement has taken full effect only when
        // it reports SQLITE_DONE.
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {}
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) s_log.Error("account store write failed: {}", sqlite3_errmsg(handle));
        return rc == SQLITE_DONE;
    }

    // The first column of the first row as a number, or none.
    template <class... Args>
    std::optional<int64_t> Number(std::string_view sql, const Args&... args) {
        sqlite3_stmt* s = Get(sql);
        if (!s) return std::nullopt;
        [[maybe_unused]] int i = 0;
        (Bind(s, ++i, args), ...);
        std::optional<int64_t> out;
        // No row, a NULL and a statement that failed all come back as none. The callers use this
        // mostly as an existence test, so the number itself often does not matter.
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL) out = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        return out;
    }

    static std::string Text(sqlite3_stmt* s, int column) {
        // The text is fetched before its byte count, since the fetch may convert the value and
        // change its length. Using the count keeps embedded zero bytes, and a NULL column becomes
        // an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
    }

    // IMMEDIATE takes the write lock at once. What a transaction checks can then not be changed by
    // another connection before it writes, and waiting for the lock happens here instead of
    // half-way through.
    bool Begin() { return Run("BEGIN IMMEDIATE"); }
    bool Commit() {
        if (Run("COMMIT")) return true;
        Rollback();
        return false;
    }
    void Rollback() {
        // SQLite ends a transaction by itself on some errors, such as a full disk. Autocommit is
        // then on again and a ROLLBACK would only fail, so it is skipped; this also makes a second
        // Rollback harmless.
        if (!sqlite3_get_autocommit(handle)) Run("ROLLBACK");
    }
};

namespace {

// Rolls back unless committed: a change that fails half-way leaves nothing behind.
class Transaction {
public:
    // Declare it after the lock_guard: it is then destroyed first, so an early return rolls back
    // while the mutex is still held.
    explicit Transaction(StandinStore::Db& db) : m_db(db), m_open(db.Begin()) {}
    ~Transaction() {
        if (m_open) m_db.Rollback();
    }
    bool IsOpen() const { return m_open; }
    bool Commit() {
        if (!m_open) return false;
        // Cleared before the attempt because Db::Commit rolls back by itself on failure, leaving
        // the destructor nothing to do.
        m_open = false;
        return m_db.Commit();
    }

private:
    StandinStore::Db& m_db;
    bool m_open;
};

} // namespace

std::string NowText() {
    // Cutting to whole seconds keeps %S from printing a fraction. The system clock counts in UTC,
    // hence the fixed Z.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
}

// 32 random bytes as hex, so 64 characters. The same form serves for uuids, access tokens, refresh
// tokens and sessions.
std::string RandomToken() {
    std::array<std::uint8_t, 32> bytes{};
    if (!engine::crypto::RandomBytes(bytes)) s_log.Error("no random source; tokens are predictable");
    return engine::crypto::ToHex(engine::crypto::ByteView(bytes.data(), bytes.size()));
}

StandinStore::StandinStore(std::filesystem::path dataFolder, StandinPasswordCost cost)
    : m_file(dataFolder / kDatabaseName), m_cost(cost) {
    if (sodium_init() < 0) s_log.Error("libsodium did not start; passwords cannot be hashed");
    engine::fs::EnsureFolder(dataFolder);
    // Owner-only before SQLite opens it; its write-ahead files take the database's mode.
    if (const int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    // Two rounds at most: if the first finds a file that is not a database, it moves that file
    // away and the second makes a new one. Any other failure to open returns at once with m_db
    // null.
    for (int attempt = 0; attempt < 2 && !m_db; ++attempt) {
        auto db = std::make_unique<Db>();
        int rc = sqlite3_open_v2(m_file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db->handle, 2000);
            // Errors now carry detail in their upper bits, so the code further down masks them
            // before comparing with primary codes.
            sqlite3_extended_result_codes(db->handle, 1);
            rc = sqlite3_exec(db->handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) {
            // A new file has user_version 0 and the schema sets it to 1. A version that cannot be
            // read becomes -1, which is not fresh, so the table creation is not run over a
            // database in an unknown state.
            const bool fresh = db->Number("PRAGMA user_version").value_or(-1) == 0;
            // WAL with FULL sync: a committed change survives a crash of the process and of the machine.
            bool ok = db->Exec("PRAGMA synchronous=FULL");
            if (ok && fresh) {
                // The tables and the import of an older file are one transaction: a start that fails
                // half-way leaves an empty file that the next start fills again.
                ok = db->Begin() && db->Exec(kSchema);
                // Handed over before the import because ImportOldFile writes through m_db. The
                // transaction begun above is still open on it, and user_version is part of that
                // transaction, so a rollback puts it back to 0.
                m_db = std::move(db);
                std::optional<size_t> imported;
                if (ok) ok = ImportOldFile(dataFolder, imported);
                ok = ok && m_db->Commit();
                if (!ok) {
                    // Rolls back when the schema or the import failed. After a failed Commit the
                    // transaction has already ended and this does nothing.
                    m_db->Rollback();
                    m_db.reset();
                } else if (imported) {
                    // Only after the commit: renaming earlier could leave the accounts neither in
                    // the database nor under the name that the next start looks for.
                    SetAsideImportedFile(dataFolder, *imported);
                }
            } else if (ok) {
                m_db = std::move(db);
                if (engine::fs::Exists(dataFolder / kOldFileName))
                    s_log.Warn("{} left as it is: {} already holds the accounts", (dataFolder / kOldFileName).string(), m_file.string());
            }
            if (m_db) {
                // A failure here is logged but does not close the store, so accounts keep working
                // without this table.
                if (!m_db->Exec(kDocumentSchema)) s_log.Error("{} keeps no empire state: its table could not be made", m_file.string());
                if (!m_db->Exec(kWhisperSchema)) s_log.Error("{} keeps no whispers: their table could not be made", m_file.string());
                // AccountCount takes m_mutex itself, which works because the constructor does not
                // hold it.
                s_log.Info("{} accounts in {}", AccountCount(), m_file.string());
                return;
            }
            s_log.Error("cannot set up the account store {}", m_file.string());
            return;
        }
        // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11,
        // SQLITE_CORRUPT.
        const int primary = rc & 0xff;
        s_log.Error("cannot open the account store {}: {}", m_file.string(), db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc));
        // Closes the connection before the files are renamed. The error text belongs to the
        // handle, so it had to be logged first.
        db.reset();
        if (primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT) return;
        // Not a database: kept aside with its write-ahead files, never over an earlier copy; a new one is made.
        std::filesystem::path aside;
        if (!KeepAside(m_file, ".broken", aside)) return;
        // SQLite finds these files by the database name plus suffix. They therefore follow the new
        // name, as in standin.db.broken-wal, and stay usable with the kept copy. Left behind, they
        // would sit beside the new database as if they were its own.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = m_file;
            side += suffix;
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::error_code ec;
            if (engine::fs::Exists(side)) std::filesystem::rename(side, sideAside, ec);
        }
        s_log.Error("{} is not a database; kept aside as {}", m_file.string(), aside.string());
        if (const int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    }
}

StandinStore::~StandinStore() = default;

// m_db is set only in the constructor. If that gave up, this stays false for the life of the
// object, and the calls answer with Failed, none, zero or empty.
bool StandinStore::IsOpen() const { return m_db != nullptr; }

// Runs inside the transaction that makes the tables; false when a write failed. A file that does not read
// as an account list is kept aside as it is; `imported` is the number of accounts of one that imports.
bool StandinStore::ImportOldFile(const std::filesystem::path& folder, std::optional<size_t>& imported) {
    const auto file = folder / kOldFileName;
    // Having nothing to import is a success. `imported` stays none, which tells the constructor
    // that there is no file to set aside.
    if (!engine::fs::Exists(file)) return true;
    auto text = engine::fs::ReadAll(file);
    std::optional<engine::json::Value> parsed;
    if (text)
        if (auto p = engine::json::Parse(*text)) parsed = std::move(*p);
    const auto* accounts = parsed ? engine::json::FindArray(*parsed, "accounts") : nullptr;
    std::filesystem::path aside;
    if (!accounts) {
        KeepAside(file, ".broken", aside);
        s_log.Error("{} is not an account file; kept aside as {}", file.string(), aside.string());
        // Still a success, so the start goes on with an empty account list instead of failing
        // again on the same file each time.
        return true;
    }
    using namespace engine::json;
    auto& db = *m_db;
    size_t count = 0;
    for (const auto& a : *accounts) {
        const std::string email = GetString(a, "email");
        const int64_t user = GetInt64(a, "userIdx");
        // Entries without a positive number are skipped and not counted. This also keeps 0 free,
        // which RegisterEmail uses for "no account".
        if (user <= 0) continue;
        // A missing address is stored as NULL, not as an empty text. The two calls differ only in
        // that argument: nullptr and a string have different types and choose different Bind
        // overloads. OR IGNORE lets a repeated userIdx keep the first row without failing the
        // import.
        bool ok = email.empty()
                      ? db.Run("INSERT OR IGNORE INTO accounts(user_idx, uuid, access_token, refresh_token, session, email, password_salt, "
                               "password_hash) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                               user, GetString(a, "uuid"), GetString(a, "accessToken"), GetString(a, "refreshToken"),
                               GetString(a, "session"), nullptr, GetString(a, "passwordSalt"), GetString(a, "passwordHash"))
                      : db.Run("INSERT OR IGNORE INTO accounts(user_idx, uuid, access_token, refresh_token, session, email, password_salt, "
                               "password_hash) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                               user, GetString(a, "uuid"), GetString(a, "accessToken"), GetString(a, "refreshToken"),
                               GetString(a, "session"), email, GetString(a, "passwordSalt"), GetString(a, "passwordHash"));
        if (const auto* sns = FindArray(a, "sns"))
            for (const auto& s : *sns)
                ok = ok && db.Run("INSERT INTO sns(user_idx, kind, id) VALUES(?1, ?2, ?3)", user, GetInt64(s, "type"), GetString(s, "id"));
        if (const auto* empires = FindArray(a, "empires"))
            for (const auto& e : *empires)
                ok = ok && db.Run("INSERT OR IGNORE INTO empires(idx, user_idx, channel, name, side) VALUES(?1, ?2, ?3, ?4, ?5)",
                                  GetInt64(e, "idx"), user, GetInt64(e, "channel"), GetString(e, "name"), GetInt64(e, "side"));
        if (!ok) return false;   // the file stays for the next start
        ++count;
    }
    // Set even when the count is 0, so a valid file with an empty list is also renamed after the
    // commit.
    imported = count;
    return true;
}

// After the import committed. Should the rename not happen, the next start finds the database made and
// leaves the file alone.
void StandinStore::SetAsideImportedFile(const std::filesystem::path& folder, size_t count) {
    const auto file = folder / kOldFileName;
    std::filesystem::path aside;
    if (!KeepAside(file, ".imported", aside)) {
        s_log.Error("{} imported but not renamed", file.string());
        return;
    }
    s_log.Info("{} accounts imported from {}; the file is kept as {}", count, file.string(), aside.string());
    // Interrupted rewrites of the old store hold tokens and nothing the import lacks.
    std::error_code ec;
    // With an error code passed, a folder that cannot be listed gives an end iterator, so the loop
    // simply does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(std::string(kOldFileName) + ".tmp-")) engine::fs::Remove(entry.path());
}

// The result text holds its own salt and cost, which is why the writers of a new hash empty
// password_salt. Hashing is slow on purpose and needs no mutex, so callers do it first and pass
// the result in. A failure gives an empty text, which SetEmail, RegisterEmail and IssueTokens
// reject.
StandinPasswordHash StandinStore::HashPassword(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), m_cost.opsLimit, m_cost.memLimit) != 0) {
        s_log.Error("password hash failed (out of memory)");
        return {};
    }
    return {out.data()};
}

StandinStore::PasswordCheck StandinStore::CheckPassword(const StandinAccount& account, std::string_view password) const {
    const std::string& hash = account.passwordHash;
    // An account without a password, such as one fresh from Register, matches no password, not
    // even an empty one.
    if (hash.empty()) return PasswordCheck::Wrong;
    if (!hash.starts_with(kSlowHashPrefix))
        return SameSecret(OldHash(account.passwordSalt, password), hash) ? PasswordCheck::RightNeedsRehash : PasswordCheck::Wrong;
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) return PasswordCheck::Wrong;
    // The password is right at this point. The hash is compared with the current cost settings,
    // and anything but a match asks for a new hash, which the caller can store through
    // IssueTokens.
    return crypto_pwhash_str_needs_rehash(hash.c_str(), m_cost.opsLimit, m_cost.memLimit) == 0 ? PasswordCheck::Right
                                                                                               : PasswordCheck::RightNeedsRehash;
}

// The caller must hold m_mutex. `column` is pasted into the SQL, so it must be a fixed name from
// the code; only `value` is bound. Each column gets its own cached statement.
std::optional<StandinAccount> StandinStore::FindLocked(const char* column, std::string_view value) const {
    // Empty values find nothing. Imported rows may have empty tokens, and without this check an
    // empty token would match the first of them.
    if (!m_db || value.empty()) return std::nullopt;
    auto& db = *m_db;
    // Imported accounts may share a value, since the indexes are not unique; the lowest user_idx
    // then wins every time. Callers pass user_idx as text, which SQLite converts for comparison
    // with the integer column.
    const std::string sql = std::string("SELECT user_idx, uuid, access_token, refresh_token, session, coalesce(email, ''), password_salt, "
                                        "password_hash FROM accounts WHERE ") + column + " = ?1 ORDER BY user_idx LIMIT 1";
    sqlite3_stmt* s = db.Get(sql);
    if (!s) return std::nullopt;
    Db::Bind(s, 1, value);
    if (sqlite3_step(s) != SQLITE_ROW) {
        sqlite3_reset(s);
        return std::nullopt;
    }
    StandinAccount a;
    a.userIdx = sqlite3_column_int64(s, 0);
    a.uuid = Db::Text(s, 1);
    a.accessToken = Db::Text(s, 2);
    a.refreshToken = Db::Text(s, 3);
    a.session = Db::Text(s, 4);
    a.email = Db::Text(s, 5);
    a.passwordSalt = Db::Text(s, 6);
    a.passwordHash = Db::Text(s, 7);
    sqlite3_reset(s);
    if ((s = db.Get("SELECT kind, id FROM sns WHERE user_idx = ?1 ORDER BY rowid"))) {
        Db::Bind(s, 1, a.userIdx);
        while (sqlite3_step(s) == SQLITE_ROW) a.sns.emplace_back(static_cast<int32_t>(sqlite3_column_int64(s, 0)), Db::Text(s, 1));
        sqlite3_reset(s);
    }
    if ((s = db.Get("SELECT idx, channel, name, side FROM empires WHERE user_idx = ?1 ORDER BY idx"))) {
        Db::Bind(s, 1, a.userIdx);
        while (sqlite3_step(s) == SQLITE_ROW)
            a.empires.push_back(StandinEmpire{sqlite3_column_int64(s, 0), static_cast<int32_t>(sqlite3_column_int64(s, 1)), Db::Text(s, 2),
                                              static_cast<int32_t>(sqlite3_column_int64(s, 3))});
        sqlite3_reset(s);
    }
    return a;
}

std::optional<StandinAccount> StandinStore::Register() {
    std::lock_guard lock(m_mutex);
    if (!m_db) return std::nullopt;
    // The number is assigned by SQLite, so the new uuid serves as the key to read the whole row
    // back.
    const std::string uuid = RandomToken();
    if (!m_db->Run("INSERT INTO accounts(uuid, access_token, refresh_token, session) VALUES(?1, ?2, ?3, ?4)", uuid, RandomToken(),
                   RandomToken(), RandomToken()))
        return std::nullopt;
    return FindLocked("uuid", uuid);
}

std::optional<StandinAccount> StandinStore::FindByUuid(std::string_view uuid) const {
    if (uuid.empty()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return FindLocked("uuid", uuid);
}
std::optional<StandinAccount> StandinStore::FindByAccessToken(std::string_view token) const {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return FindLocked("access_token", token);
}
std::optional<StandinAccount> StandinStore::FindByRefreshToken(std::string_view token) const {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return FindLocked("refresh_token", token);
}
// The comparison is byte for byte: addresses that differ only in letter case are different.
// Callers need to use one spelling for storing and for looking up.
std::optional<StandinAccount> StandinStore::FindByEmail(std::string_view email) const {
    if (email.empty()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return FindLocked("email", email);
}

std::optional<StandinAccount> StandinStore::FindBySns(int32_t kind, std::string_view id) const {
    std::lock_guard lock(m_mutex);
    if (!m_db || id.empty()) return std::nullopt;
    // If imported accounts share a link, the one stored first wins. The lookup by number follows
    // under the same lock, so no other call of this store comes in between.
    const auto user = m_db->Number("SELECT user_idx FROM sns WHERE kind = ?1 AND id = ?2 ORDER BY rowid LIMIT 1", kind, id);
    return user ? FindLocked("user_idx", std::to_string(*user)) : std::nullopt;
}

std::optional<StandinAccount> StandinStore::IssueTokens(int64_t userIdx, const std::optional<StandinPasswordHash>& newHash) {
    std::lock_guard lock(m_mutex);
    // A hash that is present but empty comes from a failed HashPassword. It is turned down before
    // anything changes, so the old password and tokens stay valid.
    if (!m_db || (newHash && newHash->text.empty())) return std::nullopt;
    const std::string& hash = newHash ? newHash->text : std::string();
    // Tokens and hash change in one UPDATE, so both are stored or neither is. The hash is the
    // fifth argument and so ?5, although it stands before ?4 in the SQL.
    const bool ok = hash.empty() ? m_db->Run("UPDATE accounts SET access_token = ?1, refresh_token = ?2, session = ?3 WHERE user_idx = ?4",
                                             RandomToken(), RandomToken(), RandomToken(), userIdx)
                                 : m_db->Run("UPDATE accounts SET access_token = ?1, refresh_token = ?2, session = ?3, password_salt = '', "
                                             "password_hash = ?5 WHERE user_idx = ?4",
                                             RandomToken(), RandomToken(), RandomToken(), userIdx, hash);
    if (!ok) return std::nullopt;
    // An UPDATE that matches no row still succeeds, so it is this lookup that gives none for an
    // unknown number.
    return FindLocked("user_idx", std::to_string(userIdx));
}

// Replaces only the refresh token; the access token and the session stay valid, unlike with
// IssueTokens.
std::optional<StandinAccount> StandinStore::RenewRefreshToken(int64_t userIdx) {
    std::lock_guard lock(m_mutex);
    if (!m_db || !m_db->Run("UPDATE accounts SET refresh_token = ?1 WHERE user_idx = ?2", RandomToken(), userIdx)) return std::nullopt;
    return FindLocked("user_idx", std::to_string(userIdx));
}

StoreResult StandinStore::SetEmail(int64_t userIdx, std::string_view email, const StandinPasswordHash& passwordHash) {
    const std::string& hash = passwordHash.text;
    std::lock_guard lock(m_mutex);
    if (!m_db || hash.empty()) return StoreResult::Failed;
    Transaction tx(*m_db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    // Refused when another account has the address or when the account does not exist. Leaving out
    // the account's own number lets it set its present address again, for example with a new
    // password.
    if (m_db->Number("SELECT user_idx FROM accounts WHERE email = ?1 AND user_idx <> ?2 LIMIT 1", email, userIdx) ||
        !m_db->Number("SELECT user_idx FROM accounts WHERE user_idx = ?1", userIdx))
        return StoreResult::Refused;
    if (!m_db->Run("UPDATE accounts SET email = ?1, password_salt = '', password_hash = ?2 WHERE user_idx = ?3", email, hash, userIdx))
        return StoreResult::Failed;
    return tx.Commit() ? StoreResult::Saved : StoreResult::Failed;
}

StoreResult StandinStore::RegisterEmail(std::optional<int64_t> userIdx, std::string_view email, const StandinPasswordHash& passwordHash,
                                       StandinAccount& out) {
    const std::string& hash = passwordHash.text;
    std::lock_guard lock(m_mutex);
    if (!m_db || hash.empty()) return StoreResult::Failed;
    auto& db = *m_db;
    Transaction tx(db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    // Without a userIdx the excluded number is 0, which no account has, so any holder of the
    // address refuses the call.
    if (db.Number("SELECT user_idx FROM accounts WHERE email = ?1 AND user_idx <> ?2 LIMIT 1", email, userIdx.value_or(0)))
        return StoreResult::Refused;
    int64_t user = userIdx.value_or(0);
    if (!userIdx) {
        // The empty tokens exist only inside this transaction; the UPDATE below fills them before
        // the commit.
        if (!db.Run("INSERT INTO accounts(uuid, access_token, refresh_token, session) VALUES(?1, '', '', '')", RandomToken()))
            return StoreResult::Failed;
        // This is the last insert on the connection, so it must be read before anything else
        // inserts; the mutex keeps other calls out.
        user = sqlite3_last_insert_rowid(db.handle);
    } else if (!db.Number("SELECT user_idx FROM accounts WHERE user_idx = ?1", user)) {
        return StoreResult::Refused;
    }
    if (!db.Run("UPDATE accounts SET email = ?1, password_salt = '', password_hash = ?2, access_token = ?3, refresh_token = ?4, "
                "session = ?5 WHERE user_idx = ?6",
                email, hash, RandomToken(), RandomToken(), RandomToken(), user))
        return StoreResult::Failed;
    // Read before the commit, as the connection sees its own changes. If the row cannot be read
    // back, everything is rolled back and the caller gets Failed with nothing stored.
    auto account = FindLocked("user_idx", std::to_string(user));
    if (!account || !tx.Commit()) return StoreResult::Failed;
    // `out` is written only after the commit, so on Refused or Failed the caller's object is
    // unchanged.
    out = std::move(*account);
    return StoreResult::Saved;
}

StoreResult StandinStore::LinkSns(int64_t userIdx, int32_t kind, std::string_view id) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    auto& db = *m_db;
    Transaction tx(db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    if (db.Number("SELECT user_idx FROM sns WHERE kind = ?1 AND id = ?2 AND user_idx <> ?3 LIMIT 1", kind, id, userIdx) ||
        !db.Number("SELECT user_idx FROM accounts WHERE user_idx = ?1", userIdx))
        return StoreResult::Refused;
    // An account has one link per kind, so the old one is replaced: user 7 with kind 1 "a" who
    // links kind 1 "b" is left with "b" alone. Deleting first also makes linking the same id again
    // leave a single row.
    if (!db.Run("DELETE FROM sns WHERE user_idx = ?1 AND kind = ?2", userIdx, kind) ||
        !db.Run("INSERT INTO sns(user_idx, kind, id) VALUES(?1, ?2, ?3)", userIdx, kind, id))
        return StoreResult::Failed;
    return tx.Commit() ? StoreResult::Saved : StoreResult::Failed;
}

// Removing a link that is not there also counts as Saved. A single statement is its own
// transaction, so none is opened here.
StoreResult StandinStore::UnlinkSns(int64_t userIdx, int32_t kind) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    return m_db->Run("DELETE FROM sns WHERE user_idx = ?1 AND kind = ?2", userIdx, kind) ? StoreResult::Saved : StoreResult::Failed;
}

StoreResult StandinStore::CreateEmpire(int64_t userIdx, std::string_view name, int32_t side, int32_t channel, int64_t& idx) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    auto& db = *m_db;
    Transaction tx(db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    // The name check covers all channels and comes before the delete, so the name of the user's
    // own empire that is about to be replaced counts as taken too.
    if (db.Number("SELECT idx FROM empires WHERE name = ?1 LIMIT 1", name) || !db.Number("SELECT user_idx FROM accounts WHERE user_idx = ?1", userIdx))
        return StoreResult::Refused;
    // A user has one empire per channel, so creating another removes the old one. Its documents
    // must go first, because the subquery finds them through the empire row that the next
    // statement deletes.
    if (!db.Run("DELETE FROM empire_documents WHERE idx IN (SELECT idx FROM empires WHERE user_idx = ?1 AND channel = ?2)", userIdx, channel) ||
        !db.Run("DELETE FROM empires WHERE user_idx = ?1 AND channel = ?2", userIdx, channel) ||
        !db.Run("INSERT INTO empires(user_idx, channel, name, side) VALUES(?1, ?2, ?3, ?4)", userIdx, channel, name, side))
        return StoreResult::Failed;
    // AUTOINCREMENT does not hand out a used number again, so a new empire cannot pick up an old
    // one's documents. Numbering is seeded at 1000, so without imported empires the first is 1001.
    const int64_t created = sqlite3_last_insert_rowid(db.handle);
    if (!tx.Commit()) return StoreResult::Failed;
    idx = created;
    return StoreResult::Saved;
}

namespace {
// The call whose saves are being kept on this thread (innermost first).
thread_local StandinStore::CallWrites* t_openCall = nullptr;
} // namespace

// Puts this call at the head of a chain kept per thread, so saves on other threads are not caught
// by it. Calls must end in reverse order on the thread that opened them, as local variables do.
StandinStore::CallWrites::CallWrites(StandinStore& store) : m_store(store), m_outer(t_openCall) { t_openCall = this; }

// Saves that were not committed are dropped here without being written.
StandinStore::CallWrites::~CallWrites() { t_openCall = m_outer; }

// Writes all kept texts in one transaction, or hands them to an enclosing call for the same store.
// In that case Saved means only that they joined it; they are lost if the outer call does not
// commit.
StoreResult StandinStore::CallWrites::Commit() {
    if (m_texts.empty()) return StoreResult::Saved;
    // Inside the saves of a larger call this part joins them and is written with them.
    for (CallWrites* outer = m_outer; outer; outer = outer->m_outer)
        if (&outer->m_store == &m_store) {
            // The inner text replaces one the outer call kept for the same empire and name, since
            // it was saved later.
            for (auto& [key, text] : m_texts) outer->m_texts[key] = std::move(text);
            m_texts.clear();
            return StoreResult::Saved;
        }
    std::lock_guard lock(m_store.m_mutex);
    if (!m_store.m_db) return StoreResult::Failed;
    Transaction tx(*m_store.m_db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    for (const auto& [key, text] : m_texts)
        if (!m_store.m_db->Run("INSERT OR REPLACE INTO empire_documents(idx, name, body) VALUES(?1, ?2, ?3)", key.first,
                               std::string_view(key.second), std::string_view(text)))
            return StoreResult::Failed;
    if (!tx.Commit()) return StoreResult::Failed;
    // Cleared only after the commit, so after a failure the texts are still here and Commit can be
    // called again.
    m_texts.clear();
    return StoreResult::Saved;
}

// Skips repeats by looking only at the last number added, so it needs m_texts ordered by empire
// first: keys (5, "a"), (5, "b"), (9, "a") give 5 and 9.
std::vector<int64_t> StandinStore::CallWrites::Empires() const {
    std::vector<int64_t> out;
    for (const auto& [key, text] : m_texts)
        if (out.empty() || out.back() != key.first) out.push_back(key.first);
    return out;
}

// The chain can hold calls for other stores, so the innermost one that belongs to this store is
// picked.
StandinStore::CallWrites* StandinStore::OpenCall() const {
    for (CallWrites* call = t_openCall; call; call = call->m_outer)
        if (&call->m_store == this) return call;
    return nullptr;
}

std::optional<std::string> StandinStore::EmpireDocument(int64_t empireIdx, std::string_view name) const {
    // A text saved in the open call comes before the database, which does not have it until
    // Commit. No lock is needed for this part, as the chain belongs to the current thread.
    if (const CallWrites* call = OpenCall()) {
        const auto kept = call->m_texts.find({empireIdx, std::string(name)});
        if (kept != call->m_texts.end()) return kept->second;
    }
    std::lock_guard lock(m_mutex);
    if (!m_db) return std::nullopt;
    sqlite3_stmt* s = m_db->Get("SELECT body FROM empire_documents WHERE idx = ?1 AND name = ?2");
    if (!s) return std::nullopt;
    Db::Bind(s, 1, empireIdx);
    Db::Bind(s, 2, name);
    std::optional<std::string> out;
    if (sqlite3_step(s) == SQLITE_ROW) out = Db::Text(s, 0);
    sqlite3_reset(s);
    return out;
}

StoreResult StandinStore::SaveEmpireDocument(int64_t empireIdx, std::string_view name, std::string_view text) {
    // Within an open call, Saved means kept in memory. Whether the text reaches the disk is known
    // only from the result of CallWrites::Commit.
    if (CallWrites* call = OpenCall()) {
        call->m_texts[{empireIdx, std::string(name)}] = std::string(text);
        return StoreResult::Saved;
    }
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    return m_db->Run("INSERT OR REPLACE INTO empire_documents(idx, name, body) VALUES(?1, ?2, ?3)", empireIdx, name, text) ? StoreResult::Saved
                                                                                                                      : StoreResult::Failed;
}

// The answer holds only for this moment, as another call may take the name right after.
// CreateEmpire therefore checks again inside its transaction.
bool StandinStore::EmpireNameExists(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    return m_db && m_db->Number("SELECT idx FROM empires WHERE name = ?1 LIMIT 1", name).has_value();
}

std::vector<StandinEmpire> StandinStore::EmpiresOnChannel(int32_t channel) const {
    std::lock_guard lock(m_mutex);
    std::vector<StandinEmpire> out;
    sqlite3_stmt* s = m_db ? m_db->Get("SELECT idx, channel, name, side FROM empires WHERE channel = ?1 ORDER BY idx") : nullptr;
    if (!s) return out;
    Db::Bind(s, 1, channel);
    while (sqlite3_step(s) == SQLITE_ROW)
        out.push_back(StandinEmpire{sqlite3_column_int64(s, 0), static_cast<int32_t>(sqlite3_column_int64(s, 1)), Db::Text(s, 2),
                                    static_cast<int32_t>(sqlite3_column_int64(s, 3))});
    // Ends the read. A cached statement left part-way would hold its read snapshot open and keep
    // the write-ahead file from being fully recycled.
    sqlite3_reset(s);
    return out;
}

size_t StandinStore::AccountCount() const {
    std::lock_guard lock(m_mutex);
    return m_db ? static_cast<size_t>(m_db->Number("SELECT count(*) FROM accounts").value_or(0)) : 0;
}

// Adds the line, then trims this receiver's oldest ones. With three lines of 10 bytes, the running
// values from the newest are n = 1, 2, 3 and bytes = 10, 20, 30, so maxCount 2 or maxBytes 25 each
// drop the oldest. The cast to BLOB makes length count bytes, not characters.
StoreResult StandinStore::KeepWhisper(std::string_view receiver, std::string_view sender, std::string_view line, size_t maxCount,
                                     size_t maxBytes) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    auto& db = *m_db;
    // Insert and trim belong together, so a failed trim also takes back the new line and the caps
    // still hold.
    Transaction tx(db);
    if (!tx.IsOpen()) return StoreResult::Failed;
    // Newest first, the running count and bytes tell which of the oldest are over the caps.
    if (!db.Run("INSERT INTO kept_whispers(receiver, sender, line) VALUES(?1, ?2, ?3)", receiver, sender, line) ||
        !db.Run("DELETE FROM kept_whispers WHERE id IN (SELECT id FROM (SELECT id, count(*) OVER newest AS n, sum(length(CAST(line AS BLOB))) "
                "OVER newest AS bytes FROM kept_whispers WHERE receiver = ?1 WINDOW newest AS (ORDER BY id DESC)) WHERE n > ?2 OR bytes > ?3)",
                receiver, static_cast<int64_t>(maxCount), static_cast<int64_t>(maxBytes)))
        return StoreResult::Failed;
    return tx.Commit() ? StoreResult::Saved : StoreResult::Failed;
}

// Oldest first, and nothing is deleted by reading. The caller removes the lines with
// ForgetWhispers after giving them, so a failure in between repeats whispers instead of losing
// them.
std::vector<StandinKeptWhisper> StandinStore::KeptWhispers(std::string_view receiver) const {
    std::lock_guard lock(m_mutex);
    std::vector<StandinKeptWhisper> out;
    sqlite3_stmt* s = m_db ? m_db->Get("SELECT id, sender, line FROM kept_whispers WHERE receiver = ?1 ORDER BY id") : nullptr;
    if (!s) return out;
    Db::Bind(s, 1, receiver);
    while (sqlite3_step(s) == SQLITE_ROW) out.push_back(StandinKeptWhisper{sqlite3_column_int64(s, 0), Db::Text(s, 1), Db::Text(s, 2)});
    sqlite3_reset(s);
    return out;
}

// Ids only grow, so a whisper that arrives after the read survives: with 4 and 6 given and 7 just
// added, a lastId of 6 leaves 7 for next time.
StoreResult StandinStore::ForgetWhispers(std::string_view receiver, int64_t lastId) {
    std::lock_guard lock(m_mutex);
    if (!m_db) return StoreResult::Failed;
    return m_db->Run("DELETE FROM kept_whispers WHERE receiver = ?1 AND id <= ?2", receiver, lastId) ? StoreResult::Saved : StoreResult::Failed;
}

} // namespace standin
