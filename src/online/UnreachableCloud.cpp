#include "online/UnreachableCloud.h"

#include <memory>

#include "engine/net/MainThreadQueue.h"

namespace gs::online {

// Posts the "not reachable" answer, so it arrives on the main thread after the call returned, as
// a real connection's answer would, and never once this connection is gone.
template <class T>
void UnreachableCloud::Refuse(Then<T> then) {
    MainThreadQueue::Main().Post([alive = std::weak_ptr<int>(alive_), then = std::move(then)] {
        if (!alive.expired()) then(CloudResult<T>(CloudError{0, "no cloud service is configured"}));
    });
}

void UnreachableCloud::CurrentUser(Then<std::optional<CloudUser>> then) { Refuse(std::move(then)); }
void UnreachableCloud::SignIn(const std::string& /*name*/, const std::string& /*password*/,
                              Then<CloudUser> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::CreateAccount(const std::string& /*name*/, const std::string& /*password*/,
                                     const std::string& /*nickname*/, Then<CloudUser> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::SignOut(Then<CloudDone> then) { Refuse(std::move(then)); }
void UnreachableCloud::FetchProfile(Then<CloudProfile> then) { Refuse(std::move(then)); }
void UnreachableCloud::CheckPlayTime(Then<PlayCheck> then) { Refuse(std::move(then)); }
void UnreachableCloud::ListSaves(Then<std::vector<CloudGameSave>> then) { Refuse(std::move(then)); }
void UnreachableCloud::UploadSave(const NewGameSave& /*save*/, Then<CloudGameSave> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::DeleteSave(const std::string& /*id*/, Then<CloudDone> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::Download(const std::string& /*url*/, Then<std::string> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::RedeemCode(const std::string& /*code*/,
                                  Then<std::optional<std::string>> then) {
    Refuse(std::move(then));
}
void UnreachableCloud::ListMail(Then<std::vector<CloudMail>> then) { Refuse(std::move(then)); }

}  // namespace gs::online
