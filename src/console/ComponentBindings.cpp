/*
 * Lets the console read and write declared fields of live components and run their declared
 * operations. A path is split into class, optional row and member; the scene is then walked for
 * instances of that class and one is picked. Fields go through ReadField and WriteField as JSON
 * values, while operations come from a table keyed by class and method. A name that is no
 * component path yields nullopt so that the caller can go on, but a known class with a missing
 * instance or field throws with an explanation.
 */
#include "console/ComponentBindings.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "console/ConsoleWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/FieldAccess.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

using Json = nlohmann::json;

// "CGameUI.heroIndex" or "CArtifactItem[2].upgradePrice".
struct ComponentPath {
    std::string className;
    // Empty when no [N] was given, which is different from row 0: it lets Pick choose a live
    // instance.
    std::optional<size_t> row;
    std::string member;
};

std::map<std::string, ComponentOperation, std::less<>>& Operations() {
    static std::map<std::string, ComponentOperation, std::less<>> operations;
    return operations;
}

// Nullopt when the part before the dot is no registered component class.
std::optional<ComponentPath> ParseComponentPath(std::string_view path) {
    const size_t dot = path.find('.');
    // "CGameUI." with nothing after the dot is refused along with a name without a dot.
    if (dot == std::string_view::npos || dot + 1 == path.size()) return std::nullopt;
    std::string_view head = path.substr(0, dot);
    ComponentPath parsed{{}, std::nullopt, std::string(path.substr(dot + 1))};
    if (head.ends_with(']')) {
        const size_t open = head.find('[');
        if (open == std::string_view::npos) return std::nullopt;
        // The length leaves out both brackets: "CArtifactItem[2]" has 16 characters with '[' at
        // 13, so 16 - 13 - 2 = 1 character, "2", is parsed.
        const std::optional<int> row = ParseInt(head.substr(open + 1, head.size() - open - 2));
        if (!row || *row < 0) return std::nullopt;
        parsed.row = static_cast<size_t>(*row);
        head = head.substr(0, open);
    }
    // Checked after the row is cut off, since the registry knows the bare class name. InstancesOf
    // relies on this check when it dereferences the same lookup.
    if (ComponentRegistry::Find(head) == nullptr) return std::nullopt;
    parsed.className = std::string(head);
    return parsed;
}

void Collect(const GameObject& object, const ComponentRegistry::Type& type,
             std::vector<Component*>& out) {
    // An object's own components come before those of its children; this order is what the row
    // numbers count, so they shift when objects are added or removed.
    for (const auto& component : object.Components()) {
        if (type.isA(*component)) out.push_back(component.get());
    }
    for (const GameObject* child : object.Children()) Collect(*child, type, out);
}

// Every instance of the class in scene order, inactive ones included.
std::vector<Component*> InstancesOf(std::string_view className) {
    const ComponentRegistry::Type& type = *ComponentRegistry::Find(className);
    std::vector<Component*> found;
    for (const GameObject* root : ConsoleWorld().Roots()) Collect(*root, type, found);
    return found;
}

// The templates and layouts that make the class, for the message about a missing instance.
std::string MadeBy(std::string_view className) {
    std::string makers;
    for (std::string_view folder : {"Prefabs", "ui"}) {
        // The try is inside the loop so that a broken file in one folder still lets the other be
        // searched. All this loading is spent only when Pick has already failed.
        try {
            for (const PrefabRef& made : Resources::LoadAll(folder)) {
                if (made->Uses(className)) makers += (makers.empty() ? "" : ", ") + made->Path();
            }
        } catch (const ContentError&) {
            // A broken file is check-data's to report; the message names what loads.
        }
    }
    return makers.empty() ? "no template makes one; the game adds it in code" : "made by " + makers;
}

Component& Pick(const ComponentPath& path) {
    const std::vector<Component*> found = InstancesOf(path.className);
    // A given row is taken as it is, active or not: with three instances, 0 to 2 are valid and 3
    // throws.
    if (path.row) {
        if (*path.row < found.size()) return *found[*path.row];
        throw std::runtime_error("no " + path.className + "[" + std::to_string(*path.row) + "] (" +
                                 std::to_string(found.size()) + " in the scene; " +
                                 MadeBy(path.className) + ")");
    }
    // Without a row the first active instance answers, and failing that the first inactive one, so
    // closed parts of the screen can still be reached.
    const auto live = std::find_if(found.begin(), found.end(),
                                   [](const Component* c) { return c->IsActiveAndEnabled(); });
    if (live != found.end()) return **live;
    if (!found.empty()) return *found.front();
    throw std::runtime_error("no " + path.className + " (" + MadeBy(path.className) + ")");
}

std::string FieldText(const FieldValue& field) {
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Decimal:
            return field.value.get<std::string>();
        case FieldKind::Float:
            return FloatToString(field.value.get<float>());
        case FieldKind::Reference:
            return field.value.is_null() ? "null" : field.value.get<std::string>();
        default:
            // Compact JSON on one line. The replace handler swaps invalid UTF-8 for a substitute
            // character, where the default would throw.
            return field.value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// The console text of a new value in the JSON form the field reads.
Json FieldJson(FieldKind kind, std::string_view text) {
    // Text and decimals are taken as typed, without quotes, so 007 stays "007". Other kinds must
    // be valid JSON, where 007 is refused.
    if (kind == FieldKind::Text || kind == FieldKind::Decimal) return std::string(text);
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error("'" + std::string(text) + "' is not a value of this field");
    return json;
}

ConsoleField FieldOfComponent(Component& component, const ComponentPath& path) {
    const std::string name = path.className + "." + path.member;
    // The closures hold the component by reference, so the field has to be used before that
    // component is destroyed; Get and Set use it at once. The path is copied because the caller's
    // is a local. Dereferencing ReadField relies on ResolveComponentPath having found the member.
    return {[&component, path] { return FieldText(*ReadField(component, path.member)); },
            [&component, path, name](std::string_view text) -> std::string {
                const FieldKind kind = ReadField(component, path.member)->kind;
                if (kind == FieldKind::Reference) return "'" + name + "' is read-only";
                // A value that cannot be parsed or written becomes the error text that Set
                // reports.
                try {
                    WriteField(component, path.className, path.member, FieldJson(kind, text));
                } catch (const std::exception& e) {
                    return e.what();
                }
                return {};
            }};
}

std::optional<ConsoleField> ResolveComponentPath(std::string_view path) {
    const std::optional<ComponentPath> parsed = ParseComponentPath(path);
    if (!parsed) return std::nullopt;
    Component& component = Pick(*parsed);
    // Throwing ends the search here: the class is known, so the user gets the exact reason and not
    // "unknown path".
    if (!ReadField(component, parsed->member)) {
        throw std::runtime_error(parsed->className + " has no field '" + parsed->member + "'");
    }
    return FieldOfComponent(component, *parsed);
}

}  // namespace

void RegisterComponentOperation(std::string className, std::string method,
                                ComponentOperation operation) {
    Operations()[className + "." + method] = std::move(operation);
}

std::optional<ConsoleReply> CallComponentOperation(std::string_view name, const ConsoleArgs& args) {
    const std::optional<ComponentPath> parsed = ParseComponentPath(name);
    if (!parsed) return std::nullopt;
    // The row is left out of the key, so "CArtifactItem[2].OnUpBtn" finds "CArtifactItem.OnUpBtn".
    // The lookup precedes Pick, so a wrong method name is reported even when the scene has no
    // instance.
    const auto operation = Operations().find(parsed->className + "." + parsed->member);
    if (operation == Operations().end()) {
        return ConsoleReply::Err(parsed->className + " has no operation '" + parsed->member + "'");
    }
    return operation->second(Pick(*parsed), args);
}

void RegisterComponentBindings() { ConsoleBindings::AddResolver(ResolveComponentPath); }

}  // namespace gs
