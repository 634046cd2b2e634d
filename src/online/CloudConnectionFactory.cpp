/*
 * Chooses the kind of cloud connection at the moment of the call, so a later change of cloud.url
 * does not affect a connection already returned.
 */
#include "online/CloudConnectionFactory.h"

#include "engine/util/Settings.h"
#include "online/EmbeddedCloudConnection.h"
#include "online/HttpCloudConnection.h"

namespace gs::online {

std::unique_ptr<CloudConnection> MakeCloudConnection(const std::filesystem::path& dataDir,
                                                     MainThreadQueue& queue) {
    const std::string url = Settings::String("cloud.url");
    if (url.empty()) return std::make_unique<EmbeddedCloudConnection>(dataDir, queue);
    return std::make_unique<HttpCloudConnection>(url, dataDir, queue);
}

}  // namespace gs::online
