#pragma once
// The touch steps of the battle's frame: dragging the view along the tower (the main camera and
// its two followers move together and stay between the sealed and the reached floor), keeping
// the unit camera's view as wide as the floors, and the tap that places the hero on a floor.
// The touch state itself (isTouchDown, isTouchUp, isDrag, startDragY, dragLength) lives on the
// battle mode; pointer positions are design screen points (origin bottom-left, y up).
#include "engine/scene/Math.h"

namespace gs {

class CGameMode;
class World;

namespace BattleTouch {

inline constexpr float kTapTravel = 0.5f;  // world units a press may travel and still be a tap
inline constexpr float kReferenceDpi = 250;
inline constexpr float kDragUnitsPerPoint = 0.0625f * 0.125f;  // at the reference density
inline constexpr float kFloorHalfWidth = 2.43f;  // the unit camera shows this far either side
inline constexpr float kCameraBaseY = -4.5f;     // camera y over floor 1's lower edge

// First steps of the frame: follows a drag with the cameras, fits the unit camera's view to the
// floors and keeps the cameras inside the open part of the tower.
void UpdateDrag(CGameMode& mode, Vec2 pointer);
// Clamps the cameras' y to [sealed x 1.9 - 4.5, reached x 1.9 - 4.5].
void CheckCameraMinMax(CGameMode& mode);
// A press that ended this frame without travelling kTapTravel places the selected hero on the
// open floor whose background is under the pointer.
void UpdateTap(CGameMode& mode, Vec2 pointer);
// A press that lands on the fairy offers its reward.
void PressFairyAt(World& world, Vec2 pointer);

}  // namespace BattleTouch
}  // namespace gs
