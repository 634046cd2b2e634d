/*
 * Turns the listen text into an address, opens the store, and runs the HTTP server until a signal
 * stops it. The calling thread blocks in Serve while a second thread waits for the signal and
 * calls Stop. Signals must be blocked before other threads start, and the second thread is joined
 * before the server it refers to is destroyed.
 */
#include "server/app/ServeCommand.h"

#include <fmt/format.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/util/Settings.h"
#include "server/http/CloudHttpServer.h"
#include "server/store/OpenStore.h"

namespace gs::cloud {

namespace {

struct Address {
    std::string host;
    int port = 0;
};

std::optional<Address> ParseListen(const std::string& listen) {
    const size_t colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Address address{listen.substr(0, colon), 0};
    const char* first = listen.data() + colon + 1;
    const char* last = listen.data() + listen.size();
    const auto [end, error] = std::from_chars(first, last, address.port);
    // Requiring end to reach last refuses trailing text such as "80a"; an empty port or one too
    // large for an int already comes back as an error.
    if (error != std::errc() || end != last || address.port < 0 || address.port > 65535) {
        return std::nullopt;
    }
    return address;
}

void WriteLogLine(const std::string& line) {
    // The server's request threads share this function as their logger, so one lock serves them
    // all.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Stops the server at SIGINT or SIGTERM (the signals are blocked and waited for on a thread, so
// no handler runs in the middle of a request).
std::thread StopOnSignal(CloudHttpServer& server, const sigset_t& signals) {
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
}

}  // namespace

// Returns 2 for a malformed address, 1 when binding or serving fails, and 0 after a stop by
// signal.
int RunServe(const std::string& listen, const std::string& databaseUrl) {
    const std::optional<Address> address = ParseListen(listen);
    if (!address) {
        WriteLogLine(fmt::format("--listen wants HOST:PORT, not \"{}\"", listen));
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it is set before the store and server can start any; a
    // thread with the signals unblocked could take one and end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const std::unique_ptr<CloudStore> store = OpenStore(databaseUrl);
    const ServicePolicy policy = ServicePolicy::FromSettings();
    CloudService service(*store, policy);
    CloudHttpServer server(service, static_cast<int>(Settings::Int("cloud.server_threads")),
                           RequestLimit(policy), WriteLogLine);
    const int port = server.Bind(address->host, address->port);
    if (port < 0) {
        WriteLogLine(fmt::format("cannot listen on {}", listen));
        return 1;
    }
    WriteLogLine(fmt::format("gildedspires-cloud serving on {}:{}", address->host, port));
    std::thread stopper = StopOnSignal(server, signals);
    const bool served = server.Serve();
    // When serving fails no signal has come, and the join would wait forever. This one wakes
    // sigwait in that thread.
    if (!served) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    WriteLogLine("gildedspires-cloud stopped");
    return served ? 0 : 1;
}

}  // namespace gs::cloud
