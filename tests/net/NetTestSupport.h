#pragma once
// Shared pieces of the network tests: settings, draining the queue until something happened,
// temporary folders, and two loopback servers (HTTP and a scripted UDP responder).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/MainThreadQueue.h"

namespace gs::test {

using namespace std::chrono_literals;

// Loads content/settings.toml once per program.
void LoadNetSettings();

// Drains the queue every few milliseconds until `done` holds or `limit` passed; true if it held.
bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                std::chrono::milliseconds limit = 20s);

// A fresh folder under the system temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A cpp-httplib server on 127.0.0.1 at an ephemeral port. Add routes through Routes() before
// Start(); Release() wakes handlers waiting in WaitForRelease so the server can stop at once.
class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }
    void Start();
    std::string Url(const std::string& path) const;

    // For handlers that must stall: returns once Release() was called (or after `limit`).
    void WaitForRelease(std::chrono::milliseconds limit = 10s) const;
    void Release() { released_ = true; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> released_{false};
};

// Answers the first datagram it receives on a loopback address with a fixed reply (or stays
// silent), and keeps that request for checking. Gives up after 10 seconds without one.
class UdpResponder {
  public:
    // address: "127.0.0.1" or "::1".
    UdpResponder(const std::string& address, std::optional<std::vector<std::byte>> reply);
    ~UdpResponder();
    UdpResponder(const UdpResponder&) = delete;
    UdpResponder& operator=(const UdpResponder&) = delete;

    uint16_t Port() const { return port_; }
    // The datagram received; waits for the responder to finish.
    std::vector<std::byte> Request();

  private:
    void Serve(std::optional<std::vector<std::byte>> reply);

    int descriptor_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<std::byte> request_;
    std::thread thread_;
};

// True when an IPv6 socket can be bound on ::1 here.
bool HasIpv6Loopback();

// A port on 127.0.0.1 that nothing of `type` (SOCK_STREAM or SOCK_DGRAM) listens on at the
// moment of the call.
uint16_t UnusedPort(int type);

}  // namespace gs::test
