#pragma once
// The cloud service's own code run in-process on cloud.db in the data folder, so a fresh install
// has accounts and cloud saves (as local save slots) without any server. Calls run in order on a
// background thread; continuations are posted to the game's queue.
//
// Without a valid kept sign-in, CurrentUser signs in the local account (the setting
// cloud.local_account, made on first use with a random password) without a dialog: the player
// is always signed in unless signed in as another local account meanwhile.
#include <filesystem>
#include <memory>

#include "engine/net/MainThreadQueue.h"
#include "online/CloudConnection.h"
#include "online/CloudTokenFile.h"
#include "online/CloudWorker.h"
#include "server/service/CloudService.h"

namespace gs::online {

class EmbeddedCloudConnection : public CloudConnection {
  public:
    EmbeddedCloudConnection(const std::filesystem::path& dataDir, MainThreadQueue& queue);
    ~EmbeddedCloudConnection() override;
    EmbeddedCloudConnection(const EmbeddedCloudConnection&) = delete;
    EmbeddedCloudConnection& operator=(const EmbeddedCloudConnection&) = delete;

    void CurrentUser(Then<std::optional<CloudUser>> then) override;
    void SignIn(const std::string& name, const std::string& password,
                Then<CloudUser> then) override;
    void CreateAccount(const std::string& name, const std::string& password,
                       const std::string& nickname, Then<CloudUser> then) override;
    void SignOut(Then<CloudDone> then) override;
    void FetchProfile(Then<CloudProfile> then) override;
    void CheckPlayTime(Then<PlayCheck> then) override;
    void ListSaves(Then<std::vector<CloudGameSave>> then) override;
    void UploadSave(const NewGameSave& save, Then<CloudGameSave> then) override;
    void DeleteSave(const std::string& id, Then<CloudDone> then) override;
    void Download(const std::string& url, Then<std::string> then) override;
    void RedeemCode(const std::string& code, Then<std::optional<std::string>> then) override;
    void ListMail(Then<std::vector<CloudMail>> then) override;

  private:
    // Runs `work` on the worker with the opened service and posts its result to `then`.
    template <class T, class Work>
    void Run(Then<T> then, Work work);
    // Worker thread: the service, opening cloud.db on first use.
    cloud::CloudService& Service();
    // Worker thread: keeps the session's token and answers its user.
    CloudResult<CloudUser> Keep(const cloud::Outcome<cloud::Session>& session);

    std::filesystem::path databaseFile_;
    MainThreadQueue& queue_;
    CloudTokenFile tokenFile_;
    // Set false (on the main thread) when the connection goes, so no continuation runs after.
    std::shared_ptr<bool> alive_;
    // Worker-thread state.
    std::unique_ptr<cloud::CloudStore> store_;
    std::unique_ptr<cloud::CloudService> service_;
    std::string token_;
    // Last member: stopped first, before the state its tasks use.
    CloudWorker worker_;
};

}  // namespace gs::online
