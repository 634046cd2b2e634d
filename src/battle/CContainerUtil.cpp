#include "battle/CContainerUtil.h"

#include <utility>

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

const std::vector<CUnitBase*>& CContainerUtil::GetUnitBaseWithTag(int floor) {
    return Instance().PlayersOn(floor);
}

const std::vector<CUnitBase*>& CContainerUtil::UnitsOnFloor(NameId tag, int floor) {
    CContainerUtil& self = Instance();
    FloorLists& lists = self.FloorListsOf(tag);
    if (floor >= 0 && floor < kListedFloors) return lists.floors[static_cast<size_t>(floor)];
    lists.scanned.clear();
    for (CUnitBase* unit : self.Units(tag)) {
        if (unit != nullptr && unit->GetFloor() == floor) lists.scanned.push_back(unit);
    }
    return lists.scanned;
}

void CContainerUtil::NoteFloorChange(NameId tag) {
    if (tag.Id() >= floorChanges.size()) floorChanges.resize(tag.Id() + 1);
    ++floorChanges[tag.Id()];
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
    if (lists.taken && lists.tagChanges == tagChanges && lists.floorChanges == moves &&
        (lists.frame == frame || lists.lasting))
        return lists;
    lists.floors.resize(kListedFloors);
    for (const size_t floor : lists.filled) lists.floors[floor].clear();
    lists.filled.clear();
    const Cached<CUnitBase*>& units = CachedUnits(tag);
    lists.lasting = units.tagChanges == tagChanges;
    for (CUnitBase* unit : units.items) {
        if (unit == nullptr) lists.lasting = false;
        const int floor = unit != nullptr ? unit->GetFloor() : -1;
        if (floor < 0 || floor >= kListedFloors) continue;
        std::vector<CUnitBase*>& list = lists.floors[static_cast<size_t>(floor)];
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

CContainerUtil::Stamp CContainerUtil::Now(NameId tag) const {
    const World& world = GetWorld();
    return {world.Time().FrameCount(), world.ObjectCount(), world.CountWithTag(tag), true};
}

template <class T>
void CContainerUtil::Renew(Cached<T>& cached, const Stamp& now, std::vector<std::vector<T>>& kept) {
    if (keptFrame != now.frame) {
        keptObjects.clear();
        keptUnits.clear();
        keptFrame = now.frame;
    }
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
    cached.tagChanges = container[tag.Id()].tagChanges;
    return cached;
}

const std::vector<CUnitBase*>& CContainerUtil::PlayersOn(int floor) {
    const Stamp now = Now(kPlayerTag);
    if (floorStamp != now) IndexPlayersByFloor(now);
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
    if (floorStamp.taken && floorStamp.frame == now.frame) {
        for (auto& [floor, units] : unitBaseFloorList) keptUnits.push_back(std::move(units));
    }
    unitBaseFloorList = std::move(floors);
    floorStamp = now;
}

}  // namespace gs
