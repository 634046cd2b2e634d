#include <vector>

#include "UnitTestWorld.h"
#include "battle/CContainerUtil.h"

namespace gs::test {
namespace {

const NameId kPlayer{"Player"};
constexpr int kFloors = 6;

class FloorListsTest : public UnitTestWorld {
  protected:
    // Every floor's list is what a scan of the tag's unit list for that floor finds, in order.
    void ExpectListsMatchTheScan(const char* when) {
        for (int floor = 0; floor < kFloors; ++floor) {
            std::vector<CUnitBase*> scanned;
            for (CUnitBase* unit : CContainerUtil::GetUnitBaseWithTag(kPlayer)) {
                if (unit != nullptr && unit->GetFloor() == floor) scanned.push_back(unit);
            }
            EXPECT_EQ(CContainerUtil::UnitsOnFloor(kPlayer, floor), scanned)
                << when << ", floor " << floor;
        }
    }
};

// Units moved between floors (up, down, onto an empty floor, back where they were), units
// leaving and coming back, and frames in which the soldiers walk and climb on their own.
TEST_F(FloorListsTest, FloorListsFollowMovesArrivalsAndLeavesInTheTagsOrder) {
    std::vector<CUnitPlayer*> soldiers;
    for (int i = 0; i < 12; ++i) soldiers.push_back(&MakeSoldier(1 + i % 3));
    Step();
    ExpectListsMatchTheScan("at the start");

    soldiers[4]->SetFloor(3);
    ExpectListsMatchTheScan("one up");
    soldiers[0]->SetFloor(3);
    soldiers[11]->SetFloor(1);
    ExpectListsMatchTheScan("first and last moved");
    soldiers[5]->SetFloor(5);
    soldiers[5]->SetFloor(soldiers[5]->GetFloor());
    ExpectListsMatchTheScan("onto an empty floor and on the same one");
    soldiers[6]->FloorDown(1);
    soldiers[4]->SetFloor(2);
    ExpectListsMatchTheScan("down and back");

    soldiers[7]->Owner().SetActive(false);
    soldiers[8]->SetFloor(3);
    ExpectListsMatchTheScan("one left, one moved");
    soldiers[7]->Owner().SetActive(true);
    soldiers[7]->SetFloor(1);
    ExpectListsMatchTheScan("back at the end of the tag's list");

    for (int frame = 0; frame < 240; frame += 40) {
        Step(40);
        soldiers[static_cast<size_t>(frame / 40)]->SetFloor(2);
        ExpectListsMatchTheScan("after walking");
    }
}

}  // namespace
}  // namespace gs::test
