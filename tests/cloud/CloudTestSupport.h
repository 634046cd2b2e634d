#pragma once
// Shared pieces of the cloud tests: settings with cheap password hashing, the
// two database backends (PostgreSQL as a real server started for the test program), a served
// HTTP front on loopback and a clock the test moves.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/MainThreadQueue.h"
#include "net/NetTestSupport.h"
#include "server/http/CloudHttpServer.h"
#include "server/service/CloudService.h"
#include "server/store/CloudStore.h"

namespace gs::test {

using namespace std::chrono_literals;

// content/settings.toml, with the password hash made cheap (the tests sign in often).
void LoadCloudSettings();

// A PostgreSQL server of the machine's packages in a scratch folder, on 127.0.0.1 at a free
// port, started on first use and stopped when the program ends. Run as the `postgres` user when
// the tests run as root (initdb refuses root). Throws with the server's log when it cannot start.
class PostgresServer {
  public:
    static PostgresServer& Shared();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // A new empty database's address.
    std::string NewDatabase();

  private:
    PostgresServer();

    std::filesystem::path folder_;
    std::string binaries_;
    std::string asOwner_;
    int port_ = 0;
    int databases_ = 0;
};

struct SqliteBackend {
    static constexpr const char* kName = "SQLite";
    static std::unique_ptr<cloud::CloudStore> Open(const TempFolder& folder);
};

struct PostgresBackend {
    static constexpr const char* kName = "PostgreSQL";
    static std::unique_ptr<cloud::CloudStore> Open(const TempFolder& folder);
};

// Unix seconds the test sets and moves.
class TestClock {
  public:
    explicit TestClock(int64_t start) : now_(start) {}
    cloud::CloudService::Clock Function() {
        return [this] { return now_.load(); };
    }
    void Advance(int64_t seconds) { now_ += seconds; }

  private:
    std::atomic<int64_t> now_;
};

// The HTTP front of `service` on 127.0.0.1 at a free port, on its own thread.
class ServedCloud {
  public:
    explicit ServedCloud(
        cloud::CloudService& service, int threads = 64,
        cloud::CloudHttpServer::LogLine log = [](const std::string&) {});
    ~ServedCloud();
    ServedCloud(const ServedCloud&) = delete;
    ServedCloud& operator=(const ServedCloud&) = delete;

    int Port() const { return port_; }
    std::string Url() const;

  private:
    cloud::CloudHttpServer server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace gs::test
