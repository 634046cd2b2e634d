#pragma once
// Makes the lobby screens' components known to templates and layouts by their class names
// ("CTitleUI", "CMinimapUI", ...). Call once at start-up, before the UI root's layouts load.
namespace gs {

void RegisterLobbyScreens();

}  // namespace gs
