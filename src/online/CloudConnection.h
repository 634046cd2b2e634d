#pragma once
// The game's link to its cloud service: accounts, the play-time check for minors, game saves,
// gift codes and mail. Two implementations stand behind it: the embedded service (the service's
// own code in-process, on cloud.db in the data folder) and HTTP to a `gildedspires-cloud serve`.
//
// Every call is asynchronous. Its continuation runs on the main thread (posted to the game's
// MainThreadQueue) exactly once, and never after the connection has been destroyed. Failures
// arrive as a CloudError, never as exceptions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gs::online {

// Why a call failed. `status` follows HTTP's codes (401 not signed in or token refused, 404 not
// found, 409 name taken, 413 too large, 429 too many tries, 400 bad input); 0 means the service
// could not be reached at all.
struct CloudError {
    int status = 0;
    std::string message;  // for the log; never holds a password or token
};

template <class T>
class CloudResult {
  public:
    CloudResult(T value) : outcome_(std::move(value)) {}           // NOLINT: implicit on purpose
    CloudResult(CloudError error) : outcome_(std::move(error)) {}  // NOLINT: implicit on purpose

    bool Ok() const { return std::holds_alternative<T>(outcome_); }
    // Only valid when Ok().
    const T& Value() const { return std::get<T>(outcome_); }
    // Only valid when !Ok().
    const CloudError& Error() const { return std::get<CloudError>(outcome_); }

  private:
    std::variant<T, CloudError> outcome_;
};

// A call that answers nothing but success.
struct CloudDone {};

struct CloudUser {
    std::string objectId;  // the account's stable id in the service
    std::string name;      // the sign-in name
};

struct CloudProfile {
    std::string nickname;
    std::string avatarUrl;  // fetched with Download()
    std::string openId;     // the id the play-time check knows the player by
};

// The minor-protection answer for the signed-in player: 500 may play, 1030 outside the allowed
// hours or quota, 9002 real-name verification missing (the kit's own result codes).
struct PlayCheck {
    int code = 0;
};

// One cloud game save as listed; the service lists a user's saves in creation order.
struct CloudGameSave {
    std::string id;
    std::string name;        // the nickname at upload
    std::string summary;     // "gem:" and the gem total
    std::string modifiedAt;  // local date and time of the upload, as the game wrote it
    int64_t playedTime = 0;
    int64_t progressValue = 0;  // the medal total
    std::string fileUrl;        // the preference file, fetched with Download()
};

// What an upload sends: the listed properties and the preference file itself.
struct NewGameSave {
    std::string name;
    std::string summary;
    std::string modifiedAt;
    int64_t playedTime = 0;
    int64_t progressValue = 0;
    std::string file;
};

// One object of the mail class. A field stored as anything but text arrives empty.
struct CloudMail {
    std::string objectId;
    std::string itemId;  // the mail's title
    std::string emailDes;
    std::string emailType;
    std::string rewardNum;
};

class CloudConnection {
  public:
    template <class T>
    using Then = std::function<void(const CloudResult<T>&)>;

    virtual ~CloudConnection() = default;

    // The user of the kept sign-in, or nullopt when there is none or the service refused it.
    virtual void CurrentUser(Then<std::optional<CloudUser>> then) = 0;
    // Signs in and keeps the sign-in for later runs.
    virtual void SignIn(const std::string& name, const std::string& password,
                        Then<CloudUser> then) = 0;
    // Creates the account and signs it in.
    virtual void CreateAccount(const std::string& name, const std::string& password,
                               const std::string& nickname, Then<CloudUser> then) = 0;
    // Ends the kept sign-in here and at the service.
    virtual void SignOut(Then<CloudDone> then) = 0;
    virtual void FetchProfile(Then<CloudProfile> then) = 0;
    virtual void CheckPlayTime(Then<PlayCheck> then) = 0;

    // The signed-in user's saves, oldest first.
    virtual void ListSaves(Then<std::vector<CloudGameSave>> then) = 0;
    virtual void UploadSave(const NewGameSave& save, Then<CloudGameSave> then) = 0;
    virtual void DeleteSave(const std::string& id, Then<CloudDone> then) = 0;
    // A file the service named by address: an avatar image or a save's preference file.
    virtual void Download(const std::string& url, Then<std::string> then) = 0;

    // Grants a gift code at most once in total: the code's package id when this call took it,
    // nullopt when the code is unknown or already taken. Needs no sign-in.
    virtual void RedeemCode(const std::string& code, Then<std::optional<std::string>> then) = 0;
    // Every mail, in the service's order. Needs no sign-in.
    virtual void ListMail(Then<std::vector<CloudMail>> then) = 0;
};

}  // namespace gs::online
