#pragma once
// The game's link to a `gildedspires-cloud serve` over HTTP/JSON (the setting cloud.url). The
// kept sign-in travels as a bearer token, only ever to the service it came from.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "online/CloudConnection.h"
#include "online/CloudTokenFile.h"

namespace gs::online {

class HttpCloudConnection : public CloudConnection {
  public:
    // `root` is the service's address (http://host:port).
    HttpCloudConnection(std::string root, const std::filesystem::path& dataDir,
                        MainThreadQueue& queue);
    ~HttpCloudConnection() override;
    HttpCloudConnection(const HttpCloudConnection&) = delete;
    HttpCloudConnection& operator=(const HttpCloudConnection&) = delete;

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
    // Sends the request (with the token when `signedIn`) and hands the response of a 2xx status
    // to `parse`; other statuses and failed transfers become a CloudError.
    template <class T, class Parse>
    void Call(HttpRequest request, bool signedIn, Then<T> then, Parse parse);
    HttpRequest Request(HttpMethod method, const std::string& path, std::string body = {}) const;
    // Hands an answer known before any request to `then` through the queue.
    template <class T>
    void Answer(Then<T> then, CloudResult<T> result);
    // Keeps the token of a session answer and gives its user.
    CloudResult<CloudUser> Keep(const HttpResponse& response);

    std::string root_;
    MainThreadQueue& queue_;
    // Set false when the connection goes, so no answer posted before runs after.
    std::shared_ptr<bool> alive_;
    CloudTokenFile tokenFile_;
    std::string token_;
    // Before client_: the handles go first, cancelling what is still in flight.
    HttpClient client_;
    std::vector<HttpHandle> inFlight_;
};

}  // namespace gs::online
