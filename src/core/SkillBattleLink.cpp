/*
 * Keeps one borrowed pointer, so an installed link must be uninstalled before it is destroyed.
 */
#include "core/SkillBattleLink.h"

namespace gs {

SkillBattleLink* SkillBattleLink::Current() { return current_; }

void SkillBattleLink::Install(SkillBattleLink& link) { current_ = &link; }

void SkillBattleLink::Uninstall(const SkillBattleLink& link) {
    if (current_ == &link) current_ = nullptr;
}

}  // namespace gs
