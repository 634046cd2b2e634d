/*
 * Keeps one process-wide table of typed settings, declared in a TOML file and changeable by an
 * overrides file or at run time. Load parses the declarations into a fresh map, lays the overrides
 * on top and then swaps the map into the shared store. The typed getters, Set and Keys work on
 * that store under its lock, and until a Load has succeeded every lookup by key throws. A value
 * from either file or from Set passes the same type, finiteness and limit checks before it is
 * kept. A problem in a file is thrown with the file name and, once the file is open, the line.
 */
#include "engine/util/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace gs {

namespace {

// The order is shared with kTypeNames, which is indexed by the enumerator's number, so a new type
// must take the same position in both.
enum class SettingType { Int, Float, Bool, String };
// Alternatives in the order of SettingType.
using SettingValue = std::variant<int64_t, double, bool, std::string>;

struct Setting {
    SettingType type = SettingType::Int;
    // Holds the alternative that matches type. Read relies on this when it calls std::get, so code
    // that writes a value must first convert it to the setting's type.
    SettingValue value;
    // Both limits are inclusive and optional, and hold the same alternative as value. Only int and
    // float settings can have them.
    std::optional<SettingValue> min;
    std::optional<SettingValue> max;
    std::string description;
};

using SettingMap = std::map<std::string, Setting, std::less<>>;

struct SettingStore {
    // Guards settings: readers share it, while Load and Set take it exclusively.
    std::shared_mutex mutex;
    SettingMap settings;
};

SettingStore& Store() {
    // Built on first use, which C++ makes thread-safe, so the store exists however early another
    // static object asks for it.
    static SettingStore store;
    return store;
}

constexpr std::string_view kTypeNames[] = {"int", "float", "bool", "string"};

std::string_view TypeName(SettingType type) { return kTypeNames[static_cast<size_t>(type)]; }

// "an int", "a float": for messages.
std::string WithArticle(SettingType type) {
    return (type == SettingType::Int ? "an " : "a ") + std::string(TypeName(type));
}

// The match is exact and case-sensitive: "int" gives Int, "Int" gives nullopt.
std::optional<SettingType> TypeFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (kTypeNames[i] == name) return static_cast<SettingType>(i);
    }
    return std::nullopt;
}

// Strings are put in quotes so that their ends can be seen in a message.
std::string ValueText(const SettingValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return fmt::format("\"{}\"", v);
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

// One message shape for every bad declaration or override: where, which setting, what is wrong.
[[noreturn]] void Fail(const std::string& file, const toml::source_region& where,
                       std::string_view key, std::string_view problem) {
    // Gives, for example: game.toml:12: setting "audio.volume": no default.
    throw std::runtime_error(
        fmt::format("{}:{}: setting \"{}\": {}", file, where.begin.line, key, problem));
}

// Builds the dotted name used for lookups: prefix "audio" and name "volume" give "audio.volume",
// while a top-level name stays as it is.
std::string JoinKey(const std::string& prefix, const toml::key& name) {
    return prefix.empty() ? std::string(name.str()) : prefix + "." + std::string(name.str());
}

// The node as a value of the given type; an integer is accepted where a float is asked for.
std::optional<SettingValue> ValueOfType(const toml::node& node, SettingType type) {
    switch (type) {
        case SettingType::Int:
            if (const auto* v = node.as_integer()) return SettingValue{v->get()};
            break;
        case SettingType::Float:
            if (const auto* v = node.as_floating_point()) return SettingValue{v->get()};
            // TOML reads 10 as an integer and 10.0 as a float, so without this step "max = 10"
            // would be refused for a float setting. The reverse is not accepted: 2.0 is no value
            // for an int setting.
            if (const auto* v = node.as_integer())
                return SettingValue{static_cast<double>(v->get())};
            break;
        case SettingType::Bool:
            if (const auto* v = node.as_boolean()) return SettingValue{v->get()};
            break;
        case SettingType::String:
            if (const auto* v = node.as_string()) return SettingValue{v->get()};
            break;
    }
    return std::nullopt;
}

// Needs at least one limit to be set, because the last line reads max unchecked. ValueProblem
// calls it only after a limit was broken.
std::string LimitsText(const Setting& setting) {
    if (setting.min && setting.max) {
        return fmt::format("{} to {}", ValueText(*setting.min), ValueText(*setting.max));
    }
    if (setting.min) return "at least " + ValueText(*setting.min);
    return "at most " + ValueText(*setting.max);
}

// Compares numbers only, and both sides must hold the same alternative; otherwise std::get throws.
// Limit ensures this by refusing limits on bool and string settings and reading them in the
// setting's own type.
bool Less(const SettingValue& a, const SettingValue& b) {
    if (const auto* i = std::get_if<int64_t>(&a)) return *i < std::get<int64_t>(b);
    return std::get<double>(a) < std::get<double>(b);
}

// What is wrong with a value for this setting (limits, a float that is not finite), or nullopt.
std::optional<std::string> ValueProblem(const Setting& setting, const SettingValue& value) {
    // Must be tested apart from the limits: every comparison with NaN is false, so NaN would pass
    // as lying within them.
    if (const auto* f = std::get_if<double>(&value); f != nullptr && !std::isfinite(*f)) {
        return ValueText(value) + " is not a finite number";
    }
    // Less is strict, so a value equal to a limit is accepted. With min 0 and max 10, 10 passes
    // and 11 gives "11 is outside its limits 0 to 10".
    if ((setting.min && Less(value, *setting.min)) || (setting.max && Less(*setting.max, value))) {
        return fmt::format("{} is outside its limits {}", ValueText(value), LimitsText(setting));
    }
    return std::nullopt;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot open the settings file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

toml::table ParseFile(const std::string& file) {
    const std::string text = ReadFile(file);
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        // Puts the parser's position into the message text, so that a syntax error reads like the
        // errors from Fail, with the column added.
        throw std::runtime_error(fmt::format("{}:{}:{}: {}", file, error.source().begin.line,
                                             error.source().begin.column, error.description()));
    }
}

class DeclarationReader {
  public:
    explicit DeclarationReader(const std::string& file) : file_(file) {}

    // Walks groups of tables down to the declarations (tables with a "type").
    void ReadGroup(const toml::table& group, const std::string& prefix, SettingMap& out) const {
        for (const auto& [name, node] : group) {
            const std::string key = JoinKey(prefix, name);
            const toml::table* table = node.as_table();
            if (table == nullptr) {
                Fail(file_, node.source(), key,
                     "neither a setting (a table with \"type\") nor a group of settings");
            }
            if (table->empty()) {
                Fail(file_, table->source(), key,
                     "empty table: a setting needs type, default and description");
            }
            // The presence of "type" alone separates a setting from a group, so a group cannot
            // have a member called "type".
            if (!table->contains("type")) {
                ReadGroup(*table, key, out);
            } else if (!out.emplace(key, Read(*table, key)).second) {
                // TOML itself rejects a repeated table, but a quoted key containing a dot, such as
                // ["audio.volume"], joins to the same name as the nested [audio.volume].
                Fail(file_, table->source(), key, "declared twice");
            }
        }
    }

  private:
    Setting Read(const toml::table& table, const std::string& key) const {
        // Runs first so that a misspelt "default" is reported as an unknown field, not as a
        // missing one.
        CheckFieldNames(table, key);
        Setting setting;
        setting.type = Type(table, key);
        setting.value = Required(table, key, "default", setting.type);
        setting.min = Limit(table, key, "min", setting.type);
        setting.max = Limit(table, key, "max", setting.type);
        // Checked before the default, since with min 5 and max 1 no default could pass and the
        // message would blame the wrong field. Equal limits are allowed.
        if (setting.min && setting.max && Less(*setting.max, *setting.min)) {
            Fail(file_, table.source(), key,
                 fmt::format("min {} is above max {}", ValueText(*setting.min),
                             ValueText(*setting.max)));
        }
        if (auto problem = ValueProblem(setting, setting.value)) {
            Fail(file_, table.at("default").source(), key, "default " + *problem);
        }
        setting.description =
            std::get<std::string>(Required(table, key, "description", SettingType::String));
        if (setting.description.empty()) {
            Fail(file_, table.at("description").source(), key, "description is empty");
        }
        return setting;
    }

    void CheckFieldNames(const toml::table& table, const std::string& key) const {
        static constexpr std::string_view known[] = {"type", "default", "min", "max",
                                                     "description"};
        for (const auto& [name, node] : table) {
            if (std::find(std::begin(known), std::end(known), name.str()) == std::end(known)) {
                Fail(file_, name.source(), key,
                     fmt::format("unknown field \"{}\" (a setting has type, default, min, max "
                                 "and description)",
                                 name.str()));
            }
        }
    }

    SettingType Type(const toml::table& table, const std::string& key) const {
        // Safe to dereference because ReadGroup calls Read only for tables that contain "type". A
        // type that is not a string matches no name and gets the same message as an unknown one.
        const toml::node& node = *table.get("type");
        const std::optional<SettingType> type = TypeFromName(node.value_or(std::string_view{}));
        if (!type)
            Fail(file_, node.source(), key,
                 "type must be \"int\", \"float\", \"bool\" or \"string\"");
        return *type;
    }

    SettingValue Required(const toml::table& table, const std::string& key, std::string_view field,
                          SettingType type) const {
        const toml::node* node = table.get(field);
        // Fail does not return, so node is not null below this line.
        if (node == nullptr) Fail(file_, table.source(), key, fmt::format("no {}", field));
        std::optional<SettingValue> value = ValueOfType(*node, type);
        if (!value)
            Fail(file_, node->source(), key,
                 fmt::format("{} must be {}", field, WithArticle(type)));
        return *value;
    }

    std::optional<SettingValue> Limit(const toml::table& table, const std::string& key,
                                      std::string_view field, SettingType type) const {
        const toml::node* node = table.get(field);
        if (node == nullptr) return std::nullopt;
        if (type != SettingType::Int && type != SettingType::Float) {
            Fail(file_, node->source(), key,
                 fmt::format("{} applies to int and float settings only", field));
        }
        SettingValue value = Required(table, key, field, type);
        // TOML allows inf and nan as floats. A NaN limit would compare false with every value and
        // so never refuse one.
        if (const auto* f = std::get_if<double>(&value); f != nullptr && !std::isfinite(*f)) {
            Fail(file_, node->source(), key, fmt::format("{} is not a finite number", field));
        }
        return value;
    }

    // A reference, not a copy: the string passed to the constructor must outlive the reader, as
    // Load's parameter does.
    const std::string& file_;
};

// Applies plain values by full setting name; nested tables spell the same names.
void ApplyOverrides(const toml::table& table, const std::string& prefix, const std::string& file,
                    SettingMap& settings) {
    // Changes the map in place, so an error part way leaves earlier overrides applied. Load passes
    // a map that is not yet published and drops it when this throws.
    for (const auto& [name, node] : table) {
        const std::string key = JoinKey(prefix, name);
        if (const toml::table* group = node.as_table()) {
            ApplyOverrides(*group, key, file, settings);
            continue;
        }
        const auto found = settings.find(key);
        if (found == settings.end()) Fail(file, node.source(), key, "not a declared setting");
        Setting& setting = found->second;
        std::optional<SettingValue> value = ValueOfType(node, setting.type);
        if (!value)
            Fail(file, node.source(), key,
                 fmt::format("value must be {}", WithArticle(setting.type)));
        if (auto problem = ValueProblem(setting, *value)) Fail(file, node.source(), key, *problem);
        setting.value = std::move(*value);
    }
}

template <typename Number>
std::optional<SettingValue> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" parses, but "12px" stops after the 2 and is refused, as
    // is "1.5" for an int. Empty text and numbers out of range come back as an error code.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return SettingValue{number};
}

std::optional<SettingValue> ParseValueText(std::string_view text, SettingType type) {
    switch (type) {
        case SettingType::Int:
            return ParseNumber<int64_t>(text);
        case SettingType::Float:
            // from_chars also accepts "inf" and "nan" here; Set turns them away through
            // ValueProblem.
            return ParseNumber<double>(text);
        case SettingType::Bool:
            if (text == "true") return SettingValue{true};
            if (text == "false") return SettingValue{false};
            return std::nullopt;
        case SettingType::String:
            return SettingValue{std::string(text)};
    }
    return std::nullopt;
}

// Takes no lock itself. The caller must hold the store's mutex for as long as it uses the returned
// reference, because Load replaces the whole map.
template <typename Map>
auto& Find(Map& settings, std::string_view key) {
    const auto found = settings.find(key);
    if (found == settings.end()) {
        throw std::out_of_range(fmt::format("setting \"{}\" is not declared", key));
    }
    return found->second;
}

template <typename T>
T Read(std::string_view key, SettingType type) {
    SettingStore& store = Store();
    const std::shared_lock lock(store.mutex);
    const Setting& setting = Find(store.settings, key);
    // No conversion takes place between types: asking for an int setting as a float throws too.
    if (setting.type != type) {
        throw std::invalid_argument(fmt::format("setting \"{}\" is {}, not {}", key,
                                                WithArticle(setting.type), WithArticle(type)));
    }
    // The value is copied out before the lock is released, so a later Set or Load cannot change
    // what the caller received.
    return std::get<T>(setting.value);
}

}  // namespace

void Settings::Load(const std::string& declarationsFile, const std::string& overridesFile) {
    SettingMap settings;
    DeclarationReader(declarationsFile).ReadGroup(ParseFile(declarationsFile), "", settings);
    // A missing overrides file is not an error, unlike a missing declarations file.
    if (!overridesFile.empty() && std::filesystem::exists(overridesFile)) {
        ApplyOverrides(ParseFile(overridesFile), "", overridesFile, settings);
    }
    SettingStore& store = Store();
    // Locked only for the swap, so readers do not wait for file access and parsing, and a Load
    // that throws earlier leaves the old settings in force. The swap also discards values changed
    // through Set.
    const std::unique_lock lock(store.mutex);
    store.settings = std::move(settings);
}

int64_t Settings::Int(std::string_view key) { return Read<int64_t>(key, SettingType::Int); }

double Settings::Float(std::string_view key) { return Read<double>(key, SettingType::Float); }

bool Settings::Bool(std::string_view key) { return Read<bool>(key, SettingType::Bool); }

std::string Settings::String(std::string_view key) {
    return Read<std::string>(key, SettingType::String);
}

void Settings::Set(std::string_view key, std::string_view value) {
    SettingStore& store = Store();
    const std::unique_lock lock(store.mutex);
    Setting& setting = Find(store.settings, key);
    // The declared type decides how the text is read: "true" becomes a bool for a bool setting but
    // stays text for a string setting.
    std::optional<SettingValue> parsed = ParseValueText(value, setting.type);
    if (!parsed) {
        throw std::invalid_argument(fmt::format("setting \"{}\" is {}: \"{}\" is not one", key,
                                                WithArticle(setting.type), value));
    }
    if (auto problem = ValueProblem(setting, *parsed)) {
        throw std::invalid_argument(fmt::format("setting \"{}\": {}", key, *problem));
    }
    // Reached only after both checks, so a refused value leaves the old one in place.
    setting.value = std::move(*parsed);
}

// Returns copies of the names in the map's sorted order, so the list stays usable after a later
// Load but may then be out of date.
std::vector<std::string> Settings::Keys() {
    SettingStore& store = Store();
    const std::shared_lock lock(store.mutex);
    std::vector<std::string> keys;
    keys.reserve(store.settings.size());
    for (const auto& entry : store.settings) keys.push_back(entry.first);
    return keys;
}

}  // namespace gs
