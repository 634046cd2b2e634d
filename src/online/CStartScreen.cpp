/*
 * Connects the start screen to the taptap_manager. Start gives the manager this screen's widgets
 * and then lets it run the screen; later messages are tried on the handlers here, then on the
 * manager, then on the base class. Without a manager the sign-in buttons do nothing, but the error
 * panels can still be closed, as that needs only this screen's widgets.
 */
#include "online/CStartScreen.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UIInput.h"
#include "online/OnlineWidgets.h"
#include "online/taptap_manager.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs::online {
namespace {

const ScreenHandler<CStartScreen> kHandlers[] = {
    {"OnSignInOkBtn", &CStartScreen::OnSignInOkBtn},
    {"OnCreateAccountBtn", &CStartScreen::OnCreateAccountBtn},
    {"OnCloseErrorBtn", &CStartScreen::OnCloseErrorBtn},
};

// A missing input field reads as empty text, so the press is still passed on, with an empty name
// or password.
std::string InputText(const ComponentRef<UIInput>& input) {
    const UIInput* found = input.Get();
    return found != nullptr ? found->Value() : std::string();
}

}  // namespace

void CStartScreen::Fields(FieldVisitor& fields) {
    widgets.Visit(fields);
    fields("nameInput", nameInput)("passwordInput", passwordInput);
}

// The manager's own messages (login, logout, start_game, Quit, save_game, …) go on to it.
bool CStartScreen::OnMessage(MessageId id, const MessageArg& arg) {
    if (RunScreenHandler(*this, id, kHandlers)) return true;
    if (taptap_manager::instance != nullptr && taptap_manager::instance->OnMessage(id, arg))
        return true;
    return Component::OnMessage(id, arg);
}

void CStartScreen::Start() {
    taptap_manager* manager = taptap_manager::instance;
    if (manager == nullptr) return;
    // Must come before StartScreen, as the manager could otherwise still hold the widgets of an
    // earlier start screen.
    manager->widgets = widgets;
    manager->StartScreen();
}

void CStartScreen::OnSignInOkBtn() {
    if (taptap_manager::instance == nullptr) return;
    taptap_manager::instance->SignIn(InputText(nameInput), InputText(passwordInput));
}

void CStartScreen::OnCreateAccountBtn() {
    if (taptap_manager::instance == nullptr) return;
    taptap_manager::instance->CreateAccount(InputText(nameInput), InputText(passwordInput));
}

// One handler serves all three panels, so it hides each of them without asking which is open.
void CStartScreen::OnCloseErrorBtn() {
    Show(widgets.data_wrong_obj, false);
    Show(widgets.no_net_panel, false);
    Show(widgets.taptap_shiming_pop_obj, false);
}

}  // namespace gs::online
