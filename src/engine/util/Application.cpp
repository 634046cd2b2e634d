/*
 * Holds the process-wide settings and quit flag behind Application's static methods, and works out
 * the system language from the environment.
 */
#include "engine/util/Application.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace gs {
namespace {

int targetFrameRate = 30;
bool neverSleep = false;
bool fullscreen = false;
// Atomic, so a quit can be asked for on one thread and read on another without a data race.
std::atomic<bool> quitRequested{false};

// "pt_BR.UTF-8" → "pt"; "C" and "POSIX" say nothing about a language.
std::string LanguageOfLocale(std::string_view locale) {
    // Stops at the first non-letter. The cast matters because isalpha is undefined for negative
    // char values.
    size_t length = 0;
    while (length < locale.size() && std::isalpha(static_cast<unsigned char>(locale[length])))
        ++length;
    std::string code(locale.substr(0, length));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") code.clear();
    return code;
}

}  // namespace

int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate falls back to 30.
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}
bool Application::NeverSleep() { return neverSleep; }
void Application::SetNeverSleep(bool value) { neverSleep = value; }
bool Application::Fullscreen() { return fullscreen; }
void Application::SetFullscreen(bool value) { fullscreen = value; }

std::string Application::SystemLanguageCode() {
    // The first variable that names a language wins. With LC_ALL set to "C" and LANG to
    // "fr_FR.UTF-8", the first yields no code and the result is "fr".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string code = LanguageOfLocale(value);
        if (!code.empty()) return code;
    }
    return "en";
}

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace gs
