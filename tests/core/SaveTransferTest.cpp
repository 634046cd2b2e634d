// Moving the saved game as text, and the backups folder: an import or a restore replaces the store
// only when the whole text reads (keys of the game's types, a save record that loads), backs up
// the store it replaces first, and changes nothing at all otherwise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/CCommon.h"
#include "core/CoreTestSupport.h"
#include "core/NumberNotation.h"
#include "core/PlayTimeBackups.h"
#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsXml.h"
#include "engine/util/Base64.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SaveTransfer : public test::CoreTest {
  protected:
    // The store after a save of `gold` and `gems`.
    static std::string SavedStore(int gold, int gems) {
        CCommon::curGold = Decimal(gold);
        CCommon::curGem = gems;
        CCommon::Save();
        return PlayerPrefs::ExportXml();
    }
    std::filesystem::path Backups() const { return TempDir() / "backups"; }
    size_t BackupCount() const {
        if (!std::filesystem::exists(Backups())) return 0;
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(Backups()),
                                                 std::filesystem::directory_iterator()));
    }
    // The text form of `xml` with `edit` applied to its values.
    template <class Edit>
    static std::string Edited(const std::string& xml, Edit edit) {
        PrefMap values = ReadPrefsXml(xml);
        edit(values);
        return Base64Encode(WritePrefsXml(values));
    }
};

TEST_F(SaveTransfer, AnExportedGameImportsAfterTheCurrentStoreIsBackedUp) {
    SavedStore(12345, 42);
    const std::string text = ExportSaveText();
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_LE(end - at, 76u);  // lines short enough for mail
    SavedStore(1, 2);

    EXPECT_EQ(ImportSaveText(text), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetString("GOLD_TOTAL"), "12345");
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 42);
    const std::vector<StoreBackupSummary> backups = ListStoreBackupSummaries();
    ASSERT_THAT(backups, SizeIs(1));
    EXPECT_THAT(backups[0].name, HasSubstr("before-import"));
    EXPECT_EQ(backups[0].gold, "1");
    EXPECT_EQ(backups[0].gems, 2);
    // What was imported is on disk, not only in memory.
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(PlayerPrefs::GetString("GOLD_TOTAL"), "12345");
}

TEST_F(SaveTransfer, ATextThatDoesNotReadWholeChangesNothing) {
    const std::string good = SavedStore(12345, 42);
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "this is not a saved game!"},
        {"not XML", Base64Encode(std::string("hello"))},
        {"cut short", Base64Encode(good.substr(0, good.size() / 2))},
        {"a key of the wrong type",
         Edited(good, [](PrefMap& v) { v["GEM_TOTAL"] = std::string("many"); })},
        {"an unknown key that is no flag", Edited(good, [](PrefMap& v) { v["odd"] = 1.5f; })},
        {"a record that does not read", Edited(good,
                                               [](PrefMap& v) {
                                                   v["save04"] = std::string("xk1k");
                                                   v.erase("save02");
                                               })},
        {"no record", Edited(good,
                             [](PrefMap& v) {
                                 v.erase("save04");
                                 v.erase("save02");
                             })},
    };
    SavedStore(1, 2);
    const std::string before = PlayerPrefs::ExportXml();
    for (const auto& [what, text] : cases) {
        EXPECT_NE(ImportSaveText(text), std::nullopt) << what;
        EXPECT_EQ(PlayerPrefs::ExportXml(), before) << what;
    }
    EXPECT_EQ(BackupCount(), 0u);
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(PlayerPrefs::ExportXml(), before);
}

TEST_F(SaveTransfer, NoImportWhenTheCurrentStoreCannotBeBackedUp) {
    const std::string text = (SavedStore(12345, 42), ExportSaveText());
    const std::string before = SavedStore(1, 2);
    std::ofstream(Backups()) << "a file where the folder belongs";
    const std::optional<std::string> problem = ImportSaveText(text);
    ASSERT_NE(problem, std::nullopt);
    EXPECT_THAT(*problem, HasSubstr("backed up"));
    EXPECT_EQ(PlayerPrefs::ExportXml(), before);
}

TEST_F(SaveTransfer, ABackupIsListedWithItsSummaryAndRestoredByName) {
    SavedStore(500, 7);
    const StoreBackupResult made = BackupStore("quit");
    ASSERT_TRUE(made.Ok()) << made.error;
    const std::string name = std::filesystem::path(made.path).filename().string();
    // A newer copy that does not read is listed as such and never named as the good one.
    std::ofstream(Backups() / "prefs-29991231T235959Z-01-quit.xml") << "<map><int";
    SavedStore(1, 2);

    const std::vector<StoreBackupSummary> backups = ListStoreBackupSummaries();
    ASSERT_THAT(backups, SizeIs(2));
    EXPECT_NE(backups[0].problem, std::nullopt);
    EXPECT_EQ(backups[1].name, name);
    EXPECT_EQ(backups[1].problem, std::nullopt);
    EXPECT_EQ(backups[1].gold, "500");
    EXPECT_EQ(NewestGoodBackup(), name);

    const std::string current = PlayerPrefs::ExportXml();
    EXPECT_NE(RestoreStoreBackup(backups[0].name), std::nullopt);
    EXPECT_NE(RestoreStoreBackup("../prefs.xml"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::ExportXml(), current);

    EXPECT_EQ(RestoreStoreBackup(name), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetString("GOLD_TOTAL"), "500");
    const std::vector<StoreBackupSummary> after = ListStoreBackupSummaries();
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const StoreBackupSummary& b) {
        return b.name.find("before-restore") != std::string::npos && b.gold == "1";
    }));
}

// The player is asked before a new game replaces progress kept aside, and the restore button
// reaches the backups folder.
TEST_F(SaveTransfer, AStoreThatDoesNotReadAtStartNamesAndRestoresTheNewestGoodBackup) {
    SavedStore(500, 7);
    const std::string name = std::filesystem::path(BackupStore("quit").path).filename().string();
    std::ofstream(PrefsFile(), std::ios::trunc) << "<map><int name=";
    Log::Clear();
    OpenStoreNamingBackup(PrefsFile());
    const std::vector<std::string> log = Log::All();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find("newest good backup is " + name) != std::string::npos;
    })) << ::testing::PrintToString(log);

    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_TRUE(CCommon::progressUnreadable);
    ASSERT_TRUE(RestoreNewestStoreBackup());
    EXPECT_FALSE(CCommon::progressUnreadable);
    EXPECT_EQ(CCommon::curGold, Decimal(500));
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(PlayerPrefs::GetString("GOLD_TOTAL"), "500");
}

TEST_F(SaveTransfer, PlayMakesACopyOncePerIntervalOfPlay) {
    SavedStore(500, 7);
    PlayTimeBackups clock;
    clock.Advance(59 * 60.0);
    EXPECT_EQ(BackupCount(), 0u);
    clock.Advance(60.0);
    EXPECT_EQ(BackupCount(), 1u);
    SavedStore(600, 7);
    clock.Advance(30 * 60.0);
    EXPECT_EQ(BackupCount(), 1u);  // the next interval starts from the copy
}

// The notation changes what is shown only: the save record and the stored totals stay the same.
TEST_F(SaveTransfer, TheNotationLeavesTheStoredValuesAlone) {
    const std::string letters = SavedStore(123456789, 42);
    SetNumberNotation(NumberNotation::Scientific);
    PlayerPrefs::DeleteKey("NUMBER_NOTATION");
    const std::string scientific = SavedStore(123456789, 42);
    SetNumberNotation(NumberNotation::Letters);
    EXPECT_EQ(scientific, letters);
}

}  // namespace
}  // namespace gs
