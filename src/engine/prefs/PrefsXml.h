#pragma once
// The preference store's values and their XML document: a `map` root with one `int`, `float`
// or `string` element per key, written in key order (bytewise) on a single line.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace gs {

using PrefValue = std::variant<int, float, std::string>;

// Lets the store be searched by string_view without building a std::string per lookup.
struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// A document the store cannot take; the message starts with the byte offset of the fault.
class PrefsXmlError : public std::runtime_error {
  public:
    PrefsXmlError(ptrdiff_t offset, const std::string& what);
    ptrdiff_t Offset() const { return offset_; }

  private:
    ptrdiff_t offset_;
};

std::string WritePrefsXml(const PrefMap& values);

// Throws PrefsXmlError when the text is not well-formed XML, the root is not `map`, or an entry
// is wrong: an unknown element, no `name`, an int or float value that does not read as one, a
// string holding an element, or text between entries. A later entry for the same key wins.
PrefMap ReadPrefsXml(std::string_view xml);

}  // namespace gs
