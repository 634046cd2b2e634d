/*
 * Provides what the cloud tests run against: settings, stores and a running HTTP front. The
 * PostgreSQL server is set up once, on the first request for a PostgreSQL store, and each such
 * request then gets a database of its own. SQLite stores are plain files in the folder the test
 * passes. ServedCloud returns from its constructor only when requests can be answered, so tests
 * may connect straight away. Setup failures are thrown as exceptions.
 */
#include "CloudTestSupport.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>
#include <sstream>
#include <stdexcept>

#include "engine/util/Settings.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace gs::test {

namespace {

// The newest installed server's programs.
std::string PostgresBinaries() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With an error_code, a missing folder gives an empty loop instead of an exception, so the
    // clearer message below is the one thrown.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(entry.path() / "bin" / "pg_ctl")) found.push_back(entry.path());
    }
    if (found.empty()) {
        throw std::runtime_error(
            "no PostgreSQL server in /usr/lib/postgresql/*/bin: run scripts/deps --test");
    }
    // Paths compare as text: of 15 and 16, the last is 16.
    std::sort(found.begin(), found.end());
    return (found.back() / "bin").string();
}

int FreePort() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 makes the system pick a port, and getsockname then writes it into
    // `address`.
    if (descriptor < 0 || bind(descriptor, generic, length) != 0 ||
        getsockname(descriptor, generic, &length) != 0) {
        throw std::runtime_error("cannot find a free loopback port");
    }
    // Closed before returning, so that the server can bind the port.
    close(descriptor);
    return ntohs(address.sin_port);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RunOrThrow(const std::string& command, const std::filesystem::path& log) {
    // The log is appended to, so a failure message also shows the output of earlier steps. Nothing
    // is quoted: paths must not contain spaces or shell characters.
    if (std::system((command + " >>" + log.string() + " 2>&1").c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("PostgreSQL test server: `{}` failed:\n{}", command, ReadAll(log)));
    }
}

}  // namespace

void LoadCloudSettings() {
    // Runs once per program. Later calls do not undo changes a test made, so each test has to
    // restore its own.
    static const bool loaded = [] {
        Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        Settings::Set("cloud.password_ops", "1");
        Settings::Set("cloud.password_memory_kib", "64");
        return true;
    }();
    (void)loaded;
}

PostgresServer& PostgresServer::Shared() {
    // If the constructor throws, the next call tries again; otherwise the destructor runs at
    // program end.
    static PostgresServer server;
    return server;
}

PostgresServer::PostgresServer() : binaries_(PostgresBinaries()), port_(FreePort()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_pg_XXXXXX").string();
    // mkdtemp replaces the X characters in place, hence the writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
    folder_ = pattern;
    if (geteuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        // mkdtemp lets only the creator in, so the other user must own the folder.
        if (owner == nullptr || chown(folder_.c_str(), owner->pw_uid, owner->pw_gid) != 0) {
            throw std::runtime_error(
                "running as root, but the folder cannot be handed to the `postgres` user");
        }
        // Stays empty for other users, so the commands below serve both cases.
        asOwner_ = "runuser -u postgres -- ";
    }
    const std::filesystem::path data = folder_ / "data";
    const std::filesystem::path log = folder_ / "setup.log";
    RunOrThrow(fmt::format("{}{}/initdb -D {} -U gs --auth=trust -E UTF8 --no-sync", asOwner_,
                           binaries_, data.string()),
               log);
    // -w waits until the server accepts connections, for at most 60 seconds. The socket lies in
    // the scratch folder, away from an installed server's. Without fsync a crash could lose data,
    // which is of no matter here.
    RunOrThrow(
        fmt::format("{}{}/pg_ctl -D {} -l {}/server.log -w -t 60 -o \"-p {} -k {} -c "
                    "listen_addresses=127.0.0.1 -c fsync=off -c max_connections=300\" start",
                    asOwner_, binaries_, data.string(), folder_.string(), port_, folder_.string()),
        log);
}

PostgresServer::~PostgresServer() {
    // The server has to be down before its folder is removed, and -w waits for that. An immediate
    // stop skips the orderly shutdown, as the data is thrown away.
    const std::string stop = fmt::format("{}{}/pg_ctl -D {} -m immediate -w stop >/dev/null 2>&1",
                                         asOwner_, binaries_, (folder_ / "data").string());
    (void)std::system(stop.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresServer::NewDatabase() {
    const std::string root = fmt::format("postgresql://gs@127.0.0.1:{}/", port_);
    // The counter rises first, so the names are test1, test2 and so on.
    const std::string name = fmt::format("test{}", ++databases_);
    pqxx::connection admin(root + "postgres");
    // PostgreSQL refuses CREATE DATABASE inside a transaction block.
    pqxx::nontransaction create(admin);
    create.exec("CREATE DATABASE " + name);
    return root + name;
}

std::unique_ptr<cloud::CloudStore> SqliteBackend::Open(const TempFolder& folder) {
    // Opening the same folder again finds the same data, whereas PostgresBackend ignores the
    // folder and starts empty each time.
    return std::make_unique<cloud::SqliteStore>((folder.Path() / "cloud.db").string());
}

std::unique_ptr<cloud::CloudStore> PostgresBackend::Open(const TempFolder&) {
    return std::make_unique<cloud::PostgresStore>(PostgresServer::Shared().NewDatabase(), 8);
}

ServedCloud::ServedCloud(cloud::CloudService& service, int threads,
                         cloud::CloudHttpServer::LogLine log)
    : server_(service, threads, cloud::RequestLimit(cloud::ServicePolicy::FromSettings()),
              std::move(log)) {
    port_ = server_.Bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("cannot bind the cloud service to loopback");
    // Started last, when the port is bound and known.
    thread_ = std::thread([this] { server_.Serve(); });
    while (!server_.Serving()) std::this_thread::sleep_for(1ms);
}

ServedCloud::~ServedCloud() {
    // Serve returns only after Stop, so joining first would wait forever.
    server_.Stop();
    thread_.join();
}

std::string ServedCloud::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

}  // namespace gs::test
