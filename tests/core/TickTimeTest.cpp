#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "core/CCommon.h"
#include "core/CoreTestSupport.h"
#include "core/TickTime.h"

namespace gs::test {
namespace {

using TickTimeTest = CoreTest;

TEST_F(TickTimeTest, NextTickTimeCountsSecondsFromNow) {
    EXPECT_EQ(CCommon::GetNextTickTime(1.5f), Decimal(TicksFromNow(1.5)));
    EXPECT_EQ(CCommon::GetNextTickTime(0), Decimal(kFixedNowTicks));
    // The seconds go through the runtime's float-to-decimal step (7 significant digits).
    EXPECT_EQ(CCommon::GetNextTickTime(0.1f), Decimal(TicksFromNow(0.1)));
    EXPECT_EQ(CCommon::GetNextTickTime(3600.25f), Decimal(TicksFromNow(3600.25)));
}

TEST_F(TickTimeTest, ZeroOrPastTicksCanBeUsed) {
    EXPECT_TRUE(CCommon::CanUseByTicks(Decimal(0)));
    EXPECT_TRUE(CCommon::CanUseByTicks(Decimal(TicksFromNow(-1))));
    EXPECT_FALSE(CCommon::CanUseByTicks(Decimal(kFixedNowTicks)));
    EXPECT_FALSE(CCommon::CanUseByTicks(Decimal(TicksFromNow(10))));
    // Zero stays usable whatever the clock says, even a clock before year 1.
    TickTime::SetClock([] { return int64_t{-5}; });
    EXPECT_TRUE(CCommon::CanUseByTicks(Decimal(0)));
}

TEST_F(TickTimeTest, LeftTimeIsNeverNegative) {
    EXPECT_FLOAT_EQ(CCommon::GetLeftTimeFromTick(Decimal(TicksFromNow(2.5))), 2.5f);
    EXPECT_EQ(CCommon::GetLeftTimeFromTick(Decimal(TicksFromNow(-30))), 0.0f);
    EXPECT_EQ(CCommon::GetLeftTimeFromTick(Decimal(0)), 0.0f);
    EXPECT_GT(CCommon::GetLeftTimeFromTick(Decimal::Max), 1e21f);
}

// Whole seconds of the same clock the device ticks read; std::time reads the kernel's coarse clock,
// which can lag a second behind just after a boundary.
std::time_t SystemSecondsNow() {
    using namespace std::chrono;
    return static_cast<std::time_t>(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

TEST_F(TickTimeTest, DeviceClockIsLocalTimeSinceYearOne) {
    const std::time_t before = SystemSecondsNow();
    const int64_t ticks = TickTime::DeviceTicks();
    const std::time_t after = SystemSecondsNow();
    std::tm local{};
    localtime_r(&before, &local);
    const int64_t localSeconds = (ticks - TickTime::kUnixEpochTicks) / TickTime::kTicksPerSecond;
    EXPECT_GE(localSeconds, before + local.tm_gmtoff);
    EXPECT_LE(localSeconds, after + local.tm_gmtoff);
}

}  // namespace
}  // namespace gs::test
