#pragma once
// Console access to game values by path: "curGold", "unit[3].level", "db.tower[0].maxFloor".
// A path walks records (by field name, from the record's field list), lists and arrays (by [index])
// and string-keyed maps (by [key]). Values print in the game's own text form: a Decimal with the
// digits of its scale, a float as the save record writes it, true/false, an enumeration as its
// integer; records, lists and maps as compact JSON (a Decimal there is a string holding its text,
// so no digit is lost). Values reached through const references are read-only.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "console/Console.h"
#include "data/CDataBase.h"
#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace gs::fieldpath {

using Json = nlohmann::ordered_json;

// The fields of a record: Visit(record, visit) calls visit(name, field) for each. A record that
// lists its own fields (a static VisitFields) needs nothing here; what else it passes with a field
// (a table column) is not the console's concern. Other types specialise the table.
template <class Record>
struct FieldTable {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        Record::VisitFields(
            r, [&](std::string_view name, auto& field, const auto&...) { v(name, field); });
    }
};

// Specialised for each enumeration: static std::span<const EnumName<E>> Names().
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};
template <class E>
struct EnumNames;

template <class T>
inline constexpr bool kIsList = false;
template <class T, size_t N>
inline constexpr bool kIsList<std::array<T, N>> = true;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsKeyMap = false;
template <class V>
inline constexpr bool kIsKeyMap<StringKeyMap<V>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
using Plain = std::remove_cv_t<T>;

// Values printed and read as plain text rather than JSON.
template <class T>
inline constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                  std::is_same_v<T, Decimal> || std::is_same_v<T, std::string>;

inline std::string_view BoolText(bool v) { return v ? "true" : "false"; }

template <class E>
std::optional<E> EnumFromText(std::string_view text) {
    for (const EnumName<E>& entry : EnumNames<E>::Names()) {
        if (entry.name == text) return entry.value;
    }
    if (auto number = ParseInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

template <class T>
std::string ScalarText(const T& v) {
    if constexpr (std::is_same_v<T, Decimal>) {
        return v.ToString();
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToString(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string(BoolText(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(v));
    } else {
        return std::to_string(v);
    }
}

// Reads a scalar from text; returns an error message, empty on success.
template <class T>
std::string ScalarFromText(T& v, std::string_view text) {
    const std::string quoted = fmt::format("'{}'", text);
    if constexpr (std::is_same_v<T, Decimal>) {
        auto parsed = Decimal::TryParse(text);
        if (!parsed) return quoted + " is not a decimal number";
        v = *parsed;
    } else if constexpr (std::is_same_v<T, float>) {
        auto parsed = ParseFloat(text);
        if (!parsed) return quoted + " is not a float";
        v = *parsed;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text != "true" && text != "false") return quoted + " is not true or false";
        v = text == "true";
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        auto parsed = EnumFromText<T>(text);
        if (!parsed) return quoted + " is not a value or name of this enumeration";
        v = *parsed;
    } else {
        static_assert(std::is_same_v<T, int>, "integers are 32-bit ints");
        auto parsed = ParseInt(text);
        if (!parsed) return quoted + " is not a 32-bit whole number";
        v = *parsed;
    }
    return {};
}

template <class Map>
std::vector<std::string> SortedKeys(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

template <class T>
Json ToJson(const T& value) {
    using U = Plain<T>;
    if constexpr (std::is_same_v<U, float>) {
        if (!std::isfinite(value)) return FloatToString(value);
        return std::strtod(FloatToString(value).c_str(), nullptr);
    } else if constexpr (std::is_same_v<U, Decimal> || std::is_same_v<U, std::string>) {
        return ScalarText(value);
    } else if constexpr (std::is_enum_v<U>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_arithmetic_v<U>) {
        return value;
    } else if constexpr (kIsList<U>) {
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(ToJson(entry));
        return list;
    } else if constexpr (kIsKeyMap<U>) {
        Json object = Json::object();
        for (const std::string& key : SortedKeys(value))
            object[key] = ToJson(value.find(key)->second);
        return object;
    } else if constexpr (kIsOptional<U>) {
        return value ? ToJson(*value) : Json(nullptr);
    } else {
        Json object = Json::object();
        FieldTable<U>::Visit(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = ToJson(field);
        });
        return object;
    }
}

template <class T>
std::string FromJson(T& value, const Json& json);

template <class T>
std::string ListFromJson(T& list, const Json& json) {
    if (!json.is_array()) return "expected a JSON array";
    if constexpr (kIsVector<T>) {
        list.assign(json.size(), typename T::value_type{});
    } else if (json.size() != list.size()) {
        return "expected " + std::to_string(list.size()) + " entries";
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::string problem = FromJson(list[i], json[i]); !problem.empty()) {
            return fmt::format("[{}]: {}", i, problem);
        }
    }
    return {};
}

template <class T>
std::string RecordFromJson(T& record, const Json& json) {
    if (!json.is_object()) return "expected a JSON object";
    std::string problem;
    size_t matched = 0;
    FieldTable<T>::Visit(record, [&](std::string_view name, auto& field) {
        auto it = json.find(std::string(name));
        if (it == json.end() || !problem.empty()) return;
        ++matched;
        if constexpr (std::is_const_v<std::remove_reference_t<decltype(field)>>) {
            problem = std::string(name) + " is read-only";
        } else if (std::string p = FromJson(field, *it); !p.empty()) {
            problem = std::string(name) + ": " + p;
        }
    });
    if (problem.empty() && matched != json.size())
        problem = "the object names a field the record does not have";
    return problem;
}

// Reads a value from JSON; returns an error message, empty on success.
template <class T>
std::string FromJson(T& value, const Json& json) {
    if constexpr (kIsScalar<T>) {
        if (json.is_string()) return ScalarFromText(value, json.get_ref<const std::string&>());
        if (json.is_boolean() || json.is_number()) return ScalarFromText(value, json.dump());
        return "expected a number, text or true/false";
    } else if constexpr (kIsList<T>) {
        return ListFromJson(value, json);
    } else if constexpr (kIsKeyMap<T>) {
        if (!json.is_object()) return "expected a JSON object";
        value.clear();
        for (const auto& [key, entry] : json.items()) {
            if (std::string problem = FromJson(value[key], entry); !problem.empty())
                return key + ": " + problem;
        }
        return {};
    } else if constexpr (kIsOptional<T>) {
        if (json.is_null()) {
            value.reset();
            return {};
        }
        return FromJson(value.emplace(), json);
    } else {
        return RecordFromJson(value, json);
    }
}

// The console text of a value.
template <class T>
std::string ToText(const T& value) {
    if constexpr (kIsScalar<Plain<T>>) {
        return ScalarText(value);
    } else {
        return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// Reads a value from console text (JSON for records, lists and maps).
template <class T>
std::string FromText(T& value, std::string_view text) {
    if constexpr (kIsScalar<T>) {
        return ScalarFromText(value, text);
    } else {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) return "'" + std::string(text) + "' is not JSON";
        return FromJson(value, json);
    }
}

template <class T>
ConsoleField FieldOf(T& value) {
    ConsoleField field;
    field.get = [&value] { return ToText(value); };
    if constexpr (!std::is_const_v<T>) {
        field.set = [&value](std::string_view text) { return FromText(value, text); };
    }
    return field;
}

// "[3]rest" or "[key]rest": the text between the brackets and what follows them.
inline std::optional<std::pair<std::string_view, std::string_view>> Bracketed(
    std::string_view path) {
    if (path.empty() || path.front() != '[') return std::nullopt;
    const size_t close = path.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return std::pair{path.substr(1, close - 1), path.substr(close + 1)};
}

// ".name rest": the field name and what follows it.
inline std::optional<std::pair<std::string_view, std::string_view>> Named(std::string_view path) {
    if (path.empty() || path.front() != '.') return std::nullopt;
    const size_t end = path.find_first_of(".[", 1);
    const size_t length = end == std::string_view::npos ? path.size() - 1 : end - 1;
    return std::pair{path.substr(1, length), path.substr(1 + length)};
}

inline std::optional<size_t> IndexIn(std::string_view text, size_t size) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc{} || end != text.data() + text.size() || index >= size)
        return std::nullopt;
    return index;
}

// A map entry that may not exist yet: reads null until set (when the map is writable).
template <class Map>
ConsoleField MapEntryField(Map& map, std::string key) {
    ConsoleField field;
    field.get = [&map, key] {
        auto it = map.find(key);
        return it == map.end() ? std::string("null") : ToText(it->second);
    };
    if constexpr (!std::is_const_v<Map>) {
        field.set = [&map, key](std::string_view text) {
            typename Map::mapped_type entry{};
            std::string problem = FromText(entry, text);
            if (problem.empty()) map[key] = std::move(entry);
            return problem;
        };
    }
    return field;
}

template <class T>
std::optional<ConsoleField> Walk(T& value, std::string_view rest);

template <class Record>
std::optional<ConsoleField> WalkField(Record& record, std::string_view rest) {
    auto step = Named(rest);
    if (!step) return std::nullopt;
    std::optional<ConsoleField> found;
    FieldTable<Plain<Record>>::Visit(record, [&](std::string_view name, auto& field) {
        if (!found && name == step->first) found = Walk(field, step->second);
    });
    return found;
}

// The value at `rest` (a path relative to `value`), or nullopt when there is none.
template <class T>
std::optional<ConsoleField> Walk(T& value, std::string_view rest) {
    using U = Plain<T>;
    if (rest.empty()) return FieldOf(value);
    if constexpr (kIsScalar<U>) {
        return std::nullopt;
    } else if constexpr (kIsList<U>) {
        auto step = Bracketed(rest);
        if (!step) return std::nullopt;
        auto index = IndexIn(step->first, value.size());
        if (!index) return std::nullopt;
        return Walk(value[*index], step->second);
    } else if constexpr (kIsKeyMap<U>) {
        auto step = Bracketed(rest);
        if (!step) return std::nullopt;
        auto it = value.find(step->first);
        if (it == value.end()) {
            if (!step->second.empty()) return std::nullopt;
            return MapEntryField(value, std::string(step->first));
        }
        return Walk(it->second, step->second);
    } else if constexpr (kIsOptional<U>) {
        if (!value) return std::nullopt;
        return Walk(*value, rest);
    } else {
        return WalkField(value, rest);
    }
}

}  // namespace gs::fieldpath
