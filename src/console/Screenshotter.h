#pragma once
// Renders frames of a world into an off-screen image and writes them as PNG files.
#include <memory>
#include <string>

#include "engine/ui/FrameDrawer.h"

namespace gs {

class Renderer;
class World;

class Screenshotter {
  public:
    // Throws std::runtime_error when the off-screen renderer or the fonts cannot be opened.
    Screenshotter();
    ~Screenshotter();
    // Draws the world's current frame and writes it to `pngPath`. Throws std::runtime_error
    // naming the file when it cannot be written.
    void Take(const World& world, const std::string& pngPath);

  private:
    std::unique_ptr<Renderer> renderer_;
    FrameDrawer drawer_;
};

}  // namespace gs
