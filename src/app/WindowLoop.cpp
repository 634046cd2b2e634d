/*
 * Runs the game in a desktop window, from boot to exit status. RunWindow boots the world, opens
 * the renderer and audio, and clears the audio again after the frames end. RunFrames repeats
 * input, world step, queued work, preference flush and drawing, then sleeps for what is left of
 * the frame. RunGuardedFrames shuts the game down by one of two ways, depending on whether the
 * frames ended normally or threw.
 */
#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>

#include "app/WindowInput.h"
#include "battle/AudioSoundPlayer.h"
#include "console/GameBoot.h"
#include "core/CCommon.h"
#include "core/PlayTimeBackups.h"
#include "engine/audio/Audio.h"
#include "engine/audio/OpenAudio.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowOutput.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTimeLog.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

// Frames per second: what the game asks for, raised to the display setting when that is higher.
int FrameRate() {
    return std::max<int>(Application::TargetFrameRate(),
                         static_cast<int>(Settings::Int("display.frame_rate")));
}

std::unique_ptr<Renderer> OpenWindow() {
    RenderTargetOptions options;
    options.kind = RenderTargetKind::Window;
    options.window.title = Settings::String("display.window_title");
    return CreateRenderer(options);
}

// The frame-time log when display.frame_log is on, else nothing.
std::optional<FrameTimeLog> FrameLogFromSettings() {
    if (!Settings::Bool("display.frame_log")) return std::nullopt;
    return FrameTimeLog(Settings::Float("display.frame_log_seconds"));
}

// The window fills the screen (at the desktop's resolution) while the game asks for it.
void FollowFullscreen(SdlRenderer& renderer, bool& shown) {
    // The caller keeps `shown` between frames, so SDL is called only when the wish changes.
    if (Application::Fullscreen() == shown) return;
    auto* window = dynamic_cast<WindowOutput*>(&renderer.Output());
    if (window == nullptr) return;
    shown = Application::Fullscreen();
    SDL_SetWindowFullscreen(window->Window(), shown ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void RunFrames(World& world, SdlRenderer& renderer) {
    FrameDrawer drawer;
    WindowInput input(world, renderer);
    std::optional<FrameTimeLog> frameLog = FrameLogFromSettings();
    PlayTimeBackups backups;
    // Starts as windowed, so a fullscreen setting is a difference that the first frame's
    // FollowFullscreen applies.
    bool fullscreenShown = false;
    Application::SetFullscreen(Settings::Bool("display.fullscreen"));
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (input.Poll()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the start of the last frame to the start of this one, so drawing and the
        // sleep are included.
        const double frameTime = static_cast<double>(now - last) / frequency;
        world.Step(frameTime);
        // The world is stepped even while paused, but that time does not count towards the
        // play-time backups.
        if (!input.Paused()) backups.Advance(frameTime);
        last = now;
        // Work queued for the main thread runs here, after the step and before drawing, so the
        // picture shows its effect.
        MainThreadQueue::Main().Drain();
        PlayerPrefs::FlushIfDue();
        FollowFullscreen(renderer, fullscreenShown);
        drawer.Draw(world, renderer);
        const Uint64 drawn = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(drawn - now) / frequency;
        if (frameLog) frameLog->Add(static_cast<double>(drawn) / frequency, spent);
        const double budget = 1.0 / FrameRate();
        // At 60 frames per second the budget is 16.67 ms; a frame that took 10 ms sleeps 6 ms, as
        // the fraction is cut off. A frame over budget does not sleep, and the excess is not made
        // up later.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
}

// Runs the frames; an exception in one is logged, the game saved and the player told before the
// window closes. Returns the exit status.
int RunGuardedFrames(World& world, SdlRenderer& renderer) {
    try {
        RunFrames(world, renderer);
    } catch (const std::exception& e) {
        // Takes the place of ShutdownGame on this path and supplies the text for the message box.
        const std::string caption = ShutdownAfterFailure(e.what());
        std::cerr << "gildedspires: " << e.what() << '\n';
        auto* window = dynamic_cast<WindowOutput*>(&renderer.Output());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR,
                                 Settings::String("display.window_title").c_str(), caption.c_str(),
                                 window != nullptr ? window->Window() : nullptr);
        return 1;
    }
    ShutdownGame();
    return 0;
}

}  // namespace

int RunWindow(unsigned long long seed) {
    try {
        Log::SetEcho(true);
        World& world = BootGame(seed);
        std::unique_ptr<Renderer> renderer = OpenWindow();
        // The frame loop needs SDL's own renderer, so any other kind is refused before audio is
        // opened.
        auto* sdl = dynamic_cast<SdlRenderer*>(renderer.get());
        if (sdl == nullptr) throw std::runtime_error("the window has no SDL renderer");
        Audio::Install(OpenAudioDevice(AudioBackend::Sdl));
        // The stored volume acts as a switch: any value but 0 plays at full volume.
        Audio::Device().SetMasterVolume(CCommon::volume != 0 ? 1.0f : 0.0f);
        AudioSoundPlayer sounds;
        SoundPlayer::Install(&sounds);
        const int status = RunGuardedFrames(world, *sdl);
        // The player is a local object, so its pointer must be withdrawn before this scope ends. A
        // failed frame comes back as a status, not an exception, so this runs then too.
        SoundPlayer::Install(nullptr);
        Audio::Install(nullptr);
        return status;
    } catch (const std::exception& e) {
        std::cerr << "gildedspires: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace gs
