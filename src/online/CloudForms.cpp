/*
 * Copies records field by field between the cloud service's types and the ones the game's
 * connection uses. The functions keep no state. The braces fill each target by position, so the
 * order of the values has to follow the order of the target's fields.
 */
#include "online/CloudForms.h"

namespace gs::online {

CloudError ToCloudError(const cloud::Failure& failure) {
    return CloudError{failure.status, failure.message};
}

CloudUser ToCloudUser(const cloud::PublicUser& user) { return CloudUser{user.id, user.name}; }

CloudProfile ToCloudProfile(const cloud::Profile& profile, const std::string& root) {
    return CloudProfile{profile.nickname, root + profile.avatarPath, profile.openId};
}

CloudGameSave ToCloudGameSave(const cloud::SaveMeta& save, const std::string& root) {
    // The last value, the address of the save's file, is built from the id because it is not read
    // from the record.
    return CloudGameSave{save.id,
                         save.name,
                         save.summary,
                         save.modifiedAt,
                         save.playedTime,
                         save.progressValue,
                         root + cloud::CloudService::SaveFilePath(save.id)};
}

CloudMail ToCloudMail(const cloud::MailRecord& mail) {
    return CloudMail{mail.id, mail.title, mail.body, mail.type, mail.rewardNum};
}

cloud::SaveUpload ToSaveUpload(const NewGameSave& save) {
    return cloud::SaveUpload{save.name,       save.summary,       save.modifiedAt,
                             save.playedTime, save.progressValue, save.file};
}

}  // namespace gs::online
