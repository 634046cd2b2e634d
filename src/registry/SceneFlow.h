#pragma once
// The app's scenes in order: "permission" (the storage permission and privacy panel), "load" (the
// start screen: account, play-time check, cloud saves) and "game" (the mode switcher). Loading a
// scene removes every root object but the persistent online services and builds the new one on
// the frame after.
#include <string>

namespace gs {

class World;

// Builds the scene now (the start-up's first scene).
void BuildScene(World& world, const std::string& scene);
// Lets the online room load scenes in this world (by name, as above).
void InstallSceneLoader(World& world);
void UninstallSceneLoader();

}  // namespace gs
