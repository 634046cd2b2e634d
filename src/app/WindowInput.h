#pragma once
// Turns SDL events into what the game expects: UI pointer and key events in design pixels, the
// application pause and resume notifications, and the quit request.
#include <SDL.h>

namespace gs {

class SdlRenderer;
class World;

class WindowInput {
  public:
    WindowInput(World& world, SdlRenderer& renderer) : world_(world), renderer_(renderer) {}
    // Handles every pending event; false once the window was closed.
    bool Poll();
    // Whether the window is minimised or has lost focus (the game was told it paused).
    bool Paused() const { return paused_; }

  private:
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnPointer(const SDL_Event& event);
    void SendPause(bool paused);
    void UpdateTextInput();

    World& world_;
    SdlRenderer& renderer_;
    bool paused_ = false;
};

}  // namespace gs
