#pragma once
// SameInputs: remembers the inputs a value was last worked out from, so that code run many times
// a second redoes the work only when an input changed. Inputs compare by identity: a Decimal by
// value and scale (1.5 and 1.50 print differently), a float by its bits (so -0 differs from 0
// and a NaN matches itself), anything else with ==.
#include <bit>
#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/util/Decimal.h"

namespace gs {

namespace same_inputs {

template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
inline bool Same(const Decimal& a, const Decimal& b) { return a.IsIdentical(b); }
inline bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace same_inputs

template <class... Input>
class SameInputs {
  public:
    // Whether these are the inputs kept last (call Keep once the work they feed is done, so that
    // work that threw is tried again).
    bool Holds(const Input&... inputs) const {
        if (!last_) return false;
        return std::apply(
            [&inputs...](const Input&... last) { return (same_inputs::Same(last, inputs) && ...); },
            *last_);
    }
    void Keep(const Input&... inputs) { last_.emplace(inputs...); }

  private:
    std::optional<std::tuple<Input...>> last_;
};

}  // namespace gs
