#include "core/SystemLanguage.h"

#include <array>
#include <utility>

namespace gs {

enumLanguage LanguageForSystem(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, enumLanguage>, 8> kMapped = {{
        {"en", enumLanguage::english},
        {"fr", enumLanguage::french},
        {"de", enumLanguage::german},
        {"id", enumLanguage::Indonesian},
        {"pt", enumLanguage::brazilian},
        {"ru", enumLanguage::russian},
        {"es", enumLanguage::spanish},
        {"th", enumLanguage::Thai},
    }};
    for (const auto& [system, language] : kMapped) {
        if (code == system) return language;
    }
    // No language at all (a "C" or "POSIX" locale) is the desktop's English.
    return code.empty() ? enumLanguage::english : enumLanguage::korean;
}

}  // namespace gs
