/*
 * Takes the player through the first scene. Start reports each name in strs as granted, and
 * granted or denied answers alike end in GoOn, which loads the scene "load" once, or shows the
 * privacy panel while is_agree is 0. The messages "agree" and "Quit" reach their methods through
 * kHandlers.
 */
#include "online/permission.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "online/OnlineWidgets.h"
#include "online/SceneLoad.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs::online {
namespace {

const ScreenHandler<permission> kHandlers[] = {{"agree", &permission::agree},
                                               {"Quit", &permission::Quit}};

}  // namespace

void permission::Fields(FieldVisitor& fields) {
    fields("user_privacy_obj", user_privacy_obj)("is_agree", is_agree)("strs", strs);
}

bool permission::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

// The desktop has no storage permission to ask for: each one counts as granted at once.
void permission::Start() {
    // Set before the loop, because Granted leads straight into GoOn, which would show the privacy
    // panel on 0.
    is_agree = 1;
    for (const std::string& name : strs) Granted(name);
}

void permission::Granted(const std::string& name) {
    Log::Write("permission granted: " + name);
    GoOn();
}

void permission::Denied(const std::string& name) {
    Log::Write("permission denied: " + name);
    GoOn();
}

void permission::DeniedAndDontAskAgain(const std::string& name) {
    Log::Write("permission denied for good: " + name);
    GoOn();
}

void permission::GoOn() {
    // With two names in strs GoOn runs twice; this keeps the second call from loading the scene
    // again.
    if (wentOn_) return;
    if (is_agree == 0) {
        Show(user_privacy_obj, true);
        return;
    }
    wentOn_ = true;
    SceneLoad::Load("load");
}

void permission::agree() {
    PlayerPrefs::SetInt(kAgreePrivacyKey, 1);
    PlayerPrefs::Save();
    Show(user_privacy_obj, false);
    SceneLoad::Load("load");
}

void permission::Quit() { Application::Quit(); }

}  // namespace gs::online
