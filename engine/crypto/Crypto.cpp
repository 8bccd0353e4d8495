/*
 * Wraps OpenSSL's EVP interface for hashes, triple DES and AES-GCM, with hex and Base64 helpers
 * beside it. Public functions check sizes first, because OpenSSL takes raw pointers and int
 * lengths, and then call a shared helper or drive a cipher context through init, update and final.
 * Ciphers write into a local buffer that is returned only after the last step succeeds, so callers
 * never see partial output. There is no shared state in this code; each cipher call makes its own
 * context.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

// Lets a unique_ptr own the context, so the many early returns below all free it.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// OpenSSL takes int lengths; anything larger than that is refused rather than truncated.
bool FitsInt(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX - 64); }

// Gives 0 to 15, so 'b' and 'B' are both 11, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaves out '=', so that Base64Decode refuses padding anywhere but at the end.
bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The buffer is sized from the algorithm, 16 bytes for MD5 and 32 for SHA-256. A failure gives an
// empty result, which the hex variants turn into an empty string.
Bytes Digest(const EVP_MD* md, ByteView data) {
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1) return {};
    out.resize(len);
    return out;
}

std::optional<Bytes> TripleDes(ByteView key, ByteView iv, ByteView input, bool encrypt) {
    // The IV must match the 8-byte DES block, since OpenSSL reads that many bytes without knowing
    // the size of the view.
    if (iv.size() != 8 || !FitsInt(input.size())) return std::nullopt;
    std::uint8_t full[24];
    if (key.size() == 16) {
        // Two-key form: the third key is the first one again.
        std::copy_n(key.data(), 16, full);
        std::copy_n(key.data(), 8, full + 16);
    } else if (key.size() == 24) {
        std::copy_n(key.data(), 24, full);
    } else {
        return std::nullopt;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, full, iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 8 bytes, so one spare block is enough: 5 bytes encrypt to 8, and 16 bytes
    // to 24.
    Bytes out(input.size() + 8);
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When encrypting, this writes the padded last block; when decrypting, it checks and strips
    // the padding. Decrypting the 8 bytes made from a 5-byte text gives n1 = 0 and n2 = 5, because
    // Update holds back the last block.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

} // namespace

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(kDigits[bytes.data()[i] >> 4]);
        out.push_back(kDigits[bytes.data()[i] & 0x0f]);
    }
    return out;
}

std::optional<Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes out(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        // One bad digit refuses the whole text. "1f" gives 1 * 16 + 15 = 31, and an empty text
        // gives an empty vector, not an empty optional.
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

std::string ToString(ByteView bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string Base64Encode(ByteView bytes) {
    if (bytes.empty() || !FitsInt(bytes.size())) return {};
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 5 bytes that is 4 * (7 / 3) + 1 = 9; the call returns 8, and the resize drops the
    // zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.empty()) return Bytes{};
    // A multiple of 4 that is not empty also guarantees that the second-last character, read
    // below, exists.
    if (text.size() % 4 != 0 || !FitsInt(text.size())) return std::nullopt;
    // EVP_DecodeBlock skips whitespace and cannot tell padding from zero bytes, so the shape is checked here.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Only the counted padding is exempt. "T=Q=" counts one '=', and the other, at index 1, is
    // refused.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;
    Bytes out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
    // Padding was decoded as zero bytes, so it is cut off here: "TQ==" decodes to 3 bytes and
    // keeps 1.
    out.resize(out.size() - padding);
    return out;
}

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
std::string Md5Hex(ByteView data) { return ToHex(Md5(data)); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }
std::string Sha256Hex(ByteView data) { return ToHex(Sha256(data)); }

bool RandomBytes(std::span<std::uint8_t> out) {
    if (out.empty()) return true;
    if (!FitsInt(out.size())) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<Bytes> TripleDesEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return TripleDes(key, iv, plain, true);
}

std::optional<Bytes> TripleDesDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    // Encryption gives at least one block and only whole blocks, so any other length cannot be its
    // output.
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    return TripleDes(key, iv, cipher, false);
}

// Draws a new nonce for each call and stops if the generator fails, since GCM breaks down when a
// nonce repeats under one key.
std::optional<Bytes> AesGcmSeal(ByteView key, ByteView plain, ByteView aad) {
    std::uint8_t nonce[kGcmNonceSize];
    if (!RandomBytes(nonce)) return std::nullopt;
    return AesGcmSealWithNonce(key, ByteView(nonce, sizeof nonce), plain, aad);
}

// The caller must never pass the same nonce twice with one key.
std::optional<Bytes> AesGcmSealWithNonce(ByteView key, ByteView nonce, ByteView plain, ByteView aad) {
    if (key.size() != kAesKeySize || nonce.size() != kGcmNonceSize || !FitsInt(plain.size()) || !FitsInt(aad.size()))
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1)
        return std::nullopt;
    // For a 5-byte text the box is 12 + 5 + 16 = 33 bytes, with the body at offset 12 and the tag
    // at 17.
    Bytes out(kGcmNonceSize + plain.size() + kGcmTagSize);
    std::copy_n(nonce.data(), kGcmNonceSize, out.data());
    int n = 0;
    // A null output pointer tells OpenSSL that this is associated data, which has to be fed before
    // the text.
    if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1)
        return std::nullopt;
    std::uint8_t* body = out.data() + kGcmNonceSize;
    int written = 0;
    if (!plain.empty() && EVP_EncryptUpdate(ctx.get(), body, &written, plain.data(), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    if (EVP_EncryptFinal_ex(ctx.get(), body + written, &n) != 1) return std::nullopt;
    // The tag exists only after Final. GCM ciphertext is as long as the text, so the tag's place
    // follows from plain.size().
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, body + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<Bytes> AesGcmOpen(ByteView key, ByteView sealed, ByteView aad) {
    // The smallest box is 28 bytes, a nonce and a tag around an empty text. This check also keeps
    // the subtraction below from wrapping around.
    if (key.size() != kAesKeySize || sealed.size() < kGcmNonceSize + kGcmTagSize || !FitsInt(sealed.size()) ||
        !FitsInt(aad.size()))
        return std::nullopt;
    const std::size_t bodySize = sealed.size() - kGcmNonceSize - kGcmTagSize;
    const std::uint8_t* body = sealed.data() + kGcmNonceSize;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) != 1)
        return std::nullopt;
    int n = 0;
    // Must be the same bytes that were given when sealing, or the tag check in Final fails.
    if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1)
        return std::nullopt;
    // Holds unverified text until Final succeeds, so it must not be used or returned before then.
    Bytes out(bodySize);
    int written = 0;
    if (bodySize > 0 && EVP_DecryptUpdate(ctx.get(), out.data(), &written, body, static_cast<int>(bodySize)) != 1)
        return std::nullopt;
    // The tag is set before Final, which is where it is checked; a mismatch fails the whole open.
    std::uint8_t tag[kGcmTagSize];
    std::copy_n(body + bodySize, kGcmTagSize, tag);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag) != 1) return std::nullopt;
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &n) != 1) return std::nullopt;
    return out;
}

} // namespace engine::crypto
