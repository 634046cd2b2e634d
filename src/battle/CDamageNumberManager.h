#pragma once
// Floating numbers made of digit sprites: damage, heals and collected gold. The amount is written
// in its short text (1.2M, 3.50K) and each character becomes one pooled glyph (CDamageNumber).
#include <array>
#include <string_view>

#include "battle/CBattleService.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/util/Decimal.h"

namespace gs {

class CDamageNumberManager : public CBattleService<CDamageNumberManager> {
  public:
    static constexpr std::string_view kObjectName = "DamageNumberManager";
    static constexpr size_t kGlyphCount = 13;
    static constexpr size_t kGlyphK = 10;
    static constexpr size_t kGlyphM = 11;
    static constexpr size_t kGlyphDot = 12;
    static constexpr float kDotAdvance = 0.09f;
    static constexpr float kGlyphAdvance = 0.11f;
    static constexpr std::string_view kGlyphPrefix = "Prefabs/Number/num_5x8_";

    // Colours the callers use.
    static constexpr Color kDamageToPlayer{1, 0, 0, 1};
    static constexpr Color kDamageToMonster{1, 1, 1, 1};
    static constexpr Color kHeal{0, 1, 0, 1};
    static constexpr Color kCollected{1, 0.92f, 0.016f, 1};

    // The glyph a character of a number text is drawn with: digits, K, M and the dot have their
    // own; anything else ("/", a minus sign, other suffixes) is drawn as 0.
    static size_t GlyphOf(char character);

    // Draws `num` starting at `pos` (its first glyph there, the rest to the right) in `color`;
    // nothing when `pos` is out of the main camera's view.
    void Create(const Decimal& num, Vec3 pos, Color color);

  protected:
    void Awake() override;

  private:
    std::array<PrefabRef, kGlyphCount> numObj;
};

}  // namespace gs
