/*
 * Exercises settings that are declared in one TOML file, optionally overridden by a second, and
 * then read or changed through static functions. The fixture writes both files into a temporary
 * directory and passes their paths to Settings::Load. Loaded values are held by Settings and not
 * by the fixture, so a test loads its own files before reading. Bad files are run through a
 * parameterized test that checks the error text, while the remaining tests check that rejected
 * loads and rejected changes leave earlier values intact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/util/Settings.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The table name is the full setting key. frame_rate starts at its own minimum, which shows that
// limits are inclusive. sim.tolerance gives an integer default for a float and has no max,
// covering number conversion and one-sided limits.
constexpr std::string_view kDeclarations = R"([display.frame_rate]
type = "int"
default = 30
min = 30
max = 60
description = "Target frames per second."

[display.scale]
type = "float"
default = 0.5
min = 0.25
max = 2.0
description = "Window scale."

[display.fullscreen]
type = "bool"
default = false
description = "Full-screen window."

[net.host]
type = "string"
default = "127.0.0.1"
description = "Service host."

[sim.tolerance]
type = "float"
default = 1
min = 0
description = "Only a lower limit."
)";

class SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The counter separates tests within one process and the process id separates test
        // processes running side by side, so their directories do not collide.
        static int counter = 0;
        dir_ = fs::path(testing::TempDir()) /
               ("gs-settings-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Binary mode keeps line endings as written. Writing the
    // same name again replaces the earlier content.
    std::string Write(const std::string& name, std::string_view text) const {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Declarations(std::string_view text = kDeclarations) const {
        return Write("declarations.toml", text);
    }
    std::string Overrides(std::string_view text) const { return Write("overrides.toml", text); }
    // Nothing creates this file. Load accepts the path for overrides and uses the defaults, but
    // throws when it is given for declarations.
    std::string Missing() const { return (dir_ / "absent.toml").string(); }

    fs::path dir_;
};

TEST_F(SettingsTest, DefaultsOfEveryType) {
    Settings::Load(Declarations(), Missing());
    EXPECT_EQ(Settings::Int("display.frame_rate"), 30);
    EXPECT_EQ(Settings::Float("display.scale"), 0.5);
    EXPECT_FALSE(Settings::Bool("display.fullscreen"));
    EXPECT_EQ(Settings::String("net.host"), "127.0.0.1");
    EXPECT_EQ(Settings::Float("sim.tolerance"), 1.0);
    // Keys come back sorted, not in declaration order: display.fullscreen precedes display.scale
    // here although it is declared after it.
    EXPECT_THAT(Settings::Keys(), ElementsAre("display.frame_rate", "display.fullscreen",
                                              "display.scale", "net.host", "sim.tolerance"));
}

TEST_F(SettingsTest, OverridesReplaceDefaultsInEverySpelling) {
    // One key can be written quoted, dotted or inside a table. The [net] table has to come last,
    // because TOML assigns the lines after a header to that table. The integer 1 for display.scale
    // is accepted as a float.
    Settings::Load(Declarations(), Overrides(R"("display.frame_rate" = 60
display.scale = 1
"display.fullscreen" = true
[net]
host = "localhost"
)"));
    EXPECT_EQ(Settings::Int("display.frame_rate"), 60);
    EXPECT_EQ(Settings::Float("display.scale"), 1.0);
    EXPECT_TRUE(Settings::Bool("display.fullscreen"));
    EXPECT_EQ(Settings::String("net.host"), "localhost");
    // An empty path means there is no override file. The new load starts again from the defaults,
    // so the earlier 60 does not linger.
    Settings::Load(Declarations(), "");
    EXPECT_EQ(Settings::Int("display.frame_rate"), 30);
}

// One faulty input with the fragments its error message must contain. The fragments are searched
// for separately, so their order in the message does not matter.
struct BadFile {
    const char* what;
    std::string_view declarations;
    std::string_view overrides;  // empty: no override file
    std::vector<std::string> messageParts;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of a dump
// of the object's bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }

class SettingsErrorTest : public SettingsTest, public testing::WithParamInterface<BadFile> {};

TEST_P(SettingsErrorTest, NamesFileLineAndKey) {
    const BadFile& bad = GetParam();
    const std::string declarations = Declarations(bad.declarations);
    const std::string overrides = bad.overrides.empty() ? Missing() : Overrides(bad.overrides);
    // The error must name the file at fault: the override file when the case supplies one,
    // otherwise the declarations.
    const std::string file = bad.overrides.empty() ? declarations : overrides;
    // Catches by hand because several parts of one message are checked. FAIL returns from the test
    // when nothing was thrown, and an exception not derived from std::runtime_error escapes the
    // catch and is reported as a failure.
    try {
        Settings::Load(declarations, overrides);
        FAIL() << "loaded without error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, HasSubstr(file + ":"));
        for (const std::string& part : bad.messageParts) EXPECT_THAT(message, HasSubstr(part));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsErrorTest,
    testing::Values(
        BadFile{"OverrideAboveMax",
                kDeclarations,
                "\n\"display.frame_rate\" = 90\n",
                {":2:", "\"display.frame_rate\"", "90 is outside its limits 30 to 60"}},
        BadFile{"OverrideBelowMin",
                kDeclarations,
                "sim.tolerance = -0.5",
                {":1:", "\"sim.tolerance\"", "-0.5 is outside its limits at least 0"}},
        BadFile{"OverrideUnknown",
                kDeclarations,
                "\"display.frame_rat\" = 40",
                {":1:", "\"display.frame_rat\"", "not a declared setting"}},
        BadFile{"OverrideWrongType",
                kDeclarations,
                "\"display.frame_rate\" = 45.5",
                {":1:", "\"display.frame_rate\"", "must be an int"}},
        BadFile{"OverrideStringForBool",
                kDeclarations,
                "\"display.fullscreen\" = \"yes\"",
                {"\"display.fullscreen\"", "must be a bool"}},
        BadFile{"OverrideNotFinite",
                kDeclarations,
                "\"display.scale\" = nan",
                {"\"display.scale\"", "not a finite number"}},
        BadFile{"OverrideSyntax",
                kDeclarations,
                "\"display.frame_rate\" = 60\nnot toml at all\n",
                {":2:"}},
        BadFile{"DeclarationSyntax", "[a.b]\ntype = \"int\"\ndefault = \n", "", {":3:"}},
        BadFile{"DefaultOutsideLimits",
                "[a.b]\ntype = \"int\"\ndefault = 70\nmin = 0\nmax = 60\ndescription = \"x\"\n",
                "",
                {":3:", "\"a.b\"", "default 70 is outside its limits 0 to 60"}},
        BadFile{"UnknownType",
                "[a.b]\ntype = \"integer\"\ndefault = 1\ndescription = \"x\"\n",
                "",
                {":2:", "\"a.b\"", "type must be"}},
        BadFile{"DefaultWrongType",
                "[a.b]\ntype = \"float\"\ndefault = \"1\"\ndescription = \"x\"\n",
                "",
                {":3:", "\"a.b\"", "default must be a float"}},
        BadFile{"NoDefault",
                "\n[a.b]\ntype = \"bool\"\ndescription = \"x\"\n",
                "",
                {":2:", "\"a.b\"", "no default"}},
        BadFile{"NoDescription",
                "[a.b]\ntype = \"bool\"\ndefault = true\n",
                "",
                {"\"a.b\"", "no description"}},
        BadFile{"MinAboveMax",
                "[a.b]\ntype = \"int\"\ndefault = 5\nmin = 9\nmax = 1\ndescription = \"x\"\n",
                "",
                {"\"a.b\"", "min 9 is above max 1"}},
        BadFile{"LimitsOnString",
                "[a.b]\ntype = \"string\"\ndefault = \"s\"\nmax = 3\ndescription = \"x\"\n",
                "",
                {":4:", "max applies to int and float settings only"}},
        BadFile{"UnknownField",
                "[a.b]\ntype = \"int\"\ndefault = 5\nmaximum = 9\ndescription = \"x\"\n",
                "",
                {":4:", "\"a.b\"", "unknown field \"maximum\""}},
        BadFile{"LooseValue", "[a]\nb = 5\n", "", {":2:", "\"a.b\"", "neither a setting"}},
        BadFile{"EmptyTable", "[a.b]\n", "", {":1:", "\"a.b\"", "empty table"}},
        BadFile{"DeclaredTwice",
                std::string_view("[a.b]\ntype = \"int\"\ndefault = 5\ndescription = \"x\"\n"
                                 "[\"a.b\"]\ntype = \"int\"\ndefault = 5\ndescription = \"x\"\n"),
                "",
                {":5:", "\"a.b\"", "declared twice"}}),
    [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.what); });

TEST_F(SettingsTest, FailedLoadKeepsEarlierSettings) {
    Settings::Load(Declarations(), Overrides("\"display.frame_rate\" = 45"));
    // Rewrites the same override file, but Load has already read the 45. Seeing 45 afterwards, and
    // neither 99 nor the default 30, shows that a failed load changes nothing.
    EXPECT_THROW(Settings::Load(Declarations(), Overrides("\"display.frame_rate\" = 99")),
                 std::runtime_error);
    EXPECT_EQ(Settings::Int("display.frame_rate"), 45);
    // Unlike absent overrides, absent declarations are an error, and the message must include the
    // path.
    EXPECT_THAT(
        [&] { Settings::Load(Missing(), ""); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(Missing()), HasSubstr("cannot open"))));
    EXPECT_EQ(Settings::Int("display.frame_rate"), 45);
}

TEST_F(SettingsTest, ReadingUndeclaredOrAsAnotherTypeThrows) {
    Settings::Load(Declarations(), "");
    EXPECT_THAT([] { Settings::Int("display.nothing"); },
                ThrowsMessage<std::out_of_range>(HasSubstr("\"display.nothing\"")));
    // Reads do not convert between types, even from int to float, although a float setting accepts
    // an integer in a file. An undeclared key throws std::out_of_range, a wrong type
    // std::invalid_argument.
    EXPECT_THAT([] { Settings::Float("display.frame_rate"); },
                ThrowsMessage<std::invalid_argument>(
                    HasSubstr("\"display.frame_rate\" is an int, not a float")));
    EXPECT_THROW(Settings::String("display.fullscreen"), std::invalid_argument);
}

TEST_F(SettingsTest, SetParsesAndChecksLimits) {
    Settings::Load(Declarations(), "");
    Settings::Set("display.frame_rate", "60");
    Settings::Set("display.scale", "1.25");
    Settings::Set("display.fullscreen", "true");
    // Text for a string setting is taken as it stands: no TOML quotes are needed and the space is
    // kept.
    Settings::Set("net.host", "play.example test");
    EXPECT_EQ(Settings::Int("display.frame_rate"), 60);
    EXPECT_EQ(Settings::Float("display.scale"), 1.25);
    EXPECT_TRUE(Settings::Bool("display.fullscreen"));
    EXPECT_EQ(Settings::String("net.host"), "play.example test");

    EXPECT_THAT(
        [] { Settings::Set("display.frame_rate", "61"); },
        ThrowsMessage<std::invalid_argument>(HasSubstr("61 is outside its limits 30 to 60")));
    // The whole text must parse as the declared type: "45.0" is refused for an int despite being a
    // whole number, and "4x" is not cut down to 4. Naming std::pair in the first entry fixes the
    // element type for the braced ones after it.
    for (const auto& [key, text] : {std::pair{"display.frame_rate", "45.0"},
                                    {"display.frame_rate", "4x"},
                                    {"display.frame_rate", ""},
                                    {"display.scale", "inf"},
                                    {"display.scale", "0,5"},
                                    {"display.fullscreen", "yes"}}) {
        EXPECT_THROW(Settings::Set(key, text), std::invalid_argument) << key << " = " << text;
    }
    EXPECT_THROW(Settings::Set("display.nothing", "1"), std::out_of_range);
    // The refused calls must leave the last accepted values, 60 and 1.25, in place.
    EXPECT_EQ(Settings::Int("display.frame_rate"), 60);
    EXPECT_EQ(Settings::Float("display.scale"), 1.25);
}

TEST_F(SettingsTest, ShippedDeclarationsLoad) {
    // Loads the real declarations from the source tree without overrides, so a faulty entry there
    // fails this test. Changing the shipped frame rate default also means changing the 30 below.
    Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", Missing());
    EXPECT_EQ(Settings::Int("display.frame_rate"), 30);
    EXPECT_FALSE(Settings::Keys().empty());
}

}  // namespace
}  // namespace gs
