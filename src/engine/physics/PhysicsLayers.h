#pragma once
// Names of the 32 physics layers and which pairs of layers meet, read from the content file
// physics.json:
//   { "layers": { "Default": 0, "Player": 8, "Monster": 9 },
//     "meet": [ ["Player", "Monster"] ] }
// Layers that no "meet" entry names together never produce trigger contacts.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gs {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class PhysicsLayers {
  public:
    // The game's table, read from the content resource "physics" on first use.
    // Throws ContentError when the file is missing or wrong.
    static const PhysicsLayers& Game();
    // Parses a layer file; `file` names it in errors.
    static PhysicsLayers Parse(std::string_view json, const std::string& file);

    // The layer's number, or -1 for a name the table does not have.
    int IndexOf(std::string_view name) const;
    // The mask of the named layers; throws std::invalid_argument for an unknown name.
    uint32_t MaskOf(std::initializer_list<std::string_view> names) const;
    // The layers that layer `layer` meets, as a mask.
    uint32_t MeetMask(int layer) const { return meet_[static_cast<size_t>(layer)]; }

  private:
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> meet_{};
};

}  // namespace gs
