// `call` operations of the mode switcher and the screen switcher.
#include <algorithm>
#include <string_view>

#include "console/CommandGroups.h"
#include "console/Console.h"
#include "core/CModeControl.h"
#include "core/CUiManager.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// The reply doubles as a check result: callers go on when ok is set and otherwise return it as
// their answer. After it passes, words[0] may be read.
ConsoleReply NeedsOneWord(const ConsoleArgs& args, const char* usage) {
    return args.words.size() == 1 ? ConsoleReply::Ok()
                                  : ConsoleReply::Err(std::string("usage: ") + usage);
}

// The controller is looked up when a command runs, so registration may come before it exists.
// `run` finishes before this returns, which is why callers can capture their arguments by
// reference.
ConsoleReply WithModeControl(const std::function<ConsoleReply(CModeControl&)>& run) {
    if (CModeControl::instance == nullptr) return ConsoleReply::Err("no mode controller");
    return run(*CModeControl::instance);
}

// An empty mode list gives false, so every name is then refused.
bool HasMode(const CModeControl& control, std::string_view name) {
    return std::any_of(control.modeObject.begin(), control.modeObject.end(),
                       [name](const CModeData& mode) { return mode.name == name; });
}

ConsoleReply WithUiManager(const std::function<ConsoleReply(CUiManager&)>& run) {
    if (CUiManager::instance == nullptr) return ConsoleReply::Err("no UI manager");
    return run(*CUiManager::instance);
}

}  // namespace

void RegisterModeBindings() {
    ConsoleBindings::RegisterCall("CModeControl.Set", [](const ConsoleArgs& args) {
        if (auto usage = NeedsOneWord(args, "call CModeControl.Set MODE"); !usage.ok) return usage;
        return WithModeControl([&](CModeControl& control) {
            // Filters the name first, so Set is reached just with a mode the controller lists.
            if (!HasMode(control, args.words[0]))
                return ConsoleReply::Err("unknown mode '" + args.words[0] + "'");
            control.Set(args.words[0]);
            return ConsoleReply::Ok();
        });
    });
    ConsoleBindings::RegisterCall("CModeControl.Reload", NoArguments([] {
                                      return WithModeControl([](CModeControl& control) {
                                          control.Reload();
                                          return ConsoleReply::Ok();
                                      });
                                  }));
    ConsoleBindings::RegisterCall("CModeControl.GetCurrentMode", NoArguments([] {
                                      return WithModeControl([](CModeControl& control) {
                                          return ConsoleReply::Ok(control.GetCurrentMode());
                                      });
                                  }));
    // The argument is validated before the manager is looked up, so a bad number is reported as
    // such even when there is no UI manager.
    ConsoleBindings::RegisterCall("CUiManager.SetUI", [](const ConsoleArgs& args) {
        if (auto usage = NeedsOneWord(args, "call CUiManager.SetUI MODE"); !usage.ok) return usage;
        auto mode = ParseInt(args.words[0]);
        // An empty result is tested before it is dereferenced. The bounds keep the cast below
        // within UM_TITLE to UM_INTRO; a UiMode added outside them is refused until this check is
        // widened.
        if (!mode || *mode < UM_TITLE || *mode > UM_INTRO)
            return ConsoleReply::Err("unknown UiMode");
        return WithUiManager([&](CUiManager& ui) {
            ui.SetUI(static_cast<UiMode>(*mode));
            return ConsoleReply::Ok();
        });
    });
    ConsoleBindings::RegisterCall("CUiManager.GetUI", NoArguments([] {
                                      return WithUiManager([](CUiManager& ui) {
                                          // Answers with the mode's number, the same form that
                                          // CUiManager.SetUI accepts, so a value read here can be
                                          // passed back to restore the screen.
                                          return ConsoleReply::Ok(std::to_string(ui.GetUI()));
                                      });
                                  }));
    ConsoleBindings::RegisterCall("CUiManager.SetLoadingUI", NoArguments([] {
                                      return WithUiManager([](CUiManager& ui) {
                                          ui.SetLoadingUI();
                                          return ConsoleReply::Ok();
                                      });
                                  }));
}

}  // namespace gs
