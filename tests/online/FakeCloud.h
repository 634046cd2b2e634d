/*
 * Answers the game's cloud calls from maps in memory, so tests can run sign-in, saves, codes and
 * mail without a network. Connections share one FakeService and keep just their signed-in name to
 * themselves, which lets two worlds see the same player's saves. A call reads or changes the
 * service at once, but its result goes through Answer onto the main thread's queue, so the caller
 * hears nothing until that queue is drained. Answers still queued when their connection is
 * destroyed are dropped.
 */
#pragma once
// An in-memory cloud service behind the game's connection interface: accounts, the play-time
// answer, per-user saves with their files, gift codes and mail. Answers are posted to the main
// thread queue as the real connections do; several connections may share one service (two data
// folders of the same player).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/MainThreadQueue.h"
#include "online/CloudConnection.h"

namespace gs::test {

// Tests hold this object too, filling it before a call and reading it afterwards without going
// through a connection.
struct FakeService {
    struct Account {
        std::string password;
        online::CloudUser user;
        online::CloudProfile profile;
    };
    std::map<std::string, Account> accounts;                          // by name
    std::map<std::string, std::vector<online::CloudGameSave>> saves;  // by user name
    std::map<std::string, std::string> files;                         // by address
    std::map<std::string, std::string> codes;                         // code -> package id
    std::vector<online::CloudMail> mail;
    int playCode = 500;
    bool playCheckFails = false;
    // Counts accepted uploads and is not lowered by DeleteSave, so it can exceed the number of
    // stored saves.
    int uploads = 0;
    // Shared by all users, so a save id is unique across the whole service.
    int nextId = 1;

    void AddAccount(const std::string& name, const std::string& password) {
        accounts[name] = {
            password, {"obj-" + name, name}, {"Nick " + name, "avatar://" + name, "open-" + name}};
        files["avatar://" + name] = "png";
    }
};

class FakeCloud final : public online::CloudConnection {
  public:
    // A non-empty keptUser starts signed in without a password. It must name an existing account,
    // since later lookups use at(), which throws for an unknown key.
    explicit FakeCloud(std::shared_ptr<FakeService> service, std::string keptUser = "")
        : service_(std::move(service)), signedIn_(std::move(keptUser)) {}

    // Nobody being signed in is a successful answer with an empty optional, not an error.
    void CurrentUser(Then<std::optional<online::CloudUser>> then) override {
        std::optional<online::CloudUser> user;
        if (!signedIn_.empty()) user = service_->accounts.at(signedIn_).user;
        Answer(then, online::CloudResult<std::optional<online::CloudUser>>(user));
    }
    void SignIn(const std::string& name, const std::string& password,
                Then<online::CloudUser> then) override {
        const auto account = service_->accounts.find(name);
        // An unknown name and a wrong password give the same 401, and a user signed in earlier
        // stays signed in.
        if (account == service_->accounts.end() || account->second.password != password) {
            Answer(then,
                   online::CloudResult<online::CloudUser>(online::CloudError{401, "refused"}));
            return;
        }
        signedIn_ = name;
        Answer(then, online::CloudResult<online::CloudUser>(account->second.user));
    }
    // The nickname is ignored, since AddAccount derives one from the name. A new account goes on
    // through SignIn, which signs it in and gives the single answer.
    void CreateAccount(const std::string& name, const std::string& password,
                       const std::string& /*nickname*/, Then<online::CloudUser> then) override {
        if (service_->accounts.contains(name)) {
            Answer(then, online::CloudResult<online::CloudUser>(online::CloudError{409, "taken"}));
            return;
        }
        service_->AddAccount(name, password);
        SignIn(name, password, std::move(then));
    }
    void SignOut(Then<online::CloudDone> then) override {
        signedIn_.clear();
        Answer(then, online::CloudResult<online::CloudDone>(online::CloudDone{}));
    }
    void FetchProfile(Then<online::CloudProfile> then) override {
        if (signedIn_.empty()) return Answer(then, Refused<online::CloudProfile>());
        Answer(then,
               online::CloudResult<online::CloudProfile>(service_->accounts.at(signedIn_).profile));
    }
    void CheckPlayTime(Then<online::PlayCheck> then) override {
        // Checked before playCode, so the failure wins whatever code is set. Neither path needs a
        // signed-in user.
        if (service_->playCheckFails)
            return Answer(then,
                          online::CloudResult<online::PlayCheck>(online::CloudError{0, "down"}));
        Answer(then, online::CloudResult<online::PlayCheck>(online::PlayCheck{service_->playCode}));
    }
    void ListSaves(Then<std::vector<online::CloudGameSave>> then) override {
        if (signedIn_.empty()) return Answer(then, Refused<std::vector<online::CloudGameSave>>());
        // operator[] creates an empty list for a user without saves, so a new user gets an empty
        // answer and not an error.
        Answer(then,
               online::CloudResult<std::vector<online::CloudGameSave>>(service_->saves[signedIn_]));
    }
    void UploadSave(const online::NewGameSave& save, Then<online::CloudGameSave> then) override {
        if (signedIn_.empty()) return Answer(then, Refused<online::CloudGameSave>());
        const std::string id = std::to_string(service_->nextId++);
        const std::string url = "save://" + signedIn_ + "/" + id;
        service_->files[url] = save.file;
        online::CloudGameSave stored{
            id, save.name, save.summary, save.modifiedAt, save.playedTime, save.progressValue, url};
        service_->saves[signedIn_].push_back(stored);
        ++service_->uploads;
        Answer(then, online::CloudResult<online::CloudGameSave>(stored));
    }
    void DeleteSave(const std::string& id, Then<online::CloudDone> then) override {
        // An id that is not in the user's list removes nothing and is still answered as done. The
        // file stays under its address.
        std::erase_if(service_->saves[signedIn_],
                      [&](const online::CloudGameSave& save) { return save.id == id; });
        Answer(then, online::CloudResult<online::CloudDone>(online::CloudDone{}));
    }
    void Download(const std::string& url, Then<std::string> then) override {
        const auto file = service_->files.find(url);
        if (file == service_->files.end()) return Answer(then, Refused<std::string>(404));
        Answer(then, online::CloudResult<std::string>(file->second));
    }
    void RedeemCode(const std::string& code, Then<std::optional<std::string>> then) override {
        std::optional<std::string> taken;
        if (const auto found = service_->codes.find(code); found != service_->codes.end()) {
            taken = found->second;
            // The code is used up as it is read, before the caller hears of it and whether or not
            // the game knows the package. A second try gets an empty optional, which is also a
            // success.
            service_->codes.erase(found);
        }
        Answer(then, online::CloudResult<std::optional<std::string>>(taken));
    }
    void ListMail(Then<std::vector<online::CloudMail>> then) override {
        Answer(then, online::CloudResult<std::vector<online::CloudMail>>(service_->mail));
    }

  private:
    template <class T>
    static online::CloudResult<T> Refused(int status = 401) {
        return online::CloudResult<T>(online::CloudError{status, "refused"});
    }
    template <class T>
    void Answer(const Then<T>& then, online::CloudResult<T> result) {
        // The callback and result are copied into the task because the calling function has
        // returned by the time it runs. Whether the connection still exists is tested then, not
        // when posting; without that test, an answer could reach a caller that went away with its
        // world.
        MainThreadQueue::Main().Post([alive = std::weak_ptr<int>(alive_), then, result] {
            if (!alive.expired()) then(result);
        });
    }

    std::shared_ptr<FakeService> service_;
    std::string signedIn_;
    // The connection holds the only strong reference outside Answer's tasks, which keep weak ones,
    // so destroying the connection expires them.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace gs::test
