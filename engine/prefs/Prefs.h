#pragma once
// The key-value preference store: one SQLite database, read once into memory when opened; changes are
// written by `Save` in one transaction (and on destruction). Main-thread use; calls are serialised anyway.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

class Prefs {
public:
    // Opens (creating when missing) the database at `databasePath`; its folder is created too. A file there
    // that is not a database is moved aside (".broken", ".broken.2", ...) and a new store starts. A database
    // that still cannot be opened leaves an in-memory store whose `Save` fails, logged once.
    explicit Prefs(const std::filesystem::path& databasePath);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A value stored under another kind reads as the default, like an absent key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    std::optional<PrefKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last save; true once they are durable on disk.
    bool Save();

    bool IsOpen() const;
    const std::filesystem::path& Path() const { return m_path; }

    // The process-wide store. Created on first use in `fs::DataFolder()` / "prefs.sqlite" unless the app or
    // a test installed one; `InstallDefault(nullptr)` drops it (saving it first).
    static Prefs& Default();
    static void InstallDefault(std::unique_ptr<Prefs> prefs);
    static std::filesystem::path DefaultPath();

private:
    using Value = std::variant<long long, double, std::string>;
    struct Db;

    enum class OpenResult { Opened, Failed, NotADatabase };
    OpenResult Open();
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    void Load();
    void Put(std::string_view key, Value value);
    const Value* FindValue(std::string_view key) const;

    mutable std::mutex m_mutex;
    std::filesystem::path m_path;
    std::unique_ptr<Db> m_db;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string, std::less<>> m_dirty;   // keys changed (or deleted) since the last save
    bool m_clearAll = false;
    bool m_saidNotOpen = false;
};

} // namespace engine
