/*
 * Moves component fields one at a time between C++ values and their JSON forms. Select finds the
 * field and puts its JSON on the source's stack; the Read overloads check and convert the top of
 * that stack, and list items are pushed and popped around each element. While capturing, the Write
 * overloads fill the JSON slot on top of `writing` instead, nested the same way. The whole
 * position is kept in the FieldSource, which is how Fail can name the exact place.
 */
#include "engine/resources/FieldVisitor.h"

#include <algorithm>
#include <limits>

#include "engine/resources/FieldSource.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Decimal.h"

namespace gs {
namespace {

using Json = nlohmann::json;

std::string Describe(const Json& value) {
    std::string text = value.dump();
    // Keeps messages short: a 50-character dump becomes 37 characters plus the dots, 40 in all.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

}  // namespace

std::string JsonPointerToken(std::string_view key) {
    std::string token;
    // Escaping in a single pass keeps the tilde of a new "~1" from being escaped again: "a~/b"
    // becomes "a~0~1b".
    for (char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

namespace {

// Needs a field made current by Select; the stack is empty before that.
const Json& Current(const FieldSource& source) { return *source.stack.back().value; }

float Number(const FieldSource& source, const Json& value) {
    if (!value.is_number()) source.Fail("expected a number, found " + Describe(value));
    return value.get<float>();
}

// Reads `count` numbers (or between `least` and `count`) from an array into `out`.
void Numbers(const FieldSource& source, const char* form, size_t least, size_t count, float* out) {
    const Json& value = Current(source);
    if (!value.is_array() || value.size() < least || value.size() > count) {
        source.Fail(std::string("expected ") + form + ", found " + Describe(value));
    }
    // Entries past the end of a shorter array keep what the caller put in `out`, which is how
    // optional components get their defaults.
    for (size_t i = 0; i < value.size(); ++i) out[i] = Number(source, value[i]);
}

}  // namespace

bool FieldVisitor::Select(std::string_view name) {
    // Recorded even when the template leaves the field out: the template loader compares this list
    // with the template's keys to find undeclared fields.
    source_.visited.emplace_back(name);
    // Drops the previous field's level, which stays in place after its read so that later range
    // checks can still report it.
    source_.stack.clear();
    if (source_.fields == nullptr) return false;
    auto found = source_.fields->find(name);
    if (found == source_.fields->end()) return false;
    source_.fieldName = std::string(name);
    source_.stack.push_back({&*found, source_.pointer + "/" + JsonPointerToken(name)});
    // Starts again at the outermost slot. A non-empty `writing` also tells ReadField that the
    // field exists.
    if (source_.capturing) source_.writing = {&source_.captured};
    return true;
}

bool FieldVisitor::Capturing() const { return source_.capturing; }

void FieldVisitor::Read(bool& value) {
    const Json& json = Current(source_);
    if (!json.is_boolean()) source_.Fail("expected true or false, found " + Describe(json));
    value = json.get<bool>();
}

void FieldVisitor::Read(int& value) {
    const Json& json = Current(source_);
    // The unsigned test is needed because 18446744073709551615 turns into -1 as a long long and
    // would pass both signed limits. A number written 3.0 is stored as a float and is refused too.
    if (!json.is_number_integer() || json.get<long long>() < std::numeric_limits<int>::min() ||
        json.get<long long>() > std::numeric_limits<int>::max() ||
        (json.is_number_unsigned() &&
         json.get<unsigned long long>() > std::numeric_limits<int>::max())) {
        source_.Fail("expected a whole number, found " + Describe(json));
    }
    value = json.get<int>();
}

void FieldVisitor::Read(float& value) { value = Number(source_, Current(source_)); }

void FieldVisitor::Read(double& value) {
    const Json& json = Current(source_);
    if (!json.is_number()) source_.Fail("expected a number, found " + Describe(json));
    value = json.get<double>();
}

void FieldVisitor::Read(std::string& value) {
    const Json& json = Current(source_);
    if (!json.is_string()) source_.Fail("expected a text, found " + Describe(json));
    value = json.get<std::string>();
}

void FieldVisitor::Read(std::optional<std::string>& value) {
    const Json& json = Current(source_);
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) source_.Fail("expected a text or null, found " + Describe(json));
    value = json.get<std::string>();
}

void FieldVisitor::Read(Decimal& value) {
    const Json& json = Current(source_);
    std::optional<Decimal> parsed;
    if (json.is_string()) {
        parsed = Decimal::TryParse(json.get<std::string>());
    } else if (json.is_number_unsigned()) {
        // Must come before the signed case, as is_number_integer is also true for unsigned
        // numbers; those above the long long range would otherwise wrap.
        parsed = Decimal(json.get<unsigned long long>());
    } else if (json.is_number_integer()) {
        parsed = Decimal(json.get<long long>());
    } else if (json.is_number_float()) {
        // Goes through the printed text so that 0.1 is parsed as "0.1" and not as the nearest
        // binary fraction.
        parsed = Decimal::TryParse(json.dump());
    }
    if (!parsed)
        source_.Fail("expected a decimal number such as \"12.50\", found " + Describe(json));
    value = *parsed;
}

void FieldVisitor::Read(Vec2& value) {
    float xy[2] = {value.x, value.y};
    Numbers(source_, "[x, y]", 2, 2, xy);
    value = {xy[0], xy[1]};
}

void FieldVisitor::Read(Vec3& value) {
    // A left-out z becomes 0; it does not keep the component's earlier z.
    float xyz[3] = {0, 0, 0};
    Numbers(source_, "[x, y] or [x, y, z]", 2, 3, xyz);
    value = {xyz[0], xyz[1], xyz[2]};
}

void FieldVisitor::Read(Color& value) {
    // With three numbers alpha stays 1, so [1, 0.5, 0] is opaque.
    float rgba[4] = {1, 1, 1, 1};
    Numbers(source_, "[r, g, b] or [r, g, b, a]", 3, 4, rgba);
    if (std::any_of(rgba, rgba + 4, [](float channel) { return channel < 0 || channel > 1; })) {
        source_.Fail("colour channels must lie in 0..1");
    }
    value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void FieldVisitor::Read(PrefabRef& value) {
    const Json& json = Current(source_);
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) source_.Fail("expected a resource path, found " + Describe(json));
    try {
        // Runs in the checking pass as well, so a broken template is reported when the one that
        // refers to it loads. The new error puts the referring field in front of the inner
        // message.
        value = Resources::Load(json.get<std::string>());
    } catch (const ContentError& error) {
        source_.Fail(error.what());
    }
}

void FieldVisitor::Read(ObjectRef& value) {
    // Starts from the present object because the checking pass leaves `object` alone; the
    // assignment below then writes back the same value.
    GameObject* object = value.Get();
    Read(object);
    value = object;
}

void FieldVisitor::Read(GameObject*& value) {
    const Json& json = Current(source_);
    if (json.is_null()) {
        value = nullptr;
        return;
    }
    if (!json.is_string())
        source_.Fail("expected a path inside the template, found " + Describe(json));
    const FieldTarget target = source_.lookup(json.get<std::string>());
    if (!target.found)
        source_.Fail("no object at \"" + json.get<std::string>() + "\" in this template");
    // While checking, the lookup supplies no live object, so the field must keep its value.
    if (source_.applying) value = target.object;
}

bool FieldVisitor::ReadComponent(ComponentMatch match, Component*& found) {
    const Json& json = Current(source_);
    found = nullptr;
    // Null is a valid value: when applying, the caller then assigns the nullptr in `found`.
    if (json.is_null()) return source_.applying;
    if (!json.is_string())
        source_.Fail("expected a path inside the template, found " + Describe(json));
    const std::string path = json.get<std::string>();
    const FieldTarget target = source_.lookup(path);
    if (!target.found) source_.Fail("no object at \"" + path + "\" in this template");
    auto hit = std::find_if(target.components.begin(), target.components.end(),
                            [match](Component* candidate) { return match(*candidate); });
    if (hit == target.components.end())
        source_.Fail("\"" + path + "\" has no component of the field's type");
    found = *hit;
    // While checking, `found` points at a throwaway prototype, so returning false keeps the caller
    // from storing a pointer that would soon dangle.
    return source_.applying;
}

size_t FieldVisitor::BeginList() {
    const Json& json = Current(source_);
    if (!json.is_array()) source_.Fail("expected a list, found " + Describe(json));
    return json.size();
}

void FieldVisitor::EnterItem(size_t index) {
    const FieldSource::Level& list = source_.stack.back();
    // The new level is complete before push_back can reallocate the stack, so using `list` in the
    // argument is fine. Item 2 of a field at "/components/0/fields/speeds" gets the pointer
    // "/components/0/fields/speeds/2".
    source_.stack.push_back({&(*list.value)[index], list.pointer + "/" + std::to_string(index)});
}

void FieldVisitor::LeaveItem() { source_.stack.pop_back(); }

namespace {

// Stores a captured value; the kind is the outermost value's.
void Put(FieldSource& source, Json value, FieldKind kind) {
    *source.writing.back() = std::move(value);
    // A depth of 1 is the field itself. Items of an int list are written at depth 2 and leave the
    // list's kind as Other.
    if (source.writing.size() == 1) source.capturedKind = kind;
}

}  // namespace

void FieldVisitor::Write(bool value) { Put(source_, value, FieldKind::Bool); }
void FieldVisitor::Write(int value) { Put(source_, value, FieldKind::Int); }
void FieldVisitor::Write(float value) { Put(source_, value, FieldKind::Float); }
void FieldVisitor::Write(double value) { Put(source_, value, FieldKind::Double); }
void FieldVisitor::Write(const std::string& value) { Put(source_, value, FieldKind::Text); }
void FieldVisitor::Write(const std::optional<std::string>& value) {
    Put(source_, value ? Json(*value) : Json(nullptr), FieldKind::Reference);
}
void FieldVisitor::Write(const Decimal& value) {
    // Text keeps the digits exact, and Read accepts the same form back.
    Put(source_, value.ToString(), FieldKind::Decimal);
}
void FieldVisitor::Write(const Vec2& value) {
    Put(source_, Json::array({value.x, value.y}), FieldKind::Other);
}

void FieldVisitor::Write(const Vec3& value) {
    Put(source_, Json::array({value.x, value.y, value.z}), FieldKind::Other);
}

void FieldVisitor::Write(const Color& value) {
    Put(source_, Json::array({value.r, value.g, value.b, value.a}), FieldKind::Other);
}

void FieldVisitor::Write(const PrefabRef& value) {
    Put(source_, value != nullptr ? Json(value->Path()) : Json(), FieldKind::Reference);
}

void FieldVisitor::Write(const ObjectRef& value) { WriteObject(value.Get()); }
void FieldVisitor::Write(GameObject* const& value) { WriteObject(value); }

void FieldVisitor::WriteObject(const GameObject* object) {
    // Gives just the object's name, not the path inside a template that Read looks up.
    Put(source_, object != nullptr ? Json(object->Name()) : Json(), FieldKind::Reference);
}

void FieldVisitor::BeginWriteList() { Put(source_, Json::array(), FieldKind::Other); }

void FieldVisitor::EnterWrittenItem() {
    // Appends a null item and makes it the current slot. The pointer stays valid because the
    // enclosing array grows again only after LeaveWrittenItem has popped it.
    source_.writing.push_back(&source_.writing.back()->emplace_back());
}

void FieldVisitor::LeaveWrittenItem() { source_.writing.pop_back(); }

void FieldVisitor::NeedBelow(int number, int count) {
    // With a count of 3, the numbers 0 to 2 pass and 3 fails. ReadValue calls this before it
    // assigns the enum, so a refused number never reaches the field.
    if (number >= 0 && number < count) return;
    source_.Fail("expected 0 to " + std::to_string(count - 1) + ", found " +
                 std::to_string(number));
}

}  // namespace gs
