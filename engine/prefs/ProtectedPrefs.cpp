/*
 * Seals each preference value with AES-GCM before handing it to an inner plain store and opens it
 * again on each read. The constructor first obtains the key, from the setting or from the key
 * file; without one, writes are dropped and reads give defaults. The typed setters go through Seal
 * and the getters through Open, which share one layout: a kind byte, then the value's bytes.
 * Changes stay in memory until the inner store saves. The migration builds on this, removing a
 * plain value only once its sealed copy has been saved and reads back.
 */
#include "engine/prefs/ProtectedPrefs.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

const Log& ProtectedLog() {
    static const Log log("prefs");
    return log;
}

std::mutex s_defaultMutex;
std::unique_ptr<ProtectedPrefs> s_default;

// Bound to every value: the version of this format and the key it was stored under.
std::string AssociatedData(std::string_view key) {
    // For key "volume" the bound text is "norvik-protected-prefs-v1:volume". Seal and Open must
    // build it identically: with another prefix, every value already stored would stop opening.
    std::string aad = "norvik-protected-prefs-v1:";
    aad += key;
    return aad;
}

// Missing and Damaged lead LoadKey to create a new key; Refused leaves the store without one and
// the path untouched.
enum class KeyFileRead { Missing, Refused, Damaged, Ok };

// The key file is opened without following links and checked and tightened through its descriptor, so a
// link planted in its place can neither lend another file as the key nor get its target chmodded.
KeyFileRead ReadKeyFile(const std::filesystem::path& path, std::vector<std::uint8_t>& key) {
    // O_NOFOLLOW turns a link as the last path component into ELOOP. O_NONBLOCK keeps the open
    // from waiting for a writer if the path is a FIFO, which the file type check then refuses.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return KeyFileRead::Missing;
        if (errno == ELOOP) {
            ProtectedLog().Error("the protected storage key file {} is a symbolic link; it is refused", path.string());
            return KeyFileRead::Refused;
        }
        return KeyFileRead::Damaged;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ProtectedLog().Error("the protected storage key file {} is not a plain file; it is refused", path.string());
        return KeyFileRead::Refused;
    }
    // The spare byte exposes a file that is too long: a 32-byte file stops at size 32, while a
    // 40-byte one fills all 33 and fails the size test.
    std::uint8_t buf[crypto::kAesKeySize + 1];
    std::size_t size = 0;
    // A read may return fewer bytes than asked or be interrupted, so it repeats until end of file,
    // an error or a full buffer.
    while (size < sizeof buf) {
        const ssize_t n = ::read(fd, buf + size, sizeof buf - size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
    }
    const bool ok = size == crypto::kAesKeySize;
    // A key file others can read is tightened rather than trusted as it is.
    if (ok && (st.st_mode & 0077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
    if (!ok) return KeyFileRead::Damaged;
    key.assign(buf, buf + size);
    std::fill(std::begin(buf), std::end(buf), std::uint8_t{0});
    return KeyFileRead::Ok;
}

// These letters are stored inside sealed values, so they must stay matched with the switch in
// Open.
constexpr char KindTag(PrefKind kind) { return kind == PrefKind::Int ? 'i' : kind == PrefKind::Float ? 'f' : 's'; }

} // namespace

ProtectedPrefs::ProtectedPrefs(const std::filesystem::path& folder)
    : ProtectedPrefs(Options{folder / "protected_prefs.sqlite", folder / "protected_prefs.key", {}}) {}

ProtectedPrefs::ProtectedPrefs(const Options& options) : m_store(options.databasePath) { LoadKey(options); }

ProtectedPrefs::~ProtectedPrefs() = default;

void ProtectedPrefs::LoadKey(const Options& options) {
    // A key setting wins over the file. A malformed one does not fall back to the file: m_key
    // stays empty.
    if (!options.keyBase64.empty()) {
        auto key = crypto::Base64Decode(options.keyBase64);
        if (key && key->size() == crypto::kAesKeySize) m_key = std::move(*key);
        else ProtectedLog().Error("the protected storage key setting is not a Base64 text of 32 bytes");
        return;
    }
    const auto& path = options.keyFilePath;
    switch (ReadKeyFile(path, m_key)) {
    case KeyFileRead::Ok: return;
    case KeyFileRead::Refused: return;   // no key: protected values read as absent and are not stored
    case KeyFileRead::Damaged:
        // Values sealed under the broken key are lost either way; a fresh key keeps the store usable.
        ProtectedLog().Error("the protected storage key file {} is unreadable; a new key replaces it", path.string());
        break;
    case KeyFileRead::Missing: break;
    }
    std::vector<std::uint8_t> key(crypto::kAesKeySize);
    if (!crypto::RandomBytes(key)) {
        ProtectedLog().Error("no random source for the protected storage key");
        return;
    }
    if (path.has_parent_path()) fs::EnsureFolder(path.parent_path());
    if (!fs::AtomicReplace(path, crypto::ToString(key), fs::FileMode::OwnerOnly)) {
        ProtectedLog().Error("cannot write the protected storage key file {}", path.string());
        return;
    }
    // The key is adopted only after its file is written, so nothing is sealed under a key the next
    // run could not load.
    m_key = std::move(key);
}

std::optional<ProtectedPrefs::Plain> ProtectedPrefs::Open(std::string_view key) const {
    // A key never stored is an ordinary miss and returns before the warnings below.
    if (!m_store.HasKey(key)) return std::nullopt;
    auto sealed = crypto::Base64Decode(m_store.GetString(key));
    std::optional<crypto::Bytes> plain;
    if (sealed && HasCipherKey()) plain = crypto::AesGcmOpen(m_key, *sealed, AssociatedData(key));
    // Seal puts a kind byte in front even of an empty string, so an empty plaintext is not one of
    // its values; the test also makes front() valid.
    if (!plain || plain->empty()) {
        ProtectedLog().Warn("protected value '{}' does not open; it reads as absent", key);
        return std::nullopt;
    }
    PrefKind kind;
    switch (plain->front()) {
    case 'i': kind = PrefKind::Int; break;
    case 'f': kind = PrefKind::Float; break;
    case 's': kind = PrefKind::String; break;
    default: ProtectedLog().Warn("protected value '{}' has an unknown kind; it reads as absent", key); return std::nullopt;
    }
    return Plain{kind, std::string(plain->begin() + 1, plain->end())};
}

// On either failure it returns before touching m_store, so a value stored earlier under this key
// remains.
void ProtectedPrefs::Seal(std::string_view key, PrefKind kind, std::string_view bytes) {
    if (!HasCipherKey()) {
        ProtectedLog().Error("protected value '{}' not stored: no key", key);
        return;
    }
    // The int 42 is sealed as "i42", and an empty string as just "s".
    std::string plain(1, KindTag(kind));
    plain += bytes;
    auto sealed = crypto::AesGcmSeal(m_key, plain, AssociatedData(key));
    if (!sealed) {
        ProtectedLog().Error("protected value '{}' not stored: sealing failed", key);
        return;
    }
    m_store.SetString(key, crypto::Base64Encode(*sealed));
}

int ProtectedPrefs::GetInt(std::string_view key, int defaultValue) const {
    auto p = Open(key);
    if (!p || p->kind != PrefKind::Int) return defaultValue;
    int value = 0;
    // The whole text must parse: "42" gives 42, while "42x" stops early and an out-of-range number
    // sets ec, so both give the default.
    auto [end, ec] = std::from_chars(p->bytes.data(), p->bytes.data() + p->bytes.size(), value);
    return ec == std::errc() && end == p->bytes.data() + p->bytes.size() ? value : defaultValue;
}

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) const {
    auto p = Open(key);
    if (!p || p->kind != PrefKind::Float || p->bytes.size() != sizeof(float)) return defaultValue;
    float value;
    std::memcpy(&value, p->bytes.data(), sizeof value);
    return value;
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto p = Open(key);
    if (!p || p->kind != PrefKind::String) return std::string(defaultValue);
    return std::move(p->bytes);
}

void ProtectedPrefs::SetInt(std::string_view key, int value) { Seal(key, PrefKind::Int, std::to_string(value)); }

void ProtectedPrefs::SetFloat(std::string_view key, float value) {
    // The float's raw bytes are kept instead of text, so each bit pattern, NaN included, comes
    // back unchanged.
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Seal(key, PrefKind::Float, std::string_view(bytes, sizeof bytes));
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) { Seal(key, PrefKind::String, value); }

// This decrypts the value, so it costs as much as a read.
bool ProtectedPrefs::HasKey(std::string_view key) const { return Open(key).has_value(); }

std::optional<PrefKind> ProtectedPrefs::KindOf(std::string_view key) const {
    auto p = Open(key);
    if (!p) return std::nullopt;
    return p->kind;
}

void ProtectedPrefs::DeleteKey(std::string_view key) { m_store.DeleteKey(key); }
void ProtectedPrefs::DeleteAll() { m_store.DeleteAll(); }
bool ProtectedPrefs::Save() { return m_store.Save(); }

ProtectedPrefs& ProtectedPrefs::Default() {
    std::lock_guard lock(s_defaultMutex);
    if (!s_default) s_default = std::make_unique<ProtectedPrefs>(fs::DataFolder());
    return *s_default;
}

void ProtectedPrefs::InstallDefault(std::unique_ptr<ProtectedPrefs> prefs) {
    // Declared before the lock, so it is destroyed after the unlock: the old store's saving on
    // destruction does not hold up callers of Default.
    std::unique_ptr<ProtectedPrefs> old;
    std::lock_guard lock(s_defaultMutex);
    old = std::move(s_default);
    s_default = std::move(prefs);
}

MigrateResult MigrateToProtected(Prefs& from, ProtectedPrefs& to, std::string_view key) {
    auto kind = from.KindOf(key);
    if (!kind) return MigrateResult::NothingToMove;
    // HasKey is true only if the protected copy opens, so the plain value is not given up for an
    // unreadable one.
    if (to.HasKey(key)) {
        from.DeleteKey(key);
        from.Save();
        return MigrateResult::AlreadyProtected;
    }
    bool same = false;
    switch (*kind) {
    case PrefKind::Int: {
        int v = from.GetInt(key);
        to.SetInt(key, v);
        // The kind is checked as well because a missing value reads as 0: for v = 0 the comparison
        // alone would pass with nothing stored.
        same = to.Save() && to.KindOf(key) == PrefKind::Int && to.GetInt(key) == v;
        break;
    }
    case PrefKind::Float: {
        float v = from.GetFloat(key);
        to.SetFloat(key, v);
        float back = to.GetFloat(key);
        // Bytes are compared because NaN never equals itself and -0.0 == 0.0.
        same = to.Save() && to.KindOf(key) == PrefKind::Float && std::memcmp(&back, &v, sizeof v) == 0;
        break;
    }
    case PrefKind::String: {
        std::string v = from.GetString(key);
        to.SetString(key, v);
        same = to.Save() && to.KindOf(key) == PrefKind::String && to.GetString(key) == v;
        break;
    }
    }
    if (!same) {
        to.DeleteKey(key);   // an unverified copy must not count as the protected one next time
        ProtectedLog().Error("moving '{}' to protected storage failed; the plain value stays", key);
        return MigrateResult::Failed;
    }
    from.DeleteKey(key);
    // Failed here still leaves the saved protected copy in place. If the plain one is still on
    // disk at the next start, a new call takes the AlreadyProtected path and deletes it.
    if (!from.Save()) return MigrateResult::Failed;
    return MigrateResult::Moved;
}

} // namespace engine
