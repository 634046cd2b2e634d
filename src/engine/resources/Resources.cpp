/*
 * Turns resource paths into parsed templates and keeps one shared copy of each in a process-wide
 * cache. Load answers from the cache first; on a miss it checks the path, reads the text, marks
 * the path as loading and parses it. LoadAll lists a folder and passes each file through Load, so
 * both fill the same cache. The cache has no lock, so calls must not overlap across threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/resources/ContentError.h"
#include "engine/resources/Prefab.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

struct Cache {
    std::map<std::string, PrefabRef, std::less<>> templates;
    std::set<std::string, std::less<>>
        loading;  // paths being parsed, to catch templates that refer to themselves
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

void CheckPath(std::string_view path) {
    bool valid = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos;
    // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2,
    // equal to the size, and finds an empty part.
    for (size_t start = 0; valid && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        valid = !part.empty() && part != "." && part != "..";
        start = end + 1;
    }
    if (!valid) throw ContentError(std::string(path), "", "not a valid resource path");
}

// Removes the path from the loading set however the load ends.
struct LoadingMark {
    LoadingMark(Cache& into, std::string loaded) : cache(into), path(std::move(loaded)) {
        cache.loading.insert(path);
    }
    ~LoadingMark() { cache.loading.erase(path); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
    Cache& cache;
    std::string path;
};

}  // namespace

PrefabRef Resources::Load(std::string_view path) {
    Cache& cache = TheCache();
    if (auto found = cache.templates.find(path); found != cache.templates.end())
        return found->second;
    CheckPath(path);
    const std::string file = std::string(path) + ".json";
    // Parsing can re-enter Load for referenced templates, so a path still in the set means a
    // cycle, direct or through others. Without this test the recursion would not end.
    if (cache.loading.contains(path)) throw ContentError(file, "", "the template refers to itself");
    auto text = ContentPaths::Find(path, {".json"}) ? ContentPaths::ReadText(path) : std::nullopt;
    if (!text)
        throw ContentError(file, "", "no template at resource path \"" + std::string(path) + "\"");
    LoadingMark mark(cache, std::string(path));
    PrefabRef loaded = Prefab::Parse(*text, std::string(path));
    // Reached only when parsing succeeded; after a throw nothing is cached and a later call tries
    // again.
    cache.templates.emplace(std::string(path), loaded);
    return loaded;
}

std::vector<PrefabRef> Resources::LoadAll(std::string_view folder) {
    CheckPath(folder);
    const std::filesystem::path root = std::filesystem::path(ContentPaths::ContentRoot()) / folder;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        throw ContentError(std::string(folder), "",
                           "no resource folder \"" + std::string(folder) + "\"");
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // With folder "Prefabs", the file Unit/unit0.json below it becomes "Prefabs/Unit/unit0",
        // the same key a direct Load uses.
        std::filesystem::path relative = entry.path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(std::string(folder) + "/" + relative.generic_string());
    }
    // Directory iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<PrefabRef> loaded;
    for (const std::string& path : paths) loaded.push_back(Load(path));
    return loaded;
}

void Resources::UnloadUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(TheCache().templates,
                  [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Resources::CachedCount() { return TheCache().templates.size(); }

}  // namespace gs
