// taptap_manager: the cloud save panel (upload, download, summaries, waits) and the restore.
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "online/CloudSaveText.h"
#include "online/OnlineWidgets.h"
#include "online/Plausibility.h"
#include "online/taptap_manager.h"

namespace gs::online {
namespace {

// Sent with each upload as a fixed value; it is not measured from play.
constexpr int64_t kPlayedTime = 60000;

// The wait left before a stored time, or nullopt when the action is open now.
std::optional<int64_t> WaitLeft(const char* key, int64_t now) {
    const std::optional<int> next = ParseInt(PlayerPrefs::GetString(key, ""));
    // Text that ParseInt refuses counts as no wait. With 1000500 stored and now at 1000000, 500
    // seconds are left; at exactly 1000500 the action is open.
    if (!next || now >= *next) return std::nullopt;
    return *next - now;
}

std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 19 characters for a four-digit year, plus the terminator, so 32 is enough.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives nullopt,
// while an empty one gives an empty string.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The progress of a live game scene is read again from the restored store, and the current mode
// rebuilt on it, so no later save (the one at quit included) writes the old progress back.
void ReloadLiveProgress() {
    if (CModeControl::instance == nullptr) return;
    // The order matters: defaults first, so values the restored store lacks do not keep their old
    // state, then the load, then Calc on the loaded values, and only then the message that
    // rebuilds the mode.
    CCommon::SetDefault();
    CCommon::Load();
    CCommon::Calc();
    CModeControl::instance->Owner().SendMessage(kReloadMode);
    Log::Write("cloud restore: the progress was read again from the restored store");
}

}  // namespace

int64_t taptap_manager::GetTimeStamp() {
    using namespace std::chrono;
    // Wall-clock seconds since the epoch, rounded to the nearest (1000.6 becomes 1001). The stored
    // waits are compared after a restart, which a clock counting from the program's start could
    // not serve.
    const auto since = system_clock::now().time_since_epoch();
    return static_cast<int64_t>(std::llround(duration<double>(since).count()));
}

void taptap_manager::ToDataTime(int64_t seconds, UILabel* text) {
    if (text != nullptr) text->SetText(WaitText(seconds));
}

// Shows each button only when its wait is over, and otherwise writes the time left. The download
// wait goes to the local save's label and the upload wait to the cloud save's, after the side each
// action overwrites. The labels are written once here and do not count down.
void taptap_manager::SetUpSaveTimers() {
    const int64_t now = GetTimeStamp();
    const std::optional<int64_t> download = WaitLeft(kDownloadNextTime, now);
    Show(widgets.taptap_download, !download);
    if (download) ToDataTime(*download, widgets.local_game_save_time.Get());
    const std::optional<int64_t> upload = WaitLeft(kUploadNextTime, now);
    Show(widgets.taptap_upload, !upload);
    if (upload) ToDataTime(*upload, widgets.cloud_game_save_time.Get());
}

// The caller passes its own time field, gap for downloads and gap2 for uploads, so one does not
// block the other. Negative means no press yet. After a press at 10.0, one at 10.3 is refused and
// one at 10.4 accepted; a refused press does not move the time.
bool taptap_manager::AcceptPress(double& last) {
    const double now = Time().UnscaledTimeSinceStart();
    if (last >= 0 && now - last <= kPressInterval) return false;
    last = now;
    return true;
}

// The numbers come from the local store in both cases; is_cloud only picks the label they are
// written to.
void taptap_manager::refresh_local_text(bool is_cloud) {
    const StoreSummary local = ReadLocalSummary();
    handle_local_save(local.dollar, local.gemTotal, local.goldTotal, local.metal, is_cloud);
}

void taptap_manager::handle_local_save(int dollar, int gem_total,
                                       const std::string& gold_total_string, int metal,
                                       bool is_cloud) {
    const std::string text = SummaryText({dollar, gem_total, gold_total_string, metal});
    SetLabel(is_cloud ? widgets.cloud_game_save : widgets.local_game_save, text);
}

void taptap_manager::save_game() {
    if (!PlausibleGems(PlayerPrefs::GetInt("GEM_TOTAL", 0)) ||
        !PlausibleMedals(PlayerPrefs::GetInt("TOTAL_METAL", 0))) {
        Show(widgets.data_wrong_obj, true);
        Log::Write("the stored gem or medal total is not plausible: no upload");
        return;
    }
    if (!profile) return;
    // Checked after the conditions above, so a press they turn away does not count as the last
    // accepted one.
    if (!AcceptPress(gap2)) return;
    const std::string path = dll_local_path.empty() ? PlayerPrefs::File() : dll_local_path;
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file) {
        Log::Write("创建存档失败: the preference file " + path + " cannot be read");
        return;
    }
    // Hidden before the request goes out: AcceptPress only holds off presses for 0.35 s, and an
    // upload can take longer.
    Show(widgets.taptap_upload, false);
    NewGameSave save{profile->nickname,
                     "gem:" + std::to_string(PlayerPrefs::GetInt("GEM_TOTAL", 0)),
                     LocalDateTime(),
                     kPlayedTime,
                     PlayerPrefs::GetInt("TOTAL_METAL", 0),
                     *file};
    Cloud().UploadSave(save, [this](const CloudResult<CloudGameSave>& saved) {
        if (!saved.Ok()) {
            Log::Write("upload failed: " + saved.Error().message);
            return;
        }
        // The uploaded file is the local store, so its summary also describes the cloud save and
        // nothing has to be downloaded for the label.
        refresh_local_text(true);
        // The wait starts only once the upload is confirmed. At time 1000000 the stored value is
        // 1129600, 36 hours later.
        PlayerPrefs::SetString(kUploadNextTime,
                               std::to_string(GetTimeStamp() + kUploadWaitSeconds));
        PlayerPrefs::Save();
        ToDataTime(kUploadWaitSeconds, widgets.cloud_game_save_time.Get());
        Log::Write("创建存档:save_game");
    });
}

void taptap_manager::update_cloud_game_save() {
    Cloud().ListSaves([this](const CloudResult<std::vector<CloudGameSave>>& saves) {
        if (!saves.Ok()) {
            Log::Write("cloud saves not listed: " + saves.Error().message);
            return;
        }
        collection = saves.Value();
        // With no save in the cloud, the button and text stay as they were.
        if (collection->empty()) return;
        Show(widgets.cloud_btn_obj, true);
        Show(widgets.cloud_text_obj, false);
        // The last entry of the list is taken as the save to show. The third flag sends the file
        // to the summary only, so the local store is not touched.
        DownloadRes(collection->back().fileUrl, false, true);
    });
}

void taptap_manager::get_current_user_gamesaves() {
    if (!AcceptPress(gap)) return;
    // An earlier listing is used again. An empty list also counts as known and ends here without a
    // request; only nullopt leads to a new listing.
    if (collection) {
        if (!collection->empty()) DownloadRes(collection->back().fileUrl, true, false);
        return;
    }
    Cloud().ListSaves([this](const CloudResult<std::vector<CloudGameSave>>& saves) {
        if (!saves.Ok()) return;
        collection = saves.Value();
        if (!collection->empty()) DownloadRes(collection->back().fileUrl, true, false);
    });
}

// The flags choose what becomes of the file: is_xml restores it over the local store and wins if
// both are set, is_upgrade only shows its summary, and with neither the content is ignored and the
// avatar shown.
void taptap_manager::DownloadRes(const std::string& url, bool is_xml, bool is_upgrade) {
    Cloud().Download(url, [this, is_xml, is_upgrade](const CloudResult<std::string>& file) {
        if (!file.Ok()) {
            Log::Write("download failed: " + file.Error().message);
            return;
        }
        if (is_xml) {
            RestoreFromCloud(file.Value());
        } else if (is_upgrade) {
            Log::Write("刷新云存档");
            ConfigXML_to_upgrade(file.Value());
        } else {
            ShowAvatar();
        }
    });
}

void taptap_manager::ShowAvatar() {
    if (UISprite* icon = widgets.head_icon.Get()) icon->Owner().SetActive(true);
}

void taptap_manager::RestoreFromCloud(const std::string& xml) {
    Log::Write("读取存档并覆盖本地");
    Show(widgets.taptap_download, false);
    // Stored before the file is checked, so the 48 hours run from this download even if ConfigXML
    // then refuses it.
    PlayerPrefs::SetString(kDownloadNextTime,
                           std::to_string(GetTimeStamp() + kDownloadWaitSeconds));
    PlayerPrefs::Save();
    ToDataTime(kDownloadWaitSeconds, widgets.local_game_save_time.Get());
    ConfigXML(xml);
    // Read from the store again after the attempt, so the label is right whether the restore was
    // applied or refused.
    refresh_local_text(false);
}

// Checks the whole file, backs up the local store, and only then writes, so a refusal at either of
// the first two steps leaves the store unchanged. A live game is reloaded last, when the new
// values are in place.
bool taptap_manager::ConfigXML(const std::string& xml) {
    const CloudStoreCheck check = CheckCloudStore(xml);
    for (const std::string& key : check.kept) Log::Write("跳过：" + key);
    if (!check.refused.empty()) {
        if (check.implausible) Show(widgets.data_wrong_obj, true);
        Log::Write("cloud restore refused, nothing changed: " + check.refused);
        return false;
    }
    try {
        // An unset hook is skipped. A backup that throws ends the restore before anything is
        // written.
        if (wiring_.backupLocalStore) wiring_.backupLocalStore();
    } catch (const std::exception& e) {
        Log::Write(std::string("cloud restore refused: the local store could not be backed up (") +
                   e.what() + ")");
        return false;
    }
    ApplyCloudStore(check.entries);
    ReloadLiveProgress();
    return true;
}

void taptap_manager::ConfigXML_to_upgrade(const std::string& xml) {
    const StoreSummary cloud = ReadCloudSummary(xml);
    handle_local_save(cloud.dollar, cloud.gemTotal, cloud.goldTotal, cloud.metal, true);
}

void taptap_manager::delete_all_game_save() {
    Cloud().ListSaves([this](const CloudResult<std::vector<CloudGameSave>>& saves) {
        if (!saves.Ok()) return;
        DeleteSavesFrom(saves.Value(), 0);
    });
}

// Deletes the saves one after the other, each after the previous one was confirmed.
void taptap_manager::DeleteSavesFrom(std::vector<CloudGameSave> saves, size_t next) {
    if (next == saves.size()) {
        SetLabel(widgets.cloud_game_save, CDataBase::GetText("uicloudnosave"));
        Log::Write("删除存档:delete_all_game_save");
        return;
    }
    // Copied out first, because the list is moved into the callback in the same call that needs
    // the id.
    const std::string id = saves[next].id;
    Cloud().DeleteSave(id,
                       [this, saves = std::move(saves), next](const CloudResult<CloudDone>& done) {
                           if (!done.Ok()) {
                               Log::Write("cloud save not deleted: " + done.Error().message);
                               return;
                           }
                           DeleteSavesFrom(saves, next + 1);
                       });
}

}  // namespace gs::online
