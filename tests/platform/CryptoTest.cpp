/*
 * Checks the encryption, sealing and hashing functions against published values, by round trips
 * and by input they must refuse. Refusal takes two forms: the AES-CBC calls and Seal throw
 * CryptoError, while Unseal returns an empty result. FromHex and Text turn literals into the byte
 * buffers that the tests pass in, and the tests share no state.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan {
namespace {

// Reads two digits per byte. The loop needs a full pair, so an odd last digit is dropped: "abc"
// gives the single byte 0xab.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Crypto, AesCbcMatchesTheStandardVector) {
    // The first CBC-AES128 example of NIST SP 800-38A; a whole block of padding follows it.
    Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes cipher = Crypto::AesCbcEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(Crypto::AesCbcDecrypt(cipher, key, iv), FromHex("6bc1bee22e409f96e93d7e117393172a"));
}

TEST(Crypto, AesCbcWithTheKeyAsIvLengthsAndFailures) {
    Bytes key = Text("0123456789abcdef");
    // The sizes sit around the block boundary. Padding is always added, so 0 and 15 bytes give 16,
    // 16 and 17 give 32, and 1000 gives 16 * 63 = 1008.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        Bytes plain(size, 0x5A);
        Bytes cipher = Crypto::AesCbcEncrypt(plain, key, key);
        EXPECT_EQ(cipher.size(), 16 * (size / 16 + 1)) << size;
        EXPECT_EQ(Crypto::AesCbcEncrypt(plain, key, key), cipher) << "the same input gives the same cipher text";
        EXPECT_EQ(Crypto::AesCbcDecrypt(cipher, key, key), plain) << size;
    }
    Bytes cipher = Crypto::AesCbcEncrypt(Text("battle detail"), key, key);
    EXPECT_THROW(Crypto::AesCbcEncrypt(Text("x"), Text("short"), Text("short")), CryptoError);
    // The 13 bytes of text pad to one block of 16; without its last byte the input is no longer a
    // whole number of blocks.
    EXPECT_THROW(Crypto::AesCbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key, key), CryptoError);
    // A wrong key is noticed only through the padding, which can look valid by chance for some
    // inputs. Key and text are fixed here, so the outcome is the same on every run.
    EXPECT_THROW(Crypto::AesCbcDecrypt(cipher, Text("fedcba9876543210"), Text("fedcba9876543210")), CryptoError);
}

TEST(Crypto, SealedDataRefusesEveryChange) {
    Bytes key = Crypto::RandomBytes(Crypto::SealKeyBytes);
    Bytes plain = Text("{\"ACCOUNT_DATA_TOKEN\":\"t\"}");
    Bytes sealed = Crypto::Seal(plain, key, "store");
    EXPECT_NE(Crypto::Seal(plain, key, "store"), sealed); // a fresh nonce each time
    EXPECT_EQ(Crypto::Unseal(sealed, key, "store"), plain);
    // The label is bound into the sealed data: the right key with another label opens nothing.
    EXPECT_FALSE(Crypto::Unseal(sealed, key, "another store"));
    EXPECT_FALSE(Crypto::Unseal(sealed, Crypto::RandomBytes(32), "store"));
    EXPECT_FALSE(Crypto::Unseal(Bytes(sealed.begin(), sealed.end() - 1), key, "store"));
    EXPECT_FALSE(Crypto::Unseal(Bytes(5), key, "store"));
    // Flips the top bit of every seventh byte, starting with the first, so that the changes are
    // spread over the whole sealed buffer.
    for (std::size_t i = 0; i < sealed.size(); i += 7) {
        Bytes changed = sealed;
        changed[i] ^= 0x80;
        EXPECT_FALSE(Crypto::Unseal(changed, key, "store")) << i;
    }
    EXPECT_THROW(Crypto::Seal(plain, Bytes(16), "store"), CryptoError);
}

TEST(Crypto, ContentHashIsTheFirstHalfOfSha256) {
    EXPECT_EQ(Crypto::ContentHash("abc").ToHex(), "ba7816bf8f01cfea414140de5dae2223");
    // The first word holds the first eight hex digits, most significant first.
    EXPECT_EQ(Crypto::ContentHash("abc").words[0], 0xba7816bfu);
    Crypto::ContentHasher hasher;
    // Feeding the text in pieces must give the same hash as passing it at once.
    hasher.Update("a");
    hasher.Update("bc");
    EXPECT_EQ(hasher.Finish(), Crypto::ContentHash("abc"));
    EXPECT_NE(Crypto::ContentHash(""), Crypto::ContentHash("abc"));
}

TEST(Hash128, TextAndWords) {
    Hash128 version;
    // The last word supplies the last eight digits, so a small number ends up at the right end of
    // the text.
    version.words[3] = 7;
    EXPECT_EQ(version.ToHex(), "00000000000000000000000000000007");
    EXPECT_FALSE(version.IsZero());
    EXPECT_TRUE(Hash128{}.IsZero());
    // Upper-case digits are accepted, but the length must be exactly 32: the next line has 31
    // digits, and the one after ends in a "g".
    EXPECT_EQ(Hash128::FromHex("BA7816BF8F01CFEA414140DE5DAE2223"), Crypto::ContentHash("abc"));
    EXPECT_FALSE(Hash128::FromHex("ba7816bf8f01cfea414140de5dae222"));
    EXPECT_FALSE(Hash128::FromHex("ba7816bf8f01cfea414140de5dae222g"));
    EXPECT_NE(Crypto::RandomBytes(16), Crypto::RandomBytes(16));
}

} // namespace
} // namespace zorvan
