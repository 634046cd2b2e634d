#include "core/BetterArtifacts.h"

#include <array>
#include <stdexcept>

#include "core/CCommon.h"
#include "data/CDataBase.h"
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

// Text ids of the captions, followed by the artifact's number.
constexpr std::string_view kNameTextId = "betterartifactname";
constexpr std::string_view kDescriptionTextId = "betterartifactdesc";

struct BetterArtifactInfo {
    std::string name;  // the artifact's key in panels and stored data, not shown to the player
    int* level;
    std::string (*value)(int level);  // the number its description shows at a level
};

const std::array<BetterArtifactInfo, BetterArtifacts::kCount>& Infos() {
    static const std::array<BetterArtifactInfo, BetterArtifacts::kCount> infos = {{
        {"超越斗篷", &CCommon::betterArtifact1LV, &WholePercent<1, 1>},
        {"超越闪电之环", &CCommon::betterArtifact2LV, &LightningChance},
        {"海盗旗帜", &CCommon::betterArtifact3LV, &WholePercent<2, 20>},
        {"金项链", &CCommon::betterArtifact4LV, &WholePercent<3, 20>},
        {"黑暗斗篷", &CCommon::betterArtifact5LV, &WholePercent<1, 10>},
        {"恶魔腰带", &CCommon::betterArtifact6LV, &WholePercent<1, 1>},
        {"圣书", &CCommon::betterArtifact7LV, &WholePercent<2, 5>},
        {"荣誉徽章", &CCommon::betterArtifact8LV, &WholePercent<10, 15>},
        {"荣誉盾牌", &CCommon::betterArtifact9LV, &WholePercent<1, 5>},
        {"凤凰羽毛", &CCommon::betterArtifact10LV, &WholePercent<1, 5>},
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

std::string BetterArtifacts::Caption(int number) {
    InfoOf(number);  // range check
    return CDataBase::GetText(std::string(kNameTextId) + std::to_string(number));
}

std::string BetterArtifacts::Description(int number) {
    const BetterArtifactInfo& info = InfoOf(number);
    return CDataBase::GetText(std::string(kDescriptionTextId) + std::to_string(number),
                              {info.value(*info.level)});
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
