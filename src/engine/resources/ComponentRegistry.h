#pragma once
// Component types by the names templates use ("CUnitPlayer"). Each room registers its types once
// at start-up (registration is explicit: a static registrar in a static library would be dropped
// by the linker):
//   void RegisterBattleComponents() {
//       ComponentRegistry::Register<CUnitPlayer>("CUnitPlayer");
//       ...
//   }
// The engine's own types (SpriteRenderer, BoxCollider2D) are always registered.
// A registered type must be default-constructible, and its constructor must have no side effects:
// templates build throwaway copies to check their fields when they load.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace gs {

class ComponentRegistry {
  public:
    struct Type {
        std::string name;
        Component& (*attach)(GameObject& object);
        std::unique_ptr<Component> (*make)();
        TypeKeyValue key;
        // True for a component of this type or of a type derived from it.
        bool (*isA)(const Component& component);
    };

    // Registering the same type under the same name again is harmless; another type under a
    // taken name throws std::logic_error.
    template <class T>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(Type{std::string(name), &AttachAs<T>, &MakeAs<T>, TypeKey<T>(), &IsA<T>});
    }
    // The type registered under the name, or nullptr.
    static const Type* Find(std::string_view name);

  private:
    template <class T>
    static Component& AttachAs(GameObject& object) {
        return object.AddComponent<T>();
    }
    template <class T>
    static bool IsA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    template <class T>
    static std::unique_ptr<Component> MakeAs() {
        return std::make_unique<T>();
    }
    static void Add(Type type);
    static void RegisterEngineTypes();
};

}  // namespace gs
