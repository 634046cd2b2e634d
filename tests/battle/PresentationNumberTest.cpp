/*
 * Checks how a damage or heal number becomes a row of glyph objects. The value is shortened to
 * text, each character picks a glyph template, and the glyphs are set side by side from the given
 * position in one colour. After that each glyph lives by itself, rising and fading until it
 * switches itself off. Numbers too far from the camera create no glyphs.
 */
#include <algorithm>

#include "PresentationTestWorld.h"
#include "battle/CDamageNumber.h"
#include "battle/CDamageNumberManager.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs::test {
namespace {

class NumberTest : public PresentationTestWorld {
  protected:
    CDamageNumberManager& numbers() { return CDamageNumberManager::Instance(); }

    struct Glyph {
        std::string name;
        float x;
    };
    // The active glyphs left to right.
    std::vector<Glyph> Glyphs() const {
        std::vector<Glyph> glyphs;
        // Glyphs are root objects, and the order of the roots says nothing about the text, so they
        // are sorted by x below. Inactive ones are skipped as already finished.
        for (GameObject* root : world().Roots()) {
            if (root->ActiveSelf() && root->GetComponent<CDamageNumber>() != nullptr) {
                glyphs.push_back({root->Name(), root->Position().x});
            }
        }
        std::sort(glyphs.begin(), glyphs.end(),
                  [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
        return glyphs;
    }
};

TEST_F(NumberTest, ShortTextIsDrawnGlyphByGlyph) {
    // 1,234,567 is shortened to "1.2M", which makes four glyphs.
    numbers().Create(1'234'567, {1, 0, 0}, CDamageNumberManager::kHeal);
    const std::vector<Glyph> glyphs = Glyphs();
    const std::vector<std::string> names = {"num_5x8_1(Clone)", "num_5x8_Dot(Clone)",
                                            "num_5x8_2(Clone)", "num_5x8_M(Clone)"};
    // A digit takes 0.11 and the dot 0.09, so the positions run 0, 0.11, 0.20, 0.31. The first
    // glyph stands at the given x, so the text is not centred on it.
    const std::vector<float> offsets = {0, 0.11f, 0.20f, 0.31f};
    ASSERT_EQ(glyphs.size(), names.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].name, names[i]);
        EXPECT_NEAR(glyphs[i].x, 1 + offsets[i], 1e-5);
    }
    for (GameObject* root : world().Roots()) {
        if (const auto* sprite = root->GetComponent<SpriteRenderer>()) {
            EXPECT_EQ(sprite->color, CDamageNumberManager::kHeal);
        }
    }
}

TEST_F(NumberTest, CharactersWithoutAGlyphOfTheirOwnUseZero) {
    struct Case {
        char character;
        size_t glyph;
    };
    // Digits use their own value as index, followed by K, M and the dot. Other characters fall
    // back to 0 and so stay within the table.
    for (const Case& c : {Case{'7', 7}, Case{'.', 12}, Case{'K', 10}, Case{'M', 11}, Case{'/', 0},
                          Case{'B', 0}, Case{'T', 0}, Case{'-', 0}}) {
        EXPECT_EQ(CDamageNumberManager::GlyphOf(c.character), c.glyph) << c.character;
    }
}

TEST_F(NumberTest, NumbersFarFromTheCameraAreNotDrawn) {
    AddCamera(2);
    // 6.5 above or below the camera is too far and 5.9 is near enough, so the limit lies between
    // them and is measured from the camera, not from zero.
    numbers().Create(5, {0, 2 - 6.5f, 0}, CDamageNumberManager::kDamageToMonster);
    numbers().Create(5, {0, 2 + 6.5f, 0}, CDamageNumberManager::kDamageToMonster);
    EXPECT_TRUE(Glyphs().empty());
    numbers().Create(5, {0, 2 - 5.9f, 0}, CDamageNumberManager::kDamageToMonster);
    EXPECT_EQ(Glyphs().size(), 1u);
}

TEST_F(NumberTest, GlyphRisesAndFadesForOneSecond) {
    numbers().Create(3, {0, 1, 0}, CDamageNumberManager::kDamageToPlayer);
    GameObject* glyph = nullptr;
    for (GameObject* root : world().Roots()) {
        if (root->GetComponent<CDamageNumber>() != nullptr) glyph = root;
    }
    ASSERT_NE(glyph, nullptr);
    const SpriteRenderer& sprite = glyph->RequireComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.color, CDamageNumberManager::kDamageToPlayer);
    // Half a second: the glyph has risen by 0.5 from y = 1 and lost half its alpha.
    Step(15);
    EXPECT_NEAR(glyph->Position().y, 1.5f, 1e-4);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
    // The fade changes the alpha and leaves the red part as it was.
    EXPECT_EQ(sprite.color.r, 1);
    // 29 frames are 0.97 s, still alive. Two more make 1.03 s, past the end.
    Step(14);
    EXPECT_TRUE(glyph->ActiveSelf());
    Step(2);
    EXPECT_FALSE(glyph->ActiveSelf());
}

}  // namespace
}  // namespace gs::test
