/*
 * Gets the time from an NTP server in one blocking exchange. The settings overload of Query
 * forwards to the full one, which connects a UDP socket, sends the packet from BuildRequest and
 * passes the bytes received to ReadReply. A failure at any of these steps comes back as a NetError
 * carrying that step's message. No state is kept between calls.
 */
#include "engine/net/SntpClient.h"

#include <fmt/format.h>

#include "engine/net/UdpSocket.h"
#include "engine/util/Settings.h"

namespace gs {

namespace {

constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;
constexpr uint8_t kClientRequest = 0x1B;  // LI 0, VN 3, mode 3
constexpr uint8_t kServerMode = 4;
// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800;
// Era 1 starts at 2036-02-07 06:28:16 UTC.
constexpr int64_t kNtpEraSeconds = int64_t{1} << 32;

// The caller must make sure that four bytes exist from `at` on. The bytes 00 00 01 02 give 258.
uint32_t ReadBigEndian32(std::span<const std::byte> bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | std::to_integer<uint32_t>(bytes[at + i]);
    return value;
}

// Seconds since 1900 of a 32-bit NTP seconds field. As RFC 4330 advises, a value with its top
// bit clear lies in the next era (from 2036), so the client keeps working past the wrap.
int64_t NtpSeconds(uint32_t field) {
    const bool nextEra = (field & 0x8000'0000U) == 0;
    return static_cast<int64_t>(field) + (nextEra ? kNtpEraSeconds : 0);
}

}  // namespace

std::array<std::byte, SntpClient::kPacketSize> SntpClient::BuildRequest() {
    std::array<std::byte, kPacketSize> request{};
    request[0] = std::byte{kClientRequest};
    return request;
}

NetResult<UnixMillis> SntpClient::ReadReply(std::span<const std::byte> reply) {
    // The fixed offsets read below reach up to byte 47, so this check has to come first.
    if (reply.size() < kPacketSize) {
        return NetError{
            fmt::format("NTP reply of {} bytes, expected {}", reply.size(), kPacketSize)};
    }
    // The mode is the low three bits; version and leap indicator sit above it, so 0x1C gives 4.
    const auto mode = std::to_integer<uint8_t>(reply[0]) & 0x07U;
    if (mode != kServerMode) return NetError{fmt::format("NTP reply in mode {}, not 4", mode)};
    const uint32_t seconds = ReadBigEndian32(reply, kTransmitSecondsAt);
    const uint32_t fraction = ReadBigEndian32(reply, kTransmitFractionAt);
    // Without this check a zero stamp would pass for the start of era 1, in 2036.
    if (seconds == 0 && fraction == 0) return NetError{"NTP reply without a transmit time"};
    // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. It is widened to 64
    // bits first because the product does not fit in 32.
    const int64_t millisSince1900 =
        NtpSeconds(seconds) * 1000 + ((static_cast<int64_t>(fraction) * 1000) >> 32);
    return UnixMillis(std::chrono::milliseconds(millisSince1900 - kNtpToUnixSeconds * 1000));
}

NetResult<UnixMillis> SntpClient::Query(const std::string& host, uint16_t port,
                                        std::chrono::milliseconds timeout, std::stop_token stop) {
    auto socket = UdpSocket::Connect(host, port);
    if (!socket.Ok()) return NetError{socket.Error()};
    const auto request = BuildRequest();
    if (auto sent = socket.Value().Send(request); !sent.Ok()) return NetError{sent.Error()};
    std::array<std::byte, kPacketSize> reply{};
    const auto received = socket.Value().Receive(reply, timeout, std::move(stop));
    if (!received.Ok()) return NetError{received.Error()};
    // Only the bytes received are passed on, so a short datagram fails the size check instead of
    // being read with zero padding.
    return ReadReply(std::span(reply).first(received.Value()));
}

NetResult<UnixMillis> SntpClient::Query(std::stop_token stop) {
    return Query(Settings::String("net.ntp_host"),
                 static_cast<uint16_t>(Settings::Int("net.ntp_port")),
                 std::chrono::milliseconds(Settings::Int("net.ntp_timeout_ms")), std::move(stop));
}

}  // namespace gs
