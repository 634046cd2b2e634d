// The cloud save panel: waits, debounce, upload and download between two data folders, and the
// checked restore.
#include "core/CModeControl.h"
#include "online/CloudSaveText.h"
#include "online/OnlineTestScene.h"

namespace gs::test {
namespace {

using CloudSavesTest = OnlineScene;

// The entries go in as they are, so callers must pass them already escaped for XML.
std::string Store(const std::string& entries) {
    return "<?xml version=\"1.0\"?><map>" + entries + "</map>";
}

TEST(CloudSaveText, WaitsAndShortNumbers) {
    // This test has no fixture, so it loads the settings, content root and text tables itself
    // before asking for English wording.
    Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    CDataBase::Init();
    CDataBase::SetLanguage(enumLanguage::english);
    EXPECT_EQ(online::WaitText(172800), "Opens in 48h 00m");
    // Seconds are dropped, not rounded: 129599 is 35 h 59 min 59 s and reads 35h 59m, and a single
    // remaining second reads 0h 00m.
    EXPECT_EQ(online::WaitText(129599), "Opens in 35h 59m");
    EXPECT_EQ(online::WaitText(1), "Opens in 0h 00m");
    EXPECT_EQ(online::WaitText(540), "Opens in 0h 09m");
    // Below a thousand the number stays plain; 1234567 keeps one decimal in millions, while 1500
    // keeps two in thousands.
    EXPECT_EQ(online::number_string_convert(Decimal(1234567)), "1.2M");
    EXPECT_EQ(online::number_string_convert(Decimal(999)), "999");
    EXPECT_EQ(online::number_string_convert(Decimal(1500)), "1.50K");
}

TEST_F(CloudSavesTest, TimersOpenTheButtonsOnlyAfterTheirWait) {
    PlayerPrefs::SetInt("TOTAL_METAL", 3);
    Wire("ada");
    Build("load");
    EXPECT_TRUE(Active("CloudPanel/CloudBtns/UploadBtn"));
    EXPECT_TRUE(Active("CloudPanel/CloudBtns/DownloadBtn"));

    // A finished upload starts the 36-hour wait. The answer comes through the main thread's queue,
    // so a frame has to pass before the panel shows it.
    Manager().save_game();
    Frames(1);
    EXPECT_FALSE(Active("CloudPanel/CloudBtns/UploadBtn"));
    EXPECT_EQ(Text("CloudPanel/CloudWait"), "Opens in 36h 00m");
    EXPECT_TRUE(Logged("创建存档:save_game"));

    const int64_t now = online::taptap_manager::GetTimeStamp();
    // Two seconds remain, which is less than a minute, so the text already reads 0h 00m while the
    // button must still be closed. The text alone does not tell whether the wait is over.
    PlayerPrefs::SetString(online::taptap_manager::kUploadNextTime, std::to_string(now + 2));
    Build("load");
    EXPECT_FALSE(Active("CloudPanel/CloudBtns/UploadBtn"));
    EXPECT_EQ(Text("CloudPanel/CloudWait"), "Opens in 0h 00m");
    PlayerPrefs::SetString(online::taptap_manager::kUploadNextTime, std::to_string(now - 1));
    Build("load");
    EXPECT_TRUE(Active("CloudPanel/CloudBtns/UploadBtn"));
}

TEST_F(CloudSavesTest, PressesCloserThanTheDebounceStartOneUpload) {
    Wire("ada");
    Build("load");
    Manager().save_game();
    // The second press comes 0.2 s after the first and is dropped; the third comes 13 frames,
    // about 0.43 s, after it and goes through. Both call save_game directly, so the 36-hour wait
    // that closes the button does not stop them.
    Frames(6);  // 0.2 s
    Manager().save_game();
    Frames(1);
    EXPECT_EQ(service_->uploads, 1);
    Frames(6);  // 0.4 s after the first
    Manager().save_game();
    Frames(1);
    EXPECT_EQ(service_->uploads, 2);
}

TEST_F(CloudSavesTest, UploadNeedsAProfileAndPlausibleTotals) {
    Build("load");  // not signed in: no profile
    Manager().save_game();
    Frames(1);
    EXPECT_EQ(service_->uploads, 0);

    // Wire affects worlds built afterwards, so the Build below is what brings in the signed-in
    // connection and its profile.
    Wire("ada");
    // Gems sit exactly at the configured limit and TOTAL_METAL is below zero. With a profile
    // present, these totals are what stops the upload and raises DataWrong.
    PlayerPrefs::SetInt("GEM_TOTAL", static_cast<int>(Settings::Int("online.max_plausible_gems")));
    PlayerPrefs::SetInt("TOTAL_METAL", -1);
    Build("load");
    Manager().save_game();
    Frames(1);
    EXPECT_EQ(service_->uploads, 0);
    EXPECT_TRUE(Active("DataWrong"));
}

TEST_F(CloudSavesTest, ASecondDataFolderRestoresTheFirstOnesProgress) {
    Wire("ada");
    PlayerPrefs::SetInt("GEM_TOTAL", 777);
    PlayerPrefs::SetString("GOLD_TOTAL", "1234567");
    PlayerPrefs::SetString("save02", "first-cipher");
    PlayerPrefs::Save();
    Build("load");
    Manager().save_game();
    Frames(2);
    ASSERT_EQ(service_->uploads, 1);
    // The first world is destroyed before the store is switched, so none of its components can
    // write into the second folder.
    world_.reset();

    // Another folder of the same player: its own enciphered record and timers stay.
    PlayerPrefs::Open((dir_ / "second.xml").string());
    // The fixture chose English in the first store only; the new one needs it again for the texts
    // compared below.
    PlayerPrefs::SetInt("language", static_cast<int>(enumLanguage::english));
    PlayerPrefs::SetInt("GEM_TOTAL", 5);
    PlayerPrefs::SetString("save02", "second-cipher");
    PlayerPrefs::Save();
    Build("load");
    // The summary describes the cloud save, not this folder: 777 gems although the local store
    // holds 5, and 1234567 gold shortened to 1.2M.
    EXPECT_EQ(Text("CloudPanel/CloudSummary"),
              "Ad points: 0, Gems: 777\nGold: 1.2M\nTotal medals: 0");
    // Fetches the cloud file and restores it in one go: gems become 777, save02 keeps its local
    // text, and the 48-hour download wait begins.
    Manager().get_current_user_gamesaves();
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 777);
    EXPECT_EQ(PlayerPrefs::GetString("save02"), "second-cipher");
    EXPECT_FALSE(Active("CloudPanel/CloudBtns/DownloadBtn"));
    EXPECT_EQ(Text("CloudPanel/LocalWait"), "Opens in 48h 00m");
    ASSERT_EQ(backupsTaken_.size(), 1u);
    // The backup holds this folder's own record, so it was exported from the local store and not
    // copied from the cloud file, which carries first-cipher.
    EXPECT_NE(backupsTaken_[0].find("second-cipher"), std::string::npos);

    // Another player sees none of it.
    service_->AddAccount("bo", "pw");
    Wire("bo");
    Build("load");
    // The fallback list has one element, so a missing collection gives size 1 and fails. The list
    // must have arrived and be empty.
    EXPECT_EQ(Manager().collection.value_or(std::vector<online::CloudGameSave>{{}}).size(), 0u);
}

TEST_F(CloudSavesTest, RestoreTakesEveryEntryButTheLocalOnes) {
    Build("load");
    PlayerPrefs::SetString("LastTimeStamp", "100");
    PlayerPrefs::SetString("UPLOAD_NEXT_TIME", "5");
    PlayerPrefs::SetString("DOWNLOAD_NEXT_TIME", "6");
    PlayerPrefs::SetString("save02", "local");
    PlayerPrefs::SetInt("onlyLocal", 9);
    PlayerPrefs::SetInt("GEM_TOTAL", 1);
    // The restore merges instead of replacing: onlyLocal survives although the file lacks it.
    // LastTimeStamp, save02 and the two wait timers keep their local values, while save04 is
    // taken. A malformed int, a float and an entry without a name are skipped one by one and do
    // not make the restore fail.
    const bool applied = Manager().ConfigXML(Store(
        R"(<int name="GEM_TOTAL" value="50"/><string name="save04">cloud record</string>)"
        R"(<string name="LastTimeStamp">1</string><string name="save02">cloud</string>)"
        R"(<string name="UPLOAD_NEXT_TIME">1</string><string name="DOWNLOAD_NEXT_TIME">1</string>)"
        R"(<int name="bad" value="x"/><float name="volume" value="0.5"/><int name="" value="3"/>)"));
    EXPECT_TRUE(applied);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 50);
    EXPECT_EQ(PlayerPrefs::GetString("save04"), "cloud record");
    EXPECT_EQ(PlayerPrefs::GetString("LastTimeStamp"), "100");
    EXPECT_EQ(PlayerPrefs::GetString("save02"), "local");
    EXPECT_EQ(PlayerPrefs::GetString("UPLOAD_NEXT_TIME"), "5");
    EXPECT_EQ(PlayerPrefs::GetString("DOWNLOAD_NEXT_TIME"), "6");
    EXPECT_EQ(PlayerPrefs::GetInt("onlyLocal"), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_TRUE(Logged("跳过：save02"));
}

TEST_F(CloudSavesTest, ARefusedFileChangesNothingAndTakesNoBackup) {
    Build("load");
    PlayerPrefs::SetInt("GEM_TOTAL", 1);
    PlayerPrefs::SetString("name", "local");
    // A snapshot of the whole store, so a change to any entry shows up, not just one to the gems.
    const std::string before = PlayerPrefs::ExportXml();
    const std::string tooMany = std::to_string(Settings::Int("online.max_plausible_gems") + 1);
    // In the first file a harmless name entry comes before gems one above the limit. Writing
    // entries while checking them would already have replaced the name, so the whole file must be
    // checked before anything is stored. The other two fail on an unclosed map and on a wrong root
    // element.
    const std::string refused[] = {
        Store(R"(<string name="name">cloud</string><int name="GEM_TOTAL" value=")" + tooMany +
              R"("/>)"),
        "<map><string name=\"name\">cloud</string>",  // cut off
        "<other/>",
    };
    for (const std::string& file : refused) {
        EXPECT_FALSE(Manager().ConfigXML(file)) << file;
        EXPECT_EQ(PlayerPrefs::ExportXml(), before) << file;
    }
    // The backup comes after the check, so a refused file does not produce one.
    EXPECT_TRUE(backupsTaken_.empty());
    EXPECT_TRUE(Active("DataWrong"));
}

TEST_F(CloudSavesTest, AFailedBackupRefusesTheRestore) {
    // Replaces the fixture's maker before Build, because the wiring is made for the world being
    // built. The exception must end as a false result with gems still at 1, which requires the
    // backup to run before the first write.
    online::OnlineWiring::SetMaker([this] {
        online::OnlineWiring wiring;
        wiring.connection = std::make_unique<FakeCloud>(service_);
        wiring.backupLocalStore = [] { throw std::runtime_error("disk full"); };
        return wiring;
    });
    Build("load");
    PlayerPrefs::SetInt("GEM_TOTAL", 1);
    EXPECT_FALSE(Manager().ConfigXML(Store(R"(<int name="GEM_TOTAL" value="50"/>)")));
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 1);
}

TEST_F(CloudSavesTest, RestoreInALiveGameSceneReloadsTheProgressAtOnce) {
    CDataBase::Init();
    CCommon::SetDefault();
    CCommon::curGem = 100;
    CCommon::Save();
    // The exported store with 100 gems serves as the cloud file; the live game then moves on to 5.
    const std::string cloudFile = PlayerPrefs::ExportXml();
    Build("game");
    CCommon::curGem = 5;
    CCommon::Save();
    ASSERT_TRUE(Manager().ConfigXML(cloudFile));
    // The restore must refresh the running game's values as well as the store. Otherwise the later
    // Save would write the 5 in memory over the restored 100.
    EXPECT_EQ(CCommon::curGem, 100);
    Frames(2);
    CCommon::Save();  // as the save at quit
    // Clears the values in memory, so the final check tests what was stored and not what the
    // session still held.
    CCommon::ResetState();
    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_EQ(CCommon::curGem, 100);
}

TEST_F(CloudSavesTest, DeleteAllRemovesEverySaveInTurn) {
    Wire("ada");
    Build("load");
    for (int i = 0; i < 3; ++i) {
        Manager().save_game();
        // Twelve frames are 0.4 s, enough for the debounce to let each of the three uploads
        // through.
        Frames(12);
    }
    ASSERT_EQ(service_->saves["ada"].size(), 3u);
    Manager().delete_all_game_save();
    // Deletion answers travel through the queue as well, so the list empties over these frames and
    // not inside the call.
    Frames(6);
    EXPECT_TRUE(service_->saves["ada"].empty());
    EXPECT_EQ(Text("CloudPanel/CloudSummary"), "No cloud save");
    EXPECT_TRUE(Logged("删除存档:delete_all_game_save"));
}

}  // namespace
}  // namespace gs::test
