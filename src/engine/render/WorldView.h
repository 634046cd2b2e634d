#pragma once
// Draws a World through its cameras: each enabled camera becomes a renderer view
// (in depth order) that shows the layers of its culling mask. A world without a camera is drawn
// through a default camera at the origin.
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace gs {

class World;

class WorldView {
  public:
    explicit WorldView(const SpriteCatalog& sprites) : scene_(sprites) {}
    // The colour the first clearing camera asks for (black when none does).
    static Rgba ClearColor(const World& world);
    // Sets the views and submits the world's sprites to a frame begun on `renderer`.
    void Submit(const World& world, Renderer& renderer);

  private:
    SceneRenderer scene_;
    int lastViewCount_ = 0;  // views set last frame; those no camera fills any more are removed
};

}  // namespace gs
