// On a fresh data folder the console takes the first-start language from the system as the
// window does (the shot command starts the game the same way but keeps no store): an English
// desktop, or one naming no language, stores English, not Korean.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ConsoleRunner.h"
#include "data/Language.h"

namespace gs::test {
namespace {

// Sets LANG for the child processes (and clears the variables that would take precedence),
// restoring the test's own environment afterwards.
class SystemLocale {
  public:
    explicit SystemLocale(const std::string& lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
        setenv("LANG", lang.c_str(), 1);
    }
    ~SystemLocale() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(FirstStartLanguage, TheConsoleFollowsTheSystemLanguage) {
    const struct {
        const char* lang;
        enumLanguage stored;
    } cases[] = {{"en_US.UTF-8", enumLanguage::english},
                 {"C", enumLanguage::english},
                 {"de_DE.UTF-8", enumLanguage::german},
                 {"ko_KR.UTF-8", enumLanguage::korean}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const SystemLocale locale(c.lang);
        const std::string stored = "OK " + std::to_string(static_cast<int>(c.stored));
        ConsoleRunner console(std::string("lang-console-") + c.lang);
        EXPECT_EQ(console.Run("pref get language\nquit\n"),
                  (std::vector<std::string>{stored, "OK"}));
    }
}

}  // namespace
}  // namespace gs::test
