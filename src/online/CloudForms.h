#pragma once
// The service's records in the forms the game's CloudConnection hands out.
#include "online/CloudConnection.h"
#include "server/service/CloudService.h"

namespace gs::online {

CloudError ToCloudError(const cloud::Failure& failure);
CloudUser ToCloudUser(const cloud::PublicUser& user);
// Addresses the service gave relative to its root are made absolute with `root` (the service's
// address; empty for the embedded service, which fetches them by path).
CloudProfile ToCloudProfile(const cloud::Profile& profile, const std::string& root);
CloudGameSave ToCloudGameSave(const cloud::SaveMeta& save, const std::string& root);
CloudMail ToCloudMail(const cloud::MailRecord& mail);
cloud::SaveUpload ToSaveUpload(const NewGameSave& save);

}  // namespace gs::online
