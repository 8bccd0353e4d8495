/*
 * Checks the crypto helpers against fixed answers and then against input they have to refuse. The
 * tables hold keys, texts and ciphertexts as strings; the Hex helper turns them into bytes, the
 * cipher runs, and the result is compared as hex text again. A change in padding, byte order or
 * box layout therefore shows up as a mismatch. Failures come back as an empty optional, so results
 * are asserted before they are dereferenced. The tests share no state and can run in any order.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine::crypto;

namespace {

// A bad literal records a failure that shows the text, and the test goes on with empty bytes.
// EXPECT is needed here because the ASSERT macros return void and cannot be used in a function
// that returns a value.
Bytes Hex(std::string_view hex) {
    auto b = FromHex(hex);
    EXPECT_TRUE(b.has_value()) << hex;
    return b.value_or(Bytes{});
}

} // namespace

TEST(Base64, EncodesAndDecodesKnownTexts) {
    struct Case {
        // Read up to the first NUL, so a case cannot hold a zero byte.
        const char* plain;
        const char* encoded;
    };
    // RFC 4648 section 10, plus bytes that use "+" and "/".
    const Case cases[] = {{"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    // The last case splits 0xFB 0xFF 0xBF into the six-bit groups 62, 63, 62, 63, which gives
    // "+/+/".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(ToString(*decoded), c.plain);
    }
}

TEST(Base64, RefusesMalformedText) {
    // Covers missing, surplus and early padding, whitespace, a character outside the alphabet, the
    // URL-safe "-" and "_", and a length that is no multiple of four. Even a line break at the end
    // is refused, so a caller that reads lines has to strip it first.
    const char* bad[] = {"Zg", "Zg=", "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9v!A==", "Zm-_", "Zm8=="};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64Decode(text).has_value());
    }
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Md5("abc").size(), kMd5Size);
    EXPECT_EQ(Sha256("abc"), Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// Expected ciphertexts were produced with `openssl enc -des-ede3-cbc` / `-des-ede-cbc -K ... -iv ...`.
TEST(TripleDes, MatchesOpensslCommandLine) {
    struct Case {
        const char* name;
        const char* key;
        const char* iv;
        std::string plain;
        const char* cipherHex;
    };
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    // The key length picks the variant: 48 hex digits are three 8-byte keys, 32 are two. Padding
    // adds 1 to 8 bytes, so the 43 bytes of the fox text become 48, 8 bytes become 16 and an empty
    // text becomes 8.
    const Case cases[] = {
        {"three-key", "0123456789abcdeffedcba987654321089abcdef01234567", "1234567890abcdef", fox,
         "c64e358b46fa685a2783f59e8981b90aa69317b82599d940096587fa34a1a091c27ae033bb1255ede1c9bcb2273e377f"},
        {"two-key", "0123456789abcdeffedcba9876543210", "1234567890abcdef", fox,
         "c90ebacc272c238c7ae45e5e2e41d2607279f6da65693c7a97ce2e875eaccdaeca3878b8136631c33a11ec1ef5225bbe"},
        {"empty is one padding block", "0123456789abcdeffedcba987654321089abcdef01234567", "1234567890abcdef", "",
         "d91818b74c5d4075"},
        {"full block adds a padding block", "0123456789abcdeffedcba987654321089abcdef01234567", "1234567890abcdef",
         "12345678", "88f27f8859a4e204de56d062c4ff9724"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cipher = TripleDesEncrypt(Hex(c.key), Hex(c.iv), c.plain);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(ToHex(*cipher), c.cipherHex);
        // Starts from the table's ciphertext and not from the output above, so an error made alike
        // in both directions cannot cancel itself out.
        auto plain = TripleDesDecrypt(Hex(c.key), Hex(c.iv), Hex(c.cipherHex));
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(ToString(*plain), c.plain);
    }
}

// The chat history line layout: key = MD5 of the pass phrase (two-key), IV = its first 8 bytes, Base64 on
// top. Expected text from `openssl enc -des-ede-cbc -K <md5> -iv <md5[0:8]> | base64`.
TEST(TripleDes, MatchesPassPhraseLineLayout) {
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><string>{"msg":"hi"}</string>)";
    const Bytes key = Md5("abcdefghijklm");
    // Key and IV both follow from the pass phrase, so the output has no random part and can be
    // compared with a fixed string.
    const Bytes iv(key.begin(), key.begin() + 8);
    auto cipher = TripleDesEncrypt(key, iv, xml);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Base64Encode(*cipher),
              "cCJ1czeohCtoq0kpBekEcw+POOR+imWuQwK5EGWtQCXdDa3YparKpMlAdtVWmHCcJ+MR7MfKmB1tr348Srb6EELnuPamYyAg");
}

TEST(TripleDes, RefusesBadSizesAndBrokenCiphertext) {
    // Key and IV are valid here, so each refusal below has a single cause.
    const Bytes key = Hex("0123456789abcdeffedcba987654321089abcdef01234567");
    const Bytes iv = Hex("1234567890abcdef");
    EXPECT_FALSE(TripleDesEncrypt(Bytes(8, 1), iv, "x").has_value());
    EXPECT_FALSE(TripleDesEncrypt(key, Bytes(7, 1), "x").has_value());
    // 12 bytes are no multiple of the 8-byte block, and an empty ciphertext lacks even the padding
    // block that an empty text produces.
    EXPECT_FALSE(TripleDesDecrypt(key, iv, Bytes(12, 1)).has_value());
    EXPECT_FALSE(TripleDesDecrypt(key, iv, Bytes{}).has_value());
    // The last block of this vector decrypts to invalid padding under the other key.
    Bytes wrongKey = key;
    wrongKey[0] ^= 0x02;   // DES ignores the low (parity) bit, so flip another one
    // The wrong key is noticed through the padding alone, so the outcome belongs to this pair of
    // key and block. Another flipped bit could decrypt to bytes that happen to end in valid
    // padding.
    EXPECT_FALSE(TripleDesDecrypt(wrongKey, iv, Hex("d91818b74c5d4075")).has_value());
}

// Published AES-256-GCM vectors (McGrew and Viega, "The Galois/Counter Mode of Operation", test cases 14
// and 16), as used by the NIST validation suites.
TEST(AesGcm, MatchesPublishedVectors) {
    struct Case {
        const char* name;
        const char* key;
        const char* nonce;
        const char* plain;
        const char* aad;
        const char* cipher;
        const char* tag;
    };
    const Case cases[] = {
        {"case 14", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
         "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
        {"case 16", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39",
         "feedfacedeadbeeffeedfacedeadbeefabaddad2",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
         "76fc6ece0f4e1768cddf8853bb2d551b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reproducing a published vector needs a given nonce; AesGcmSeal takes none, and its
        // output differs from call to call.
        auto sealed = AesGcmSealWithNonce(Hex(c.key), Hex(c.nonce), Hex(c.plain), Hex(c.aad));
        ASSERT_TRUE(sealed.has_value());
        // The box is nonce, ciphertext and tag with nothing in between; for case 16 that is 12 +
        // 60 + 16 = 88 bytes.
        EXPECT_EQ(ToHex(*sealed), std::string(c.nonce) + c.cipher + c.tag);
        auto opened = AesGcmOpen(Hex(c.key), *sealed, Hex(c.aad));
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(ToHex(*opened), c.plain);
    }
}

TEST(AesGcm, RefusesAnyChangeToTheSealedBox) {
    Bytes key(kAesKeySize, 7);
    auto sealed = AesGcmSeal(key, "account record", "player_account");
    ASSERT_TRUE(sealed.has_value());
    // "account record" has 14 bytes, and GCM adds no padding, so the body is as long as the text.
    ASSERT_EQ(sealed->size(), kGcmNonceSize + 14 + kGcmTagSize);
    EXPECT_EQ(ToString(AesGcmOpen(key, *sealed, "player_account").value_or(Bytes{})), "account record");

    for (std::size_t i = 0; i < sealed->size(); ++i) {   // nonce, body and tag alike
        // Copied afresh each round, so exactly one bit differs from the good box.
        Bytes changed = *sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(AesGcmOpen(key, changed, "player_account").has_value()) << "byte " << i;
    }
    EXPECT_FALSE(AesGcmOpen(key, *sealed, "player_setting").has_value());
    EXPECT_FALSE(AesGcmOpen(Bytes(kAesKeySize, 8), *sealed, "player_account").has_value());
    EXPECT_FALSE(AesGcmOpen(key, Bytes(sealed->begin(), sealed->end() - 1), "player_account").has_value());
    // The shortest box is a nonce and a tag around an empty body; one byte less has no room for
    // both.
    EXPECT_FALSE(AesGcmOpen(key, Bytes(kGcmNonceSize + kGcmTagSize - 1, 0)).has_value());
    // AES itself also knows 16-byte keys, but sealing refuses them.
    EXPECT_FALSE(AesGcmSeal(Bytes(16, 1), "x").has_value());
}

TEST(AesGcm, UsesAFreshNonceForEachSeal) {
    Bytes key(kAesKeySize, 3);
    auto a = AesGcmSeal(key, "same");
    auto b = AesGcmSeal(key, "same");
    ASSERT_TRUE(a && b);
    // Only the leading nonces are compared. GCM must not use a nonce twice under one key, even for
    // equal texts.
    EXPECT_NE(Bytes(a->begin(), a->begin() + kGcmNonceSize), Bytes(b->begin(), b->begin() + kGcmNonceSize));
}
