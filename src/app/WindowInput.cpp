/*
 * Drains SDL's event queue once a frame and passes each event on to the UI, a key action or the
 * pause notification. The UI event system is looked up for each use, because the world may have no
 * UI root; input for it is then dropped. Pointer positions are converted from window to design
 * coordinates on the way. The pause state kept here removes duplicate notifications and tells the
 * frame loop whether play time counts.
 */
#include "app/WindowInput.h"

#include <optional>
#include <string>

#include "core/AppMessages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowOutput.h"
#include "engine/scene/World.h"
#include "engine/ui/KeyBindings.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Application.h"

namespace gs {
namespace {

UIEventSystem* EventsOf(const World& world) {
    UIRoot* root = UIRoot::Find(world);
    return root != nullptr ? &root->Events() : nullptr;
}

// An empty result means the key is not an editing key, and OnKey then tries the key bindings.
std::optional<UiKey> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK:
            return UiKey::Back;
        case SDLK_BACKSPACE:
            return UiKey::Backspace;
        case SDLK_DELETE:
            return UiKey::Delete;
        case SDLK_LEFT:
            return UiKey::Left;
        case SDLK_RIGHT:
            return UiKey::Right;
        case SDLK_HOME:
            return UiKey::Home;
        case SDLK_END:
            return UiKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return UiKey::Enter;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Closing the window returns at once and leaves later events in the queue. A quit asked for by the
// game itself is seen only after the queue is empty.
bool WindowInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // The shutdown that follows sends the pause notification: the battle saves.
                return false;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window);
                break;
            case SDL_KEYDOWN:
                OnKey(event.key);
                break;
            case SDL_TEXTINPUT:
                if (UIEventSystem* events = EventsOf(world_)) events->Text(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL:
                OnPointer(event);
                break;
            default:
                break;
        }
    }
    UpdateTextInput();
    return !Application::QuitRequested();
}

// Minimising can report both a minimise and a loss of focus; SendPause lets only the first
// through.
void WindowInput::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SendPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SendPause(false);
            break;
        default:
            break;
    }
}

// The device back key and the text-editing keys are fixed; every other key does what the
// `keys.*` settings bind it to (Escape is the back key by default).
void WindowInput::OnKey(const SDL_KeyboardEvent& event) {
    UIEventSystem* events = EventsOf(world_);
    if (events == nullptr) return;
    // Editing keys are handled before the repeat check, so holding Backspace keeps deleting, while
    // a bound action runs once per press however long the key is held.
    if (const std::optional<UiKey> key = EditingKey(event.keysym.sym)) {
        events->Key(*key);
        return;
    }
    if (event.repeat != 0) return;
    if (const std::optional<std::string> action = ActionForKey(SDL_GetKeyName(event.keysym.sym)))
        RunKeyAction(world_, *action);
}

// Mouse events (SDL also reports touches as the mouse) in design pixels; only the primary button.
void WindowInput::OnPointer(const SDL_Event& event) {
    UIEventSystem* events = EventsOf(world_);
    auto* window = dynamic_cast<WindowOutput*>(&renderer_.Output());
    if (events == nullptr || window == nullptr) return;
    int mouseX = 0;
    int mouseY = 0;
    // Asking SDL for the position gives wheel events one in the same way as button and motion
    // events.
    SDL_GetMouseState(&mouseX, &mouseY);
    // Window coordinates and output pixels can differ on high-density displays, so the position
    // goes to output pixels first and from there to design pixels.
    const PointF pixels =
        window->WindowToPixels(PointF{static_cast<float>(mouseX), static_cast<float>(mouseY)});
    const PointF design = renderer_.Mapping().OutputToDesign(pixels);
    if (event.type == SDL_MOUSEWHEEL) {
        events->Wheel(design, static_cast<float>(event.wheel.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        // The mouse is always pointer 0, so move, press and release belong to the same pointer.
        events->PointerMove(0, design);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONDOWN)
            events->PointerDown(0, design);
        else
            events->PointerUp(0, design);
    }
}

void WindowInput::SendPause(bool paused) {
    // Only a change is sent on: a second focus loss while paused neither notifies the game nor
    // flushes again.
    if (paused == paused_) return;
    paused_ = paused;
    world_.SendToAll(kOnApplicationPause, MessageArg(paused));
    // The game may not come back from a pause: what it saved reaches the disk now.
    if (paused) PlayerPrefs::Flush();
}

// Compares what the UI wants with SDL's own state, so text input is started or stopped only on a
// change. It runs after the events of the frame, when a click may have moved the focus.
void WindowInput::UpdateTextInput() {
    UIEventSystem* events = EventsOf(world_);
    const bool wants = events != nullptr && events->WantsText();
    if (wants && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wants && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace gs
