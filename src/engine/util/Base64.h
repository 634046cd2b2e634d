#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

std::string Base64Encode(const std::vector<uint8_t>& data);
std::string Base64Encode(std::string_view data);
// nullopt for text that is not Base64 (bad characters, bad length or padding, non-zero bits left
// over in a padded group). Spaces, tabs and line breaks are skipped.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace gs
