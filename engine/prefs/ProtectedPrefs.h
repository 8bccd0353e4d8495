#pragma once
// The preference store for secrets (the account record): the same calls as `Prefs`, each value sealed
// with AES-256-GCM and its key name bound as associated data, so values cannot be read, changed or
// swapped between keys on disk. A value that fails to open reads as absent and is logged by name only.
#include "engine/prefs/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProtectedPrefs {
public:
    struct Options {
        std::filesystem::path databasePath;
        std::filesystem::path keyFilePath;   // created (mode 0600) with a random key when missing
        std::string keyBase64;               // from a setting: a Base64 32-byte key used instead of the file
    };

    // Database "protected_prefs.sqlite" and key file "protected_prefs.key" in `folder`.
    explicit ProtectedPrefs(const std::filesystem::path& folder);
    explicit ProtectedPrefs(const Options& options);
    ~ProtectedPrefs();
    ProtectedPrefs(const ProtectedPrefs&) = delete;
    ProtectedPrefs& operator=(const ProtectedPrefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Without a usable key nothing can be sealed: the call is logged and stores nothing.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;   // false for a value that does not open
    std::optional<PrefKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();

    bool HasCipherKey() const { return m_key.size() == 32; }

    // Process-wide store in `fs::DataFolder()`, created on first use unless one was installed.
    static ProtectedPrefs& Default();
    static void InstallDefault(std::unique_ptr<ProtectedPrefs> prefs);

private:
    struct Plain {
        PrefKind kind;
        std::string bytes;
    };
    std::optional<Plain> Open(std::string_view key) const;
    void Seal(std::string_view key, PrefKind kind, std::string_view bytes);
    void LoadKey(const Options& options);

    Prefs m_store;
    std::vector<std::uint8_t> m_key;
};

enum class MigrateResult : int { NothingToMove = 0, Moved = 1, AlreadyProtected = 2, Failed = 3 };

// Moves `key` from the plain store to the protected one: write and save, read back and compare, and only
// then delete and save the plain copy. An existing protected copy wins and the plain copy is deleted.
MigrateResult MigrateToProtected(Prefs& from, ProtectedPrefs& to, std::string_view key);

} // namespace engine
