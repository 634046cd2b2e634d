#pragma once
// Enumerations of the progress state: difficulty levels and the kinds of soldier.
namespace gs {

// A tower's difficulty; the value is the first index of the tower progress tables.
enum class enumDifficulty : int { easy = 0, normal = 1, hard = 2 };

enum class enumUnitType : int { melee = 0, armor = 1, bulletFire = 2, dealer = 3, healer = 4 };
// How many unit types there are: a template naming another number is refused when it loads.
constexpr int EnumCount(enumUnitType) { return 5; }

inline constexpr int kDifficultyCount = 3;
// Tower rows of the progress tables (more than the tower table needs, so new towers fit).
inline constexpr int kTowerSlots = 50;
// Skill slots of a hero: five from its data record and one spare, all carried in the save.
inline constexpr int kHeroSkillSlots = 6;
// Live-soldier counters, one per soldier row.
inline constexpr int kUnitCountSlots = 30;

}  // namespace gs
