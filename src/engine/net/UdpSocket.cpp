/*
 * Wraps one connected UDP descriptor, which the object owns and closes. Connect resolves the name,
 * opens a socket for the first address and fixes the peer, after which Send and Receive need no
 * address. Receive polls in a loop that checks the stop request and the deadline before each wait.
 * System call failures become NetError texts built from errno.
 */
#include "engine/net/UdpSocket.h"

#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace gs {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kStopCheckInterval{50};

// Call it right after the failed call, before another one can overwrite errno.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

NetResult<AddressList> Resolve(const std::string& host, uint16_t port) {
    // The hints limit the results to UDP, so the first entry's fields can go straight to socket().
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (code != 0) return NetError{fmt::format("cannot resolve {}: {}", host, gai_strerror(code))};
    if (found == nullptr) return NetError{fmt::format("cannot resolve {}: no address", host)};
    return AddressList(found);
}

}  // namespace

NetResult<UdpSocket> UdpSocket::Connect(const std::string& host, uint16_t port) {
    auto addresses = Resolve(host, port);
    if (!addresses.Ok()) return NetError{addresses.Error()};
    const addrinfo& first = *addresses.Value();
    const int descriptor =
        ::socket(first.ai_family, first.ai_socktype | SOCK_CLOEXEC, first.ai_protocol);
    if (descriptor < 0) return NetError{fmt::format("cannot open a UDP socket: {}", ErrnoText())};
    // Owned from here on, so the error return below closes the descriptor, after the message has
    // read errno.
    UdpSocket socket(descriptor);
    // On a datagram socket this sends nothing; it only sets the peer, so success does not show
    // that a server is there.
    if (::connect(descriptor, first.ai_addr, first.ai_addrlen) != 0) {
        return NetError{fmt::format("cannot reach {} port {}: {}", host, port, ErrnoText())};
    }
    return socket;
}

// The source is left with -1, which Close skips, so the descriptor is closed only once.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

NetResult<size_t> UdpSocket::Send(std::span<const std::byte> datagram) {
    ssize_t sent = -1;
    do {
        sent = ::send(descriptor_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) return NetError{fmt::format("cannot send a datagram: {}", ErrnoText())};
    return static_cast<size_t>(sent);
}

NetResult<size_t> UdpSocket::Receive(std::span<std::byte> buffer, std::chrono::milliseconds timeout,
                                     std::stop_token stop) {
    // The deadline is fixed once, so interrupted waits and stop slices do not extend the time-out.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (stop.stop_requested()) return NetError{"stopped while waiting for a datagram"};
        // Rounded up: with 0.4 ms left, poll waits 1 ms, where rounding down would report the
        // time-out early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return NetError{fmt::format("no reply within {} ms", timeout.count())};
        }
        // A stoppable wait looks at its stop request between short slices.
        if (stop.stop_possible()) left = std::min(left, kStopCheckInterval);
        pollfd waiting{descriptor_, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return NetError{fmt::format("cannot wait for a datagram: {}", ErrnoText())};
        if (ready == 0) continue;  // the deadline check above reports the time-out
        // poll can report a datagram that is then discarded, for example for a bad checksum;
        // MSG_DONTWAIT keeps recv from blocking past the deadline in that case.
        const ssize_t received = ::recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received >= 0) return static_cast<size_t>(received);
        // The errors excluded here lead to another wait. A closed peer port shows up as a refused
        // connection and ends the call.
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return NetError{fmt::format("cannot receive a datagram: {}", ErrnoText())};
        }
    }
}

}  // namespace gs
