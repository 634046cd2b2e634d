/*
 * Classifies code points by fixed ranges, without any state. The script decides how characters are
 * grouped into runs, while the space, mark and vowel tests decide where a line may be cut. Ranges
 * are tested in order and the first match wins.
 */
#include "engine/render/TextScript.h"

namespace gs {
namespace {

bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

}  // namespace

Script ScriptOf(char32_t cp) {
    // ASCII digits and punctuation are neutral, so they can join a run of another script.
    if (cp < 0x80) {
        const bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        return letter ? Script::Latin : Script::Common;
    }
    // U+00D7 and U+00F7 are the multiplication and division signs inside the Latin letter range.
    if (In(cp, 0x00C0, 0x024F) || In(cp, 0x1E00, 0x1EFF))
        return cp == 0xD7 || cp == 0xF7 ? Script::Common : Script::Latin;
    if (In(cp, 0x0370, 0x03FF)) return Script::Greek;
    if (In(cp, 0x0400, 0x052F)) return Script::Cyrillic;
    if (In(cp, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xAC00, 0xD7AF))
        return Script::Hangul;
    if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF)) return Script::Kana;
    if (In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) ||
        In(cp, 0x20000, 0x2FFFF))
        return Script::Han;
    if (In(cp, 0x0080, 0x00BF) || In(cp, 0x2000, 0x2BFF) || In(cp, 0x3000, 0x303F) ||
        In(cp, 0xFE00, 0xFE0F) || In(cp, 0xFF00, 0xFFEF) || In(cp, 0x0300, 0x036F)) {
        return Script::Common;
    }
    return Script::Other;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Greek:
            return "Grek";
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Han:
            return "Hani";
        case Script::Kana:
            return "Kana";
        case Script::Common:
        case Script::Other:
            return nullptr;
    }
    return nullptr;
}

// The no-break space U+00A0 is not included, so words joined by it stay together.
bool IsBreakingSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || In(cp, 0x2000, 0x200B);
}

// Besides accents and Thai signs this covers the zero-width joiner and the variation selectors,
// which would lose their effect if separated.
bool IsCombiningMark(char32_t cp) {
    return In(cp, 0x0300, 0x036F) || cp == 0x0E31 || In(cp, 0x0E34, 0x0E3A) ||
           In(cp, 0x0E47, 0x0E4E) || cp == 0x200D || In(cp, 0xFE00, 0xFE0F);
}

bool IsLeadingVowel(char32_t cp) { return In(cp, 0x0E40, 0x0E44); }

// U+3000 also counts as a space, so callers test for spaces first. Half-width kana from U+FF61 on
// are outside the range.
bool IsIdeographic(char32_t cp) {
    Script s = ScriptOf(cp);
    return s == Script::Han || s == Script::Kana || In(cp, 0x3000, 0x303F) ||
           In(cp, 0xFF00, 0xFF60);
}

// Both sides matter: U+0E40 holds on to the consonant after it, and U+0E32 to the one before it.
bool IsClusterBoundary(char32_t before, char32_t after) {
    // Thai vowels that follow their consonant (sara a, aa, am, lakkhangyao) also stay with it.
    const bool followingVowel =
        after == 0x0E30 || after == 0x0E32 || after == 0x0E33 || after == 0x0E45;
    return !IsCombiningMark(after) && !followingVowel && !IsLeadingVowel(before);
}

}  // namespace gs
