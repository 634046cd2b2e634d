#pragma once
// Walking "a/b/c" scene paths by object names. Same-named siblings are all tried, so the path
// finds an object whenever one exists at it.
#include <span>
#include <string_view>

namespace gs {

class GameObject;

// The first object at `path` starting among `candidates` (the first segment names one of them).
// With activeOnly, objects not active in the hierarchy are skipped at every step.
GameObject* FindByPath(std::span<GameObject* const> candidates, std::string_view path,
                       bool activeOnly);

}  // namespace gs
