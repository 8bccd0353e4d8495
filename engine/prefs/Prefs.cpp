/*
 * Keeps typed key-value settings in memory and writes the changes to an SQLite file on request.
 * The constructor opens the file and loads every usable row into `m_values`; getters and setters
 * then work on that map alone. Setters and deletions note the touched keys in `m_dirty`, or set
 * `m_clearAll`, and `Save` turns those notes into one transaction. `m_mutex` guards this state,
 * while a separate mutex guards the shared default store. When the file cannot be opened, values
 * still work in memory but `Save` returns false.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/fs/Paths.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

const Log& PrefsLog() {
    static const Log log("prefs");
    return log;
}

// The store holds the player's settings and records: its file is made owner-only (0600) before SQLite
// opens it, and SQLite gives its write-ahead files the database's mode. Files left looser by an older
// build are tightened; links are not followed.
void TightenStoreFiles(const std::filesystem::path& db) {
    // A name with a suffix is opened only if it already exists; the plain database name is created
    // when absent. A file that cannot be opened is skipped, and SQLite's own open reports any real
    // trouble with the database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = db.string() + suffix;
        const int flags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | (*suffix ? 0 : O_CREAT);
        const int fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) continue;
        struct stat st {};
        // Any group or other permission bit triggers the change: 0644 & 0077 is 0044, so the file
        // becomes 0600, while 0600 gives 0 and is left as it is. Anything but a regular file is
        // not touched.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0077) != 0) ::fchmod(fd, 0600);
        ::close(fd);
    }
}

struct StmtFree {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFree>;

// Guards only the pointer `s_default`; calls on the store itself rely on that store's own mutex.
std::mutex s_defaultMutex;
std::unique_ptr<Prefs> s_default;

} // namespace

// The connection and the statements reused by every save. Keys only ever reach SQLite as bound values.
struct Prefs::Db {
    sqlite3* handle = nullptr;
    Stmt upsert, erase, eraseAll, begin, commit, rollback;

    // Statements must be finalized before the connection closes, since `sqlite3_close` refuses
    // while any remain. Left to the members' own destructors, they would go only after this body,
    // too late.
    ~Db() {
        upsert.reset();
        erase.reset();
        eraseAll.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        if (handle) sqlite3_close(handle);
    }

    bool Exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Returns null when the SQL does not compile, for example when its table is missing. The
    // persistent flag tells SQLite that the statement will be kept and reused.
    Stmt Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) return nullptr;
        return Stmt(s);
    }

    // Runs a prepared statement to completion and resets it for the next use.
    bool Step(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        // Text is bound without a copy, so clearing the bindings keeps the statement from holding
        // pointers into strings that may change or go after the save.
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    const char* Error() const { return handle ? sqlite3_errmsg(handle) : "no database"; }
};

// Only a file that is not a database is replaced. Other failures, such as a locked or unreadable
// file, leave it in place and `m_db` null, so stored settings are not set aside for a passing
// problem.
Prefs::Prefs(const std::filesystem::path& databasePath) : m_path(databasePath) {
    std::error_code ec;
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path(), ec);
    if (Open() != OpenResult::NotADatabase) return;
    // A file that is not a database (damaged, or something else written in its place) is kept aside with
    // its write-ahead files, never over an earlier copy, and a fresh store starts in its place.
    const auto aside = MoveAside(m_path);
    if (!aside) {
        PrefsLog().Error("the preference store {} is not a database and could not be moved aside", m_path.string());
        return;
    }
    PrefsLog().Error("the preference store {} was not a database; kept aside as {}, a new one starts", m_path.string(), aside->string());
    Open();
}

// Returns the new path, or nothing when the main file could not be renamed, in which case no file
// has moved.
std::optional<std::filesystem::path> Prefs::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".broken";
    // Tries `.broken`, then `.broken.2`, `.broken.3` and so on until a name is free.
    // `symlink_status` looks at the link itself, so even a dangling link counts as taken.
    for (int n = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found; ++n) {
        aside = path;
        aside += ".broken." + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path, sideAside = aside;
        // The suffix goes after the complete new name, giving `.broken.2-wal` beside `.broken.2`,
        // so SQLite can still pair the files. It also keeps an old write-ahead file from lying
        // beside the fresh database.
        side += suffix;
        sideAside += suffix;
        if (std::filesystem::symlink_status(side).type() != std::filesystem::file_type::not_found)
            std::filesystem::rename(side, sideAside, ec);
    }
    return aside;
}

// Publishes `m_db` only when every step succeeded. On other paths the local `Db` closes the
// connection on return, so the constructor can move the file with no handle of its own still open.
Prefs::OpenResult Prefs::Open() {
    TightenStoreFiles(m_path);
    auto db = std::make_unique<Db>();
    int rc = sqlite3_open_v2(m_path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually supplies a handle even when opening fails, which is why the message can be
    // read from it and `Db` still closes it.
    if (rc != SQLITE_OK) {
        PrefsLog().Error("cannot open the preference store {}: {}", m_path.string(), db->Error());
        return OpenResult::Failed;
    }
    // Waits up to 2000 milliseconds for another connection's lock before a statement fails as
    // busy.
    sqlite3_busy_timeout(db->handle, 2000);
    // WAL keeps committed saves through a crash; FULL sync makes a finished save survive power loss too.
    bool ok = db->Exec("PRAGMA journal_mode=WAL") && db->Exec("PRAGMA synchronous=FULL") &&
              db->Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    // The statements are compiled after the table exists, because preparing against a missing
    // table fails.
    if (ok) {
        db->upsert = db->Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        db->erase = db->Prepare("DELETE FROM prefs WHERE key = ?1");
        db->eraseAll = db->Prepare("DELETE FROM prefs");
        // Takes the write lock at the start of a save, so a conflict with another writer shows
        // before any row is changed.
        db->begin = db->Prepare("BEGIN IMMEDIATE");
        db->commit = db->Prepare("COMMIT");
        db->rollback = db->Prepare("ROLLBACK");
        ok = db->upsert && db->erase && db->eraseAll && db->begin && db->commit && db->rollback;
    }
    if (!ok) {
        // Opening does not read the file's contents, so a damaged file is first noticed by the
        // statements above. The mask reduces an extended code to its primary one: 267 & 0xff is
        // 11, `SQLITE_CORRUPT`.
        const int primary = sqlite3_errcode(db->handle) & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::NotADatabase;
        PrefsLog().Error("cannot prepare the preference store {}: {}", m_path.string(), db->Error());
        return OpenResult::Failed;
    }
    m_db = std::move(db);
    Load();
    return OpenResult::Opened;
}

// The lock is released before `Save`, which takes it itself. A store that never opened skips the
// save, as there is nowhere to write.
Prefs::~Prefs() {
    bool pending;
    {
        std::lock_guard lock(m_mutex);
        pending = m_clearAll || !m_dirty.empty();
    }
    if (pending && m_db) Save();
}

// Runs during construction, before other threads can share the object, and so takes no lock. Rows
// go straight into `m_values` without being marked dirty, so loading alone causes no write.
void Prefs::Load() {
    Stmt select = m_db->Prepare("SELECT key, value FROM prefs");
    if (!select) {
        PrefsLog().Error("cannot read the preference store {}: {}", m_path.string(), m_db->Error());
        return;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // The text is fetched before its byte count, the order SQLite asks for, and the explicit
        // length keeps keys with embedded zero bytes whole.
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        // The `value` column has no declared type, so SQLite keeps the kind that was bound: 2.0
        // comes back as a float, not as the integer 2.
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER: m_values[key] = static_cast<long long>(sqlite3_column_int64(select.get(), 1)); break;
        case SQLITE_FLOAT: m_values[key] = sqlite3_column_double(select.get(), 1); break;
        case SQLITE_TEXT: {
            auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            m_values[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)));
            break;
        }
        default: break;   // rows of no kind we write are left alone
        }
    }
    if (rc != SQLITE_DONE) PrefsLog().Error("reading the preference store {} stopped: {}", m_path.string(), m_db->Error());
}

// The caller must hold `m_mutex`, and may use the returned pointer only while holding it, since a
// later change to the map can invalidate it.
const Prefs::Value* Prefs::FindValue(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// Replaces the whole value, so a key may change kind. The change reaches the file only at the next
// `Save`, which writes just the latest value however often the key was set.
void Prefs::Put(std::string_view key, Value value) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) it = m_values.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
    m_dirty.emplace(key);
}

// Kinds are not converted: a key set with `SetFloat` or `SetString` gives the default here, as
// does a missing key.
int Prefs::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    const Value* v = FindValue(key);
    const auto* i = v ? std::get_if<long long>(v) : nullptr;
    if (!i) return defaultValue;
    // The store's file may hold any 64-bit integer; one that does not fit reads as the default.
    if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
        PrefsLog().Warn("stored value of '{}' is out of the integer range; the default is used", key);
        return defaultValue;
    }
    return static_cast<int>(*i);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const Value* v = FindValue(key);
    const auto* d = v ? std::get_if<double>(v) : nullptr;
    if (!d) return defaultValue;
    // Narrowing a double beyond the float range is undefined; such a stored value reads as the default.
    if (std::isfinite(*d) && std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) {
        PrefsLog().Warn("stored value of '{}' is out of the float range; the default is used", key);
        return defaultValue;
    }
    return static_cast<float>(*d);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    const Value* v = FindValue(key);
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, static_cast<long long>(value)); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return FindValue(key) != nullptr;
}

std::optional<PrefKind> Prefs::KindOf(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    const Value* v = FindValue(key);
    if (!v) return std::nullopt;
    // The cast relies on `PrefKind` listing its values in the same order as the alternatives of
    // `Value`.
    return static_cast<PrefKind>(v->index());
}

void Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    // A dirty key with no entry in `m_values` is how `Save` recognises a deletion. Deleting an
    // absent key returns above and leaves nothing to write.
    m_dirty.emplace(key);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    // Clearing all rows covers every earlier change, so those notes can go. Keys set afterwards
    // become dirty again: set a, `DeleteAll`, set b makes `Save` delete all rows and then write b.
    m_dirty.clear();
    m_clearAll = true;
}

// Writes all pending changes or none. The mutex is held throughout, so other calls on this store
// wait until the commit has finished.
bool Prefs::Save() {
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        // Said once: the store's opening already logged why, and a running game saves often.
        if (!m_saidNotOpen) PrefsLog().Error("cannot save the preference store {}: it is not open", m_path.string());
        m_saidNotOpen = true;
        return false;
    }
    if (!m_clearAll && m_dirty.empty()) return true;
    Db& db = *m_db;
    bool ok = db.Step(db.begin.get());
    // Must precede the loop below, or it would erase the rows written for keys set after
    // `DeleteAll`.
    if (ok && m_clearAll) ok = db.Step(db.eraseAll.get());
    for (auto it = m_dirty.begin(); ok && it != m_dirty.end(); ++it) {
        const std::string& key = *it;
        auto found = m_values.find(key);
        sqlite3_stmt* s = found == m_values.end() ? db.erase.get() : db.upsert.get();
        // `SQLITE_STATIC` makes SQLite use the string in place; that holds because the mutex keeps
        // `m_dirty` and `m_values` unchanged until `Step` has cleared the bindings.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != m_values.end()) {
            const Value& v = found->second;
            if (const auto* i = std::get_if<long long>(&v)) sqlite3_bind_int64(s, 2, *i);
            else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(s, 2, *d);
            else {
                const auto& str = std::get<std::string>(v);
                sqlite3_bind_text(s, 2, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
            }
        }
        ok = db.Step(s);
    }
    if (ok) ok = db.Step(db.commit.get());
    if (!ok) {
        // The message is read before the rollback, which would replace it. `m_dirty` and
        // `m_clearAll` stay as they were, so the next `Save` tries the same changes again.
        PrefsLog().Error("saving the preference store {} failed: {}", m_path.string(), db.Error());
        db.Step(db.rollback.get());
        return false;
    }
    m_dirty.clear();
    m_clearAll = false;
    return true;
}

bool Prefs::IsOpen() const {
    std::lock_guard lock(m_mutex);
    return m_db != nullptr;
}

std::filesystem::path Prefs::DefaultPath() { return fs::DataFolder() / "prefs.sqlite"; }

// Opens the store on first use. The reference stays valid until `InstallDefault` replaces the
// store.
Prefs& Prefs::Default() {
    std::lock_guard lock(s_defaultMutex);
    if (!s_default) s_default = std::make_unique<Prefs>(DefaultPath());
    return *s_default;
}

void Prefs::InstallDefault(std::unique_ptr<Prefs> prefs) {
    // Declared outside the locked block so the old store is destroyed, and its file written, after
    // `s_defaultMutex` is released. Installing null makes the next `Default` open the store at
    // `DefaultPath`.
    std::unique_ptr<Prefs> old;
    {
        std::lock_guard lock(s_defaultMutex);
        old = std::move(s_default);
        s_default = std::move(prefs);
    }
    // `old` saves pending changes as it goes.
}

} // namespace engine
