/*
 * Answers which objects, units and floor occupants carry a tag, from caches that are refilled when
 * their frame, object counts or change counters no longer match. Unit lists are built from the
 * tagged objects, and both the per-floor lists and the index of living players are built from the
 * unit lists. Floor moves are reported through NoteFloorChange, which patches the per-floor lists
 * in place or leaves them to be refilled by the next query. The returned references point into
 * these shared caches, so a later call can change what they show.
 */
#include "battle/CContainerUtil.h"

#include <algorithm>
#include <utility>

#include "battle/BattleContext.h"
#include "battle/CUnitBase.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};

}  // namespace

const std::vector<GameObject*>& CContainerUtil::FindGameObjectsWithTag(NameId tag) {
    return Instance().Tagged(tag);
}

const std::vector<CUnitBase*>& CContainerUtil::GetUnitBaseWithTag(NameId tag) {
    return Instance().Units(tag);
}

// Players only, and without the dead, whereas UnitsOnFloor takes a tag and keeps dead units in its
// lists.
const std::vector<CUnitBase*>& CContainerUtil::GetUnitBaseWithTag(int floor) {
    return Instance().PlayersOn(floor);
}

const std::vector<CUnitBase*>& CContainerUtil::UnitsOnFloor(NameId tag, int floor) {
    CContainerUtil& self = Instance();
    FloorLists& lists = self.FloorListsOf(tag);
    if (floor >= 0 && floor < kListedFloors) return lists.floors[static_cast<size_t>(floor)];
    // Floors outside the listed range are searched on demand into one buffer per tag, so the next
    // such query for that tag overwrites this result.
    lists.scanned.clear();
    for (CUnitBase* unit : self.Units(tag)) {
        if (unit != nullptr && unit->GetFloor() == floor) lists.scanned.push_back(unit);
    }
    return lists.scanned;
}

// Call it after the unit has taken its new floor: `from` is the old floor, and the new one is read
// from the unit.
void CContainerUtil::NoteFloorChange(CUnitBase& unit, int from) {
    const NameId tag = unit.Owner().Tag();
    if (tag.Id() >= floorChanges.size()) floorChanges.resize(tag.Id() + 1);
    // Counted before the service is looked up, so lists that cannot be patched still differ from
    // the counter and get refilled.
    const uint64_t movesBefore = floorChanges[tag.Id()]++;
    const BattleContext* battle = BattleContext::Find(unit.GetWorld());
    CContainerUtil* self = battle != nullptr ? battle->LiveService<CContainerUtil>() : nullptr;
    if (self != nullptr) self->MoveListed(unit, tag, from, movesBefore);
}

void CContainerUtil::MoveListed(CUnitBase& unit, NameId tag, int from, uint64_t movesBefore) {
    const auto found = tagFloorLists.find(tag.Id());
    if (found == tagFloorLists.end()) return;
    FloorLists& lists = found->second;
    // Patching is allowed only if the lists were exact just before this move and the unit was
    // numbered in this very filling. Otherwise they keep their old count, and FloorListsOf
    // rebuilds them.
    if (!lists.taken || !lists.lasting || lists.floorChanges != movesBefore ||
        lists.tagChanges != GetWorld().TagChanges(tag) ||
        unit.floorListPlace.filling != lists.filling || !Unlist(lists, unit, from))
        return;
    List(lists, unit, unit.GetFloor());
    // With lists stamped 7, a move raises the counter to 8, and stamping them 8 here keeps them
    // valid. A further move made without patching would leave 8 against 9.
    lists.floorChanges = movesBefore + 1;
}

bool CContainerUtil::Unlist(FloorLists& lists, const CUnitBase& unit, int floor) {
    // A unit coming from an unlisted floor has nothing to remove, which counts as success so that
    // it can still be added to its new floor.
    if (floor < 0 || floor >= kListedFloors) return true;
    std::vector<CUnitBase*>& list = lists.floors[static_cast<size_t>(floor)];
    const auto at = std::ranges::find(list, &unit);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

// The lists keep the order of the tag's list, so the unit goes before the first one after it.
void CContainerUtil::List(FloorLists& lists, CUnitBase& unit, int floor) {
    if (floor < 0 || floor >= kListedFloors) return;
    const auto number = static_cast<size_t>(floor);
    std::vector<CUnitBase*>& list = lists.floors[number];
    // A floor emptied by Unlist is still noted as filled, so the search prevents a second entry.
    if (list.empty() && std::ranges::find(lists.filled, number) == lists.filled.end())
        lists.filled.push_back(number);
    const size_t order = unit.floorListPlace.order;
    const auto at = std::ranges::upper_bound(
        list, order, {}, [](const CUnitBase* listed) { return listed->floorListPlace.order; });
    list.insert(at, &unit);
}

uint64_t CContainerUtil::FloorChanges(NameId tag) {
    return tag.Id() < floorChanges.size() ? floorChanges[tag.Id()] : 0;
}

// The lists are emptied, not dropped, when taken again, so a steady battle allocates nothing.
CContainerUtil::FloorLists& CContainerUtil::FloorListsOf(NameId tag) {
    FloorLists& lists = tagFloorLists[tag.Id()];
    const World& world = GetWorld();
    const uint64_t frame = world.Time().FrameCount();
    const uint64_t tagChanges = world.TagChanges(tag);
    const uint64_t moves = FloorChanges(tag);
    // Lasting lists outlive the frame as long as no tag change or floor move is counted; others
    // serve only the frame they were taken in.
    if (lists.taken && lists.tagChanges == tagChanges && lists.floorChanges == moves &&
        (lists.frame == frame || lists.lasting))
        return lists;
    lists.floors.resize(kListedFloors);
    for (const size_t floor : lists.filled) lists.floors[floor].clear();
    lists.filled.clear();
    const Cached<CUnitBase*>& units = CachedUnits(tag);
    // The unit list may have been scanned before a later tag change in this frame, and then lists
    // made from it must not outlive the frame.
    lists.lasting = units.tagChanges == tagChanges;
    lists.filling = ++floorListFillings;
    for (size_t order = 0; order < units.items.size(); ++order) {
        CUnitBase* unit = units.items[order];
        if (unit == nullptr) {
            lists.lasting = false;
            continue;
        }
        // The place is the index in the tag's list, nulls included, so List can later insert a
        // moved unit in the same order.
        unit->floorListPlace = {lists.filling, order};
        const int floor = unit->GetFloor();
        if (floor < 0 || floor >= kListedFloors) continue;
        std::vector<CUnitBase*>& list = lists.floors[static_cast<size_t>(floor)];
        // Every list was cleared above, so an empty one is met for the first time and needs no
        // search in `filled`.
        if (list.empty()) lists.filled.push_back(static_cast<size_t>(floor));
        list.push_back(unit);
    }
    lists.frame = frame;
    lists.tagChanges = tagChanges;
    lists.floorChanges = moves;
    lists.taken = true;
    return lists;
}

uint64_t CContainerUtil::EngineLookups() { return Instance().engineLookups; }

// Spawning, removing or retagging objects within a frame shows up as a changed count, which forces
// a new scan without waiting for the next frame.
CContainerUtil::Stamp CContainerUtil::Now(NameId tag) const {
    const World& world = GetWorld();
    return {world.Time().FrameCount(), world.ObjectCount(), world.CountWithTag(tag), true};
}

template <class T>
void CContainerUtil::Renew(Cached<T>& cached, const Stamp& now, std::vector<std::vector<T>>& kept) {
    // Lists set aside in an earlier frame are released here, so no caller may hold a result across
    // frames.
    if (keptFrame != now.frame) {
        keptObjects.clear();
        keptUnits.clear();
        keptFrame = now.frame;
    }
    // A caller may still be looping over the list taken earlier this frame. Moving the vector
    // keeps its elements where they are, so that loop goes on unharmed.
    if (cached.stamp.taken && cached.stamp.frame == now.frame)
        kept.push_back(std::move(cached.items));
    cached.items.clear();
    cached.stamp = now;
}

const std::vector<GameObject*>& CContainerUtil::Tagged(NameId tag) {
    Cached<GameObject*>& cached = container[tag.Id()];
    const Stamp now = Now(tag);
    if (cached.stamp == now) return cached.items;
    Renew(cached, now, keptObjects);
    GetWorld().FindObjectsWithTag(tag, cached.items);
    cached.tagChanges = GetWorld().TagChanges(tag);
    ++engineLookups;
    return cached.items;
}

const std::vector<CUnitBase*>& CContainerUtil::Units(NameId tag) { return CachedUnits(tag).items; }

const CContainerUtil::Cached<CUnitBase*>& CContainerUtil::CachedUnits(NameId tag) {
    const std::vector<GameObject*>& objects = Tagged(tag);
    Cached<CUnitBase*>& cached = unitBaseList[tag.Id()];
    const Stamp now = Now(tag);
    if (cached.stamp == now) return cached;
    Renew(cached, now, keptUnits);
    unitMemos[tag.Id()].Fill(objects, cached.items);
    // Takes the count from when the objects were scanned, not the current one, so FloorListsOf can
    // tell whether the scan is out of date.
    cached.tagChanges = container[tag.Id()].tagChanges;
    return cached;
}

const std::vector<CUnitBase*>& CContainerUtil::PlayersOn(int floor) {
    const Stamp now = Now(kPlayerTag);
    // A player who dies or changes floor after the indexing stays listed as before until the stamp
    // changes.
    if (floorStamp != now) IndexPlayersByFloor(now);
    // Static, so the reference returned for a floor without players stays valid.
    static const std::vector<CUnitBase*> kNone;
    const auto found = unitBaseFloorList.find(floor);
    return found != unitBaseFloorList.end() ? found->second : kNone;
}

// One pass over the players fills every floor's list.
void CContainerUtil::IndexPlayersByFloor(const Stamp& now) {
    std::unordered_map<int, std::vector<CUnitBase*>> floors;
    for (CUnitBase* unit : Units(kPlayerTag)) {
        if (unit != nullptr && !unit->IsDead()) floors[unit->GetFloor()].push_back(unit);
    }
    // Loops begun earlier this frame may still run over the old floor lists, so these are set
    // aside as in Renew.
    if (floorStamp.taken && floorStamp.frame == now.frame) {
        for (auto& [floor, units] : unitBaseFloorList) keptUnits.push_back(std::move(units));
    }
    unitBaseFloorList = std::move(floors);
    floorStamp = now;
}

}  // namespace gs
