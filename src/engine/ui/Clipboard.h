#pragma once
// The system clipboard: the window's (SDL) while a video subsystem runs; otherwise one held in
// the process, so headless runs and tests take the same path.
#include <string>
#include <string_view>

namespace gs {

class Clipboard {
  public:
    static void SetText(std::string_view text);
    // "" when the clipboard holds no text.
    static std::string Text();
};

}  // namespace gs
