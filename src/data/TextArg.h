#pragma once
// Arguments of a text with numbered placeholders ("{0}", "{1:N2}", "{0,-6}"), formatted the way
// the game's number texts are: integers and Decimals keep their digits, floats their general form.
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/util/Decimal.h"

namespace gs {

class TextArg {
  public:
    TextArg(std::string_view text) : value_(std::string(text)) {}  // NOLINT: implicit by design
    TextArg(const char* text) : value_(std::string(text)) {}       // NOLINT
    TextArg(std::string text) : value_(std::move(text)) {}         // NOLINT
    TextArg(const Decimal& number) : value_(number) {}             // NOLINT
    TextArg(float number) : value_(number) {}                      // NOLINT
    // Doubles have no text form of their own here; convert to float or Decimal first.
    TextArg(double) = delete;
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TextArg(T number)
        : value_(Decimal(number)) {}  // NOLINT

    // The argument's text for a placeholder's format ("" = plain; "N2", "F1", "#,##0" for numbers;
    // texts ignore the format). Throws std::invalid_argument for a format numbers do not know.
    std::string Format(std::string_view format) const;

  private:
    std::variant<std::string, Decimal, float> value_;
};

// Replaces each placeholder {index[,alignment][:format]} of `pattern` by its argument; "{{" and
// "}}" stand for single braces. Throws std::invalid_argument for a malformed placeholder or an
// index without an argument.
std::string FormatComposite(std::string_view pattern, std::span<const TextArg> args);

}  // namespace gs
