#pragma once
// The game language a system language maps to on first launch.
#include <string_view>

#include "data/Language.h"

namespace gs {

// `code` is a lower-case ISO 639-1 code, empty when the system names no language. English and no
// language give english; languages without their own mapping (Chinese included) give korean, the
// game's first language.
enumLanguage LanguageForSystem(std::string_view code);

}  // namespace gs
