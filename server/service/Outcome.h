#pragma once
// What a service call gives back: its value, or a failure with an HTTP status and a message that
// never holds a password or token.
#include <string>
#include <utility>
#include <variant>

namespace gs::cloud {

struct Failure {
    int status = 500;
    std::string message;
};

// A call that answers nothing but success.
struct Done {};

template <class T>
class Outcome {
  public:
    Outcome(T value) : result_(std::move(value)) {}            // NOLINT: implicit on purpose
    Outcome(Failure failure) : result_(std::move(failure)) {}  // NOLINT: implicit on purpose

    bool Ok() const { return std::holds_alternative<T>(result_); }
    // Only valid when Ok().
    const T& Value() const { return std::get<T>(result_); }
    // Only valid when !Ok().
    const Failure& Error() const { return std::get<Failure>(result_); }

  private:
    std::variant<T, Failure> result_;
};

}  // namespace gs::cloud
