#include "engine/util/Application.h"

#include <atomic>
#include <cctype>
#include <cstdlib>

namespace gs {
namespace {

int targetFrameRate = 30;
bool neverSleep = false;
std::atomic<bool> quitRequested{false};

// "pt_BR.UTF-8" → "pt"; "C" and "POSIX" say nothing about a language.
std::string LanguageOfLocale(const char* locale) {
    std::string code;
    for (const char* c = locale; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    if (code == "c" || code == "posix") return {};
    return code;
}

}  // namespace

int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}
bool Application::NeverSleep() { return neverSleep; }
void Application::SetNeverSleep(bool value) { neverSleep = value; }

std::string Application::SystemLanguageCode() {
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
