#pragma once
// The connection used when no cloud service is configured: every call answers "could not be
// reached" (status 0) on the main thread, as a connection whose service is down would.
#include <memory>

#include "online/CloudConnection.h"

namespace gs::online {

class UnreachableCloud final : public CloudConnection {
  public:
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
    template <class T>
    void Refuse(Then<T> then);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace gs::online
