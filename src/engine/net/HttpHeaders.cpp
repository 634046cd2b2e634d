#include "engine/net/HttpHeaders.h"

#include <algorithm>

#include "engine/net/AsciiText.h"

namespace gs {

void HttpHeaders::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::AppendToLast(std::string_view more) {
    if (fields_.empty()) return;
    std::string& value = fields_.back().second;
    if (!value.empty() && !more.empty()) value += ' ';
    value += more;
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [name](const auto& field) {
        return EqualsIgnoreCase(field.first, name);
    });
    if (found == fields_.end()) return std::nullopt;
    return found->second;
}

void HttpHeaders::AddRawLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim 100): only the last one's fields count.
        fields_.clear();
        return;
    }
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        AppendToLast(TrimBlanks(line));
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;  // the blank end line, or not a field
    Add(std::string(TrimBlanks(line.substr(0, colon))),
        std::string(TrimBlanks(line.substr(colon + 1))));
}

}  // namespace gs
