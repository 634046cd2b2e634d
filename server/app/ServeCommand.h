#pragma once
// `gildedspires-cloud serve`: the HTTP service on one address until SIGINT or SIGTERM.
#include <string>

namespace gs::cloud {

// `listen` is HOST:PORT. Returns the process's exit code.
int RunServe(const std::string& listen, const std::string& databaseUrl);

}  // namespace gs::cloud
