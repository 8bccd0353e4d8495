// Base64 and the ciphers, on texts read back from stores and servers.
#include "FuzzSupport.h"

#include "engine/crypto/Crypto.h"

#include <string>

// Runs one input through the decoders and ciphers; a failed decode is an accepted outcome, but a
// successful one that cannot be turned back aborts through `Require`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::crypto;
    const std::string_view text = fuzzsupport::Text(data, size);
    if (auto bytes = Base64Decode(text)) {
        auto back = Base64Decode(Base64Encode(*bytes));
        fuzzsupport::Require(back && *back == *bytes, "Base64 round trip");
    }
    (void)FromHex(text);
    // Static, so built once for all runs; 16 and 24 bytes give two-key and three-key triple DES, 8
    // is its block size.
    static const std::string key16(16, 'k'), key24(24, 'q'), key32(32, 'z'), iv(8, 'i');
    const ByteView input(data, size);
    if (auto plain = TripleDesDecrypt(key16, iv, input)) {
        auto sealed = TripleDesEncrypt(key16, iv, *plain);
        fuzzsupport::Require(sealed.has_value(), "what decrypts encrypts again");
    }
    (void)TripleDesDecrypt(key24, iv, input);
    (void)AesGcmOpen(key32, input, "aad");
    if (auto sealed = AesGcmSeal(key32, input, "aad")) {
        auto opened = AesGcmOpen(key32, *sealed, "aad");
        // `text` views the same bytes as `input`, so it serves as the expected plaintext.
        fuzzsupport::Require(opened && ToString(*opened) == std::string(text), "AES-GCM round trip");
    }
    return 0;
}
