#pragma once
// Where the cloud service keeps its accounts, sign-ins, saves, gift codes and mail. The service
// holds no state of its own, so every instance behind a load balancer sees the same data through
// one store. Every call is one transaction; failures of the database throw StoreError.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gs::cloud {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct UserRecord {
    std::string id;
    std::string name;
    std::string passwordHash;  // Argon2id, in libsodium's string form
    std::string nickname;
    bool minor = false;
    bool verified = true;  // false: real-name verification missing
    int64_t createdAt = 0;
};

// A save as listed: everything but the file.
struct SaveMeta {
    std::string id;
    std::string name;
    std::string summary;
    std::string modifiedAt;
    int64_t playedTime = 0;
    int64_t progressValue = 0;
    int64_t createdAt = 0;
};

struct CodeRecord {
    std::string code;
    std::string itemId;
};

struct MailRecord {
    std::string id;
    std::string title;
    std::string body;
    std::string type;
    std::string rewardNum;
};

class CloudStore {
  public:
    virtual ~CloudStore() = default;

    // False when the name is taken.
    virtual bool AddUser(const UserRecord& user) = 0;
    virtual std::optional<UserRecord> UserByName(const std::string& name) = 0;
    virtual std::optional<UserRecord> UserById(const std::string& id) = 0;
    // Removes the account with its sign-ins, saves and play records; false when there is none.
    virtual bool DeleteUser(const std::string& name) = 0;
    // Every account, oldest first.
    virtual std::vector<UserRecord> Users() = 0;

    // Keeps a sign-in by its token's hash; sign-ins expired by `now` are dropped on the way.
    virtual void AddToken(const std::string& tokenHash, const std::string& userId,
                          int64_t expiresAt, int64_t now) = 0;
    // The user of a sign-in that has not expired by `now`.
    virtual std::optional<std::string> TokenUser(const std::string& tokenHash, int64_t now) = 0;
    virtual void DeleteToken(const std::string& tokenHash) = 0;

    virtual void AddSave(const std::string& userId, const SaveMeta& save,
                         const std::string& file) = 0;
    // The user's saves in creation order.
    virtual std::vector<SaveMeta> Saves(const std::string& userId) = 0;
    // Only a save of that user answers.
    virtual std::optional<std::string> SaveFile(const std::string& userId,
                                                const std::string& saveId) = 0;
    virtual bool DeleteSave(const std::string& userId, const std::string& saveId) = 0;

    // False when the code exists already.
    virtual bool AddCode(const std::string& code, const std::string& itemId) = 0;
    virtual std::vector<CodeRecord> Codes() = 0;
    // Deletes the code and returns its package in one statement, so exactly one caller gets it.
    virtual std::optional<std::string> TakeCode(const std::string& code) = 0;

    virtual void AddMail(const MailRecord& mail) = 0;
    // Every mail, oldest first.
    virtual std::vector<MailRecord> Mail() = 0;

    // Counts one more try from `address` in the window starting at `windowStart` and returns
    // the tries of that window so far; older windows of the address are dropped.
    virtual int64_t CountAttempt(const std::string& address, int64_t windowStart) = 0;
    // The first time the user was seen playing on `day` (recorded as `now` when this is the
    // first time).
    virtual int64_t FirstPlaySeen(const std::string& userId, int64_t day, int64_t now) = 0;
};

}  // namespace gs::cloud
