/*
 * Reduces a battle to one 64-bit number by hashing lines of text. BattleStateDigest feeds the
 * progress line first and then the sorted object lines into one running hash, so changing a field,
 * its format or the order of the lines changes the value for the same state.
 */
#include "battle/BattleDigest.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CGameMode.h"
#include "battle/CUnitBase.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

// FNV-1a over lines.
class Fnv1a {
  public:
    void AddLine(std::string_view line) {
        for (const char c : line) Add(c);
        // The line end is hashed too, so "ab", "c" and "a", "bc" give different input.
        Add('\n');
    }
    uint64_t Value() const { return value_; }

  private:
    void Add(char c) {
        // Where char is signed, a byte above 127 would otherwise be sign-extended and flip the
        // upper bits of the hash as well.
        value_ ^= static_cast<unsigned char>(c);
        value_ *= 1099511628211ULL;
    }

    uint64_t value_ = 14695981039346656037ULL;
};

std::string ProgressEntry() {
    // Without a battle mode the floors and kills count as 0, so a digest can still be taken.
    const bool inBattle = CGameMode::instance != nullptr;
    return fmt::format("{} {} {} {} {}", CCommon::curGold.ToString(), CCommon::curGem,
                       inBattle ? CGameMode::ReachedFloor() : 0,
                       inBattle ? CGameMode::SealedFloor() : 0,
                       inBattle ? CGameMode::instance->KillCount() : 0);
}

// One line per active object of the tags that carry game state, sorted so the order in which the
// scene happens to keep them does not matter.
std::vector<std::string> ObjectEntries(const World& world) {
    std::vector<std::string> entries;
    for (const char* tag : {"Player", "Monster", "Gold", "Tomb"}) {
        for (const GameObject* object : world.FindObjectsWithTag(NameId(tag))) {
            const Vec3 at = object->Position();
            const CUnitBase* unit = object->GetComponent<CUnitBase>();
            // The {:a} format writes the float in hexadecimal without rounding. An object without
            // a CUnitBase leaves the life field empty.
            entries.push_back(
                fmt::format("{} {} {:a} {:a} {}", tag, object->Name(), at.x, at.y,
                            unit != nullptr ? unit->curHP.ToString() : std::string()));
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

uint64_t BattleStateDigest(const World& world) {
    Fnv1a digest;
    digest.AddLine(ProgressEntry());
    for (const std::string& entry : ObjectEntries(world)) digest.AddLine(entry);
    return digest.Value();
}

}  // namespace gs
