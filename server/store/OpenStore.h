#pragma once
// The store a database address names: "sqlite:FILE" or "postgresql://…" (also "postgres://…").
#include <memory>
#include <string>

#include "server/store/CloudStore.h"

namespace gs::cloud {

// Throws StoreError for an address of another kind or a database that cannot be opened.
std::unique_ptr<CloudStore> OpenStore(const std::string& url);

}  // namespace gs::cloud
