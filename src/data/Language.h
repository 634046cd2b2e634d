#pragma once
// The languages of the text table; each value is the language's column in that table.
#include <string_view>

namespace gs {

enum class enumLanguage : int {
    korean = 0,
    english = 1,
    Thai = 2,
    russian = 3,
    german = 4,
    spanish = 5,
    Indonesian = 6,
    french = 7,
    brazilian = 8,
    none = 9999,  // never chosen
};

// Number of languages (text columns) in the text table.
inline constexpr int kLanguageCount = 9;

// The enumerator's name ("korean", "Thai", ...), for logs and data checks; "none" for anything
// else.
constexpr std::string_view LanguageName(enumLanguage language) {
    constexpr std::string_view names[kLanguageCount] = {"korean",     "english", "Thai",
                                                        "russian",    "german",  "spanish",
                                                        "Indonesian", "french",  "brazilian"};
    const int column = static_cast<int>(language);
    return column >= 0 && column < kLanguageCount ? names[column] : "none";
}

}  // namespace gs
