#pragma once
// The game's cloud connection as the setting cloud.url asks: empty runs the service embedded on
// cloud.db in the data folder, an address talks HTTP to a `gildedspires-cloud serve` there.
#include <filesystem>
#include <memory>

#include "engine/net/MainThreadQueue.h"
#include "online/CloudConnection.h"

namespace gs::online {

std::unique_ptr<CloudConnection> MakeCloudConnection(const std::filesystem::path& dataDir,
                                                     MainThreadQueue& queue);

}  // namespace gs::online
