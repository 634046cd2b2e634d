/*
 * Reads or writes a single field by running the component's own Fields() over a one-key object, so
 * other fields are passed over.
 */
#include "engine/resources/FieldAccess.h"

#include <string>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace gs {

std::optional<FieldValue> ReadField(Component& component, std::string_view name) {
    // Only the key counts here; the null is never read while capturing.
    const nlohmann::json wanted = {{std::string(name), nullptr}};
    FieldSource source;
    source.fields = &wanted;
    source.capturing = true;
    FieldVisitor visitor(source);
    component.Fields(visitor);
    // Select fills `writing` only when the name matches.
    if (source.writing.empty()) return std::nullopt;
    return FieldValue{std::move(source.captured), source.capturedKind};
}

void WriteField(Component& component, std::string_view typeName, std::string_view name,
                const nlohmann::json& value) {
    const nlohmann::json fields = {{std::string(name), value}};
    FieldSource source;
    source.file = std::string(typeName);
    source.typeName = std::string(typeName);
    source.fields = &fields;
    source.applying = true;
    // Finds nothing, so a path given for an object reference is refused.
    source.lookup = [](std::string_view) { return FieldTarget{}; };
    FieldVisitor visitor(source);
    component.Fields(visitor);
}

}  // namespace gs
