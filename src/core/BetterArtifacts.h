#pragma once
// The ten greater artifacts: their keys and captions, level fields, descriptions and the capped
// level-up that the online gift and the battle results grant. Artifact numbers run 1-10.
#include <optional>
#include <string>
#include <string_view>

namespace gs {

class BetterArtifacts {
  public:
    static constexpr int kCount = 10;
    static constexpr int kMaxLevel = 20;

    // The level field (CCommon::betterArtifact<number>LV); std::out_of_range outside 1-10.
    static int& Level(int number);
    // The artifact's key ("金项链"): panels and stored data name it so; never shown.
    static const std::string& Name(int number);
    // The artifact's name in the player's language.
    static std::string Caption(int number);
    // The artifact with that name, or nullopt.
    static std::optional<int> NumberByName(std::string_view name);
    // What the artifact does at its current level, in the player's language ("Soldier move
    // speed +22%").
    static std::string Description(int number);
    // Artifacts with a level above 0.
    static int OwnedCount();
    // One level more, up to kMaxLevel; stats are derived again and progress saved. False, with
    // nothing changed, when the artifact is already at kMaxLevel.
    static bool Raise(int number);
};

}  // namespace gs
