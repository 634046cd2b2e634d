/*
 * Keeps one constant table that ties a button message, its log line, a language and a flag sprite
 * together, and finds a flag in it by a linear search.
 */
#include "ui/lobby/LanguageChoices.h"

#include <array>

namespace gs {

std::span<const LanguageChoice> LanguageChoices() {
    // Static, because the returned span only points at the entries, which must outlive the call.
    static const std::array<LanguageChoice, kLanguageCount> choices = {{
        {"OnKoreaBtn", "On Korea Btn", enumLanguage::korean, "flag_ko"},
        {"OnEnglishBtn", "On English Btn", enumLanguage::english, "flag_en"},
        {"OnThai", "On Thai Btn", enumLanguage::Thai, "flag_th"},
        {"OnRussiaBtn", "On Russia Btn", enumLanguage::russian, "flag_ru"},
        {"OnGermanBtn", "On German Btn", enumLanguage::german, "flag_de"},
        {"OnSpainBtn", "On Spain Btn", enumLanguage::spanish, "flag_es"},
        {"OnIndonesian", "On Japan Btn", enumLanguage::Indonesian, "flag_id"},
        {"OnFranceBtn", "On France Btn", enumLanguage::french, "flag_fr"},
        {"OnBrazilBtn", "On Brazil Btn", enumLanguage::brazilian, "flag_br"},
    }};
    return choices;
}

std::string_view FlagOf(enumLanguage language) {
    for (const LanguageChoice& choice : LanguageChoices()) {
        if (choice.language == language) return choice.flagSprite;
    }
    // Reached only when no entry matches, so the caller still gets a sprite name it can show.
    return "flag_en";
}

}  // namespace gs
