#pragma once
// One field of a live component by the name its Fields() declares: read out in the template's
// JSON form (FieldVisitor.h), or set from that form, checked as a template's value is. This is how
// tools (the automation console) reach any registered component without knowing its type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/resources/FieldSource.h"

namespace gs {

class Component;

struct FieldValue {
    nlohmann::json value;
    FieldKind kind = FieldKind::Other;
};

// The field's value, or nullopt when the component declares no field of that name.
std::optional<FieldValue> ReadField(Component& component, std::string_view name);
// Sets the field; throws ContentError (naming `typeName` and the field) for a value of the wrong
// form. References to scene objects and templates cannot be set this way.
void WriteField(Component& component, std::string_view typeName, std::string_view name,
                const nlohmann::json& value);

}  // namespace gs
