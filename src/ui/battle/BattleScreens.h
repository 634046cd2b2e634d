#pragma once
// Registers the battle screens' component types under the names their layouts use ("CGameUI",
// "CGaugeBase", "CToolTip", "CHudCoinFlight", the hero panel's
// "CGameHeroInfo", "CGameHeroSkill" and "CUseSkillBtn"). Call once at start-up, before the UI
// root's screen templates load (idempotent).
namespace gs {

void RegisterBattleScreens();

}  // namespace gs
