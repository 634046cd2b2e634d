/*
 * Opens the lobby, its report windows and the game service to the console. ResolveLobbyPath serves
 * the value paths, going through live scene objects for the lobby tab and the report counts and
 * straight to class-level state for the game service. The Declare functions list component
 * operations by name, while RegisterGameCenterCalls wraps static functions that need no object.
 * RegisterLobbyBindings ties these together and does its work once.
 */
#include "console/LobbyBindings.h"

#include <functional>
#include <string>
#include <vector>

#include "console/ComponentBindings.h"
#include "console/Console.h"
#include "console/FieldPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/util/NumberFormat.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CInfinityTowerLobbyUI.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/CReport.h"
#include "ui/lobby/CReportPop.h"

namespace gs {
namespace fieldpath {

template <>
struct EnumNames<enumGameCenterLeaderboardTimeSpan> {
    static std::span<const EnumName<enumGameCenterLeaderboardTimeSpan>> Names() {
        // The array must be static: the returned span points into it and would dangle if it were a
        // local.
        static constexpr EnumName<enumGameCenterLeaderboardTimeSpan> names[] = {
            {"allTime", enumGameCenterLeaderboardTimeSpan::allTime},
            {"week", enumGameCenterLeaderboardTimeSpan::week}};
        return names;
    }
};

}  // namespace fieldpath

namespace {

// Finds the report pop through the map's window, since that is where the component hangs. The
// result is null when there is no map or the map has no such window, so callers must test it.
CReportPop* ReportPop() {
    CMinimapUI* map = CMinimapUI::instance();
    return map != nullptr && map->reportPopWnd ? map->reportPopWnd->GetComponent<CReportPop>()
                                               : nullptr;
}

std::optional<ConsoleField> ResolveLobbyPath(std::string_view path) {
    if (path == "CGameCenter.connected") return fieldpath::FieldOf(CGameCenter::connected);
    if (path == "CGameCenter.maxFloor") return fieldpath::FieldOf(CGameCenter::maxFloor());
    if (path == "CGameCenter.maxScore") return fieldpath::FieldOf(CGameCenter::maxScore());
    // The number is fetched by the lambda at each read, not when the path is resolved. No writing
    // function is supplied, as this value is computed by a call.
    if (path == "CGameCenter.curMaxFloor")
        return ConsoleField{[] { return std::to_string(CGameCenter::curMaxFloor()); }, nullptr};
    // The first lobby's tab also by its name ("allTime", "week"); rows answer by number.
    if (path == "CInfinityTowerLobbyUI.lbTimeSpan") {
        // Until a lobby instance exists the path stays unresolved.
        CInfinityTowerLobbyUI* lobby = CInfinityTowerLobbyUI::instance();
        if (lobby == nullptr) return std::nullopt;
        return fieldpath::FieldOf(lobby->lbTimeSpan);
    }
    constexpr std::string_view kReport = "CReportPop.";
    // Foreign paths leave here, before the scene is searched for the report pop.
    if (!path.starts_with(kReport)) return std::nullopt;
    CReportPop* pop = ReportPop();
    if (pop == nullptr) return std::nullopt;
    constexpr std::string_view kCategories = "CReportPop.categoryMedalQnty";
    if (!path.starts_with(kCategories)) return std::nullopt;
    // The remainder keeps its index: "CReportPop.categoryMedalQnty[2]" passes "[2]" to Walk, which
    // applies it to the container.
    return fieldpath::Walk(pop->categoryMedalQnty, path.substr(kCategories.size()));
}

// The string is what is typed in the console, while the compiler checks just the member pointer.
// After renaming a method, the text beside it has to be changed by hand.
void DeclareLobbyOperations() {
    using C = CInfinityTowerLobbyUI;
    const std::string name = "CInfinityTowerLobbyUI";
    DeclareOperation<C>(name, "GetScores", &C::GetScores);
    DeclareOperation<C>(name, "SetMyRank", &C::SetMyRank);
    DeclareOperation<C>(name, "UpdateUI", &C::UpdateUI);
    DeclareOperation<C>(name, "SetLanguage", &C::SetLanguage);
    DeclareOperation<C>(name, "OnAllTimeRankTabBtn", &C::OnAllTimeRankTabBtn);
    DeclareOperation<C>(name, "OnWeeklyRankTabBtn", &C::OnWeeklyRankTabBtn);
    DeclareOperation<C>(name, "OnGameStartBtn", &C::OnGameStartBtn);
    DeclareOperation<C>(name, "OnBackBtn", &C::OnBackBtn);
    DeclareOperation<C>(name, "OnRankBtn", &C::OnRankBtn);
    DeclareOperation<C>(name, "OnAchieveBtn", &C::OnAchieveBtn);
    DeclareOperation<C>(name, "OnShopPopBtn", &C::OnShopPopBtn);
    DeclareOperation<C>(name, "GoGameMode", &C::GoGameMode);
}

// Three components share this list because they take part in the same report flow; each line must
// pair the component's name with the matching type.
void DeclareReportOperations() {
    using P = CReportPop;
    DeclareOperation<P>("CReportPop", "SetRewardQnty", &P::SetRewardQnty);
    DeclareOperation<P>("CReportPop", "SetCategoryMedalQnty", &P::SetCategoryMedalQnty);
    DeclareOperation<P>("CReportPop", "SetText", &P::SetText);
    DeclareOperation<P>("CReportPop", "OnOkBtn", &P::OnOkBtn);
    DeclareOperation<P>("CReportPop", "OnCancelBtn", &P::OnCancelBtn);
    using R = CReport;
    DeclareOperation<R>("CReport", "SetMedalNum", &R::SetMedalNum);
    DeclareOperation<R>("CReport", "OnOkBtn", &R::OnOkBtn);
    using M = CMinimapUI;
    DeclareOperation<M>("CMinimapUI", "OnReportToKingBtn", &M::OnReportToKingBtn);
    DeclareOperation<M>("CMinimapUI", "OnReportPopOkBtn", &M::OnReportPopOkBtn);
    DeclareOperation<M>("CMinimapUI", "OnReportPopCancelBtn", &M::OnReportPopCancelBtn);
    DeclareOperation<M>("CMinimapUI", "OnInfinityTowerBtn", &M::OnInfinityTowerBtn);
}

void RegisterGameCenterCalls() {
    // The service functions are static, so these calls work with no lobby in the scene.
    ConsoleBindings::RegisterCall("CGameCenter.UnlockAchievement", [](const ConsoleArgs& a) {
        if (a.words.size() != 1)
            return ConsoleReply::Err("usage: CGameCenter.UnlockAchievement NAME");
        CGameCenter::UnlockAchievement(a.words[0]);
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.SummitScore", [](const ConsoleArgs& a) {
        // A wrong word count and a word that ParseInt rejects both end as nullopt, so one usage
        // reply covers them and words[0] is read just when it is the sole word.
        auto score = a.words.size() == 1 ? ParseInt(a.words[0]) : std::nullopt;
        if (!score) return ConsoleReply::Err("usage: CGameCenter.SummitScore SCORE");
        CGameCenter::SummitScore(*score);
        return ConsoleReply::Ok();
    });
    ConsoleBindings::RegisterCall("CGameCenter.IsUnlocked", [](const ConsoleArgs& a) {
        if (a.words.size() != 1) return ConsoleReply::Err("usage: CGameCenter.IsUnlocked NAME");
        return ConsoleReply::Ok(CGameCenter::IsUnlocked(a.words[0]) ? "true" : "false");
    });
    // The arguments are left unnamed here and in the calls below, so extra words are ignored.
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
    // Set before registering, so repeated calls add nothing.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolveLobbyPath);
    DeclareLobbyOperations();
    DeclareReportOperations();
    RegisterGameCenterCalls();
}

}  // namespace gs
