#pragma once
// The game language a system language maps to on first launch.
#include <string_view>

#include "data/Language.h"

namespace gs {

// `code` is a lower-case ISO 639-1 code. Languages without their own mapping (English and Chinese
// included) give korean, the game's first language.
enumLanguage LanguageForSystem(std::string_view code);

}  // namespace gs
