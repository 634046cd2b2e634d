#pragma once
// The argument of a named message, type-erased so the engine never knows game types.
//
// A message argument refers to the sender's value for the duration of the call (no copy, no
// allocation). Three kinds are normalised so sender and handler need not agree on the exact C++
// type: numbers (any arithmetic type but bool) convert to whatever arithmetic type the handler
// asks for, and text (string literal, std::string, std::string_view) is read as std::string_view.
// Every other type must match exactly:
//   target.SendMessage(kSetDamage, damage);           // sender, damage is a CDamageData
//   const auto& d = arg.Get<CDamageData>();           // handler
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/scene/TypeKey.h"

namespace gs {

// Thrown by MessageArg::Get when the argument is not of the asked type.
class MessageArgError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class MessageArg {
  public:
    // No argument.
    MessageArg() = default;

    template <class T>
    explicit MessageArg(const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (IsNumber<V>) {
            kind_ = Kind::Number;
            number_ = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string_view(value);
        } else {
            kind_ = Kind::Object;
            object_ = &value;
            type_ = TypeKey<V>();
        }
    }

    bool Empty() const { return kind_ == Kind::None; }

    template <class T>
    bool Is() const {
        using V = std::remove_cvref_t<T>;
        if constexpr (IsNumber<V>)
            return kind_ == Kind::Number;
        else if constexpr (std::is_same_v<V, std::string_view>)
            return kind_ == Kind::Text;
        else
            return kind_ == Kind::Object && type_ == TypeKey<V>();
    }

    // The value as T; throws MessageArgError when the argument is of another type.
    // Numbers come back by value, everything else by reference to the sender's value.
    template <class T>
    decltype(auto) Get() const {
        using V = std::remove_cvref_t<T>;
        if (!Is<V>()) throw MessageArgError("message argument is not of the handler's type");
        if constexpr (IsNumber<V>)
            return static_cast<V>(number_);
        else if constexpr (std::is_same_v<V, std::string_view>)
            return text_;
        else
            return *static_cast<const V*>(object_);
    }

  private:
    template <class V>
    static constexpr bool IsNumber = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;

    enum class Kind : unsigned char { None, Number, Text, Object };
    Kind kind_ = Kind::None;
    double number_ = 0;
    std::string_view text_;
    const void* object_ = nullptr;
    TypeKeyValue type_ = nullptr;
};

}  // namespace gs
