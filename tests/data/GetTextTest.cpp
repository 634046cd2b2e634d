/*
 * Checks how CDataBase turns a text id into the string shown on screen, and how FormatComposite
 * fills the placeholders in it. The fixture tests go through CDataBase, which keeps the loaded
 * table and the current language as shared state, so each one starts from a fresh load in English.
 * The FormatComposite tests need no table and call the formatter directly. The two differ on
 * errors: GetText logs a line and still returns a string, while FormatComposite throws.
 */
#include <gtest/gtest.h>

#include "data/CDataBase.h"
#include "data/ContentFixture.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

class GetTextFixture : public ::testing::Test {
  protected:
    // Log::Take() comes last to drop whatever loading logged, since some tests compare the whole
    // log with their own lines.
    void SetUp() override {
        CDataBase::Init();
        CDataBase::SetLanguage(enumLanguage::english);
        Log::Take();
    }
    // The language is static and outlives the fixture, so a test that changed it must not pass it
    // on.
    void TearDown() override { CDataBase::SetLanguage(enumLanguage::english); }
    test::ContentFixture content;
};

TEST_F(GetTextFixture, ReadsTheCurrentLanguageColumn) {
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "OK");
    CDataBase::SetLanguage(enumLanguage::korean);
    EXPECT_EQ(CDataBase::GetLanguage(), enumLanguage::korean);
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "확인");
    CDataBase::SetLanguage(enumLanguage::brazilian);
    EXPECT_EQ(CDataBase::GetText("uiingamefloor", {7}), "Andar 7");
    CDataBase::SetLanguage(enumLanguage::Thai);
    EXPECT_EQ(CDataBase::GetText("uitwolines"), "1\n2");
}

TEST_F(GetTextFixture, LanguageOutsideTheTableReadsEnglish) {
    CDataBase::SetLanguage(enumLanguage::none);
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "OK");
    // -3 stands for values below the first column, which would be a bad index if used directly.
    CDataBase::SetLanguage(static_cast<enumLanguage>(-3));
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "OK");
}

TEST_F(GetTextFixture, ArgumentsFillNumberedPlaceholders) {
    EXPECT_EQ(CDataBase::GetText("uiingamefloor", {12}), "Floor 12");
    EXPECT_EQ(CDataBase::GetText("uireward", {"gold", Decimal::Parse("1.50")}),
              "Reward, gold of 1.50");
    const std::vector<TextArg> args{3, 4};
    EXPECT_EQ(CDataBase::GetText("uireward", args), "Reward, 3 of 4");
    // Without arguments the text comes back exactly as written.
    EXPECT_EQ(CDataBase::GetText("uiingamefloor"), "Floor {0}");
    EXPECT_EQ(CDataBase::GetText("uiingamefloor", {}), "Floor {0}");
    EXPECT_TRUE(Log::Take().empty());
}

TEST_F(GetTextFixture, PlaceholderWithoutArgumentIsLoggedAndTheTextShownAsWritten) {
    // One argument for two placeholders: {0} could be filled, yet the whole text comes back
    // untouched instead of half filled.
    EXPECT_EQ(CDataBase::GetText("uireward", {1}), "Reward, {0} of {1}");
    const auto lines = Log::Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("uireward"), std::string::npos);
}

TEST_F(GetTextFixture, UnknownIdIsLoggedAndItsMessageReturned) {
    EXPECT_EQ(CDataBase::GetText("nosuchtext"), "key: nosuchtext为空. 请检查");
    EXPECT_EQ(CDataBase::GetText("nosuchtext", {1}), "key: nosuchtext为空. 请检查");
    // Every id, the last boss tower's notice too, falls back to the same message.
    EXPECT_EQ(CDataBase::GetText("bosstowername16"), "key: bosstowername16为空. 请检查");
    // Each failed lookup adds a line, so the id asked for twice appears twice, in call order.
    EXPECT_EQ(Log::Take(), (std::vector<std::string>{"key: nosuchtext为空. 请检查",
                                                     "key: nosuchtext为空. 请检查",
                                                     "key: bosstowername16为空. 请检查"}));
}

struct FormatCase {
    const char* pattern;
    std::vector<TextArg> args;
    const char* expected;
};

TEST(FormatComposite, ReplacesPlaceholdersLikeTheGameFormatsNumbers) {
    // Doubled braces are literal, so "{{0}} {0}" with 1 gives "{0} 1". A width of 4 pads "7" with
    // three spaces on the left, and -4 pads on the right.
    const FormatCase cases[] = {
        {"{0}", {"a"}, "a"},
        {"{1} before {0}", {"x", "y"}, "y before x"},
        {"{0}{0}", {5}, "55"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"[{0,4}]", {7}, "[   7]"},
        {"[{0,-4}]", {"가"}, "[가   ]"},
        {"{0:N2}", {Decimal(1234567)}, "1,234,567.00"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0}", {0.5f}, "0.5"},
        {"{0}", {-12345678901LL}, "-12345678901"},
        {"{0:N2}", {"text ignores formats"}, "text ignores formats"},
        {"no placeholders", {1}, "no placeholders"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatComposite(c.pattern, c.args), c.expected);
    }
}

TEST(FormatComposite, MalformedPlaceholdersAreErrors) {
    const std::vector<TextArg> one{1};
    // With a single argument only index 0 exists, so "{1}" is an error although its syntax is
    // right.
    for (const char* pattern : {"{", "{0", "}", "a } b", "{x}", "{1}", "{0,}", "{0:N2"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(FormatComposite(pattern, one), std::invalid_argument);
    }
    EXPECT_THROW(FormatComposite("{0:Q9}", one), std::invalid_argument);
}

}  // namespace
}  // namespace gs
