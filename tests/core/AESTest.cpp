/*
 * Checks encryption of save records with the built-in key and with given ones, by round trips and
 * by refusing damaged input.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AES.h"
#include "core/CoreTestSupport.h"
#include "engine/util/Settings.h"

namespace gs::test {
namespace {

using AESTest = CoreTest;

TEST_F(AESTest, BuiltInKeyAndVectorAreTheJoinedSettings) {
    // Each setting contributes its decimal digits, and the joined text must come to 32 characters,
    // so a number with fewer digits would break the key.
    const std::string key = std::to_string(Settings::Int("save.aes_key")) +
                            std::to_string(Settings::Int("save.aes_key2"));
    const std::string iv = std::to_string(Settings::Int("save.aes_iv")) +
                           std::to_string(Settings::Int("save.aes_iv2"));
    ASSERT_EQ(key.size(), 32u);
    ASSERT_EQ(iv.size(), 32u);
    const std::string record = "123.50 7 0 5 1 1 1 1 1 ";
    EXPECT_EQ(AES::encrypt(record), AES::EncryptRJ256(key, iv, record));
    EXPECT_EQ(AES::decrypt(AES::encrypt(record)), record);
}

TEST_F(AESTest, RoundTripWithGivenKeyAndDamagedInputIsRefused) {
    const std::string key = "12345678901234567890123456789012";
    const std::string iv = "98765432109876543210987654321098";
    const std::string text = "金币 1000 k ";
    const std::string cipher = AES::EncryptRJ256(key, iv, text);
    EXPECT_EQ(AES::DecryptRJ256(key, iv, cipher), text);
    // A wrong vector raises no error here, it just gives other text.
    EXPECT_NE(AES::DecryptRJ256(key, "00000000000000000000000000000000", cipher), text);
    EXPECT_THROW(AES::DecryptRJ256(key, iv, "not base64!"), std::invalid_argument);
    // Four base64 characters carry three bytes at most, far short of a block.
    EXPECT_THROW(AES::DecryptRJ256(key, iv, "QUJD"), std::invalid_argument);  // not whole blocks
}

}  // namespace
}  // namespace gs::test
