/*
 * Carries out the service's operations on top of the store. A call with a token first passes
 * Authorised, which turns the token's hash into a user record, and that record's id then limits
 * what the store is asked for. Work on the store runs inside Guarded, so its exceptions reach the
 * caller as a Failure; the private helpers may throw and rely on being called from there. Accounts
 * made by an operator, by sign-up or by the embedded game all go through StoreAccount, and new
 * sessions through IssueSession.
 */
#include "server/service/CloudService.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "server/service/Avatar.h"
#include "server/service/InputRules.h"
#include "server/service/PlayCheck.h"
#include "server/service/Secrets.h"

namespace gs::cloud {

namespace {

// 16 bytes become 32 hex characters. IsServiceId takes at most 64, so more than 32 bytes here
// would make the service refuse its own ids.
constexpr size_t kIdBytes = 16;
constexpr size_t kTokenBytes = 32;
constexpr const char* kGemMail = "gem";
constexpr std::string_view kSavesPrefix = "/v1/me/saves/";
constexpr std::string_view kFileSuffix = "/file";
constexpr std::string_view kAvatarPrefix = "/v1/avatars/";
constexpr std::string_view kAvatarSuffix = ".png";

// The part of `path` between `prefix` and `suffix`, when it is a service id.
std::optional<std::string> IdBetween(std::string_view path, std::string_view prefix,
                                     std::string_view suffix) {
    // The length test stops prefix and suffix from sharing characters: "/v1/me/saves/file" passes
    // the first two tests, but its 17 characters are fewer than 13 + 5. Without it the subtraction
    // below would wrap round.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) ||
        path.size() < prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    const std::string_view id =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (!IsServiceId(id)) return std::nullopt;
    return std::string(id);
}

Failure BadInput(std::string message) { return Failure{400, std::move(message)}; }
// One answer for an empty token, an unknown token and a token whose account is gone, so the caller
// cannot tell which it was.
Failure NotSignedIn() { return Failure{401, "not signed in, or the sign-in expired"}; }
Failure NotFound(std::string what) { return Failure{404, std::move(what) + " not found"}; }

}  // namespace

// `hasher_` reads the member `policy_`, so `policy_` must stay declared before it in the class.
// The store is held by reference and must outlive the service.
CloudService::CloudService(CloudStore& store, ServicePolicy policy, Clock clock)
    : store_(store), policy_(policy), clock_(std::move(clock)), hasher_(policy_) {}

int64_t CloudService::SystemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string CloudService::SaveFilePath(const std::string& saveId) {
    return fmt::format("{}{}{}", kSavesPrefix, saveId, kFileSuffix);
}

std::string CloudService::AvatarPath(const std::string& userId) {
    return fmt::format("{}{}{}", kAvatarPrefix, userId, kAvatarSuffix);
}

std::optional<std::string> CloudService::SaveIdOfPath(std::string_view path) {
    return IdBetween(path, kSavesPrefix, kFileSuffix);
}

std::optional<std::string> CloudService::AvatarUserOfPath(std::string_view path) {
    return IdBetween(path, kAvatarPrefix, kAvatarSuffix);
}

// A Failure returned by `call` passes through unchanged; only exceptions are translated.
// StoreError is caught first so that a storage fault gets its own status instead of the general
// 500. The exception's text becomes part of the message.
template <class T, class Call>
Outcome<T> CloudService::Guarded(Call&& call) {
    try {
        return call();
    } catch (const StoreError& error) {
        return Failure{503, fmt::format("storage unavailable: {}", error.what())};
    } catch (const std::exception& error) {
        return Failure{500, error.what()};
    }
}

Outcome<UserRecord> CloudService::Authorised(const std::string& token) {
    if (token.empty()) return NotSignedIn();
    const std::optional<std::string> userId = store_.TokenUser(TokenHash(token), clock_());
    if (!userId) return NotSignedIn();
    // The record is read afresh on each call, so changes to the account count at once for sessions
    // already open.
    std::optional<UserRecord> user = store_.UserById(*userId);
    if (!user) return NotSignedIn();
    return *user;
}

// The raw token goes only to the caller and the store gets its hash, so a lost token cannot be
// looked up again, only replaced by a new sign-in. Issued at 1000 with a lifetime of 3600, it is
// stored with expiry 4600.
Outcome<Session> CloudService::IssueSession(const UserRecord& user) {
    const int64_t now = clock_();
    std::string token = RandomHex(kTokenBytes);
    store_.AddToken(TokenHash(token), user.id, now + policy_.tokenLifetimeSeconds, now);
    return Session{std::move(token), PublicUser{user.id, user.name}};
}

// The first problem found is the one reported. An empty nickname passes, and StoreAccount then
// uses the name instead.
std::optional<std::string> CloudService::RefusedAccount(const NewAccount& account) const {
    if (auto problem = CheckName(account.name, policy_)) return problem;
    if (auto problem = CheckPassword(account.password, policy_)) return problem;
    return CheckText("nickname", account.nickname, policy_);
}

Outcome<PublicUser> CloudService::AddAccount(const NewAccount& account) {
    return Guarded<PublicUser>([&]() -> Outcome<PublicUser> {
        return StoreAccount(account,
                            [this](std::string_view password) { return hasher_.Hash(password); });
    });
}

Outcome<PublicUser> CloudService::StoreAccount(
    const NewAccount& account, const std::function<std::string(std::string_view)>& hash) {
    // The rules are checked before `hash` runs, so refused input never costs an expensive hash.
    if (auto problem = RefusedAccount(account)) return BadInput(*problem);
    UserRecord user{RandomHex(kIdBytes),
                    account.name,
                    hash(account.password),
                    account.nickname.empty() ? account.name : account.nickname,
                    account.minor,
                    account.verified,
                    clock_()};
    // The store's insert decides whether the name is free. A lookup beforehand could be overtaken
    // by another thread adding the same name.
    if (!store_.AddUser(user)) return Failure{409, "name taken"};
    return PublicUser{user.id, user.name};
}

// Overrides the caller's flags, so an account made this way counts as a verified adult in the
// play-time check. If only the sign-in fails, the account remains and a later SignIn can use it.
Outcome<Session> CloudService::CreateAccount(const NewAccount& account) {
    NewAccount adult = account;
    adult.minor = false;
    adult.verified = true;
    const Outcome<PublicUser> added = AddAccount(adult);
    if (!added.Ok()) return added.Error();
    return SignIn(account.name, account.password);
}

Outcome<Session> CloudService::SignIn(const std::string& name, const std::string& password) {
    return Guarded<Session>([&]() -> Outcome<Session> {
        const std::optional<UserRecord> user = store_.UserByName(name);
        const std::optional<std::string> hash =
            user ? std::optional(user->passwordHash) : std::nullopt;
        // Matches is called even when no user was found, so that an unknown name costs the same
        // work as a wrong password. It returns false for a missing hash, which is why `user` can
        // be dereferenced after this test.
        if (!hasher_.Matches(hash, password)) {
            return Failure{401, "name or password refused"};
        }
        return IssueSession(*user);
    });
}

Outcome<Session> CloudService::LocalSession(const std::string& name) {
    return Guarded<Session>([&]() -> Outcome<Session> {
        if (!store_.UserByName(name)) {
            const std::string secret = RandomHex(kTokenBytes);
            // The secret passes the same rules as a typed password, so the policy must accept its
            // 64 characters, and `name` must be a valid sign-in name.
            const Outcome<PublicUser> added =
                StoreAccount(NewAccount{name, secret, name}, PasswordHasher::HashRandomSecret);
            // 409 means another call made the account after the lookup above. That is as good as
            // having made it here, and the second lookup finds whichever record was stored.
            if (!added.Ok() && added.Error().status != 409) return added.Error();
        }
        const std::optional<UserRecord> user = store_.UserByName(name);
        if (!user) return Failure{500, "the local account vanished"};
        return IssueSession(*user);
    });
}

Outcome<Done> CloudService::SignOut(const std::string& token) {
    return Guarded<Done>([&]() -> Outcome<Done> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        // Ends this session only; tokens from the user's other sign-ins are left alone.
        store_.DeleteToken(TokenHash(token));
        return Done{};
    });
}

Outcome<PublicUser> CloudService::CurrentUser(const std::string& token) {
    return Guarded<PublicUser>([&]() -> Outcome<PublicUser> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        return PublicUser{user.Value().id, user.Value().name};
    });
}

Outcome<Profile> CloudService::FetchProfile(const std::string& token) {
    return Guarded<Profile>([&]() -> Outcome<Profile> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        const UserRecord& record = user.Value();
        return Profile{record.nickname, AvatarPath(record.id), record.id};
    });
}

Outcome<int> CloudService::CheckPlayTime(const std::string& token) {
    return Guarded<int>([&]() -> Outcome<int> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        // Read once, so the hour test and the recorded first check use the same moment. The lambda
        // runs only when PlayCheckCode asks for it, so adults and unverified accounts leave no
        // record of the day.
        const int64_t now = clock_();
        return PlayCheckCode(user.Value(), policy_.minor, now, [&](int64_t day) {
            return store_.FirstPlaySeen(user.Value().id, day, now);
        });
    });
}

Outcome<std::vector<SaveMeta>> CloudService::ListSaves(const std::string& token) {
    return Guarded<std::vector<SaveMeta>>([&]() -> Outcome<std::vector<SaveMeta>> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        return store_.Saves(user.Value().id);
    });
}

Outcome<SaveMeta> CloudService::UploadSave(const std::string& token, const SaveUpload& upload) {
    return Guarded<SaveMeta>([&]() -> Outcome<SaveMeta> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        // The size is tested before anything is stored; a file of exactly the limit is accepted.
        if (upload.file.size() > static_cast<size_t>(policy_.maxSaveBytes)) {
            return Failure{413,
                           fmt::format("save file larger than {} bytes", policy_.maxSaveBytes)};
        }
        // The pairs hold pointers so that building the list does not copy the texts.
        for (const auto& [field, text] :
             {std::pair{"name", &upload.name}, std::pair{"summary", &upload.summary},
              std::pair{"modifiedAt", &upload.modifiedAt}}) {
            if (auto problem = CheckText(field, *text, policy_)) return BadInput(*problem);
        }
        // The service picks the id and the last field's time itself, while `modifiedAt` stays the
        // caller's own text. Each upload gets a fresh id, so it never replaces an earlier save.
        SaveMeta save{RandomHex(kIdBytes), upload.name,          upload.summary, upload.modifiedAt,
                      upload.playedTime,   upload.progressValue, clock_()};
        store_.AddSave(user.Value().id, save, upload.file);
        return save;
    });
}

Outcome<std::string> CloudService::SaveFile(const std::string& token, const std::string& saveId) {
    return Guarded<std::string>([&]() -> Outcome<std::string> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        // A malformed id skips the store and gets the same 404 as an unknown one. The user id goes
        // along so that another user's save is not found either.
        std::optional<std::string> file =
            IsServiceId(saveId) ? store_.SaveFile(user.Value().id, saveId) : std::nullopt;
        if (!file) return NotFound("save");
        return *file;
    });
}

Outcome<Done> CloudService::DeleteSave(const std::string& token, const std::string& saveId) {
    return Guarded<Done>([&]() -> Outcome<Done> {
        const Outcome<UserRecord> user = Authorised(token);
        if (!user.Ok()) return user.Error();
        if (!IsServiceId(saveId) || !store_.DeleteSave(user.Value().id, saveId)) {
            return NotFound("save");
        }
        return Done{};
    });
}

Outcome<std::string> CloudService::Avatar(const std::string& userId) {
    return Guarded<std::string>([&]() -> Outcome<std::string> {
        // Needs no token, but the account must exist; AvatarPng itself would draw a picture for
        // any text.
        if (!IsServiceId(userId) || !store_.UserById(userId)) return NotFound("account");
        return AvatarPng(userId);
    });
}

Outcome<std::optional<std::string>> CloudService::RedeemCode(const std::string& address,
                                                             const std::string& code) {
    using Taken = std::optional<std::string>;
    return Guarded<Taken>([&]() -> Outcome<Taken> {
        // Integer division rounds down to the window's start: at 1234567 with a window of 600,
        // 2057 * 600 gives 1234200, so all tries in that window share one count.
        const int64_t window = clock_() / policy_.redeemWindowSeconds * policy_.redeemWindowSeconds;
        // Counted before the code is looked at, so empty and malformed codes use up tries too.
        // With a limit of 5, a count of 5 passes and 6 is refused.
        if (store_.CountAttempt(address, window) > policy_.redeemLimit) {
            return Failure{429, "too many code tries; wait a little"};
        }
        if (code.empty()) return BadInput("code is empty");
        if (auto problem = CheckText("code", code, policy_)) return BadInput(*problem);
        return store_.TakeCode(code);
    });
}

// Takes no token: the mail is the same for every caller.
Outcome<std::vector<MailRecord>> CloudService::ListMail() {
    return Guarded<std::vector<MailRecord>>(
        [&]() -> Outcome<std::vector<MailRecord>> { return store_.Mail(); });
}

Outcome<Done> CloudService::AddCode(const std::string& code, const std::string& itemId) {
    return Guarded<Done>([&]() -> Outcome<Done> {
        if (code.empty()) return BadInput("code is empty");
        if (auto problem = CheckText("code", code, policy_)) return BadInput(*problem);
        if (auto problem = CheckText("itemId", itemId, policy_)) return BadInput(*problem);
        if (!store_.AddCode(code, itemId)) return Failure{409, "code exists already"};
        return Done{};
    });
}

Outcome<Done> CloudService::AddMail(const std::string& title, const std::string& body,
                                    int64_t gems) {
    return Guarded<Done>([&]() -> Outcome<Done> {
        if (auto problem = CheckText("title", title, policy_)) return BadInput(*problem);
        if (auto problem = CheckText("body", body, policy_)) return BadInput(*problem);
        if (gems < 0) return BadInput("gems must not be negative");
        // 50 gems are stored as "gem" and "50"; 0 gems leave both fields empty, which makes a mail
        // without a reward.
        const bool reward = gems > 0;
        store_.AddMail(MailRecord{RandomHex(kIdBytes), title, body, reward ? kGemMail : "",
                                  reward ? std::to_string(gems) : ""});
        return Done{};
    });
}

}  // namespace gs::cloud
