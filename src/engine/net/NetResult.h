#pragma once
// The outcome of a network operation: a value, or an error message for the log. Network code
// reports failures this way instead of throwing, so nothing is thrown across threads.
#include <string>
#include <utility>
#include <variant>

namespace gs {

struct NetError {
    std::string message;
};

template <class T>
class NetResult {
  public:
    NetResult(T value) : outcome_(std::move(value)) {}         // NOLINT: implicit on purpose
    NetResult(NetError error) : outcome_(std::move(error)) {}  // NOLINT: implicit on purpose

    bool Ok() const { return std::holds_alternative<T>(outcome_); }
    // Only valid when Ok().
    const T& Value() const { return std::get<T>(outcome_); }
    T& Value() { return std::get<T>(outcome_); }
    // Empty when Ok().
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<NetError>(outcome_).message;
    }

  private:
    std::variant<T, NetError> outcome_;
};

}  // namespace gs
