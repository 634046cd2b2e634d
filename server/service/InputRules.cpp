/*
 * Checks text and ids from callers before the service acts on them. The Check functions return a
 * message for the first broken rule and nullopt when the input is accepted, while IsServiceId
 * gives a plain yes or no. They keep no state and take their limits from the policy, apart from
 * the id length.
 */
#include "server/service/InputRules.h"

#include <fmt/format.h>

namespace gs::cloud {

namespace {

constexpr size_t kLongestId = 64;

// Plain ranges keep the answer independent of the locale, which `isalnum` would not.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Length of the UTF-8 sequence starting with `lead`, 0 when it cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsCleanUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(lead);
        // Refuses a stray continuation byte and a sequence cut off by the end, such as E2 82,
        // before the loop below could read past the text.
        if (length == 0 || i + length > text.size()) return false;
        if (length == 1 && (lead < 0x20 || lead == 0x7F) && lead != '\n' && lead != '\t') {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> CheckName(std::string_view name, const ServicePolicy& policy) {
    if (name.empty() || name.size() > static_cast<size_t>(policy.maxNameLength)) {
        return fmt::format("name must have 1 to {} characters", policy.maxNameLength);
    }
    for (char c : name) {
        if (!IsNameCharacter(c)) return "name may hold only letters, digits, '_', '-' and '.'";
    }
    return std::nullopt;
}

std::optional<std::string> CheckPassword(std::string_view password, const ServicePolicy& policy) {
    // Counts bytes, not characters: four two-byte letters count as 8.
    if (password.size() < static_cast<size_t>(policy.minPasswordLength) ||
        password.size() > static_cast<size_t>(policy.maxTextBytes)) {
        return fmt::format("password must have {} to {} bytes", policy.minPasswordLength,
                           policy.maxTextBytes);
    }
    return std::nullopt;
}

std::optional<std::string> CheckText(std::string_view field, std::string_view text,
                                     const ServicePolicy& policy) {
    if (text.size() > static_cast<size_t>(policy.maxTextBytes)) {
        return fmt::format("{} is longer than {} bytes", field, policy.maxTextBytes);
    }
    if (!IsCleanUtf8(text)) return fmt::format("{} is not clean UTF-8 text", field);
    return std::nullopt;
}

// Any length from 1 to 64 passes, so a match says nothing about whether the id exists.
bool IsServiceId(std::string_view id) {
    if (id.empty() || id.size() > kLongestId) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace gs::cloud
