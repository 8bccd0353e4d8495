#pragma once
// The whisper history file of the signed-in empire: one enciphered line per whisper under the data
// folder's "chat" folder, read back into the whisper store at login, appended to as whispers arrive and
// rewritten with the last 200 when the player leaves. A manager of the persistent "Game" scene, reached
// by the core through `FileChatManagerLink`.
#include "chat/IFileChatManager.h"
#include "start/FileManager.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Chat {

class FileChatManager final : public engine::Behaviour, public FileManager, public IFileChatManager {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerChatInfo>;

    static constexpr std::string_view PATH_TO_STORE = "chat";
    // The built-in pass phrase of the line cipher; the files of every earlier run were written with it.
    static constexpr std::string_view kDefaultKey = "norvikwhisper";
    // Bounds of what the file may cost: only its last bytes are read (and kept at the next open), and a
    // line longer than any whisper record is skipped unread.
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024 * 1024;
    static constexpr std::size_t kMaxLineBytes = 64u * 1024;

    // The pass phrase (a setting); blank restores the built-in one.
    static void SetKey(std::string key);
    static const std::string& Key();

    static FileChatManager* Instance() { return s_instance.Get(); }

    // Takes the backup of the empire's file (or restores the file from the backup when it cannot be
    // read), marks the file open, lets the whisper store append to it, and returns `Read()`.
    std::vector<InfoPtr> Open(const std::string& empireName) override;
    // The records of the file, oldest first: unreadable, undated and over-long lines, records more than 30
    // whole days old and exact repeats skipped; at most the last 200, from the file's last `kMaxFileBytes`.
    std::vector<InfoPtr> Read() const;
    bool Append(const Player::PlayerChatInfo& info) const;
    bool Append(const std::vector<InfoPtr>& list) const;
    // When open: the last 200 records of `infoList` through the temporary file onto the main file.
    void Close(const std::vector<InfoPtr>& infoList) override;
    bool IsOpened() const { return m_opened; }
    const std::string& FileName() const { return m_fileName; }

    // One line's text (JSON, XML string document, cipher, Base64) and back; none when it does not read.
    static std::string ToEncryptedJson(const Player::PlayerChatInfo& info);
    static std::vector<std::string> ToEncryptedJson(const std::vector<InfoPtr>& list);
    static InfoPtr FromDecryptedJson(std::string_view line);

    // The empire name when it is a safe file name (letters, digits, "_" and "-", at most 64 bytes),
    // otherwise a name made from its hash.
    static std::string SafeBaseName(std::string_view empireName);
    std::optional<std::filesystem::path> GetFullFileName() const;
    std::optional<std::filesystem::path> GetBackupFileName() const;
    std::optional<std::filesystem::path> GetTempFileName() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<std::filesystem::path> PathOf(std::string_view suffix) const;

    static inline engine::Ref<FileChatManager> s_instance;
    bool m_opened = false;
    std::string m_fileName;
};

} // namespace Norvik::Chat
