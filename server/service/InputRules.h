#pragma once
// What the service accepts from a caller; each check names the field it refused.
#include <optional>
#include <string>
#include <string_view>

#include "server/service/ServicePolicy.h"

namespace gs::cloud {

// Sign-in names: letters, digits, '_', '-' and '.', at most the policy's length.
std::optional<std::string> CheckName(std::string_view name, const ServicePolicy& policy);
std::optional<std::string> CheckPassword(std::string_view password, const ServicePolicy& policy);
// Free text (nicknames, save properties, codes, mail): valid UTF-8 without control characters
// (line breaks and tabs allowed), at most the policy's byte count.
std::optional<std::string> CheckText(std::string_view field, std::string_view text,
                                     const ServicePolicy& policy);
// Ids the service made: lower-case hex.
bool IsServiceId(std::string_view id);

}  // namespace gs::cloud
