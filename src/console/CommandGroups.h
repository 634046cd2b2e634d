#pragma once
// The console's command groups, each registered from its own file.

namespace gs {

// pref, dec, fmt, aes, log
void RegisterFoundationCommands();
// get, set, call (over the bindings the game rooms add)
void RegisterBindingCommands();
// call CModeControl.* and CUiManager.*
void RegisterModeBindings();
// tick, wait, mode, tags, find
void RegisterSceneCommands();
// press, text
void RegisterUiConsoleCommands();
// key NAME (a key through the window's input path)
void RegisterKeyCommand();
// shot (and the off-screen renderer it needs, made by EnableConsoleShots)
void RegisterShotCommand();
void EnableConsoleShots();

}  // namespace gs
