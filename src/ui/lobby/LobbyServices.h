#pragma once
// The lobby's hooks to services of rooms it does not build on: the banner advert and the in-app
// web view. The room that owns a service installs it at start-up; until then the lobby behaves as
// if the banner never shows and the web view is closed.
#include <functional>

#include "core/BannerMode.h"

namespace gs {

class LobbyServices {
  public:
    // Whether the in-app web view is showing (it takes the back key then).
    static inline std::function<bool()> webViewShowing;

    static bool WebViewShowing() { return webViewShowing && webViewShowing(); }
    // The banner advert's mode: 1 while a lobby pop-up is open (the banner may show), else 0.
    static void SetBannerMode(int mode) { BannerMode::Set(mode); }
};

}  // namespace gs
