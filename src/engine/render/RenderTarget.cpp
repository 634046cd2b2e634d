/*
 * Turns the start options into a renderer. The window and off-screen targets share SdlRenderer and
 * differ in the output handed to it, while the third gets a NullRenderer. OpenFonts supplies the
 * fonts for each of them, and the renderer takes ownership of both fonts and output.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/FontSet.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

std::unique_ptr<FontSet> OpenFonts(const RenderTargetOptions& options) {
    const std::string file = options.fontSettings.empty()
                                 ? ContentPaths::ContentRoot() + "/fonts.toml"
                                 : options.fontSettings;
    return std::make_unique<FontSet>(FontSettings::Load(file));
}

}  // namespace

std::optional<RenderTargetKind> ParseRenderTargetKind(std::string_view name) {
    if (name == "window") return RenderTargetKind::Window;
    if (name == "offscreen") return RenderTargetKind::Offscreen;
    if (name == "none") return RenderTargetKind::None;
    return std::nullopt;
}

std::unique_ptr<Renderer> CreateRenderer(const RenderTargetOptions& options) {
    switch (options.kind) {
        case RenderTargetKind::Window: {
            WindowOptions window = options.window;
            // The shared design size replaces the one in the window options, so window and
            // renderer agree on it.
            window.designSize = options.designSize;
            auto output = std::make_unique<WindowOutput>(window);
            return std::make_unique<SdlRenderer>(std::move(output), OpenFonts(options),
                                                 options.designSize);
        }
        case RenderTargetKind::Offscreen:
            // The image's pixel size and the design size are separate options and may differ.
            return std::make_unique<SdlRenderer>(
                std::make_unique<OffscreenOutput>(options.offscreenSize), OpenFonts(options),
                options.designSize);
        case RenderTargetKind::None: {
            std::unique_ptr<FontSet> fonts;
            if (options.fontsRequired) {
                fonts = OpenFonts(options);
            } else {
                // Only runtime errors are absorbed here; other exceptions still reach the caller.
                try {
                    fonts = OpenFonts(options);
                } catch (const std::runtime_error&) {
                    fonts.reset();  // measuring texts then gives 0 x 0; nothing is drawn anyway
                }
            }
            return std::make_unique<NullRenderer>(std::move(fonts), options.designSize);
        }
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    throw std::invalid_argument("unknown render target");
}

}  // namespace gs
