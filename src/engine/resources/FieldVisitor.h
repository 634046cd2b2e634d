#pragma once
// Reads a component's template fields. A component lists its fields once, one line each, in the
// same order as its base class's:
//
//   class CUnitPlayer : public CUnitBase {
//   public:
//       float moveSpeed = 1;
//       Decimal power;
//       PrefabRef bulletObj;                 // a template by resource path
//       ComponentRef<SpriteRenderer> body;   // a component inside the same template
//       void Fields(FieldVisitor& f) override {
//           CUnitBase::Fields(f);
//           f("moveSpeed", moveSpeed)("power", power)("bulletObj", bulletObj)("body", body);
//       }
//   };
//
// JSON forms per field type:
//   bool: true | int: 3 (whole numbers only) | float, double: 0.5 | std::string: "text"
//   Decimal: "12.50" (text keeps the scale) or a plain number | enum: its number (from 0 to
//   EnumCount(e) - 1 when the enumeration declares `constexpr int EnumCount(E)` beside it)
//   Vec2: [x, y] | Vec3: [x, y, z] or [x, y] | Color: [r, g, b] or [r, g, b, a], each 0..1
//   PrefabRef: "Prefabs/Unit/unit0" (loaded with the template; null for none)
//   ObjectRef, GameObject*: path inside the template, "." for its root, "HpBar/Fill" below it
//   ComponentRef<T>, T* (T a Component): such a path; the first T on that object
//   std::vector<X> of any of the above: a JSON array
// Fields the template leaves out keep the value the constructor gave. A field the component does
// not declare, or a value of the wrong form, is a ContentError naming the file, the JSON pointer
// and the field.
//
// The same visit also reads a live component's field out (FieldAccess.h): a source that asks to
// capture gets the named field's value in the JSON form above instead of setting it.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class Decimal;
class GameObject;
struct FieldSource;

// An enumeration whose numbers run from 0 to EnumCount(value) - 1 (found by argument lookup).
template <class T>
concept BoundedEnum = std::is_enum_v<T> && requires(T value) {
    { EnumCount(value) } -> std::convertible_to<int>;
};

class FieldVisitor {
  public:
    explicit FieldVisitor(FieldSource& source) : source_(source) {}
    FieldVisitor(const FieldVisitor&) = delete;
    FieldVisitor& operator=(const FieldVisitor&) = delete;

    // True while the visit reads a live component's field out rather than setting fields: a
    // Fields() that reacts to new values skips that then.
    bool Capturing() const;

    template <class T>
    FieldVisitor& operator()(std::string_view name, T& value) {
        if (!Select(name)) return *this;
        if (Capturing()) {
            WriteValue(value);
        } else {
            ReadValue(value);
        }
        return *this;
    }

  private:
    // True when `candidate` is of the field's component type.
    using ComponentMatch = bool (*)(Component& candidate);
    template <class T>
    static bool IsA(Component& candidate) {
        return dynamic_cast<T*>(&candidate) != nullptr;
    }

    template <class T>
    static constexpr bool kIsComponentPointer =
        std::is_pointer_v<T>&& std::is_base_of_v<Component, std::remove_pointer_t<T>>;
    template <class T>
    struct IsComponentRef : std::false_type {};
    template <class T>
    struct IsComponentRef<ComponentRef<T>> : std::true_type {
        using Type = T;
    };

    template <class T>
    void ReadValue(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Read(number);
            if constexpr (BoundedEnum<T>) NeedBelow(number, EnumCount(value));
            value = static_cast<T>(number);
        } else if constexpr (kIsComponentPointer<T>) {
            ReadComponentPointer(value);
        } else if constexpr (IsComponentRef<T>::value) {
            using Target = typename IsComponentRef<T>::Type;
            Component* found = nullptr;
            if (ReadComponent(&IsA<Target>, found)) value = dynamic_cast<Target*>(found);
        } else if constexpr (requires { Read(value); }) {
            Read(value);
        } else {
            ReadList(value);
        }
    }
    template <class P>
    void ReadComponentPointer(P& pointer) {
        using T = std::remove_pointer_t<P>;
        Component* found = nullptr;
        if (ReadComponent(&IsA<T>, found)) pointer = dynamic_cast<T*>(found);
    }
    template <class T>
    void ReadList(std::vector<T>& list) {
        const size_t count = BeginList();
        if (list.size() != count) list.resize(count);
        for (size_t i = 0; i < count; ++i) {
            EnterItem(i);
            ReadValue(list[i]);
            LeaveItem();
        }
    }

    template <class T>
    void WriteValue(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else if constexpr (kIsComponentPointer<T>) {
            WriteObject(value != nullptr ? &value->Owner() : nullptr);
        } else if constexpr (IsComponentRef<T>::value) {
            const auto* component = value.Get();
            WriteObject(component != nullptr ? &component->Owner() : nullptr);
        } else if constexpr (requires { Write(value); }) {
            Write(value);
        } else {
            BeginWriteList();
            for (const auto& item : value) {
                EnterWrittenItem();
                WriteValue(item);
                LeaveWrittenItem();
            }
        }
    }

    // Makes the named field current; false when the template does not set it.
    bool Select(std::string_view name);
    void Read(bool& value);
    void Read(int& value);
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& value);
    void Read(std::optional<std::string>& value);  // null for none
    void Read(Decimal& value);
    void Read(Vec2& value);
    void Read(Vec3& value);
    void Read(Color& value);
    void Read(PrefabRef& value);
    void Read(ObjectRef& value);
    void Read(GameObject*& value);
    // Refuses a number outside 0 to count - 1.
    void NeedBelow(int number, int count);
    // Finds the first component `match` accepts on the object at the current path (nullptr for
    // a null value). False while only checking a template, when nothing may be assigned.
    bool ReadComponent(ComponentMatch match, Component*& found);
    size_t BeginList();
    void EnterItem(size_t index);
    void LeaveItem();

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    // Printed like a reference: the text, or null for none; read-only from outside.
    void Write(const std::optional<std::string>& value);
    void Write(const Decimal& value);
    void Write(const Vec2& value);
    void Write(const Vec3& value);
    void Write(const Color& value);
    void Write(const PrefabRef& value);
    void Write(const ObjectRef& value);
    void Write(GameObject* const& value);
    // A reference to a scene object: its name (null for none); such fields are read-only.
    void WriteObject(const GameObject* object);
    void BeginWriteList();
    void EnterWrittenItem();
    void LeaveWrittenItem();

    FieldSource& source_;
};

}  // namespace gs
