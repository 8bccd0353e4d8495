#pragma once
// Encoding, hashes and ciphers over OpenSSL libcrypto. Every failure is a value (empty optional or false);
// nothing here throws and nothing logs key material.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// A borrowed run of bytes; text, byte vectors and spans all convert to it, so callers pass what they have.
class ByteView {
public:
    ByteView() = default;
    ByteView(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    ByteView(std::span<const std::uint8_t> s) : m_data(s.data()), m_size(s.size()) {}
    ByteView(const Bytes& b) : m_data(b.data()), m_size(b.size()) {}
    ByteView(std::string_view s) : m_data(reinterpret_cast<const std::uint8_t*>(s.data())), m_size(s.size()) {}
    ByteView(const std::string& s) : ByteView(std::string_view(s)) {}
    ByteView(const char* s) : ByteView(std::string_view(s)) {}

    const std::uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

std::string ToHex(ByteView bytes);                       // lower-case
std::optional<Bytes> FromHex(std::string_view hex);      // even length, [0-9a-fA-F] only
std::string ToString(ByteView bytes);                    // the bytes as text, unchanged

// Standard alphabet with padding, one line. Decoding refuses anything else (bad characters, whitespace,
// wrong length or misplaced padding) with an empty optional.
std::string Base64Encode(ByteView bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

constexpr std::size_t kMd5Size = 16;
constexpr std::size_t kSha256Size = 32;
Bytes Md5(ByteView data);
std::string Md5Hex(ByteView data);
Bytes Sha256(ByteView data);
std::string Sha256Hex(ByteView data);

// Fills `out` from the system's secure generator; false when it is unavailable.
bool RandomBytes(std::span<std::uint8_t> out);

// TripleDES in CBC mode with PKCS#7 padding. A 16-byte key is a two-key key (K1, K2, K1), a 24-byte key
// is three-key; the IV is 8 bytes. Wrong sizes, bad padding or a broken ciphertext give an empty optional.
std::optional<Bytes> TripleDesEncrypt(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> TripleDesDecrypt(ByteView key, ByteView iv, ByteView cipher);

// AES-256-GCM with a 12-byte nonce and a 16-byte tag. A sealed box is nonce || ciphertext || tag.
// `aad` is authenticated but not encrypted: binding a value's name there stops values being swapped.
constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kGcmNonceSize = 12;
constexpr std::size_t kGcmTagSize = 16;
std::optional<Bytes> AesGcmSeal(ByteView key, ByteView plain, ByteView aad = {});              // random nonce
std::optional<Bytes> AesGcmSealWithNonce(ByteView key, ByteView nonce, ByteView plain, ByteView aad = {});
std::optional<Bytes> AesGcmOpen(ByteView key, ByteView sealed, ByteView aad = {});

} // namespace engine::crypto
