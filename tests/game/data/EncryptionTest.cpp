#include "game/data/Encryption.h"

#include <gtest/gtest.h>

namespace {

using Kestrune::Library::Encryption;

// Known answers made once with the openssl command line:
//   K=$(printf '%s' 'Kx7#pQ2!zR' | openssl dgst -sha256 -r | cut -d' ' -f1)
//   printf '%s' "$TEXT" | openssl enc -aes-256-cbc -K $K -iv 00000000000000000000000000000000 -base64 -A
constexpr const char* Password = "Kx7#pQ2!zR";

TEST(EncryptionTest, MatchesTheOpensslCommandLine) {
    Encryption encryption;
    struct Case {
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"Brimlow save data: 42", "HbSNQMV5rqD6tPk5XbbBw3PyPm4pQBAyzDLXJtOsqhY="},
        {"", "4XN1l3UmYpKWcul/ERY+mg=="},
        {"pass phrase 15b", "kAzMXdBE2NLcWB29324IuQ=="},
    };
    for (const Case& c : cases) {
        auto cipher = encryption.Encrypt(c.plain, Password);
        ASSERT_TRUE(cipher) << cipher.Message();
        EXPECT_EQ(cipher.Value(), c.cipher);
        auto plain = encryption.Decrypt(c.cipher, Password);
        ASSERT_TRUE(plain) << plain.Message();
        EXPECT_EQ(plain.Value(), c.plain);
    }
    // The key is the SHA-256 of the password.
    Encryption::Key key = encryption.DoConvertPasswordToKey(Password);
    EXPECT_EQ(key[0], 0x18);
    EXPECT_EQ(key[31], 0x46);
}

TEST(EncryptionTest, RoundTripsAnyTextAndGivesTheSameCipherTwice) {
    Encryption encryption;
    for (std::string text : {std::string("x"), std::string(16, 'a'), std::string(1000, 'z'),
                             std::string("h\xC3\xA9llo \xE2\x9C\x93")}) {
        auto first = encryption.Encrypt(text, "secret");
        auto second = encryption.Encrypt(text, "secret");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first.Value(), second.Value());
        EXPECT_EQ(encryption.Decrypt(first.Value(), "secret").Value(), text);
    }
}

TEST(EncryptionTest, RefusesWhatDoesNotDecipher) {
    Encryption encryption;
    const char* refused[] = {
        "not base64!",                                   // not Base64
        "HbSNQMV5rqD6tPk5XbbBw3PyPm4p",                  // not a whole number of groups
        "HbSN=MV5rqD6tPk5XbbBw3PyPm4pQBAyzDLXJtOsqhY=",  // padding inside
        "AAAA",                                          // not a whole cipher block
    };
    for (const char* text : refused)
        EXPECT_FALSE(encryption.Decrypt(text, Password)) << text;
    EXPECT_FALSE(encryption.Decrypt("HbSNQMV5rqD6tPk5XbbBw3PyPm4pQBAyzDLXJtOsqhY=", "another password"));
    // A block that deciphers to bytes that are not UTF-8.
    Encryption::Key key = encryption.DoConvertPasswordToKey("k");
    std::string invalid = "\xFF\xFE";
    auto cipher = encryption.DoEncryptString(invalid, key);
    ASSERT_TRUE(cipher);
    EXPECT_FALSE(encryption.DoDecryptString(cipher.Value(), key));
}

TEST(EncryptionTest, Base64IsStandardWithPadding) {
    auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    EXPECT_EQ(Encryption::ToBase64(bytes("")), "");
    EXPECT_EQ(Encryption::ToBase64(bytes("f")), "Zg==");
    EXPECT_EQ(Encryption::ToBase64(bytes("fo")), "Zm8=");
    EXPECT_EQ(Encryption::ToBase64(bytes("foobar")), "Zm9vYmFy");
    EXPECT_EQ(Encryption::ToBase64(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(Encryption::FromBase64("Zm9vYg=="), bytes("foob"));
    EXPECT_FALSE(Encryption::FromBase64("Zm9vYg="));
    EXPECT_FALSE(Encryption::FromBase64("Zm9v=g=="));
    EXPECT_FALSE(Encryption::FromBase64("Zh=="));  // bits set past the last byte
}

}  // namespace
