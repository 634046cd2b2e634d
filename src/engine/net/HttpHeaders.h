#pragma once
// Response header fields in arrival order; names compare without regard to ASCII case.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gs {

class HttpHeaders {
  public:
    void Add(std::string name, std::string value);

    // The value of the first field with that name.
    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

    // Reads one raw header line as received ("Name: value\r\n"); status lines and the blank
    // end line start or end a header block and are not fields.
    void AddRawLine(std::string_view line);

  private:
    // Appends to the last field's value (a folded continuation line); ignored with no field yet.
    void AppendToLast(std::string_view more);

    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace gs
