/*
 * Keeps an empire's whispers in an enciphered text file with a backup beside it. `Open` fixes the
 * file name, which the path getters depend on, refreshes or restores the backup, hooks `Append`
 * into the whisper store and hands back what `Read` accepts. While open, each whisper the store
 * reports becomes one more line. `Close` rewrites the file from the caller's list by way of a
 * temporary file and removes the hook. Writing and reading share one cipher, derived from the
 * current pass phrase.
 */
#include "chat/FileChatManager.h"

#include "core/GameConstant.h"
#include "core/HelperDateTime.h"
#include "player/PlayerChatInfo.h"
#include "player/PlayerChatWhisper.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/text/XmlString.h"

#include <chrono>
#include <cstdint>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace Norvik::Chat {

namespace {

const engine::Log s_log("chat");
// Counts bytes, not characters: 21 Hangul syllables take 63 bytes and pass, 22 take 66 and get a
// hashed name.
constexpr std::size_t kMaxRawNameBytes = 64;

std::string& KeySetting() {
    static std::string key(FileChatManager::kDefaultKey);
    return key;
}

// The cipher's key and IV, derived from the pass phrase once per phrase.
struct LineCipher {
    engine::crypto::Bytes key;
    engine::crypto::Bytes iv;
};
// The phrase is compared on each call, so a `SetKey` takes effect with the next line written or
// read. MD5 yields 16 key bytes, and the first 8 of them serve as the IV, the size of a Triple DES
// block. The returned reference points at the shared static, which a later call may refill.
const LineCipher& Cipher() {
    static std::string phrase;
    static LineCipher cipher;
    if (cipher.key.empty() || phrase != KeySetting()) {
        phrase = KeySetting();
        cipher.key = engine::crypto::Md5(phrase);
        cipher.iv.assign(cipher.key.begin(), cipher.key.begin() + 8);
    }
    return cipher;
}

// One code point at `i` (advanced past it); 0xFFFFFFFF for a broken sequence.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // The caller guarantees `i` is inside the text; the continuation bytes are bounds-checked
    // below.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0) return 0xFFFFFFFF;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For D0 96, 0xD0 gives 0x10, and (0x10 << 6) | 0x16 is U+0416.
    std::uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFFFFFF;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return cp;
}

// Letters of the scripts players' names are written in; anything else makes the name unsafe as it stands.
bool IsNameLetter(std::uint32_t cp) {
    // Dots, slashes and spaces are not in the list, so an accepted name cannot contain a path
    // separator or step out of the folder.
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == '_' || cp == '-') return true;
    // The two exceptions are the multiplication and division signs, which sit among the letters;
    // the Greek and kana ranges below likewise leave out their punctuation. The broken-sequence
    // value 0xFFFFFFFF falls outside every range.
    if (cp >= 0xC0 && cp <= 0x24F) return cp != 0xD7 && cp != 0xF7;   // Latin letters
    return (cp >= 0x370 && cp <= 0x3FF && cp != 0x37E && cp != 0x387) ||   // Greek
           (cp >= 0x400 && cp <= 0x52F) ||                               // Cyrillic
           (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3131 && cp <= 0x318E) || (cp >= 0xAC00 && cp <= 0xD7A3) ||   // Hangul
           (cp >= 0x3041 && cp <= 0x30FF && cp != 0x30FB) ||             // kana
           (cp >= 0x4E00 && cp <= 0x9FFF);                               // CJK ideographs
}

// Makes the folder entry of a rename durable.
void SyncFolder(const std::filesystem::path& folder) {
    // A folder that cannot be opened is passed over quietly: the rename has already happened, only
    // its durability is left to the system.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The last line gets its newline too, so text appended later starts on a line of its own.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

} // namespace

void FileChatManager::SetKey(std::string key) {
    // Empty counts as blank as well. Any other phrase is kept exactly as given, including spaces
    // around it.
    const bool blank = key.find_first_not_of(" \t\r\n") == std::string::npos;
    KeySetting() = blank ? std::string(kDefaultKey) : std::move(key);
}

const std::string& FileChatManager::Key() { return KeySetting(); }

void FileChatManager::Awake() {
    s_instance = this;
    FileChatManagerLink::Set(this);
}

void FileChatManager::OnDestroy() {
    FileChatManagerLink::Unset(this);
    // A manager that never opened a file leaves the hook alone, since it did not set it. Nothing
    // is rewritten here; the whispers appended so far stay in the file.
    if (m_opened) Player::PlayerChatWhisper::Instance().appendToHistoryFile = nullptr;
}

std::string FileChatManager::SafeBaseName(std::string_view empireName) {
    bool safe = !empireName.empty() && empireName.size() <= kMaxRawNameBytes;
    for (std::size_t i = 0; safe && i < empireName.size();) safe = IsNameLetter(NextCodePoint(empireName, i));
    if (safe) return std::string(empireName);
    // "h_" and 64 hex digits make 66 bytes, more than an unhashed name may have, so a player's
    // literal name cannot land on another's hashed one.
    return "h_" + engine::crypto::Sha256Hex(empireName);
}

std::optional<std::filesystem::path> FileChatManager::PathOf(std::string_view suffix) const {
    // No name means `Open` has not run with one; the callers take the missing path as a failure.
    if (m_fileName.empty()) return std::nullopt;
    return GetFullPath(PATH_TO_STORE, SafeBaseName(m_fileName) + std::string(suffix));
}

// The suffix is part of the name on disk: with another spelling, histories already stored would no
// longer be found.
std::optional<std::filesystem::path> FileChatManager::GetFullFileName() const { return PathOf("_whipser.bin"); }
std::optional<std::filesystem::path> FileChatManager::GetBackupFileName() const { return PathOf("_whipser.bak"); }
std::optional<std::filesystem::path> FileChatManager::GetTempFileName() const { return PathOf("_whipser.tmp"); }

std::vector<FileChatManager::InfoPtr> FileChatManager::Open(const std::string& empireName) {
    // Must come first, because both paths below are built from it.
    m_fileName = empireName;
    const auto main = GetFullFileName();
    const auto backup = GetBackupFileName();
    if (main && backup) {
        // An unreadable main file never replaces the backup: the backup restores it instead. A file grown
        // past its cap (a crash before the last close, a damaged line) is cut to its last lines first.
        if (const auto text = engine::fs::ReadTail(*main, kMaxFileBytes)) {
            // A file longer than the tail just read was over the cap. The backup below receives
            // the same tail, even when cutting the main file fails.
            const auto length = engine::fs::Length(*main);
            if (length && *length > text->size()) {
                s_log.Warn("the whisper history was {} bytes; only its last {} are kept", *length, text->size());
                if (!engine::fs::AtomicReplace(*main, *text, engine::fs::FileMode::OwnerOnly)) s_log.Warn("the whisper history was not cut");
            }
            if (!engine::fs::AtomicReplace(*backup, *text, engine::fs::FileMode::OwnerOnly)) s_log.Warn("the whisper history backup was not written");
        } else if (engine::fs::Exists(*backup)) {
            const auto saved = engine::fs::ReadAll(*backup);
            if (!saved || !engine::fs::AtomicReplace(*main, *saved, engine::fs::FileMode::OwnerOnly))
                s_log.Error("the whisper history could not be restored from its backup");
        }
    }
    // Set even when there was no file or the restore failed, so that new whispers are still
    // recorded and `Close` still writes.
    m_opened = true;
    engine::Ref<FileChatManager> self(this);
    // The store may outlive this manager, hence the weak reference: once the manager is gone, the
    // hook does nothing.
    Player::PlayerChatWhisper::Instance().appendToHistoryFile = [self](const Player::PlayerChatInfo& info) {
        if (auto* me = self.Get()) me->Append(info);
    };
    return Read();
}

std::vector<FileChatManager::InfoPtr> FileChatManager::Read() const {
    std::vector<InfoPtr> list;
    const auto main = GetFullFileName();
    std::size_t tooLong = 0;
    const auto lines = main ? engine::fs::ReadLines(*main, {kMaxFileBytes, kMaxLineBytes}, &tooLong) : std::nullopt;
    if (!lines) return list;
    if (tooLong > 0) s_log.Warn("{} over-long whisper history lines were skipped", tooLong);
    const auto now = HelperDateTime::StdNow();
    std::set<std::string> seen;
    std::size_t skipped = 0;
    for (const auto& line : *lines) {
        // Comparing the enciphered text is enough, because key and IV are the same for each line
        // and equal records therefore give equal lines. A damaged line that repeats is counted
        // once.
        if (!seen.insert(line).second) continue;   // the same record appended twice
        auto info = FromDecryptedJson(line);
        const auto date = info ? HelperDateTime::ParseDateTime(info->create_date) : std::nullopt;
        if (!date) {
            ++skipped;
            continue;
        }
        // Rounded down to whole days: at a limit of 30, a record aged 30 days 23 hours stays and
        // one aged 31 days goes. A date ahead of the clock gives a negative count and stays.
        const auto days = std::chrono::floor<std::chrono::days>(now - *date).count();
        if (days > GameConstant::CHAT_WHISPER_STORAGE_DAYS) continue;
        list.push_back(std::move(info));
    }
    if (skipped > 0) s_log.Warn("{} whisper history lines did not read and were skipped", skipped);
    const std::size_t capacity = GameConstant::CHAT_FILE_CAPACITY;
    // Runs after the age filter, so expired records take no places. Lines are in append order, so
    // the front is the oldest: 250 records lose their first 50 at a capacity of 200.
    if (list.size() > capacity) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(capacity));
    return list;
}

bool FileChatManager::Append(const Player::PlayerChatInfo& info) const {
    const auto main = GetFullFileName();
    // Does not ask whether the file is open; a name from an earlier `Open` is enough.
    return main && engine::fs::AppendLine(*main, ToEncryptedJson(info), engine::fs::FileMode::OwnerOnly);
}

bool FileChatManager::Append(const std::vector<InfoPtr>& list) const {
    const auto main = GetFullFileName();
    return main && engine::fs::AppendLines(*main, ToEncryptedJson(list), engine::fs::FileMode::OwnerOnly);
}

void FileChatManager::Close(const std::vector<InfoPtr>& infoList) {
    // A second call does nothing, so a late one cannot overwrite the file.
    if (!m_opened) return;
    const std::size_t capacity = GameConstant::CHAT_FILE_CAPACITY;
    // With 230 records and a capacity of 200, `first` is 30 and records 30 to 229 are kept. The
    // list replaces the whole file, so a record missing from it is gone from the main file.
    const std::size_t first = infoList.size() > capacity ? infoList.size() - capacity : 0;
    const std::vector<InfoPtr> kept(infoList.begin() + static_cast<std::ptrdiff_t>(first), infoList.end());
    const auto main = GetFullFileName();
    const auto temp = GetTempFileName();
    // The main file is replaced only once the temporary file is complete on the disk.
    if (main && temp && engine::fs::AtomicReplace(*temp, JoinLines(ToEncryptedJson(kept)), engine::fs::FileMode::OwnerOnly)) {
        std::error_code ec;
        // Replaces the main file in one step; on failure the old one stays as it was and the
        // temporary file is removed. The error code overload reports through `ec` instead of
        // throwing.
        std::filesystem::rename(*temp, *main, ec);
        if (ec) {
            s_log.Error("the whisper history was not replaced: {}", ec.message());
            engine::fs::Remove(*temp);
        } else {
            SyncFolder(main->parent_path());
        }
    } else {
        s_log.Error("the whisper history was not written");
    }
    // Done even when writing failed. The file name stays set, so `Read` still works after closing.
    m_opened = false;
    Player::PlayerChatWhisper::Instance().appendToHistoryFile = nullptr;
}

std::string FileChatManager::ToEncryptedJson(const Player::PlayerChatInfo& info) {
    // `FromDecryptedJson` undoes these steps in reverse, so a change to one needs its counterpart
    // there.
    const std::string xml = engine::text::ToXmlString(Player::PlayerChatInfo::ToJsonText(info));
    const auto& cipher = Cipher();
    const auto sealed = engine::crypto::TripleDesEncrypt(cipher.key, cipher.iv, xml);
    return sealed ? engine::crypto::Base64Encode(*sealed) : std::string();
}

// Null entries are left out, so there may be fewer lines than records.
std::vector<std::string> FileChatManager::ToEncryptedJson(const std::vector<InfoPtr>& list) {
    std::vector<std::string> lines;
    lines.reserve(list.size());
    for (const auto& info : list)
        if (info) lines.push_back(ToEncryptedJson(*info));
    return lines;
}

// Any step that fails gives null, which `Read` counts as a skipped line.
FileChatManager::InfoPtr FileChatManager::FromDecryptedJson(std::string_view line) {
    const auto bytes = engine::crypto::Base64Decode(line);
    if (!bytes) return nullptr;
    const auto& cipher = Cipher();
    const auto plain = engine::crypto::TripleDesDecrypt(cipher.key, cipher.iv, *bytes);
    if (!plain) return nullptr;
    const auto json = engine::text::FromXmlString(engine::crypto::ToString(*plain));
    if (!json) return nullptr;
    return Player::PlayerChatInfo::FromJsonText(*json);
}

} // namespace Norvik::Chat
