#pragma once
// The tower map's doors to services of rooms the lobby does not build on: the platform game
// service (sign-in, leaderboards, achievements), the banner advert and the in-app web view.
// The room that owns a service installs it at start-up; until then the button for it logs that
// it is not available and does nothing.
#include <functional>
#include <string_view>

namespace gs {

enum class LobbyService : int {
    SignIn,  // connects the platform game service
    Leaderboard,
    Achievements,
    Count
};

class LobbyServices {
  public:
    using Action = std::function<void()>;

    // Installs the service; an empty action removes it.
    static void Provide(LobbyService service, Action action);
    // Runs the service; without one logs "<name> is not available yet" and returns false.
    static bool Run(LobbyService service);
    // "The leaderboard", "The report to the king", ... for the log line.
    static std::string_view Name(LobbyService service);

    // Whether the platform game service is signed in; false while none is installed.
    static inline std::function<bool()> gameServiceOnline;
    // The banner advert's mode: 1 while a lobby pop-up is open (the banner may show), else 0.
    static inline std::function<void(int mode)> bannerMode;

    // Whether the in-app web view is showing (it takes the back key then); false while none is
    // installed.
    static inline std::function<bool()> webViewShowing;

    static bool WebViewShowing() { return webViewShowing && webViewShowing(); }
    static bool GameServiceOnline() { return gameServiceOnline && gameServiceOnline(); }
    static void SetBannerMode(int mode) {
        if (bannerMode) bannerMode(mode);
    }
};

}  // namespace gs
