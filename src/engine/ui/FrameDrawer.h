#pragma once
// One whole frame: the world through its cameras, then the UI root's widgets on top.
#include "engine/render/SpriteCatalog.h"
#include "engine/render/WorldView.h"
#include "engine/ui/UiRenderer.h"

namespace gs {

class Renderer;
class World;

class FrameDrawer {
  public:
    // Loads the sprite tables of the content's art folder.
    FrameDrawer();
    void Draw(const World& world, Renderer& renderer);
    const SpriteCatalog& Sprites() const { return sprites_; }

  private:
    SpriteCatalog sprites_;
    WorldView world_;
    UiRenderer ui_;
};

}  // namespace gs
