#pragma once
// A list of sprites by its resource name ("soldierIcon", "UI/skill_icon"), indexed by the data
// tables' icon indices. The sprites of a sheet are named after the resource's last part and the
// index ("soldierIcon_3", "skill_icon_12"), as the atlas tables list them.
#include <string>
#include <string_view>

namespace gs {

class SpriteSheet {
  public:
    SpriteSheet() = default;
    explicit SpriteSheet(std::string_view resource)
        : prefix_(std::string(resource.substr(resource.rfind('/') + 1)) + "_") {}

    // The sprite name of entry `index`; empty for a sheet never loaded.
    std::string operator[](int index) const {
        return prefix_.empty() ? std::string() : prefix_ + std::to_string(index);
    }

  private:
    std::string prefix_;
};

}  // namespace gs
