/*
 * Chooses the database backend from the prefix of the address and hands the opened store to the
 * caller, who owns it.
 */
#include "server/store/OpenStore.h"

#include "engine/util/Settings.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace gs::cloud {

std::unique_ptr<CloudStore> OpenStore(const std::string& url) {
    constexpr std::string_view kSqlite = "sqlite:";
    // "sqlite:cloud.db" opens "cloud.db". A bare "sqlite:" names no file, so it falls through to
    // the error below.
    if (url.starts_with(kSqlite) && url.size() > kSqlite.size()) {
        return std::make_unique<SqliteStore>(url.substr(kSqlite.size()));
    }
    if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(
            url, static_cast<int>(Settings::Int("cloud.db_connections")));
    }
    // The address itself is not repeated: it may hold a password.
    throw StoreError("unknown kind of database address (want sqlite:FILE or postgresql://...)");
}

}  // namespace gs::cloud
