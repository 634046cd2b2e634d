#pragma once
// The per-frame cache of tag lookups. Many units scan the same tags every frame ("Player",
// "Monster", "Tomb", "Gold", "PlayerBullet", "MonsterBullet"); the first lookup of a tag in a frame
// asks the engine and later ones get the stored answer, so a frame costs one pass over each tag's
// objects however many units ask.
//
// A stored answer is kept for the rest of the frame while neither the number of scene objects nor
// the number of active objects with that tag changed since it was taken; otherwise the next lookup
// asks again. So an answer never lists an object destroyed since (between two frames, say), and
// a frame without spawns or deaths asks the engine once per tag. A list handed out earlier in the
// frame stays readable (its storage is kept until the next frame) even when a later lookup
// refreshed it, so a caller may look up again while walking one.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/CBattleService.h"
#include "engine/scene/ComponentMemo.h"
#include "engine/scene/NameId.h"

namespace gs {

class CUnitBase;

class CContainerUtil : public CBattleService<CContainerUtil> {
  public:
    static constexpr std::string_view kObjectName = "ContainerUtil";

    // Active objects carrying the tag.
    static const std::vector<GameObject*>& FindGameObjectsWithTag(NameId tag);
    // The CUnitBase of each of those objects, in the same order (nullptr for an object without
    // one).
    static const std::vector<CUnitBase*>& GetUnitBaseWithTag(NameId tag);
    // The "Player" units that are not dying and stand on the floor.
    static const std::vector<CUnitBase*>& GetUnitBaseWithTag(int floor);
    // The units carrying the tag that stand on the floor now, dying ones too, in the order of
    // GetUnitBaseWithTag(tag): what a scan of that list for the floor would find, without the
    // scan. Taken again whenever a unit with the tag comes or goes; a unit changing floor is
    // moved between the lists in place. Read it before the next lookup or floor change.
    static const std::vector<CUnitBase*>& UnitsOnFloor(NameId tag, int floor);
    // Told by every change of the floor of a unit (`from`: the floor it left).
    static void NoteFloorChange(CUnitBase& unit, int from);

    // How many times the engine was asked for tagged objects (for checks and benchmarks).
    static uint64_t EngineLookups();

  private:
    // When a stored answer was taken.
    struct Stamp {
        uint64_t frame = 0;
        size_t objects = 0;
        size_t tagged = 0;
        bool taken = false;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    template <class T>
    struct Cached {
        Stamp stamp;
        std::vector<T> items;
        uint64_t tagChanges = 0;  // the tag's changes when its objects were listed
    };

    Stamp Now(NameId tag) const;
    // Makes `cached` ready to be refilled for `now`: storage a caller may still be walking is kept
    // until the next frame.
    template <class T>
    void Renew(Cached<T>& cached, const Stamp& now, std::vector<std::vector<T>>& kept);
    const std::vector<GameObject*>& Tagged(NameId tag);
    const std::vector<CUnitBase*>& Units(NameId tag);
    const Cached<CUnitBase*>& CachedUnits(NameId tag);
    const std::vector<CUnitBase*>& PlayersOn(int floor);
    void IndexPlayersByFloor(const Stamp& now);

    std::unordered_map<uint32_t, Cached<GameObject*>> container;
    std::unordered_map<uint32_t, Cached<CUnitBase*>> unitBaseList;
    std::unordered_map<uint32_t, ComponentMemo<CUnitBase>> unitMemos;
    std::unordered_map<int, std::vector<CUnitBase*>> unitBaseFloorList;
    // Floors 0 .. kListedFloors - 1 have lists; a unit elsewhere is found by a scan.
    static constexpr int kListedFloors = 4096;
    // The floor lists of one tag, by floor, and what they were taken after. Lists taken from a
    // tag list that was up to date and had a unit on every object stay right in later frames
    // until a unit of the tag comes, goes or changes floor.
    struct FloorLists {
        uint64_t frame = 0;
        uint64_t tagChanges = 0;
        uint64_t floorChanges = 0;
        bool taken = false;
        bool lasting = false;
        uint64_t filling = 0;  // which filling of the lists (over every tag) this is
        std::vector<std::vector<CUnitBase*>> floors;
        std::vector<size_t> filled;       // the floors whose lists hold units
        std::vector<CUnitBase*> scanned;  // the answer for a floor without a list
    };
    FloorLists& FloorListsOf(NameId tag);
    // Moves the unit between the floor lists of its tag when they hold it and are up to date but
    // for this move (`movesBefore`: the tag's floor changes before it); else they are taken again
    // at the next lookup.
    void MoveListed(CUnitBase& unit, NameId tag, int from, uint64_t movesBefore);
    static bool Unlist(FloorLists& lists, const CUnitBase& unit, int floor);
    static void List(FloorLists& lists, CUnitBase& unit, int floor);
    static uint64_t FloorChanges(NameId tag);
    std::unordered_map<uint32_t, FloorLists> tagFloorLists;
    uint64_t floorListFillings = 0;
    static inline std::vector<uint64_t> floorChanges;  // by tag id
    Stamp floorStamp;
    uint64_t keptFrame = 0;
    std::vector<std::vector<GameObject*>> keptObjects;
    std::vector<std::vector<CUnitBase*>> keptUnits;
    uint64_t engineLookups = 0;
};

}  // namespace gs
