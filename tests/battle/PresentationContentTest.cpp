/*
 * Checks that the shipped content fits together: drop, effect and number templates against the
 * sprite names in the art atlases, and sound templates against their wave files. It reads the real
 * content folders, so a renamed sprite or a forgotten file fails here by name.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "PresentationTestWorld.h"
#include "battle/CSoundManager.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs::test {
namespace {

// Every sprite name of the art atlases.
std::set<std::string> AtlasSprites() {
    std::set<std::string> names;
    const std::filesystem::path art = std::filesystem::path(GS_SOURCE_DIR) / "content" / "art";
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        // Other files lie beside the atlas descriptions and would not parse as JSON.
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const nlohmann::json atlas = nlohmann::json::parse(file);
        for (const auto& [name, sprite] : atlas.at("sprites").items()) names.insert(name);
    }
    return names;
}

class ContentTest : public PresentationTestWorld {};

TEST_F(ContentTest, EveryDropAndEffectTemplateLoadsAndDrawsAnAtlasSprite) {
    const std::set<std::string> sprites = AtlasSprites();
    std::vector<PrefabRef> templates;
    for (const char* folder : {"Prefabs/Eft", "Prefabs/Gold", "Prefabs/Number"}) {
        for (PrefabRef loaded : Resources::LoadAll(folder)) templates.push_back(loaded);
    }
    // This template lies outside the three folders, so it is loaded by its own path.
    templates.push_back(Resources::Load("Prefabs/Fairy_Prefab"));
    // Guards the loop below, which would pass without checking anything if the folders came back
    // empty.
    ASSERT_GT(templates.size(), 60u);
    for (const PrefabRef& res : templates) {
        GameObject& object = res->Instantiate(world());
        const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(sprite, nullptr) << res->Path();
        EXPECT_TRUE(sprites.contains(sprite->sprite)) << res->Path() << " draws " << sprite->sprite;
    }
}

TEST_F(ContentTest, EverySoundTemplateHasItsSoundFile) {
    // One path serves twice: as it stands it names the template, and with .wav added it names the
    // sound.
    for (std::string_view path : CSoundManager::kSoundPaths) {
        EXPECT_NO_THROW(Resources::Load(path)) << path;
        EXPECT_TRUE(ContentPaths::Find(path, {".wav"}).has_value()) << path;
    }
}

}  // namespace
}  // namespace gs::test
