#pragma once
// One row of the greater-artifact panel: what its labels and icon show for one artifact. The
// panel's widgets display these fields.
#include <string>
#include <string_view>

namespace gs {

class BetterPre {
  public:
    std::string textName;
    std::string textLv;  // "lv." + level
    std::string textDes;
    std::string icon;  // sprite name shown: the artifact's own, or noSprite while unowned
    std::string noSprite;
    bool shown = false;

    // Fills the row for the artifact of that name with its icon sprite.
    void Init(std::string_view betterName, const std::string& sprite);
    // Writes the row from the artifact's current level: owned rows show the sprite, the name and
    // what it does; unowned rows show noSprite and "?". An unknown name is logged and leaves the
    // row as it was.
    void RefreshDes(std::string_view betterName, const std::string& sprite);
};

}  // namespace gs
