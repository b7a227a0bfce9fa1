/*
 * Checks padding, repeatability, the choice of IV and the failure cases of the AES helper on small
 * fixed inputs.
 */
#include "framework/CryptoAES.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(CryptoAES, LengthsRoundTripAndFixedIv) {
    const Bytes key(16, 0x2b);
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        Bytes plain(length, 0x61);
        Bytes cipher = CryptoAES::Encrypt(plain, key);
        // Padding adds 1 to 16 bytes, so a full block gains another: 15 bytes give 16, but 16 and
        // 17 both give 32.
        EXPECT_EQ(cipher.size(), 16 * (length / 16 + 1)) << length;
        EXPECT_EQ(CryptoAES::Decrypt(cipher, key), plain);
        EXPECT_EQ(CryptoAES::Encrypt(plain, key), cipher) << "the same every time";
    }
    // The key is the IV: the first block is the block cipher of (plain XOR key).
    Bytes zero(16, 0);
    Bytes withKeyIv = CryptoAES::Encrypt(zero, key);
    // Zero plain text XOR the key is the key itself, so encrypting the key under a zero IV must
    // give the same first block.
    Bytes keyAsPlain = Crypto::AesCbcEncrypt(key, key, Bytes(16, 0));
    EXPECT_TRUE(std::equal(withKeyIv.begin(), withKeyIv.begin() + 16, keyAsPlain.begin()));
    EXPECT_EQ(CryptoAES::Encrypt(std::string_view("battle"), std::string_view("0123456789abcdef")),
              CryptoAES::Encrypt(Bytes{'b', 'a', 't', 't', 'l', 'e'}, Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8',
                                                                            '9', 'a', 'b', 'c', 'd', 'e', 'f'}));
}

TEST(CryptoAES, Failures) {
    EXPECT_THROW(CryptoAES::Encrypt(Bytes(4), Bytes(15)), CryptoError);
    Bytes key(16, 1);
    Bytes cipher = CryptoAES::Encrypt(Bytes(5, 7), key);
    // Fifteen bytes are not a whole number of blocks.
    EXPECT_THROW(CryptoAES::Decrypt(Bytes(cipher.begin(), cipher.begin() + 15), key), CryptoError);
    // Key and text are fixed, so the padding check comes out the same on each run.
    EXPECT_THROW(CryptoAES::Decrypt(cipher, Bytes(16, 2)), CryptoError) << "wrong key, so wrong padding";
}

} // namespace
} // namespace zorvan
