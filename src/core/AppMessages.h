#pragma once
// Messages the application sends to every active object.
#include "engine/scene/NameId.h"

namespace gs {

// The application goes to the background (argument true) or comes back (false).
inline const MessageId kOnApplicationPause{"OnApplicationPause"};
// The application is about to end (after the last pause notification).
inline const MessageId kOnApplicationQuit{"OnApplicationQuit"};
// Mode switching requests, sent to the object named "ModeControl".
inline const MessageId kSetMode{"Set"};
inline const MessageId kReloadMode{"Reload"};
// Gems to pay through the gift box's reward pop-up (argument: the gem count).
inline const MessageId kPayGems{"PayGems"};
// The online gifts' state changed (a new day reset them or they were loaded).
inline const MessageId kOnlineGiftsChanged{"OnlineGiftsChanged"};

}  // namespace gs
