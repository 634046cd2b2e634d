#include "app/WindowInput.h"

#include "core/AppMessages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowOutput.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Application.h"

namespace gs {
namespace {

UIEventSystem* EventsOf(const World& world) {
    UIRoot* root = UIRoot::Find(world);
    return root != nullptr ? &root->Events() : nullptr;
}

}  // namespace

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

void WindowInput::OnKey(const SDL_KeyboardEvent& event) {
    UIEventSystem* events = EventsOf(world_);
    if (events == nullptr) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            events->Key(UiKey::Back);
            break;
        case SDLK_BACKSPACE:
            events->Key(UiKey::Backspace);
            break;
        case SDLK_DELETE:
            events->Key(UiKey::Delete);
            break;
        case SDLK_LEFT:
            events->Key(UiKey::Left);
            break;
        case SDLK_RIGHT:
            events->Key(UiKey::Right);
            break;
        case SDLK_HOME:
            events->Key(UiKey::Home);
            break;
        case SDLK_END:
            events->Key(UiKey::End);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            events->Key(UiKey::Enter);
            break;
        default:
            break;
    }
}

// Mouse events (SDL also reports touches as the mouse) in design pixels; only the primary button.
void WindowInput::OnPointer(const SDL_Event& event) {
    UIEventSystem* events = EventsOf(world_);
    auto* window = dynamic_cast<WindowOutput*>(&renderer_.Output());
    if (events == nullptr || window == nullptr) return;
    int mouseX = 0;
    int mouseY = 0;
    SDL_GetMouseState(&mouseX, &mouseY);
    const PointF pixels =
        window->WindowToPixels(PointF{static_cast<float>(mouseX), static_cast<float>(mouseY)});
    const PointF design = renderer_.Mapping().OutputToDesign(pixels);
    if (event.type == SDL_MOUSEWHEEL) {
        events->Wheel(design, static_cast<float>(event.wheel.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        events->PointerMove(0, design);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONDOWN)
            events->PointerDown(0, design);
        else
            events->PointerUp(0, design);
    }
}

void WindowInput::SendPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.SendToAll(kOnApplicationPause, MessageArg(paused));
    // The game may not come back from a pause: what it saved reaches the disk now.
    if (paused) PlayerPrefs::Flush();
}

void WindowInput::UpdateTextInput() {
    UIEventSystem* events = EventsOf(world_);
    const bool wants = events != nullptr && events->WantsText();
    if (wants && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wants && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace gs
