#pragma once
// Compact JSON for console answers; bytes that are not UTF-8 are replaced instead of failing.
#include <nlohmann/json.hpp>
#include <string>

namespace gs {

inline std::string ToJsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace gs
