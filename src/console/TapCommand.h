#pragma once
// The console's `tap X Y`: a tap at world coordinates (X, Y), as the player's finger there would
// make it. The point is turned into a screen point through the main camera, pressed and released
// through the UI's event routing (so a widget over the point takes it), and the frame that handles
// the tap runs (one frame). Answers ERR for bad numbers, without a main camera or UI, and for a
// point outside the screen.
namespace gs {

void RegisterTapCommand();

}  // namespace gs
