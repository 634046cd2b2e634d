#pragma once
// What the text layout needs to know about characters: their script (for the shaper and to
// keep a run in one font) and where a line may break.
#include <cstdint>

namespace gs {

enum class Script : uint8_t { Common, Latin, Cyrillic, Greek, Thai, Hangul, Han, Kana, Other };

Script ScriptOf(char32_t cp);
// The four-letter tag the shaper takes; nullptr for Common (it joins its neighbours' run).
const char* ScriptTag(Script script);

bool IsBreakingSpace(char32_t cp);
// Marks drawn on the character before them (Thai vowels and tones above and below, accents):
// never separated from it.
bool IsCombiningMark(char32_t cp);
// Thai vowels written before the consonant they follow in speech: never the end of a line.
bool IsLeadingVowel(char32_t cp);
// Han, kana and CJK punctuation: a line may break before and after each of them.
bool IsIdeographic(char32_t cp);
// A line may break between `before` and `after` only inside a word that is too long for the
// line (character clusters stay whole).
bool IsClusterBoundary(char32_t before, char32_t after);

}  // namespace gs
