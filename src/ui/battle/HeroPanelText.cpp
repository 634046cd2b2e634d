/*
 * Derives the hero panel's texts, colours and percentages from its arguments and the data tables,
 * keeping no state of its own. Skill descriptions are templates: AtLevel works out a number for
 * the level and ReplaceAll puts it in place of its marker.
 */
#include "ui/battle/HeroPanelText.h"

#include <array>
#include <cmath>

#include "data/CDataBase.h"

namespace gs {
namespace {

constexpr std::array<Color, 8> kHeroNameColors = {{
    {0.992f, 0.439f, 0.439f, 1},
    {0.565f, 0.631f, 0.91f, 1},
    {1, 0.616f, 0.239f, 1},
    {1, 0.957f, 0.475f, 1},
    {0.506f, 0.902f, 0.796f, 1},
    {0.95f, 0.95f, 0.95f, 1},
    {0.392f, 0.474f, 0.823f, 1},
    {0.764f, 0.764f, 0.67f, 1},
}};

constexpr int kMaxLevelCaptionFrom = 20;

// The search resumes after the inserted value, so a value that contains the placeholder cannot
// loop. The placeholder must not be empty, as an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// base + (level - 1) x increase, worked in float and shown as a whole number.
std::string AtLevel(const Decimal& base, const Decimal& increase, int level) {
    // Base 10, increase 2.5 and level 4 give 10 + 3 x 2.5 = 17.5, shown as "17".
    const float value = base.ToFloat() + static_cast<float>(level - 1) * increase.ToFloat();
    return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

Color HeroNameColor(int heroIndex) {
    if (heroIndex < 0 || static_cast<size_t>(heroIndex) >= kHeroNameColors.size())
        return {1, 1, 1, 1};
    return kHeroNameColors[static_cast<size_t>(heroIndex)];
}

std::string SkillLevelText(const Decimal& level) {
    if (level <= Decimal::Zero) return CDataBase::GetText("uilock");
    // The cap is tested before rounding down: 19.9 shows "LV. 19" and 20 shows the maximum
    // caption.
    if (level >= Decimal(kMaxLevelCaptionFrom)) return "LV. MAX";
    return "LV. " + Decimal::Floor(level).ToString();
}

std::string SkillDescription(std::string_view description, const CSkillData& skill, int level) {
    // Without this clamp level 0 would show the base minus one increase.
    const int shown = level < 1 ? 1 : level;
    std::string text(description);
    ReplaceAll(text, "[ActiveTime]", AtLevel(skill.activeTime, skill.activeTimeInc, shown));
    ReplaceAll(text, "[value]", AtLevel(skill.value, skill.valueInc, shown));
    return text;
}

int BossTowerNumberGiving(int heroIndex) {
    int bossTowers = 0;
    for (const CTowerData& tower : CDataBase::tower()) {
        if (tower.timeLimit <= 0) continue;
        ++bossTowers;
        // rewardHeroID counts from 1 and heroIndex from 0. With time limits 0, 30, 0, 30 and the
        // last tower holding rewardHeroID 4, hero index 3 gives 2.
        if (tower.rewardHeroID == heroIndex + 1) return bossTowers;
    }
    return 0;
}

Decimal WithPercent(const Decimal& value, const Decimal& percent) {
    // 50 percent gives a factor of 1.5, so 200 becomes 300.
    const Decimal factor = Decimal::SaturatingAdd(Decimal::One, percent / Decimal(100));
    return Decimal::SaturatingMul(value, factor);
}

}  // namespace gs
