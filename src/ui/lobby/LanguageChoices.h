#pragma once
// The nine buttons of the tower map's language pop: the message each sends, the line it logs,
// the language it selects and the flag it puts on the language button.
#include <span>
#include <string_view>

#include "data/Language.h"
#include "engine/scene/NameId.h"

namespace gs {

struct LanguageChoice {
    MessageId message;
    std::string_view logLine;
    enumLanguage language;
    std::string_view flagSprite;
};

std::span<const LanguageChoice> LanguageChoices();
// The flag of a language; the English one for a value outside the table.
std::string_view FlagOf(enumLanguage language);

}  // namespace gs
