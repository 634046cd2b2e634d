#include "core/SystemLanguage.h"

#include <array>
#include <utility>

namespace gs {

enumLanguage LanguageForSystem(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, enumLanguage>, 7> kMapped = {{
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
    return enumLanguage::korean;
}

}  // namespace gs
