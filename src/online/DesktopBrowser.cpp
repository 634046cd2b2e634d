/*
 * Checks the form of an address and hands it to the configured browser command as a single
 * argument. OpenInBrowser calls IsWebAddress before it forks, so a refused address starts no
 * process.
 */
#include "online/DesktopBrowser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::online {
namespace {

// Only `text` is lowered, so the prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up, as in UTF-8 text, pass.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool OpenInBrowser(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Write("web view: not an http or https address, not opened");
        return false;
    }
    std::string program = Settings::String("webview.browser_command");
    // A string_view need not end in a null byte, but execvp needs C strings, so the address is
    // copied.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    // Fork twice so the browser's opener is nobody's child here: the first child exits at once
    // (reaped below) and the game never waits for the browser.
    const pid_t child = fork();
    if (child < 0) {
        Log::Write("web view: the browser could not be started");
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            // execvp returns only when it failed. _exit then ends the process without running the
            // exit handlers copied from the game.
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gs::online
