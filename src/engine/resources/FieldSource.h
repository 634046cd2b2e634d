#pragma once
// What a FieldVisitor reads from: one component's "fields" object of a template, and how paths to
// objects inside the template resolve. Internal to the template loader.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ContentError.h"

namespace gs {

class Component;
class GameObject;

// What kind of value a captured field holds: how it prints and whether it may be written.
enum class FieldKind { Bool, Int, Float, Double, Text, Decimal, Reference, Other };

// The object a path inside a template names: a live object while instantiating, or only the
// prototypes of its components while a template is being checked.
struct FieldTarget {
    bool found = false;
    GameObject* object = nullptr;
    std::vector<Component*> components;
};

struct FieldSource {
    struct Level {
        const nlohmann::json* value;
        std::string pointer;
    };

    std::string file;
    std::string pointer;   // JSON pointer of the "fields" object
    std::string typeName;  // the component type, for messages
    const nlohmann::json* fields = nullptr;
    bool applying = false;
    std::function<FieldTarget(std::string_view path)> lookup;

    // Set to capture a field's value into `captured` instead of reading it (FieldAccess.h).
    bool capturing = false;
    nlohmann::json captured;
    FieldKind capturedKind = FieldKind::Other;
    std::vector<nlohmann::json*> writing;  // the captured value, then the list items inside it

    std::vector<std::string> visited;
    std::string fieldName;
    std::vector<Level> stack;

    [[noreturn]] void Fail(const std::string& what) const {
        const std::string& where = stack.empty() ? pointer : stack.back().pointer;
        throw ContentError(file, where, "field \"" + fieldName + "\" of " + typeName + ": " + what);
    }
};

// "a/b" → "a~1b": a key as a JSON pointer token.
std::string JsonPointerToken(std::string_view key);

}  // namespace gs
