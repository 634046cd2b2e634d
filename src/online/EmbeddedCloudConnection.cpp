/*
 * Answers the connection's calls by running the cloud service inside the game's process. Each
 * public method wraps its service call in a task and gives it to Run, which executes it on the
 * worker thread and posts the result to the main thread's queue. Service opens the database and
 * reads the kept token when the first task needs them. The token, the store and the service are
 * touched only by tasks, which run one after another, so they need no lock.
 */
#include "online/EmbeddedCloudConnection.h"

#include "engine/util/Settings.h"
#include "online/CloudForms.h"
#include "server/store/SqliteStore.h"

namespace gs::online {

namespace {

constexpr const char* kDatabaseFile = "cloud.db";
constexpr const char* kTokenFile = "cloud_token";
// Written as the first line of the token file; with another value here, a token kept earlier would
// no longer be read.
constexpr const char* kOrigin = "embedded";
// Every player of the embedded service plays from this one machine.
constexpr const char* kLocalAddress = "local";

// Turns an outcome of the service into a result of the connection: an error is passed on in the
// connection's form, and `convert` runs only on a value.
template <class T, class From, class Convert>
CloudResult<T> Converted(const cloud::Outcome<From>& outcome, Convert convert) {
    if (!outcome.Ok()) return ToCloudError(outcome.Error());
    return convert(outcome.Value());
}

}  // namespace

// Only stores paths and references; no file is opened on the caller's thread.
EmbeddedCloudConnection::EmbeddedCloudConnection(const std::filesystem::path& dataDir,
                                                 MainThreadQueue& queue)
    : databaseFile_(dataDir / kDatabaseFile),
      queue_(queue),
      tokenFile_(dataDir / kTokenFile, kOrigin),
      alive_(std::make_shared<bool>(true)) {}

// Cleared before any member goes. The worker's destructor then waits for the running task, which
// may still post its result, but that continuation finds the flag false. The queue therefore has
// to outlive the connection.
EmbeddedCloudConnection::~EmbeddedCloudConnection() { *alive_ = false; }

cloud::CloudService& EmbeddedCloudConnection::Service() {
    // The service is set last, after its store. If opening throws, the pointer stays empty and the
    // next task tries again.
    if (!service_) {
        std::filesystem::create_directories(databaseFile_.parent_path());
        store_ = std::make_unique<cloud::SqliteStore>(databaseFile_.string());
        service_ =
            std::make_unique<cloud::CloudService>(*store_, cloud::ServicePolicy::FromSettings());
        token_ = tokenFile_.Read();
    }
    return *service_;
}

template <class T, class Work>
void EmbeddedCloudConnection::Run(Then<T> then, Work work) {
    worker_.Post([this, then = std::move(then), work = std::move(work), alive = alive_]() mutable {
        std::optional<CloudResult<T>> result;
        // An exception leaving the thread would end the program. It becomes an error with status 0
        // instead, so the caller still gets an answer and later tasks still run.
        try {
            result.emplace(work(Service()));
        } catch (const std::exception& error) {
            result.emplace(CloudError{0, error.what()});
        }
        queue_.Post([then = std::move(then), result = std::move(*result), alive] {
            // The flag is read when the continuation runs, not when it is posted, since the
            // connection may go in between. The shared pointer keeps the flag itself alive until
            // then. An empty `then` is accepted and the result dropped.
            if (*alive && then) then(result);
        });
    });
}

// The shared end of SignIn, CreateAccount and the automatic local sign-in. A failed session
// returns before anything is changed, so the earlier token and its file remain.
CloudResult<CloudUser> EmbeddedCloudConnection::Keep(
    const cloud::Outcome<cloud::Session>& session) {
    if (!session.Ok()) return ToCloudError(session.Error());
    token_ = session.Value().token;
    if (!tokenFile_.Write(token_)) return CloudError{500, "cannot keep the sign-in"};
    return ToCloudUser(session.Value().user);
}

void EmbeddedCloudConnection::CurrentUser(Then<std::optional<CloudUser>> then) {
    Run(std::move(then),
        [this](cloud::CloudService& service) -> CloudResult<std::optional<CloudUser>> {
            const auto user = service.CurrentUser(token_);
            if (user.Ok()) return std::optional(ToCloudUser(user.Value()));
            // Only status 401 leads to the local account. Any other error goes back to the caller,
            // so a passing failure does not replace the kept token with the local account's.
            if (user.Error().status != 401) return ToCloudError(user.Error());
            const CloudResult<CloudUser> local =
                Keep(service.LocalSession(Settings::String("cloud.local_account")));
            // Rewrapped by hand because the answer here is an optional user, while Keep gives a
            // plain one.
            if (!local.Ok()) return local.Error();
            return std::optional(local.Value());
        });
}

void EmbeddedCloudConnection::SignIn(const std::string& name, const std::string& password,
                                     Then<CloudUser> then) {
    // The strings are captured by value because the task runs after this method has returned.
    // Capturing `this` works because the destructor joins the worker before the other members go.
    Run(std::move(then), [this, name, password](cloud::CloudService& service) {
        return Keep(service.SignIn(name, password));
    });
}

void EmbeddedCloudConnection::CreateAccount(const std::string& name, const std::string& password,
                                            const std::string& nickname, Then<CloudUser> then) {
    Run(std::move(then),
        [this, account = cloud::NewAccount{name, password, nickname}](
            cloud::CloudService& service) { return Keep(service.CreateAccount(account)); });
}

void EmbeddedCloudConnection::SignOut(Then<CloudDone> then) {
    Run(std::move(then), [this](cloud::CloudService& service) -> CloudResult<CloudDone> {
        // The service needs the token, so it is called before the token is cleared. Memory and
        // file are cleared even when the service answers with an error, which is reported
        // afterwards.
        const auto done = service.SignOut(token_);
        token_.clear();
        tokenFile_.Clear();
        if (!done.Ok()) return ToCloudError(done.Error());
        return CloudDone{};
    });
}

void EmbeddedCloudConnection::FetchProfile(Then<CloudProfile> then) {
    Run(std::move(then), [this](cloud::CloudService& service) {
        return Converted<CloudProfile>(service.FetchProfile(token_), [](const cloud::Profile& p) {
            // With an empty root the avatar's address stays a path, the form Download looks up.
            return ToCloudProfile(p, "");
        });
    });
}

void EmbeddedCloudConnection::CheckPlayTime(Then<PlayCheck> then) {
    Run(std::move(then), [this](cloud::CloudService& service) {
        return Converted<PlayCheck>(service.CheckPlayTime(token_),
                                    [](int code) { return PlayCheck{code}; });
    });
}

void EmbeddedCloudConnection::ListSaves(Then<std::vector<CloudGameSave>> then) {
    Run(std::move(then), [this](cloud::CloudService& service) {
        return Converted<std::vector<CloudGameSave>>(
            service.ListSaves(token_), [](const std::vector<cloud::SaveMeta>& saves) {
                std::vector<CloudGameSave> listed;
                for (const cloud::SaveMeta& save : saves)
                    listed.push_back(ToCloudGameSave(save, ""));
                return listed;
            });
    });
}

void EmbeddedCloudConnection::UploadSave(const NewGameSave& save, Then<CloudGameSave> then) {
    // Converted before the task is queued, so the task holds its own upload and no reference to
    // `save`.
    Run(std::move(then), [this, upload = ToSaveUpload(save)](cloud::CloudService& service) {
        return Converted<CloudGameSave>(
            service.UploadSave(token_, upload),
            [](const cloud::SaveMeta& meta) { return ToCloudGameSave(meta, ""); });
    });
}

void EmbeddedCloudConnection::DeleteSave(const std::string& id, Then<CloudDone> then) {
    Run(std::move(then), [this, id](cloud::CloudService& service) {
        return Converted<CloudDone>(service.DeleteSave(token_, id),
                                    [](cloud::Done) { return CloudDone{}; });
    });
}

void EmbeddedCloudConnection::Download(const std::string& url, Then<std::string> then) {
    Run(std::move(then), [this, url](cloud::CloudService& service) -> CloudResult<std::string> {
        auto asText = [](const std::string& bytes) { return bytes; };
        // The address is never fetched over a network; it is only matched against the service's
        // own path forms. A save file is read with the token, an avatar by user id alone, and any
        // other address ends in the 404 below.
        if (auto saveId = cloud::CloudService::SaveIdOfPath(url)) {
            return Converted<std::string>(service.SaveFile(token_, *saveId), asText);
        }
        if (auto userId = cloud::CloudService::AvatarUserOfPath(url)) {
            return Converted<std::string>(service.Avatar(*userId), asText);
        }
        return CloudError{404, "the embedded service has no such file"};
    });
}

void EmbeddedCloudConnection::RedeemCode(const std::string& code,
                                         Then<std::optional<std::string>> then) {
    // Neither the token nor `this` is used, so redeeming does not depend on which account is
    // signed in.
    Run(std::move(then), [code](cloud::CloudService& service) {
        return Converted<std::optional<std::string>>(
            service.RedeemCode(kLocalAddress, code),
            [](const std::optional<std::string>& itemId) { return itemId; });
    });
}

void EmbeddedCloudConnection::ListMail(Then<std::vector<CloudMail>> then) {
    Run(std::move(then), [](cloud::CloudService& service) {
        return Converted<std::vector<CloudMail>>(service.ListMail(),
                                                 [](const std::vector<cloud::MailRecord>& mail) {
                                                     std::vector<CloudMail> listed;
                                                     for (const cloud::MailRecord& one : mail)
                                                         listed.push_back(ToCloudMail(one));
                                                     return listed;
                                                 });
    });
}

}  // namespace gs::online
