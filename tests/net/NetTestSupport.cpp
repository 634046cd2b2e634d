/*
 * Implements the loopback servers, temporary folders and waiting helpers shared by the network
 * tests. Sockets are bound to port 0 so that the system picks a free port, which is read back and
 * handed to the test. Each server runs on its own thread, and its destructor first tells that
 * thread to finish and then joins it. Results that arrive through a MainThreadQueue are run by
 * DrainUntil on the calling thread.
 */
#include "NetTestSupport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/util/Settings.h"

namespace gs::test {

namespace {

// Binds a socket of `type` to address:0 and returns it with its port; -1 when that fails.
int BindSocket(const std::string& address, int type, uint16_t& port) {
    // Zeroed storage leaves the port at 0, which asks the system to choose one.
    sockaddr_storage storage{};
    socklen_t length = 0;
    // A colon occurs in IPv6 text but not in dotted IPv4 text, so it selects the address family.
    if (address.find(':') != std::string::npos) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
        v6.sin6_family = AF_INET6;
        if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) != 1) return -1;
        length = sizeof(v6);
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
        v4.sin_family = AF_INET;
        if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) != 1) return -1;
        length = sizeof(v4);
    }
    const int descriptor = socket(storage.ss_family, type | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    auto* generic = reinterpret_cast<sockaddr*>(&storage);
    // After bind, getsockname overwrites the same storage with the chosen port. Both failures must
    // close the descriptor, as the caller only gets -1.
    if (bind(descriptor, generic, length) != 0 || getsockname(descriptor, generic, &length) != 0) {
        close(descriptor);
        return -1;
    }
    port = ntohs(storage.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(storage).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(storage).sin_port);
    return descriptor;
}

}  // namespace

void LoadNetSettings() {
    // A function-local static is initialised once, even with several threads calling, so later
    // calls do not load again and undo a test's changes.
    static const bool loaded = [] {
        Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        return true;
    }();
    (void)loaded;
}

bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Draining comes before the check because the drained tasks are usually what makes `done`
        // true. Even a zero limit gives one drain and one check.
        queue.Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_net_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the pattern
    // then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

LocalHttpServer::LocalHttpServer() {
    // A client may keep its connection open; do not let that hold up stopping.
    server_.set_keep_alive_timeout(1);
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: handlers stalled in WaitForRelease are let go first, then stop() ends the
    // listening loop, and only then can the join finish.
    Release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind the test HTTP server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::WaitForRelease(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!released_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
}

UdpResponder::UdpResponder(const std::string& address,
                           std::optional<std::vector<std::byte>> reply) {
    // The socket is bound before the thread starts, so Port() is valid and early datagrams wait in
    // the socket even if Serve has not run yet.
    descriptor_ = BindSocket(address, SOCK_DGRAM, port_);
    if (descriptor_ < 0) throw std::runtime_error("cannot bind the UDP responder on " + address);
    thread_ = std::thread([this, reply = std::move(reply)] { Serve(reply); });
}

UdpResponder::~UdpResponder() {
    // Serve sees the flag after at most one 20 ms poll. The descriptor is closed only after the
    // join, as Serve uses it until then.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    close(descriptor_);
}

std::vector<std::byte> UdpResponder::Request() {
    // The join makes reading request_ free of races. Later calls skip it and return the same
    // bytes; if no datagram came, the result is empty.
    if (thread_.joinable()) thread_.join();
    return request_;
}

void UdpResponder::Serve(std::optional<std::vector<std::byte>> reply) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{descriptor_, POLLIN, 0};
        // The short poll lets the loop look at stopping_ and the deadline regularly; a time-out or
        // an error just tries again.
        if (poll(&waiting, 1, 20) <= 0) continue;
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        std::vector<std::byte> buffer(2048);
        const ssize_t received = recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) continue;
        buffer.resize(static_cast<size_t>(received));
        request_ = std::move(buffer);
        // A present but empty reply still sends a datagram of 0 bytes, unlike nullopt, which sends
        // nothing.
        if (reply) {
            sendto(descriptor_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from),
                   fromLength);
        }
        return;
    }
}

bool HasIpv6Loopback() {
    uint16_t port = 0;
    const int descriptor = BindSocket("::1", SOCK_DGRAM, port);
    if (descriptor < 0) return false;
    close(descriptor);
    return true;
}

uint16_t UnusedPort(int type) {
    uint16_t port = 0;
    const int descriptor = BindSocket("127.0.0.1", type, port);
    if (descriptor < 0) throw std::runtime_error("cannot bind a socket on 127.0.0.1");
    // Closing the socket gives the port back, so the caller gets a number that was free a moment
    // ago, not a reservation.
    close(descriptor);
    return port;
}

}  // namespace gs::test
