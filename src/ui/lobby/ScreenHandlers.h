#pragma once
// Screens hear their widgets through messages named in their layouts ("OnTouchScreen"). A screen
// lists its handlers once, as a table of message names and member functions, and runs the one a
// message names.
#include <cstddef>

#include "engine/scene/NameId.h"

namespace gs {

template <class Screen>
struct ScreenHandler {
    MessageId message;
    void (Screen::*handler)();
};

// Runs the handler of `message` on `screen`; false when the table has none.
template <class Screen, size_t N>
bool RunScreenHandler(Screen& screen, MessageId message,
                      const ScreenHandler<Screen> (&handlers)[N]) {
    for (const ScreenHandler<Screen>& entry : handlers) {
        if (entry.message == message) {
            (screen.*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace gs
