/*
 * Turns offered gems into offering points and a chance to raise a statue. GongFeng locks the panel
 * through effShown, books the points and gems, then lets HanleRandomZhufu roll. Two delayed calls
 * show a saying and release the lock. Points live in the preferences and are loaded in Awake,
 * while statue levels and gems are CCommon fields.
 */
#include "core/ShenxiangPanel.h"

#include <algorithm>
#include <stdexcept>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

constexpr std::string_view kOfferingPointsKey = "ZHUFUZHI";
constexpr int kRollPoints = 1000;
constexpr float kMaxPointsBonus = 200;
constexpr float kFirstStatueBonus = 350;  // while no statue has risen yet
constexpr double kSayingDelay = 1.0;
constexpr double kEffectTailDelay = 0.3;
const std::string kUnknown = "?";

// Text ids: "statuebonus1" ... (the bonus of statue n, with its percent) and "statuesaying1" ...
constexpr std::string_view kBonusText = "statuebonus";
constexpr std::string_view kSayingText = "statuesaying";
constexpr int kSayingCount = 7;

std::string NumberedText(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// Statue 8 is not looked at, so its level does not affect the first-statue bonus.
bool NoStatueRaised() {
    for (int number = 1; number <= ShenxiangPanel::kOfferedStatues; ++number) {
        if (ShenxiangPanel::StatueLevel(number) != 0) return false;
    }
    return true;
}

// The effect is a panel animation: it runs on real time, so a frozen game clock cannot keep the
// panel locked.
TaskOptions RealTime() { return TaskOptions{TimeBase::Unscaled, false}; }

}  // namespace

ShenxiangPanel* ShenxiangPanel::instance = nullptr;

int& ShenxiangPanel::StatueLevel(int number) {
    // Pointers to the level fields in statue order, so entry 0 must stay statue 1. Callers get a
    // reference and can raise the level through it.
    static const std::array<int*, kStatueCount> levels = {
        &CCommon::shenxiang1LV, &CCommon::shenxiang2LV, &CCommon::shenxiang3LV,
        &CCommon::shenxiang4LV, &CCommon::shenxiang5LV, &CCommon::shenxiang6LV,
        &CCommon::shenxiang7LV, &CCommon::shenxiang8LV,
    };
    if (number < 1 || number > kStatueCount) {
        throw std::out_of_range("no statue " + std::to_string(number) + " (they run 1-" +
                                std::to_string(kStatueCount) + ")");
    }
    return *levels[static_cast<size_t>(number - 1)];
}

float ShenxiangPanel::RaiseChance(int offeringPoints, int gem, bool noStatueRaisedYet) {
    // Grows by 1 for each 100 points and stops at 200, reached with 20000 points.
    const float pointsBonus = std::min(static_cast<float>(offeringPoints) * 0.01f, kMaxPointsBonus);
    // Whole-number division: 100 and 199 gems both give 3. An offering of 300 gems at 5000 points
    // has a chance of 50 + 5 = 55, or 405 while no statue has risen.
    const auto sizeBonus = static_cast<float>(gem / 100 + 2);
    return pointsBonus + sizeBonus + (noStatueRaisedYet ? kFirstStatueBonus : 0.0f);
}

void ShenxiangPanel::Awake() {
    instance = this;
    niceSayList.clear();
    for (int saying = 1; saying <= kSayingCount; ++saying)
        niceSayList.push_back(CDataBase::GetText(NumberedText(kSayingText, saying)));
    effShown = false;
    shenxiangSayText.clear();
    zhufuzhi = PlayerPrefs::GetInt(kOfferingPointsKey, 0);
    zhufuNumText = std::to_string(zhufuzhi);
}

void ShenxiangPanel::OnDestroy() {
    // Cleared only by the panel it points to, so destroying an older panel leaves a newer one
    // registered.
    if (instance == this) instance = nullptr;
}

void ShenxiangPanel::OpenPanel() {
    panelShown = true;
    RefreshUI();
}

void ShenxiangPanel::OnClose() {
    panelShown = false;
    if (onClose) onClose();
}

void ShenxiangPanel::RefreshUI() {
    for (int number = 1; number <= kOfferedStatues; ++number) {
        const int level = StatueLevel(number);
        const auto label = static_cast<size_t>(number - 1);
        shenxiangAddTextList[label] =
            level <= 0 ? kUnknown : CDataBase::GetText(NumberedText(kBonusText, number), {level});
    }
}

// Every offering is saved, whether or not a statue rose: the gems are gone either way.
void ShenxiangPanel::GongFeng(int gongfeng) {
    // effShown refuses a second offering until the effect of the last one is over, about 1.3 s
    // later.
    if (gongfeng <= 0 || effShown || CCommon::curGem < gongfeng) return;
    HandleEffIE();
    // Added before the roll, because RaiseChance expects points that already count this offering.
    zhufuzhi += gongfeng;
    zhufuNumText = std::to_string(zhufuzhi);
    PlayerPrefs::SetInt(kOfferingPointsKey, zhufuzhi);
    CCommon::curGem -= gongfeng;
    // A successful roll has saved already, after the new level was counted in, so only a miss
    // saves here.
    if (!HanleRandomZhufu(gongfeng)) CCommon::Save();
}

bool ShenxiangPanel::HanleRandomZhufu(int gem) {
    Random& random = Random::Game();
    const int roll = random.Range(0, kRollPoints);
    // A chance of 55 beats the rolls 0 to 54. NoStatueRaised is read before any level changes, so
    // the first statue still gets its bonus.
    if (!(RaiseChance(zhufuzhi, gem, NoStatueRaised()) > static_cast<float>(roll))) return false;
    // The statue is drawn evenly from 1 to 7, whatever the levels are, and only after a winning
    // roll.
    StatueLevel(random.Range(0, kOfferedStatues) + 1) += 1;
    RefreshUI();
    // Runs after the level rose, so the derived stats include it.
    CCommon::Calc();
    CCommon::Save();
    return true;
}

void ShenxiangPanel::HandleEffIE() {
    effShown = true;
    Invoke(NameId("ShowSaying"), kSayingDelay, &ShenxiangPanel::ShowSaying, RealTime());
}

void ShenxiangPanel::ShowSaying() {
    if (!niceSayList.empty()) {
        // Drawn from a separate generator, so picking a saying takes no number from the one that
        // decides offerings.
        const int pick = Random::Looks().Range(0, static_cast<int>(niceSayList.size()));
        shenxiangSayText = niceSayList[static_cast<size_t>(pick)];
    }
    // Scheduled even when there are no sayings, since this call is what unlocks the panel.
    Invoke(
        NameId("HideEffect"), kEffectTailDelay, [this] { effShown = false; }, RealTime());
}

}  // namespace gs
