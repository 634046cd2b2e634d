/*
 * Serves the battle and the start-up through function pointers that Install sets, and the lobby
 * through direct calls that open the service screen on the current world, or do nothing without
 * one. Best records live both in GameCenterLink and in the preference store, while unlocked
 * achievements live in the store alone, as one string of ids.
 */
#include "ui/lobby/CGameCenter.h"

#include <algorithm>
#include <sstream>

#include "battle/BattleContext.h"
#include "battle/CGameMode.h"
#include "battle/GameCenterLink.h"
#include "core/CModeControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "ui/lobby/CGameServicePop.h"

namespace gs {

void CGameCenter::Install() {
    GameCenterLink::unlockAchievement = &CGameCenter::UnlockAchievement;
    GameCenterLink::summitScore = &CGameCenter::SummitScore;
    CModeControl::onInitDelay = &CGameCenter::Init;
}

void CGameCenter::Init() {
    if (connected) return;
    connected = true;
    Log::Write("Game service signed in");
}

void CGameCenter::ShowLeaderboard() {
    if (World* world = World::Current()) CGameServicePop::Open(*world).ShowLeaderboard();
}

void CGameCenter::ShowAchievement() {
    if (World* world = World::Current()) CGameServicePop::Open(*world).ShowAchievements();
}

void CGameCenter::SignInAndShowLeaderboard() {
    if (!IsOnline()) Init();
    ShowLeaderboard();
}

void CGameCenter::SignInAndShowAchievement() {
    if (!IsOnline()) Init();
    ShowAchievement();
}

std::vector<std::string> CGameCenter::Unlocked() {
    std::istringstream stored(PlayerPrefs::GetString(kAchievementsKey, ""));
    std::vector<std::string> ids;
    // Extraction splits at whitespace, so "seal artifact" gives two ids and an empty string none.
    // An id must therefore contain no space.
    for (std::string id; stored >> id;) ids.push_back(id);
    return ids;
}

bool CGameCenter::IsUnlocked(std::string_view name) {
    const std::vector<std::string> ids = Unlocked();
    return std::find(ids.begin(), ids.end(), name) != ids.end();
}

void CGameCenter::UnlockAchievement(std::string_view name) {
    if (std::find(kAchievements.begin(), kAchievements.end(), name) == kAchievements.end()) {
        Log::Write("Unknown achievement: " + std::string(name));
        return;
    }
    // Returning here keeps an id from being stored twice.
    if (IsUnlocked(name)) return;
    std::string stored = PlayerPrefs::GetString(kAchievementsKey, "");
    // The separator is left out for the first id: "seal", then "seal artifact".
    stored += (stored.empty() ? "" : " ") + std::string(name);
    PlayerPrefs::SetString(kAchievementsKey, stored);
    PlayerPrefs::Save();
    Log::Write("Achievement unlocked: " + std::string(name));
}

// The bests are compared with the store as well, so a later, lower battle of the same run never
// writes over a best it has not read yet.
void CGameCenter::SummitScore(int score) {
    maxFloor() = std::max(maxFloor(), PlayerPrefs::GetInt(kMaxFloorKey, 0));
    maxScore() = std::max(maxScore(), PlayerPrefs::GetInt(kHighScoreKey, 0));
    const int reached = curMaxFloor();
    // With 12 in memory, 15 in the store and 14 reached, the best has already become 15 above, so
    // nothing is written.
    if (reached > maxFloor()) {
        maxFloor() = reached;
        PlayerPrefs::SetInt(kMaxFloorKey, reached);
    }
    // Only the store gets the new score; maxScore() picks it up at the next call, through the
    // comparison at the top.
    if (score > maxScore()) PlayerPrefs::SetInt(kHighScoreKey, score);
    PlayerPrefs::Save();
}

int CGameCenter::curMaxFloor() {
    // Without a battle mode the result is 0, which cannot beat a best of 0 or more.
    return CGameMode::instance != nullptr ? CGameMode::instance->Battle().curMaxFloor : 0;
}

int& CGameCenter::maxFloor() { return GameCenterLink::maxFloor; }

int& CGameCenter::maxScore() { return GameCenterLink::maxScore; }

}  // namespace gs
