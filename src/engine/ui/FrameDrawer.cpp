/*
 * Loads the art folder once, then draws each frame between BeginFrame and EndFrame; a world
 * without a UI root gets no widgets.
 */
#include "engine/ui/FrameDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

const SpriteCatalog& LoadedArt(SpriteCatalog& sprites) {
    sprites.LoadFolder(ContentPaths::ContentRoot() + "/art");
    return sprites;
}

}  // namespace

// sprites_ is declared first, so it exists before world_'s initializer fills it.
FrameDrawer::FrameDrawer() : world_(LoadedArt(sprites_)), ui_(sprites_) {}

void FrameDrawer::Draw(const World& world, Renderer& renderer) {
    renderer.BeginFrame(WorldView::ClearColor(world));
    world_.Submit(world, renderer);
    if (const UIRoot* root = UIRoot::Find(world)) ui_.Draw(renderer, *root);
    renderer.EndFrame();
}

}  // namespace gs
