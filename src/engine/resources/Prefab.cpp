/*
 * Turns a JSON template into a checked tree of nodes and builds live objects from it. Parse first
 * reads the structure with TreeReader, then tries each component's fields on throwaway prototypes,
 * so wrong content fails at load and not at the first spawn. Build creates all objects and
 * components before it sets fields, because a field may refer to any place in the tree. Checking
 * and building share ReadFields and differ in the FieldSource they pass: its applying flag and its
 * path lookup.
 */
#include "engine/resources/Prefab.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldSource.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"

namespace gs {

using Json = nlohmann::json;

namespace {

// One component entry of a node. The field values stay as JSON and are read again for each
// instance, so every build gets its values from the same source.
struct ComponentSpec {
    const ComponentRegistry::Type* type = nullptr;
    Json fields;
    std::string pointer;  // of the "fields" object
};

}  // namespace

// The initial values are what a template gets when it leaves a key out. Nodes are identified by
// address during checking and building, so the tree must stay in place once it is read.
struct Prefab::Node {
    std::string name;
    NameId tag;
    int layer = 0;
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
};

namespace {

using Node = Prefab::Node;

// Keys outside this list are refused, so a new node key must be added here as well as in ReadNode.
constexpr std::string_view kNodeKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                          "rotation", "scale", "components", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "fields"};

std::string FileStem(std::string_view path) {
    const size_t slash = path.rfind('/');
    // "Prefabs/Unit/unit0" gives "unit0"; a path without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads the node tree of one template file, failing with the file and JSON pointer.
class TreeReader {
  public:
    explicit TreeReader(std::string file) : file_(std::move(file)) {}

    // `pointer` is the JSON pointer of this object, empty for the root. It grows with the
    // recursion, so the second child of the first child is "/children/0/children/1".
    Node ReadNode(const Json& json, const std::string& pointer, const std::string& defaultName) {
        if (!json.is_object()) Fail(pointer, "expected an object");
        // Comes before any value is read, so a misspelt key is reported and not silently treated
        // as left out.
        CheckKeys(json, pointer, kNodeKeys);
        Node node;
        node.name = json.contains("name") ? Text(json["name"], pointer + "/name") : defaultName;
        // Only the root has a fallback name, the file stem. Children are passed an empty one, so a
        // child without a name fails here, as does an explicit empty name.
        if (node.name.empty()) Fail(pointer, "an object needs a \"name\"");
        if (json.contains("tag")) node.tag = NameId(Text(json["tag"], pointer + "/tag"));
        if (json.contains("layer")) node.layer = Layer(json["layer"], pointer + "/layer");
        if (json.contains("active")) node.active = Flag(json["active"], pointer + "/active");
        if (json.contains("position"))
            node.position = Position(json["position"], pointer + "/position");
        if (json.contains("rotation"))
            node.rotation = Number(json["rotation"], pointer + "/rotation");
        if (json.contains("scale")) node.scale = Scale(json["scale"], pointer + "/scale");
        if (json.contains("components"))
            node.components = Components(json["components"], pointer + "/components");
        if (json.contains("children")) {
            const Json& children = json["children"];
            const std::string where = pointer + "/children";
            if (!children.is_array()) Fail(where, "expected a list of objects");
            for (size_t i = 0; i < children.size(); ++i) {
                node.children.push_back(ReadNode(children[i], where + "/" + std::to_string(i), ""));
            }
        }
        return node;
    }

  private:
    [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
        throw ContentError(file_, pointer, what);
    }

    template <size_t N>
    void CheckKeys(const Json& json, const std::string& pointer,
                   const std::string_view (&allowed)[N]) const {
        for (const auto& [key, value] : json.items()) {
            if (std::find(std::begin(allowed), std::end(allowed), key) == std::end(allowed)) {
                Fail(pointer + "/" + JsonPointerToken(key), "unknown key \"" + key + "\"");
            }
        }
    }

    std::string Text(const Json& json, const std::string& pointer) const {
        if (!json.is_string()) Fail(pointer, "expected a text");
        return json.get<std::string>();
    }
    bool Flag(const Json& json, const std::string& pointer) const {
        if (!json.is_boolean()) Fail(pointer, "expected true or false");
        return json.get<bool>();
    }
    float Number(const Json& json, const std::string& pointer) const {
        if (!json.is_number()) Fail(pointer, "expected a number");
        return json.get<float>();
    }
    Vec3 Position(const Json& json, const std::string& pointer) const {
        if (!json.is_array() || json.size() < 2 || json.size() > 3)
            Fail(pointer, "expected [x, y] or [x, y, z]");
        // A two-number position gets z = 0.
        return {Number(json[0], pointer + "/0"), Number(json[1], pointer + "/1"),
                json.size() == 3 ? Number(json[2], pointer + "/2") : 0.0f};
    }
    Vec2 Scale(const Json& json, const std::string& pointer) const {
        if (!json.is_array() || json.size() != 2) Fail(pointer, "expected [x, y]");
        return {Number(json[0], pointer + "/0"), Number(json[1], pointer + "/1")};
    }
    int Layer(const Json& json, const std::string& pointer) const {
        // Accepts a layer index as it stands. A number such as -1 falls through to the text test
        // and is refused there.
        if (json.is_number_integer() && json.get<int>() >= 0 && json.get<int>() < kLayerCount)
            return json.get<int>();
        if (!json.is_string()) Fail(pointer, "expected a layer name or a number 0..31");
        // Names are resolved while loading, so the node stores just the index and the layer names
        // must be set up before templates are parsed.
        const int layer = PhysicsLayers::Game().IndexOf(json.get<std::string>());
        if (layer < 0) Fail(pointer, "unknown layer \"" + json.get<std::string>() + "\"");
        return layer;
    }
    std::vector<ComponentSpec> Components(const Json& json, const std::string& pointer) const {
        if (!json.is_array()) Fail(pointer, "expected a list of components");
        std::vector<ComponentSpec> specs;
        for (size_t i = 0; i < json.size(); ++i) {
            const std::string where = pointer + "/" + std::to_string(i);
            const Json& entry = json[i];
            if (!entry.is_object()) Fail(where, "expected a component object");
            CheckKeys(entry, where, kComponentKeys);
            if (!entry.contains("type")) Fail(where, "a component needs a \"type\"");
            const std::string typeName = Text(entry["type"], where + "/type");
            ComponentSpec spec;
            // The lookup happens at load, so a room's component types must be registered before
            // its templates are parsed.
            spec.type = ComponentRegistry::Find(typeName);
            if (spec.type == nullptr)
                Fail(where + "/type", "unknown component type \"" + typeName + "\"");
            spec.pointer = where + "/fields";
            // Without "fields" the component gets an empty object and keeps its constructor's
            // values. An explicit null is not replaced and fails the next test.
            spec.fields = entry.value("fields", Json::object());
            if (!spec.fields.is_object()) Fail(spec.pointer, "expected an object of field values");
            specs.push_back(std::move(spec));
        }
        return specs;
    }

    std::string file_;
};

const Node* FindNode(const Node& from, std::string_view path) {
    const size_t slash = path.find('/');
    // For "HpBar/Fill" this is "HpBar", and the search goes on below it with "Fill". Without a
    // slash, substr takes the whole path.
    const std::string_view name = path.substr(0, slash);
    for (const Node& child : from.children) {
        if (child.name != name) continue;
        if (slash == std::string_view::npos) return &child;
        // Siblings may share a name: when the rest of the path is not below this one, the loop
        // goes on to the next.
        if (const Node* found = FindNode(child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Runs one component's Fields against its spec and rejects fields it does not declare.
void ReadFields(Component& component, const ComponentSpec& spec, FieldSource& source) {
    source.pointer = spec.pointer;
    source.typeName = spec.type->name;
    source.fields = &spec.fields;
    // The source is shared by all components of a template, so names visited by the previous one
    // must not count for this one.
    source.visited.clear();
    FieldVisitor visitor(source);
    component.Fields(visitor);
    // By now `visited` holds each name that Fields() offered, so a key not among them is
    // undeclared. Fields() must therefore offer its fields on each visit, whatever the component's
    // state.
    for (const auto& [key, value] : spec.fields.items()) {
        if (std::find(source.visited.begin(), source.visited.end(), key) == source.visited.end()) {
            throw ContentError(source.file, spec.pointer + "/" + JsonPointerToken(key),
                               "unknown field \"" + key + "\" of " + spec.type->name);
        }
    }
}

using Prototypes = std::map<const Node*, std::vector<std::unique_ptr<Component>>>;

void MakePrototypes(const Node& node, Prototypes& prototypes) {
    // Makes an entry even for a node without components, so the map covers the whole tree.
    auto& made = prototypes[&node];
    // Prototypes follow the order of the specs; CheckFields pairs the two lists by index.
    for (const ComponentSpec& spec : node.components) made.push_back(spec.type->make());
    for (const Node& child : node.children) MakePrototypes(child, prototypes);
}

// Checks every component's fields on throwaway copies, resolving paths within the node tree.
void CheckFields(const std::string& file, const Node& root) {
    Prototypes prototypes;
    // All prototypes must exist before the first field is read, since a component reference may
    // point to a node further on.
    MakePrototypes(root, prototypes);
    FieldSource source;
    source.file = file;
    source.applying = false;
    source.lookup = [&root, &prototypes](std::string_view path) {
        FieldTarget target;
        const Node* node = path == "." ? &root : FindNode(root, path);
        if (node == nullptr) return target;
        target.found = true;
        // Each node already has its entry, so operator[] adds nothing while the loop below walks
        // the map. The target's object stays null, as there is no live object yet.
        for (const auto& prototype : prototypes[node]) target.components.push_back(prototype.get());
        return target;
    };
    // The map is ordered by node address, so with several wrong fields in different nodes it is
    // not fixed which is reported first.
    for (const auto& [node, components] : prototypes) {
        for (size_t i = 0; i < components.size(); ++i)
            ReadFields(*components[i], node->components[i], source);
    }
}

// Pairs a live object with the node it came from, for the later pass that sets the fields.
struct Built {
    GameObject* object;
    const Node* node;
};

void BuildNode(World& world, GameObject& object, const Node& node, std::vector<Built>& built) {
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    // Attaches the components in template order, which Build relies on when it matches them with
    // their specs by index. Their fields still hold the constructor's values here.
    for (const ComponentSpec& spec : node.components) spec.type->attach(object);
    built.push_back({&object, &node});
    for (const Node& child : node.children) {
        GameObject& made = world.CreateObject(child.name, &object);
        // The root's own state is left to Build, which turns it on last; only children take theirs
        // from the node here.
        made.SetActive(child.active);
        BuildNode(world, made, child, built);
    }
}

}  // namespace

Prefab::Prefab(std::string path, std::unique_ptr<Node> root)
    : path_(std::move(path)), root_(std::move(root)) {}

// Defined here because destroying the unique_ptr needs the complete Node, which only this source
// file has.
Prefab::~Prefab() = default;

PrefabRef Prefab::Parse(std::string_view json, std::string path) {
    const std::string file = path + ".json";
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& error) {
        // The place is left empty because the parser's message already gives line and column.
        throw ContentError(file, "", error.what());
    }
    // The tree is moved to its final address before CheckFields starts using node addresses as
    // keys. The root's pointer is "", the JSON pointer of a whole document.
    auto root = std::make_unique<Node>(TreeReader(file).ReadNode(document, "", FileStem(path)));
    CheckFields(file, *root);
    return PrefabRef(new Prefab(std::move(path), std::move(root)));
}

const std::string& Prefab::Name() const { return root_->name; }

namespace {

// Searches the node and everything below it, comparing registered names exactly; a component of a
// derived type with another name does not count.
bool NodeUses(const Prefab::Node& node, std::string_view typeName) {
    return std::any_of(
               node.components.begin(), node.components.end(),
               [typeName](const ComponentSpec& spec) { return spec.type->name == typeName; }) ||
           std::any_of(node.children.begin(), node.children.end(),
                       [typeName](const Prefab::Node& child) { return NodeUses(child, typeName); });
}

}  // namespace

bool Prefab::Uses(std::string_view typeName) const { return NodeUses(*root_, typeName); }

GameObject& Prefab::Instantiate(World& world, GameObject* parent) const {
    // A null position tells Build to keep the template's own position and rotation, so the 0 is
    // not used.
    return Build(world, parent, nullptr, 0);
}

GameObject& Prefab::Instantiate(World& world, Vec3 position, float rotation,
                                GameObject* parent) const {
    return Build(world, parent, &position, rotation);
}

// The tree is built under an inactive root, fields are set, and only then is the root switched to
// the template's active state, so every Awake sees a complete object.
GameObject& Prefab::Build(World& world, GameObject* parent, const Vec3* position,
                          float rotation) const {
    // The suffix is on the live object only; Name() still gives the template's plain name.
    GameObject& root = world.CreateObject(root_->name + "(Clone)", parent);
    root.SetActive(false);
    std::vector<Built> built;
    BuildNode(world, root, *root_, built);
    FieldSource source;
    source.file = path_ + ".json";
    source.applying = true;
    // Paths are resolved against the live tree on each call, starting at this instance's root, so
    // a reference cannot lead to another instance or to the parent.
    source.lookup = [&root](std::string_view path) {
        FieldTarget target;
        GameObject* object = path == "." ? &root : root.FindChild(path);
        if (object == nullptr) return target;
        target.found = true;
        target.object = object;
        for (const auto& component : object->Components())
            target.components.push_back(component.get());
        return target;
    };
    try {
        for (const Built& entry : built) {
            const auto components = entry.object->Components();
            for (size_t i = 0; i < entry.node->components.size(); ++i) {
                // Relies on the object's component list beginning with the template's components
                // in the order BuildNode attached them.
                ReadFields(*components[i], entry.node->components[i], source);
            }
        }
    } catch (...) {
        world.Destroy(root);  // never woken, so it leaves without a trace
        throw;
    }
    // Placed before activation, so components wake at the requested spot and not at the
    // template's.
    if (position != nullptr) {
        root.SetPosition(*position);
        // The requested rotation is meant in world terms, so the parent's is taken off: 90 under a
        // parent turned by 30 is stored as a local 60.
        root.SetLocalRotation(rotation - (parent != nullptr ? parent->Rotation() : 0.0f));
    }
    // A template marked inactive stays inactive here, until someone activates the object.
    root.SetActive(root_->active);
    return root;
}

}  // namespace gs
