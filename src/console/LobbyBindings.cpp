#include "console/LobbyBindings.h"

#include <functional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/util/NumberFormat.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CInfinityTowerLobbyUI.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/CReportPop.h"

namespace gs {
namespace fieldpath {

template <>
struct EnumNames<enumGameCenterLeaderboardTimeSpan> {
    static std::span<const EnumName<enumGameCenterLeaderboardTimeSpan>> Names() {
        static constexpr EnumName<enumGameCenterLeaderboardTimeSpan> names[] = {
            {"allTime", enumGameCenterLeaderboardTimeSpan::allTime},
            {"week", enumGameCenterLeaderboardTimeSpan::week}};
        return names;
    }
};

}  // namespace fieldpath

namespace {

const std::string kNoLobby =
    "no CInfinityTowerLobbyUI (the infinity-tower mode shows it: call CModeControl.Set "
    "InfinityTowerMode)";
const std::string kNoReportPop =
    "no CReportPop (the tower map carries it: call CModeControl.Set MinimapMode)";

CReportPop* ReportPop() {
    CMinimapUI* map = CMinimapUI::instance();
    return map != nullptr && map->reportPopWnd ? map->reportPopWnd->GetComponent<CReportPop>()
                                               : nullptr;
}

std::optional<ConsoleField> ResolveLobbyPath(std::string_view path) {
    if (path == "CGameCenter.connected") return fieldpath::FieldOf(CGameCenter::connected);
    if (path == "CGameCenter.maxFloor") return fieldpath::FieldOf(CGameCenter::maxFloor());
    if (path == "CGameCenter.maxScore") return fieldpath::FieldOf(CGameCenter::maxScore());
    if (path == "CGameCenter.curMaxFloor")
        return ConsoleField{[] { return std::to_string(CGameCenter::curMaxFloor()); }, nullptr};
    if (path == "CInfinityTowerLobbyUI.lbTimeSpan") {
        CInfinityTowerLobbyUI* lobby = CInfinityTowerLobbyUI::instance();
        if (lobby == nullptr) return std::nullopt;
        return fieldpath::FieldOf(lobby->lbTimeSpan);
    }
    constexpr std::string_view kReport = "CReportPop.";
    if (!path.starts_with(kReport)) return std::nullopt;
    CReportPop* pop = ReportPop();
    if (pop == nullptr) return std::nullopt;
    if (path == "CReportPop.medalQnty") return fieldpath::FieldOf(pop->medalQnty);
    constexpr std::string_view kCategories = "CReportPop.categoryMedalQnty";
    if (!path.starts_with(kCategories)) return std::nullopt;
    return fieldpath::Walk(pop->categoryMedalQnty, path.substr(kCategories.size()));
}

// A call with `count` integer arguments on a component that may be missing.
template <class Target>
void RegisterCall(const std::string& name, size_t count, Target* (*find)(),
                  const std::string& missing,
                  std::function<void(Target&, const std::vector<int>&)> run) {
    ConsoleBindings::RegisterCall(name, [=](const ConsoleArgs& a) {
        std::vector<int> numbers;
        for (const std::string& word : a.words) {
            if (auto number = ParseInt(word)) numbers.push_back(*number);
        }
        if (a.words.size() != count || numbers.size() != count)
            return ConsoleReply::Err(
                "usage: " + name +
                (count == 0 ? "" : " with " + std::to_string(count) + " numbers"));
        Target* target = find();
        if (target == nullptr) return ConsoleReply::Err(missing);
        run(*target, numbers);
        return ConsoleReply::Ok();
    });
}

CInfinityTowerLobbyUI* Lobby() { return CInfinityTowerLobbyUI::instance(); }

void RegisterLobbyCalls() {
    using Lobby_ = CInfinityTowerLobbyUI;
    struct Entry {
        const char* name;
        void (Lobby_::*run)();
    };
    constexpr Entry kLobbyCalls[] = {
        {"GetScores", &Lobby_::GetScores},
        {"UpdateUI", &Lobby_::UpdateUI},
        {"SetLanguage", &Lobby_::SetLanguage},
        {"OnAllTimeRankTabBtn", &Lobby_::OnAllTimeRankTabBtn},
        {"OnWeeklyRankTabBtn", &Lobby_::OnWeeklyRankTabBtn},
        {"OnGameStartBtn", &Lobby_::OnGameStartBtn},
        {"OnBackBtn", &Lobby_::OnBackBtn},
        {"OnRankBtn", &Lobby_::OnRankBtn},
        {"OnAchieveBtn", &Lobby_::OnAchieveBtn},
        {"OnShopPopBtn", &Lobby_::OnShopPopBtn},
        {"GoGameMode", &Lobby_::GoGameMode},
    };
    for (const Entry& entry : kLobbyCalls) {
        RegisterCall<Lobby_>(
            std::string("CInfinityTowerLobbyUI.") + entry.name, 0, &Lobby, kNoLobby,
            [run = entry.run](Lobby_& lobby, const std::vector<int>&) { (lobby.*run)(); });
    }
}

void RegisterReportCalls() {
    RegisterCall<CReportPop>(
        "CReportPop.SetRewardQnty", 1, &ReportPop, kNoReportPop,
        [](CReportPop& pop, const std::vector<int>& n) { pop.SetRewardQnty(n[0]); });
    RegisterCall<CReportPop>(
        "CReportPop.SetCategoryMedalQnty", 2, &ReportPop, kNoReportPop,
        [](CReportPop& pop, const std::vector<int>& n) { pop.SetCategoryMedalQnty(n[0], n[1]); });
    RegisterCall<CReportPop>("CReportPop.SetText", 0, &ReportPop, kNoReportPop,
                             [](CReportPop& pop, const std::vector<int>&) { pop.SetText(); });
    RegisterCall<CReportPop>("CReportPop.OnOkBtn", 0, &ReportPop, kNoReportPop,
                             [](CReportPop& pop, const std::vector<int>&) { pop.OnOkBtn(); });
    RegisterCall<CReportPop>("CReportPop.OnCancelBtn", 0, &ReportPop, kNoReportPop,
                             [](CReportPop& pop, const std::vector<int>&) { pop.OnCancelBtn(); });
}

void RegisterGameCenterCalls() {
    ConsoleBindings::RegisterCall("CGameCenter.UnlockAchievement", [](const ConsoleArgs& a) {
        if (a.words.size() != 1)
            return ConsoleReply::Err("usage: CGameCenter.UnlockAchievement NAME");
        CGameCenter::UnlockAchievement(a.words[0]);
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.SummitScore", [](const ConsoleArgs& a) {
        auto score = a.words.size() == 1 ? ParseInt(a.words[0]) : std::nullopt;
        if (!score) return ConsoleReply::Err("usage: CGameCenter.SummitScore SCORE");
        CGameCenter::SummitScore(*score);
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.IsOnline", [](const ConsoleArgs&) {
        return ConsoleReply::Ok(CGameCenter::IsOnline() ? "true" : "false");
    });
    ConsoleBindings::RegisterCall("CGameCenter.Init", [](const ConsoleArgs&) {
        CGameCenter::Init();
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.ShowLeaderboard", [](const ConsoleArgs&) {
        CGameCenter::ShowLeaderboard();
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.ShowAchievement", [](const ConsoleArgs&) {
        CGameCenter::ShowAchievement();
        return ConsoleReply::Ok();
    });
}

}  // namespace

void RegisterLobbyBindings() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolveLobbyPath);
    RegisterLobbyCalls();
    RegisterReportCalls();
    RegisterGameCenterCalls();
}

}  // namespace gs
