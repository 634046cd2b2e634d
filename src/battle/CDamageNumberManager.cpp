/*
 * Spells an amount out in pooled sprites: the glyph templates are loaded once on waking, and each
 * character of the formatted text picks one by index, gets placed and coloured, and moves the pen
 * right.
 */
#include "battle/CDamageNumberManager.h"

#include <string>

#include "battle/CObjectPool.h"
#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "engine/resources/Resources.h"

namespace gs {

void CDamageNumberManager::Awake() {
    static constexpr std::array<std::string_view, 3> kSymbols = {"K", "M", "Dot"};
    const std::string prefix(kGlyphPrefix);
    for (size_t digit = 0; digit < 10; ++digit)
        numObj[digit] = Resources::Load(prefix + std::to_string(digit));
    // kSymbols must keep the order of kGlyphK, kGlyphM and kGlyphDot, since its entries land on
    // slots 10, 11 and 12.
    for (size_t i = 0; i < kSymbols.size(); ++i)
        numObj[10 + i] = Resources::Load(prefix + std::string(kSymbols[i]));
}

size_t CDamageNumberManager::GlyphOf(char character) {
    if (character >= '0' && character <= '9') return static_cast<size_t>(character - '0');
    if (character == '.') return kGlyphDot;
    if (character == 'K') return kGlyphK;
    if (character == 'M') return kGlyphM;
    return 0;
}

void CDamageNumberManager::Create(const Decimal& num, Vec3 pos, Color color) {
    if (MainCamera::IsOutOfView(pos.y)) return;
    CObjectPool& pool = CObjectPool::Instance();
    for (const char character : CCommon::NumberToString(num)) {
        const size_t glyph = GlyphOf(character);
        GameObject& digit = pool.GetObject(numObj[glyph], pos);
        SendMessageTo(digit, kSetColor, color);
        // From x = 0, "1.2M" puts its glyphs at 0, 0.11, 0.20 and 0.31.
        pos.x += glyph == kGlyphDot ? kDotAdvance : kGlyphAdvance;
    }
}

}  // namespace gs
