#include <gtest/gtest.h>

#include "engine/util/Base64.h"

namespace gs {
namespace {

std::vector<uint8_t> BytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(Base64, MatchesRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    for (size_t length : {size_t{254}, size_t{255}, size_t{256}}) {
        const std::vector<uint8_t> data(all.begin(),
                                        all.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string encoded = Base64Encode(data);
        EXPECT_EQ(Base64Decode(encoded), data);
        EXPECT_EQ(
            Base64Encode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())),
            encoded);
    }
    EXPECT_NE(Base64Encode(all).find_first_of("+/"), std::string::npos);
}

TEST(Base64, SkipsWhitespace) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n"), BytesOf("foobar"));
    EXPECT_EQ(Base64Decode(" Zm9v\tYg = = "), BytesOf("foob"));
    EXPECT_EQ(Base64Decode(" \n"), std::vector<uint8_t>{});
}

TEST(Base64, RejectsMalformedText) {
    for (const char* bad : {
             "Zg",        // padding missing
             "Zg=",       // length not a multiple of four
             "Zm9vY",     // length not a multiple of four
             "Z===",      // three padding characters
             "====",      // padding only
             "=Zm9",      // padding at the start
             "Zg==Zm9v",  // padding in the middle
             "Zm9v!A==",  // character outside the alphabet
             "Zm-_",      // URL-safe alphabet is not this one
             "Zh==",      // left-over bits not zero
             "Zm9=",      // left-over bits not zero
             "Zm9v\x80YmFy",
         }) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace gs
