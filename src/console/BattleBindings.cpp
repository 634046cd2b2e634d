/*
 * Puts the running battle within the console's reach: named calls that act on the battle mode or
 * on one floor, and a read-only path to the hero's object. Registration only stores closures; the
 * battle is looked up when a command runs, so the bindings can be made before one exists. A battle
 * call passes a word count check, a running-battle check and its own argument parsing in turn, and
 * a refused call returns an error reply before it touches the battle.
 */
#include "console/BattleBindings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleContext.h"
#include "battle/CFloor.h"
#include "battle/CGameMode.h"
#include "console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

using BattleCall = std::function<ConsoleReply(CGameMode&, const ConsoleArgs&)>;

// A call that needs the battle to be running and takes `wordCount` words.
void RegisterBattleCall(const std::string& name, size_t wordCount, BattleCall call) {
    ConsoleBindings::RegisterCall(
        name, [name, wordCount, call = std::move(call)](const ConsoleArgs& args) {
            // The count must match exactly and is tested before the battle: CreateMonster with one
            // word answers "takes 2 word(s)" even when no battle is running.
            if (args.words.size() != wordCount) {
                return ConsoleReply::Err("call " + name + " takes " + std::to_string(wordCount) +
                                         " word(s)");
            }
            // Read anew on every call, because the mode may come or go after registration. A mode
            // that exists but is inactive or disabled counts as no battle; past this test the
            // handlers can take it by reference.
            if (CGameMode::instance == nullptr || !CGameMode::instance->IsActiveAndEnabled()) {
                return ConsoleReply::Err("no battle is running (call CModeControl.Set GameMode)");
            }
            return call(*CGameMode::instance, args);
        });
}

// A missing word and a word that is no integer both give nullopt, so callers need one test for the
// two.
std::optional<int> IntArg(const ConsoleArgs& args, size_t index) {
    return index < args.words.size() ? ParseInt(args.words[index]) : std::nullopt;
}

// The floor named by the first argument, when the battle has it.
CFloor* FloorArg(CGameMode& mode, const ConsoleArgs& args) {
    auto floor = IntArg(args, 0);
    // Floors count from 1, so with three floors built 3 passes and 4 gives nullptr. The test for
    // values below 1 has to come before the cast, which would turn a negative number into a huge
    // one.
    if (!floor || *floor < 1 || static_cast<size_t>(*floor) > mode.floorList.size()) return nullptr;
    return &mode.GetFloorData(*floor);
}

ConsoleReply Done() { return ConsoleReply::Ok(); }

void RegisterGameModeCalls() {
    RegisterBattleCall(
        "CGameMode.GetMonsterLevelByFloor", 1, [](CGameMode& mode, const ConsoleArgs& args) {
            auto floor = IntArg(args, 0);
            // The word count is already settled here, so this reply is left for a word that is no
            // integer.
            if (!floor)
                return ConsoleReply::Err("usage: call CGameMode.GetMonsterLevelByFloor FLOOR");
            return ConsoleReply::Ok(mode.GetMonsterLevelByFloor(*floor).ToString());
        });
    // Registered directly and not as a battle call: the method is static and needs no running
    // mode, so this works outside a battle but has to count its own words.
    ConsoleBindings::RegisterCall("CGameMode.GetCoinDropByLevel", [](const ConsoleArgs& args) {
        if (args.words.size() != 1)
            return ConsoleReply::Err("usage: call CGameMode.GetCoinDropByLevel LEVEL");
        return ConsoleReply::Ok(
            CGameMode::GetCoinDropByLevel(Decimal::Parse(args.words[0])).ToString());
    });
    RegisterBattleCall("CGameMode.Seal", 0, [](CGameMode& mode, const ConsoleArgs&) {
        mode.Seal();
        return Done();
    });
    RegisterBattleCall("CGameMode.CreateUnit", 0, [](CGameMode& mode, const ConsoleArgs&) {
        mode.CreateUnit();
        return Done();
    });
    RegisterBattleCall("CGameMode.CheckFloorHasPlayer", 0, [](CGameMode& mode, const ConsoleArgs&) {
        mode.CheckFloorHasPlayer();
        return Done();
    });
    RegisterBattleCall("CGameMode.AddNewFloor", 1, [](CGameMode& mode, const ConsoleArgs& args) {
        auto floor = IntArg(args, 0);
        if (!floor) return ConsoleReply::Err("usage: call CGameMode.AddNewFloor FLOOR");
        mode.AddNewFloor(*floor);
        return Done();
    });
    RegisterBattleCall("CGameMode.CreateMonster", 2, [](CGameMode& mode, const ConsoleArgs& args) {
        auto kind = IntArg(args, 0);
        auto floor = IntArg(args, 1);
        if (!kind || !floor || *floor < 1)
            return ConsoleReply::Err("usage: call CGameMode.CreateMonster KIND FLOOR");
        // Height of the floor's line: floors are 1.9 apart and the first lies at -4.75, so floor 3
        // gives 2 * 1.9 - 4.75 = -0.95.
        const float lineY = static_cast<float>(*floor - 1) * 1.9f - 4.75f;
        return ConsoleReply::Ok(mode.CreateMonster(*kind, Vec3{0, lineY, 0}, *floor).Name());
    });
    RegisterBattleCall("CGameMode.KillCount", 0, [](CGameMode& mode, const ConsoleArgs&) {
        return ConsoleReply::Ok(std::to_string(mode.KillCount()));
    });
    RegisterBattleCall("CGameMode.FloorCount", 0, [](CGameMode& mode, const ConsoleArgs&) {
        return ConsoleReply::Ok(std::to_string(mode.floorList.size()));
    });
}

void RegisterFloorCalls() {
    // Wraps a floor operation as a battle call whose single word is the floor. The inner closure
    // copies name and run, since both are parameters that are gone by the time a command is typed.
    const auto floorCall = [](const std::string& name, std::function<ConsoleReply(CFloor&)> run) {
        RegisterBattleCall("CFloor." + name, 1,
                           [name, run](CGameMode& mode, const ConsoleArgs& args) {
                               CFloor* floor = FloorArg(mode, args);
                               if (floor == nullptr)
                                   return ConsoleReply::Err("usage: call CFloor." + name +
                                                            " FLOOR (a built floor)");
                               return run(*floor);
                           });
    };
    floorCall("isUnlocked",
              [](CFloor& f) { return ConsoleReply::Ok(f.isUnlocked() ? "true" : "false"); });
    floorCall("isSealed",
              [](CFloor& f) { return ConsoleReply::Ok(f.isSealed() ? "true" : "false"); });
    floorCall("Unlock", [](CFloor& f) {
        f.Unlock(true);
        return Done();
    });
    floorCall("Seal", [](CFloor& f) {
        f.Seal();
        return Done();
    });
    floorCall("Create", [](CFloor& f) {
        f.Create();
        return Done();
    });
    floorCall("CreateBoss", [](CFloor& f) {
        f.CreateBoss();
        return Done();
    });
    floorCall("KillCount",
              [](CFloor& f) { return ConsoleReply::Ok(std::to_string(f.KillCount())); });
}

// `get curHeroGameObject`: the name of the hero's object in the battle, `null` when none.
std::optional<ConsoleField> ResolveBattlePath(std::string_view path) {
    // Nullopt hands the path on to the next resolver.
    if (path != "curHeroGameObject") return std::nullopt;
    return ConsoleField{
        [] {
            // World, battle and hero are looked up on each read, and a gap at any step reads as
            // "null" and not as an error. The null setter below is what makes the set command call
            // this path read-only.
            const World* world = World::Current();
            const BattleContext* battle = world != nullptr ? BattleContext::Find(*world) : nullptr;
            const GameObject* hero = battle != nullptr ? battle->HeroObject() : nullptr;
            return hero != nullptr ? hero->Name() : std::string("null");
        },
        nullptr};
}

}  // namespace

// Meant to run once: a repeat would merely replace the named calls, but would append the resolver
// a second time.
void RegisterBattleBindings() {
    RegisterGameModeCalls();
    RegisterFloorCalls();
    ConsoleBindings::AddResolver(ResolveBattlePath);
}

}  // namespace gs
