/*
 * Connects the battle's pop-up manager to the console in two ways: a resolver that turns field
 * paths into console fields, and a table of member functions that become calls. Both look the
 * manager up at the moment of use, because registration can happen when no manager exists. Without
 * one, a path does not resolve and a call answers with an explanation.
 */
#include "console/PopBindings.h"

#include <string>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "ui/battle/CGamePopManager.h"

namespace gs {
namespace fieldpath {

// Gives the field-path code the console words for the reward kinds; the array is static, so the
// returned span stays valid.
template <>
struct EnumNames<ViewADReward> {
    static std::span<const EnumName<ViewADReward>> Names() {
        static constexpr EnumName<ViewADReward> names[] = {{"VAR_GOLD", ViewADReward::VAR_GOLD},
                                                           {"VAR_GEM", ViewADReward::VAR_GEM},
                                                           {"VAR_SPEED", ViewADReward::VAR_SPEED},
                                                           {"VAR_EXP", ViewADReward::VAR_EXP}};
        return names;
    }
};

}  // namespace fieldpath

namespace {

// The trailing dot is part of the prefix, both for matching paths and for building call names.
constexpr std::string_view kClass = "CGamePopManager.";
const std::string kMissing = "no CGamePopManager (the battle HUD carries it: enter a battle)";

// Declines a path that lacks the class prefix by returning nullopt. The same empty result is given
// when there is no manager, so kMissing is used for calls alone.
std::optional<ConsoleField> ResolvePopPath(std::string_view path) {
    if (!path.starts_with(kClass)) return std::nullopt;
    CGamePopManager* popups = CGamePopManager::instance();
    if (popups == nullptr) return std::nullopt;
    // The prefix took the dot with it, so one is put back: "CGamePopManager.x" is walked as ".x".
    return fieldpath::Walk(*popups, "." + std::string(path.substr(kClass.size())));
}

// Pairs a console name with a member function that takes nothing and returns nothing, so a single
// handler shape serves the whole table.
struct PopCall {
    std::string_view name;
    void (CGamePopManager::*run)();
};

constexpr PopCall kCalls[] = {
    {"OnSealBtn", &CGamePopManager::OnSealBtn},
    {"OnPopSeslBtn", &CGamePopManager::OnPopSeslBtn},
    {"OnPopCancelSealBtn", &CGamePopManager::OnPopCancelSealBtn},
    {"OnReviveBtn", &CGamePopManager::OnReviveBtn},
    {"OnPopReviveBtn", &CGamePopManager::OnPopReviveBtn},
    {"OnPopCancelReviveBtn", &CGamePopManager::OnPopCancelReviveBtn},
    {"OnResetSkillCoolPopOkBtn", &CGamePopManager::OnResetSkillCoolPopOkBtn},
    {"OnPopResetSkillCoolBtn", &CGamePopManager::OnPopResetSkillCoolBtn},
    {"OnPopCancelResetSkillCoolBtn", &CGamePopManager::OnPopCancelResetSkillCoolBtn},
    {"OnViewADPopBtn", &CGamePopManager::OnViewADPopBtn},
    {"OnPopVewADBtn", &CGamePopManager::OnPopVewADBtn},
    {"GetReward", &CGamePopManager::GetReward},
    {"OnPopCancelViewADBtn", &CGamePopManager::OnPopCancelViewADBtn},
    {"OnGetRewardADPopBtn", &CGamePopManager::OnGetRewardADPopBtn},
    {"OnPopCancelGetRewardADBtn", &CGamePopManager::OnPopCancelGetRewardADBtn},
    {"OnGoMapBtn", &CGamePopManager::OnGoMapBtn},
    {"OnPopGoMapBtn", &CGamePopManager::OnPopGoMapBtn},
    {"OnPopCancelGoMapBtn", &CGamePopManager::OnPopCancelGoMapBtn},
    {"UpdatePopUI", &CGamePopManager::UpdatePopUI},
    {"OnBackKey", &CGamePopManager::OnBackKey},
};

// Builds the full name once and captures it by value along with the member pointer, so the stored
// handler keeps no reference to the table entry.
void RegisterPopCall(const PopCall& call) {
    const std::string name = std::string(kClass) + std::string(call.name);
    ConsoleBindings::RegisterCall(name, [name, run = call.run](const ConsoleArgs& a) {
        if (!a.words.empty()) return ConsoleReply::Err("usage: " + name);
        // Fetched on each call and not captured, so the handler never holds a pointer from an
        // earlier battle.
        CGamePopManager* popups = CGamePopManager::instance();
        if (popups == nullptr) return ConsoleReply::Err(kMissing);
        (popups->*run)();
        return ConsoleReply::Ok();
    });
}

}  // namespace

void RegisterPopBindings() {
    // Keeps a repeated call from adding the resolver a second time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolvePopPath);
    for (const PopCall& call : kCalls) RegisterPopCall(call);
}

}  // namespace gs
