#pragma once
// The screen each mode shows.

namespace gs {

enum UiMode : int { UM_TITLE = 0, UM_MINIMAP = 1, UM_GAME = 2, UM_LOBBY = 3, UM_INTRO = 4 };

}  // namespace gs
