#include "core/BetterArtifacts.h"

#include <array>
#include <stdexcept>

#include "core/CCommon.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// The value in a description: level x perLevel + base, a whole percentage.
template <int PerLevel, int Base>
std::string WholePercent(int level) {
    return std::to_string(static_cast<long long>(level) * PerLevel + Base);
}

// The lightning ring's chance, level x 0.1 + 1, written as the float it is computed in.
std::string LightningChance(int level) {
    return FloatToString(static_cast<float>(level) * 0.1f + 1.0f);
}

struct BetterArtifactInfo {
    std::string name;
    int* level;
    // The description is prefix + value(level) + suffix.
    std::string prefix;
    std::string (*value)(int level);
    std::string suffix;
};

const std::array<BetterArtifactInfo, BetterArtifacts::kCount>& Infos() {
    static const std::array<BetterArtifactInfo, BetterArtifacts::kCount> infos = {{
        {"超越斗篷", &CCommon::betterArtifact1LV, "士兵现在有", &WholePercent<1, 1>,
         "%的几率躲避敌人的攻击"},
        {"超越闪电之环", &CCommon::betterArtifact2LV, "英雄攻击时，有", &LightningChance,
         "%几率\n释放辛迪的终极技：雷雨"},
        {"海盗旗帜", &CCommon::betterArtifact3LV, "增加士兵移动速度", &WholePercent<2, 20>, "%"},
        {"金项链", &CCommon::betterArtifact4LV, "增加士兵的暴击伤害", &WholePercent<3, 20>, "%"},
        {"黑暗斗篷", &CCommon::betterArtifact5LV, "士兵出现时间间隔减少", &WholePercent<1, 10>,
         "%"},
        {"恶魔腰带", &CCommon::betterArtifact6LV, "所有士兵获得吸血", &WholePercent<1, 1>, "%"},
        {"圣书", &CCommon::betterArtifact7LV, "非活跃英雄获得经验提高", &WholePercent<2, 5>, "%"},
        {"荣誉徽章", &CCommon::betterArtifact8LV, "英雄和士兵的攻击力增加", &WholePercent<10, 15>,
         "%"},
        {"荣誉盾牌", &CCommon::betterArtifact9LV, "士兵的防御力永久增加", &WholePercent<1, 5>, "%"},
        {"凤凰羽毛", &CCommon::betterArtifact10LV, "士兵的生命值永久增加", &WholePercent<1, 5>,
         "%"},
    }};
    return infos;
}

const BetterArtifactInfo& InfoOf(int number) {
    if (number < 1 || number > BetterArtifacts::kCount) {
        throw std::out_of_range("no greater artifact " + std::to_string(number) + " (they run 1-" +
                                std::to_string(BetterArtifacts::kCount) + ")");
    }
    return Infos()[static_cast<size_t>(number - 1)];
}

}  // namespace

int& BetterArtifacts::Level(int number) { return *InfoOf(number).level; }

const std::string& BetterArtifacts::Name(int number) { return InfoOf(number).name; }

std::optional<int> BetterArtifacts::NumberByName(std::string_view name) {
    for (int number = 1; number <= kCount; ++number) {
        if (InfoOf(number).name == name) return number;
    }
    return std::nullopt;
}

std::string BetterArtifacts::Description(int number) {
    const BetterArtifactInfo& info = InfoOf(number);
    return info.prefix + info.value(*info.level) + info.suffix;
}

int BetterArtifacts::OwnedCount() {
    int owned = 0;
    for (const BetterArtifactInfo& info : Infos()) owned += *info.level > 0 ? 1 : 0;
    return owned;
}

bool BetterArtifacts::Raise(int number) {
    int& level = Level(number);
    if (level >= kMaxLevel) return false;
    level += 1;
    CCommon::Calc();
    CCommon::Save();
    return true;
}

}  // namespace gs
