#pragma once
// A small SNTP client (RFC 4330 request form): one 48-byte client request over UDP, and the
// server's transmit time stamp read from the reply. Query blocks up to its time-out; SntpRequest
// runs it on a thread of its own.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

#include "engine/net/NetResult.h"

namespace gs {

using UnixMillis = std::chrono::sys_time<std::chrono::milliseconds>;

class SntpClient {
  public:
    static constexpr size_t kPacketSize = 48;

    // All zero but the first byte: leap indicator 0, version 3, mode 3 (client).
    static std::array<std::byte, kPacketSize> BuildRequest();
    // The transmit time stamp of a server reply, in UTC. A reply shorter than 48 bytes, not in
    // server mode (4) or with a zero transmit time stamp is an error.
    static NetResult<UnixMillis> ReadReply(std::span<const std::byte> reply);
    // Asks host:port and waits up to `timeout` for the reply (less once `stop` is requested).
    static NetResult<UnixMillis> Query(const std::string& host, uint16_t port,
                                       std::chrono::milliseconds timeout,
                                       std::stop_token stop = {});
    // Query with the settings net.ntp_host, net.ntp_port and net.ntp_timeout_ms.
    static NetResult<UnixMillis> Query(std::stop_token stop = {});
};

}  // namespace gs
