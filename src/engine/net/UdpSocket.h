#pragma once
// A datagram socket connected to one peer (IPv4 or IPv6, the first address the name resolves
// to), so only that peer's datagrams are received. Blocking, with a receive time-out.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

#include "engine/net/NetResult.h"

namespace gs {

class UdpSocket {
  public:
    static NetResult<UdpSocket> Connect(const std::string& host, uint16_t port);

    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    // Sends one datagram; returns its size.
    NetResult<size_t> Send(std::span<const std::byte> datagram);
    // Waits up to `timeout` for one datagram and returns its size; a longer one is cut to the
    // buffer. An error on time-out, when the peer reported its port closed, or soon after a stop
    // is requested through `stop`.
    NetResult<size_t> Receive(std::span<std::byte> buffer, std::chrono::milliseconds timeout,
                              std::stop_token stop = {});

  private:
    explicit UdpSocket(int descriptor) : descriptor_(descriptor) {}
    void Close();

    int descriptor_ = -1;
};

}  // namespace gs
