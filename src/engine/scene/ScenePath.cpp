/*
 * Resolves a path one segment at a time, recursing into the children of each object whose name
 * matches and trying the next candidate when a branch fails.
 */
#include "engine/scene/ScenePath.h"

#include "engine/scene/GameObject.h"

namespace gs {

GameObject* FindByPath(std::span<GameObject* const> candidates, std::string_view path,
                       bool activeOnly) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // An empty segment matches nothing, so "", "a//b" and "a/" all give nullptr, even where an
    // object "a" exists.
    if (name.empty()) return nullptr;
    for (GameObject* candidate : candidates) {
        if (candidate == nullptr || candidate->Name() != name) continue;
        if (activeOnly && !candidate->ActiveInHierarchy()) continue;
        if (slash == std::string_view::npos) return candidate;
        if (GameObject* found = FindByPath(candidate->Children(), rest, activeOnly)) return found;
    }
    return nullptr;
}

}  // namespace gs
