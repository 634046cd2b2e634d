#pragma once
// Plain log lines. Every line is kept for tests and the console's `log`, and echoed to stderr
// when echo is on (the window build turns it on).
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class Log {
  public:
    static void Write(std::string_view line);
    // Lines written since the last Take (and clears them).
    static std::vector<std::string> Take();
    // Every line written since start or the last Clear.
    static std::vector<std::string> All();
    static void Clear();
    static void SetEcho(bool echo);
};

}  // namespace gs
