#pragma once
// Application-level platform state the game sets and the main loop honours: target frame rate,
// screen sleep, full screen, the system language and a quit request.
#include <string>

namespace gs {

class Application {
  public:
    // Frames per second the window loop aims for (the game sets 30 at start-up).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // True when the screen must never dim or sleep while the game runs.
    static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);
    // Whether the window fills the screen; the window loop follows a change on its next frame.
    static bool Fullscreen();
    static void SetFullscreen(bool fullscreen);
    // The system language as a lower-case ISO 639-1 code ("fr", "pt", "en"), read from the
    // process locale variables (LC_ALL, LC_MESSAGES, LANG); "en" when none is set.
    static std::string SystemLanguageCode();
    // The main loop ends after the frame in which Quit was asked.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace gs
