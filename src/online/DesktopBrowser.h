#pragma once
// Opens a web address in the desktop's browser (xdg-open, started with an argument vector, never
// through a shell). Only http and https addresses are opened.
#include <string_view>

namespace gs::online {

// An http:// or https:// address with a host and no control characters or spaces.
bool IsWebAddress(std::string_view url);
// Starts the browser on the address; false (and nothing started) when it is not a web address
// or the browser could not be started.
bool OpenInBrowser(std::string_view url);

}  // namespace gs::online
