#pragma once
// The cloud service's operations, the same for the HTTP front and for the game's embedded
// connection: accounts and sign-ins, the play-time check, saves, gift codes and mail. Every
// per-user call takes the caller's bearer token and reaches only that user's data. Safe to call
// from many threads at once (the store serialises what must be).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/service/Outcome.h"
#include "server/service/PasswordHasher.h"
#include "server/service/ServicePolicy.h"
#include "server/store/CloudStore.h"

namespace gs::cloud {

struct PublicUser {
    std::string id;
    std::string name;
};

struct Session {
    std::string token;
    PublicUser user;
};

struct Profile {
    std::string nickname;
    std::string avatarPath;
    std::string openId;
};

struct SaveUpload {
    std::string name;
    std::string summary;
    std::string modifiedAt;
    int64_t playedTime = 0;
    int64_t progressValue = 0;
    std::string file;
};

// Who an operator's `user add` makes.
struct NewAccount {
    std::string name;
    std::string password;
    std::string nickname;
    bool minor = false;
    bool verified = true;
};

class CloudService {
  public:
    // Unix seconds.
    using Clock = std::function<int64_t()>;

    CloudService(CloudStore& store, ServicePolicy policy, Clock clock = SystemClock);

    static int64_t SystemClock();
    // Where a save's file and an account's avatar are fetched, relative to the service root.
    static std::string SaveFilePath(const std::string& saveId);
    static std::string AvatarPath(const std::string& userId);
    // The ids those paths name; nullopt for any other path.
    static std::optional<std::string> SaveIdOfPath(std::string_view path);
    static std::optional<std::string> AvatarUserOfPath(std::string_view path);

    Outcome<Session> CreateAccount(const NewAccount& account);
    Outcome<Session> SignIn(const std::string& name, const std::string& password);
    // The embedded service's sign-in without a password: makes the account (with a random
    // password nobody knows) when it is missing. Never reachable over HTTP.
    Outcome<Session> LocalSession(const std::string& name);
    Outcome<Done> SignOut(const std::string& token);
    Outcome<PublicUser> CurrentUser(const std::string& token);
    Outcome<Profile> FetchProfile(const std::string& token);
    Outcome<int> CheckPlayTime(const std::string& token);

    Outcome<std::vector<SaveMeta>> ListSaves(const std::string& token);
    Outcome<SaveMeta> UploadSave(const std::string& token, const SaveUpload& upload);
    Outcome<std::string> SaveFile(const std::string& token, const std::string& saveId);
    Outcome<Done> DeleteSave(const std::string& token, const std::string& saveId);
    Outcome<std::string> Avatar(const std::string& userId);

    // The code's package when this call took it, nullopt when unknown or taken; at most the
    // policy's tries per address and window (429 beyond).
    Outcome<std::optional<std::string>> RedeemCode(const std::string& address,
                                                   const std::string& code);
    Outcome<std::vector<MailRecord>> ListMail();

    // Operator's side.
    Outcome<PublicUser> AddAccount(const NewAccount& account);
    Outcome<Done> AddCode(const std::string& code, const std::string& itemId);
    Outcome<Done> AddMail(const std::string& title, const std::string& body, int64_t gems);

  private:
    // Runs `call`, turning store failures into 503 and other exceptions into 500.
    template <class T, class Call>
    Outcome<T> Guarded(Call&& call);
    Outcome<UserRecord> Authorised(const std::string& token);
    Outcome<Session> IssueSession(const UserRecord& user);
    std::optional<std::string> RefusedAccount(const NewAccount& account) const;
    // Checks and stores a new account with its password hashed by `hash`.
    Outcome<PublicUser> StoreAccount(const NewAccount& account,
                                     const std::function<std::string(std::string_view)>& hash);

    CloudStore& store_;
    ServicePolicy policy_;
    Clock clock_;
    PasswordHasher hasher_;
};

}  // namespace gs::cloud
