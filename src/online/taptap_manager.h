#pragma once
// The start screen's account and cloud service, persistent for the whole run: sign-in and
// sign-out, the play-time check for minors, nickname and avatar, the cloud save panel (upload,
// download, summaries, timers) and, in the game scene, the cloud gift codes and mail (it installs
// the gift box's cloud service while it lives).
// One instance; a second copy destroys itself. The start screen binds its widgets to the fields
// below when it is made; without it (the game scene, the console) those fields are empty.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "online/CloudConnection.h"
#include "online/CloudStoreFile.h"
#include "online/OnlineWiring.h"
#include "online/StartScreenWidgets.h"

namespace gs {
class UILabel;
}  // namespace gs

namespace gs::online {

class CloudGifts;

class taptap_manager : public Component {
  public:
    static constexpr int64_t kUploadWaitSeconds = 129600;    // 36 h
    static constexpr int64_t kDownloadWaitSeconds = 172800;  // 48 h
    static constexpr double kPressInterval = 0.35;           // seconds between accepted presses
    static constexpr int kSignInCancelled = 80002;
    static constexpr const char* kUploadNextTime = "UPLOAD_NEXT_TIME";
    static constexpr const char* kDownloadNextTime = "DOWNLOAD_NEXT_TIME";

    static taptap_manager* instance;

    StartScreenWidgets widgets;

    double gap = -1;   // engine time of the last accepted download press
    double gap2 = -1;  // engine time of the last accepted upload press
    std::optional<std::vector<CloudGameSave>> collection;
    std::string dll_local_path;
    std::string gameIdentifier;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;
    bool useTapLogin = true;
    std::optional<CloudUser> currentUser;
    std::optional<CloudProfile> profile;
    std::string userIdentifier;
    int lastKitCode = 0;  // the play-time check's last answer (0: none yet)

    taptap_manager();
    ~taptap_manager() override;

    // Takes the connection and the backup hook (the start-up passes them in).
    void Connect(OnlineWiring wiring);
    CloudConnection& Cloud() { return *wiring_.connection; }

    // Account (start screen).
    void StartScreen();
    void login();
    void logout();
    void login_state();
    void get_user_info(bool check);
    void antiadd_init();
    void start_game();
    void Quit();
    // The sign-in dialog's OK and "create account", and its cancel.
    void SignIn(const std::string& name, const std::string& password);
    void CreateAccount(const std::string& name, const std::string& password);
    void CancelSignIn();
    // The play-time check's answers.
    void OnKitResult(int code);
    void OnKitError(const std::string& text);
    std::string CurrentUserName() const;

    // Cloud saves.
    void save_game();
    void get_current_user_gamesaves();
    void update_cloud_game_save();
    void delete_all_game_save();
    void refresh_local_text(bool is_cloud);
    void handle_local_save(int dollar, int gem_total, const std::string& gold_total_string,
                           int metal, bool is_cloud);
    static int64_t GetTimeStamp();
    static void ToDataTime(int64_t seconds, UILabel* text);
    // Restores the local store from a cloud file when the whole file passes; true when applied.
    bool ConfigXML(const std::string& xml);
    void ConfigXML_to_upgrade(const std::string& xml);
    void DownloadRes(const std::string& url, bool is_xml, bool is_upgrade);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    CloudConnection::Then<CloudUser> SignInAnswer();
    void SignedIn(const CloudUser& user);
    void SignInFailed(const CloudError& error);
    void StartKit(const std::string& identifier);
    void SetUpSaveTimers();
    bool AcceptPress(double& last);
    void ShowAvatar();
    void RestoreFromCloud(const std::string& xml);
    void DeleteSavesFrom(std::vector<CloudGameSave> saves, size_t next);

    OnlineWiring wiring_;
    std::unique_ptr<CloudGifts> gifts_;
    double sinceKitCheck_ = 0;
};

}  // namespace gs::online
