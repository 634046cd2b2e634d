/*
 * Keeps one process-wide map from component names to their type records. Register goes through Add
 * to Insert, which decides between a new name, a harmless repeat and a clash; Find adds the
 * engine's types before it looks.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs {
namespace {

using TypeMap = std::map<std::string, ComponentRegistry::Type, std::less<>>;

void Insert(TypeMap& types, ComponentRegistry::Type type) {
    auto found = types.find(type.name);
    if (found == types.end()) {
        // The key needs its own copy, since the same call moves the type and its name away.
        std::string name = type.name;
        types.emplace(std::move(name), std::move(type));
        return;
    }
    if (found->second.key != type.key) {
        throw std::logic_error("component name \"" + type.name +
                               "\" is already taken by another type");
    }
}

TypeMap& Types() {
    // Created on first use, so registration works even during static initialisation.
    static TypeMap types;
    return types;
}

}  // namespace

void ComponentRegistry::Add(Type type) { Insert(Types(), std::move(type)); }

void ComponentRegistry::RegisterEngineTypes() {
    static const bool registered = [] {
        Register<SpriteRenderer>("SpriteRenderer");
        Register<BoxCollider2D>("BoxCollider2D");
        Register<Camera>("Camera");
        return true;
    }();
    (void)registered;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    RegisterEngineTypes();
    const TypeMap& types = Types();
    auto found = types.find(name);
    // Map entries do not move on later insertions, so callers may keep this pointer.
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace gs
