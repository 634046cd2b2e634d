#pragma once
// A template ("prefab"): an object tree described by a JSON file, instantiated into a World.
//
//   {
//     "name": "unit0",                  // root defaults to the file name; children need one
//     "tag": "Player",                  // optional
//     "layer": "Player",                // a layer name of physics.json, or its number
//     "active": true,                   // default true
//     "position": [0, 0, 0], "rotation": 0, "scale": [1, 1],   // local transform
//     "components": [
//       { "type": "SpriteRenderer", "fields": { "sprite": "unit0", "color": [1, 1, 1, 1],
//       "sortingOrder": 5 } }, { "type": "BoxCollider2D", "fields": { "size": [0.4, 0.6], "offset":
//       [0, 0.3], "isTrigger": true } }, { "type": "CUnitPlayer", "fields": { "moveSpeed": 0.7 } }
//     ],
//     "children": [ { "name": "HpBar", ... } ]
//   }
//
// Everything is checked when the file loads (unknown keys, component types and fields, value
// forms, paths to objects inside the template, referenced templates), so instantiating cannot fail.
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"

namespace gs {

class GameObject;
class World;

class Prefab {
  public:
    struct Node;

    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    // Parses and checks a template; `path` is its resource path (errors name path + ".json").
    static PrefabRef Parse(std::string_view json, std::string path);

    const std::string& Path() const { return path_; }
    // The root object's name in the template (instances are named "<name>(Clone)").
    const std::string& Name() const;
    // Whether some object of the template carries a component of the registered type.
    bool Uses(std::string_view typeName) const;

    // A new instance under `parent` (nullptr: the scene root) with the template's local transform.
    // All fields are set before the first Awake; Awake and OnEnable run before this returns
    // (unless the template's root is inactive).
    GameObject& Instantiate(World& world, GameObject* parent = nullptr) const;
    // The same, placed at a world position and rotation (degrees).
    GameObject& Instantiate(World& world, Vec3 position, float rotation = 0,
                            GameObject* parent = nullptr) const;

  private:
    Prefab(std::string path, std::unique_ptr<Node> root);
    GameObject& Build(World& world, GameObject* parent, const Vec3* position, float rotation) const;

    std::string path_;
    std::unique_ptr<Node> root_;
};

}  // namespace gs
