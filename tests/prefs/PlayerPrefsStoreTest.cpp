/*
 * Checks the key-value store's typed reads, replacement, deletion and key order, and that values
 * come back exactly from a saved file. PrefsTestFolder gives each test an empty store, so Keys()
 * holds just what the test wrote. The first three tests never save; the last one goes through the
 * file.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "prefs/PrefsTestFolder.h"

namespace gs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

using PlayerPrefsStore = PrefsTestFolder;

TEST_F(PlayerPrefsStore, KeepsEachTypeAndReadsAnotherTypeAsTheDefault) {
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("speed", 1.5f);
    PlayerPrefs::SetString("name", "Ann");

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");

    // Values are not converted between types: the int 42 read as a float gives the caller's
    // default, -1. Without a default, GetInt falls back to 0 and GetString to "".
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("speed", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9999), 9999);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    EXPECT_THAT(PlayerPrefs::TypeOf("coins"), Optional(std::string("int")));
    EXPECT_THAT(PlayerPrefs::TypeOf("speed"), Optional(std::string("float")));
    EXPECT_THAT(PlayerPrefs::TypeOf("name"), Optional(std::string("string")));
    EXPECT_EQ(PlayerPrefs::TypeOf("missing"), std::nullopt);
}

TEST_F(PlayerPrefsStore, WritingAKeyAgainReplacesValueAndType) {
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetInt("k", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
    // A key holds one value of one type, so storing a string removes the int: GetInt now returns
    // its default instead of the old 2.
    PlayerPrefs::SetString("k", "two");
    EXPECT_THAT(PlayerPrefs::TypeOf("k"), Optional(std::string("string")));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "two");
}

TEST_F(PlayerPrefsStore, DeletesKeysAndListsThemSorted) {
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::SetFloat("C", 2.0f);
    // A two-byte UTF-8 letter. Keys sort by unsigned byte value: "C" (0x43), "a" (0x61), "b"
    // (0x62), then 0xC3; a signed comparison would put it first.
    PlayerPrefs::SetInt("\xC3\xA9", 3);
    EXPECT_THAT(PlayerPrefs::Keys(), ElementsAre("C", "a", "b", "\xC3\xA9"));

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("a", "gone"), "gone");

    PlayerPrefs::DeleteAll();
    EXPECT_THAT(PlayerPrefs::Keys(), IsEmpty());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsStore, ValuesSurviveAFlushAndReopen) {
    // The limits of int show whether writing or parsing overflows. The floats are compared
    // exactly, so their text form must keep enough digits.
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("half", -0.25f);
    PlayerPrefs::SetFloat("big", 100000.0f);
    PlayerPrefs::SetFloat("small", 1e-05f);
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("save04", "1 2 3.50 0");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Empties the store in memory without saving, so whatever is read after Open must come from
    // the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Open(file_.string());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("half"), -0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), 100000.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("small"), 1e-05f);
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("save04"), "1 2 3.50 0");
    EXPECT_EQ(PlayerPrefs::Keys().size(), 8u);
}

}  // namespace
}  // namespace gs
