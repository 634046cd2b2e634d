#pragma once
// Builds the scene "game": the UI root with its screen switcher, and the mode controller with
// the four mode objects. The controller's start-up runs on the world's next frame.
namespace gs {

class World;

// Registers the component types of the core room with the template loader (idempotent).
void RegisterCoreComponents();
// Instantiates "Prefabs/Scene/MainCamera" (named "Main Camera"), "Prefabs/Scene/UIRoot",
// "Prefabs/Scene/BoostManager", the offline reward, the gift box and "Prefabs/Scene/ModeControl" as
// root objects named after them ("UI Root", "ModeControl", ...), and the online services when they
// are not there yet.
void BuildGameScene(World& world);

}  // namespace gs
