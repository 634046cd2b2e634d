/*
 * Checks the XML form of the store: what an export looks like, how text that XML cannot carry is
 * escaped, and which documents an import refuses. One table of awkward strings, used as keys and
 * as values, makes two round trips, by export and import in memory and by save and open on disk. A
 * second table pairs bad documents with the position and reason the error must name, and each
 * refusal must leave the store as it was.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/prefs/PrefsText.h"
#include "prefs/PrefsTestFolder.h"

namespace gs {
namespace {

using ::testing::HasSubstr;

using PrefsXml = PrefsTestFolder;

// Keys and values that XML would mangle or cannot carry at all.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "say \"hi\" & <b>bold</b> 'x' ]]> &amp;",
    "line one\nline two\r\nthird\rfourth",
    "\ttabbed\t",
    "   ",
    " leading and trailing ",
    "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 \xF0\x9F\x8E\xAE",
    std::string("nul\0inside", 10),
    "\x01\x02\x1B\x1F\x7F",
    "\xC2\x85 legal, \xEF\xBF\xBE and \xEF\xBF\xBF not",
    "\xEE\x80\x80"
    "41 is the escape introducer followed by hex",
    "\xEE\x80\x80",
    "\xFF\xFE invalid \xC3 cut \xED\xA0\x80 surrogate \xC0\xAF overlong \xF4\x90\x80\x80 high "
    "\xE2\x82",
    "<![CDATA[x]]>",
};

// Each text is stored once as a value and once as a key, because the two end up in different
// places in the XML: element text and an attribute. The key's int is the text's index, so mixed-up
// keys show.
void StoreAwkwardTexts() {
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        PlayerPrefs::SetString("value " + std::to_string(i), kAwkwardTexts[i]);
        PlayerPrefs::SetInt(kAwkwardTexts[i], static_cast<int>(i));
    }
}

void ExpectAwkwardTexts() {
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        // Names the index on failure, as many of these texts do not print readably.
        SCOPED_TRACE("text " + std::to_string(i));
        EXPECT_EQ(PlayerPrefs::GetString("value " + std::to_string(i), "missing"),
                  kAwkwardTexts[i]);
        EXPECT_EQ(PlayerPrefs::GetInt(kAwkwardTexts[i], -1), static_cast<int>(i));
    }
    // The count shows that no two keys became the same on the way: 14 texts give 28 keys.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 2 * kAwkwardTexts.size());
}

TEST_F(PrefsXml, ExportsTheEngineFormInKeyOrder) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("speed", 1.5f);
    PlayerPrefs::SetString("name", "Ann & <Bo>");
    PlayerPrefs::SetInt("a", -3);
    // Sorted by key, not by type or order of insertion. Numbers go in a value attribute, strings
    // in the element's text, where & and < must be escaped.
    EXPECT_EQ(PlayerPrefs::ExportXml(),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?><map>"
              "<int name=\"a\" value=\"-3\" />"
              "<int name=\"coins\" value=\"12\" />"
              "<string name=\"name\">Ann &amp; &lt;Bo&gt;</string>"
              "<float name=\"speed\" value=\"1.5\" />"
              "</map>");
}

TEST(PrefsText, SpellsWhatXmlCannotCarryAsByteEscapes) {
    // U+E000 in UTF-8, a private-use character that XML allows. A byte that cannot be written
    // directly becomes this character and two upper-case hex digits, so 0xFF is spelt as the
    // introducer and "FF".
    const std::string introducer = "\xEE\x80\x80";
    // The last case escapes the introducer itself, byte by byte; left raw, one followed by "41" in
    // a player's text would decode to "A". U+FFFF is valid UTF-8 but not allowed in XML, so its
    // three bytes are escaped as well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"x\ny\tz\r", "x&#10;y&#9;z&#13;"},
        {"a\x01"
         "b",
         "a" + introducer + "01b"},
        {std::string("\0", 1), introducer + "00"},
        {"\xFF", introducer + "FF"},
        {"\xEF\xBF\xBF", introducer + "EF" + introducer + "BF" + introducer + "BF"},
        {introducer, introducer + "EE" + introducer + "80" + introducer + "80"},
    };
    for (const auto& [raw, spelt] : cases) {
        std::string xml;
        AppendPrefXmlText(xml, raw);
        EXPECT_EQ(xml, spelt);
    }
    // Incomplete escapes stay as they are: "4" is one digit short, and "4a" has a lower-case
    // digit, which the encoder does not write.
    EXPECT_EQ(DecodePrefText(introducer + "4"), introducer + "4");
    EXPECT_EQ(DecodePrefText(introducer + "4a"), introducer + "4a");
}

TEST_F(PrefsXml, AwkwardTextsSurviveExportAndImport) {
    StoreAwkwardTexts();
    const std::string exported = PlayerPrefs::ExportXml();
    // Line breaks have to leave as character references: an XML reader turns a raw carriage return
    // into a line feed, so the text would not come back unchanged.
    EXPECT_EQ(exported.find_first_of("\n\r"), std::string::npos) << "export must be one line";

    PlayerPrefs::DeleteAll();
    PlayerPrefs::ImportXml(exported);
    ExpectAwkwardTexts();
    EXPECT_EQ(PlayerPrefs::ExportXml(), exported);
}

TEST_F(PrefsXml, AwkwardTextsSurviveSaveAndOpenAsAValidDocument) {
    StoreAwkwardTexts();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Open(file_.string());
    ExpectAwkwardTexts();
    EXPECT_TRUE(Log::Take().empty());

    // Any XML reader takes the file: no control bytes, and the strict parser reads it.
    const std::string text = ReadText(file_);
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and fail
    // the comparison.
    for (char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
    pugi::xml_document document;
    // load_string stops at a NUL; the loop above has already ruled one out, so the whole file is
    // parsed.
    EXPECT_TRUE(document.load_string(text.c_str()));
}

TEST_F(PrefsXml, ImportsTheEngineFileLaidOutOverLines) {
    // Import replaces the store rather than merging into it, so this key must be gone afterwards.
    PlayerPrefs::SetInt("local only", 1);
    PlayerPrefs::ImportXml(R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="language" value="1" />
    <string name="save04">12 0 3.50</string>
    <float name="volume" value="0.5" />
    <string name="empty" />
    <string name="blank">  </string>
    <string name="cdata"><![CDATA[a<b]]></string>
    <int name="language" value="2" />
</map>
)");
    // The key appears twice in the document and the later entry wins, which is why 7 entries give
    // 6 keys.
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("save04"), "12 0 3.50");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("empty", "missing"), "");
    // Blanks inside a string entry are its value, although the line breaks and indents between
    // entries are ignored.
    EXPECT_EQ(PlayerPrefs::GetString("blank"), "  ");
    EXPECT_EQ(PlayerPrefs::GetString("cdata"), "a<b");
    EXPECT_FALSE(PlayerPrefs::HasKey("local only"));
    EXPECT_EQ(PlayerPrefs::Keys().size(), 6u);
}

struct RefusedImport {
    std::string xml;
    std::string offset;  // where the fault is
    std::string reason;
};

TEST_F(PrefsXml, RefusedImportNamesThePositionAndKeepsTheStore) {
    // Offsets count from 0 and, for a faulty element, point at its name after the "<": in
    // "<map><long" that is 5 + 1 = 6. The value 2147483648 is one more than a 32-bit int holds.
    // The last case gives its length, 15, because a plain literal would end at the NUL.
    const std::vector<RefusedImport> cases = {
        {"", "offset 0", "No document element"},
        {"<map><int name=\"a\" value=\"1\" /></ma", "offset 33", "mismatch"},
        {"<list></list>", "offset 1", "root element <list>"},
        {"<map></map><map></map>", "offset 12", "second root"},
        {"<map><long name=\"x\" value=\"1\" /></map>", "offset 6", "unknown element <long>"},
        {"<map><int name=\"coins\" value=\"12x\" /></map>", "offset 6",
         "int \"coins\" has value \"12x\""},
        {"<map><int name=\"big\" value=\"2147483648\" /></map>", "offset 6", "int \"big\""},
        {"<map><float name=\"speed\" value=\"fast\" /></map>", "offset 6", "float \"speed\""},
        {"<map><int name=\"n\" /></map>", "offset 6", "int \"n\" has no value"},
        {"<map><int value=\"1\" /></map>", "offset 6", "<int> without a name"},
        {"<map><string name=\"s\">a<b/></string></map>", "offset 24",
         "string \"s\" holds an element"},
        {"<map>stray<int name=\"a\" value=\"1\"/></map>", "offset 5", "text outside an entry"},
        {std::string("<map></map>\0<x>", 15), "offset 11", "NUL byte"},
    };
    PlayerPrefs::SetInt("keep", 7);
    const std::string before = PlayerPrefs::ExportXml();
    for (const RefusedImport& refused : cases) {
        SCOPED_TRACE(refused.xml);
        try {
            PlayerPrefs::ImportXml(refused.xml);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // The colon ends the number, so "offset 1" cannot match "offset 12".
            EXPECT_THAT(error.what(), HasSubstr(refused.offset + ":"));
            EXPECT_THAT(error.what(), HasSubstr(refused.reason));
        }
        // Compared after each case, so a refused document may not leave even its valid entries
        // behind.
        EXPECT_EQ(PlayerPrefs::ExportXml(), before);
    }
}

}  // namespace
}  // namespace gs
