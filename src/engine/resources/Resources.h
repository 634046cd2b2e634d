#pragma once
// Templates by resource path: "Prefabs/Unit/unit0" is the file content/Prefabs/Unit/unit0.json.
// Parsed templates are cached for the run, so loading by path at every call is cheap.
// Resource paths are relative, with '/' separators and no "." or ".." parts.
#include <string_view>
#include <vector>

#include "engine/resources/PrefabRef.h"

namespace gs {

class Resources {
  public:
    // The template at the path. Throws ContentError naming the path when there is none, and
    // naming the file, the JSON pointer and the field when the file is wrong.
    static PrefabRef Load(std::string_view path);
    // Every template in the folder and its sub-folders, ordered by resource path (byte order).
    // Throws ContentError when the folder does not exist.
    static std::vector<PrefabRef> LoadAll(std::string_view folder);
    // Drops cached templates that nothing else holds any more.
    static void UnloadUnused();
    static size_t CachedCount();
};

}  // namespace gs
