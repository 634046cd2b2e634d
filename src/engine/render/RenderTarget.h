#pragma once
// The renderer chosen at start: a window, an off-screen image, or none (pure simulation).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/WindowOutput.h"

namespace gs {

enum class RenderTargetKind { Window, Offscreen, None };

// "window", "offscreen", "none"; nullopt for anything else.
std::optional<RenderTargetKind> ParseRenderTargetKind(std::string_view name);

struct RenderTargetOptions {
    RenderTargetKind kind = RenderTargetKind::Window;
    SizeI designSize{720, 1280};
    SizeI offscreenSize{720, 1280};  // output pixels of the off-screen image
    WindowOptions window;
    std::string fontSettings;   // the fonts' settings file; empty = content/fonts.toml
    bool fontsRequired = true;  // false lets "none" run where no font is installed
};

// Throws std::runtime_error when the window or image cannot be made, or (for the window and
// off-screen targets, or when fonts are required) when no font can be opened.
std::unique_ptr<Renderer> CreateRenderer(const RenderTargetOptions& options);

}  // namespace gs
